#pragma once
// KeywordFile: the items of a keyword file, as the import panel lists them.
// The file's first line decides the separator (a comma anywhere in it, else
// a tab, else the line end); every line end (CR, LF, CR LF) ends an item too.
// Blank items are dropped and a name repeated in one file, letter case
// ignored, is listed once. A file that is not UTF-8 is read as Windows-1252.
#include "framework/core/String.h"

#include <vector>

class KeywordFile {
public:
    // The items of the file's bytes, in file order, as UTF-8 text.
    static std::vector<fw::String> Items(const fw::String& bytes);
};
