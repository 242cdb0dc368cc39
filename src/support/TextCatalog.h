#pragma once
// Localised texts: per-language catalogues in the bundle's resources folder,
// "Localizations/<language>.strings". A catalogue is UTF-8 text with one entry
// per line,
//     "Module.kConstant" = "translated text";
// where \" \\ \r \n and \t are escapes inside the quotes; lines starting with
// "#" and blank lines are ignored. Keys are matched exactly, case included.
// English is built in: a key without a translation answers the caller's
// English default.
#include "framework/core/String.h"

#include <string>
#include <unordered_map>
#include <vector>

class TextCatalog {
public:
    // The text stored for `key` in the running language, or `englishDefault`.
    static fw::String GetLocalizedString(const fw::String& key, const fw::String& englishDefault);

    // Uses the catalogue of `language` in `folder` from now on ("" language: English only).
    static void Use(const fw::String& folder, const fw::String& language);
    // Back to the catalogue of the user's language in the bundle, chosen on next use.
    static void Reset();

    using Entries = std::unordered_map<std::string, std::string>;
    static Entries Parse(const std::string& text);
    // One catalogue line for `key` and `text`, escaped, with its line end.
    static std::string FormatEntry(const std::string& key, const std::string& text);
};

// A localisable constant of a text module, for listings and catalogue templates.
struct LocalizableText {
    const char* key;
    fw::String (*text)();
};
