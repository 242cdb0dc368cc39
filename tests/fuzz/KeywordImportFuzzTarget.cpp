// Fuzz target: reading a keyword file for import. Every item listed is valid
// UTF-8 text found in the file as read, holds no line end and no separator of
// the file, is not blank, and no two items are the same name (letter case
// ignored).
#include "FuzzCheck.h"

#include "mainwindow/KeywordFile.h"

#include "framework/core/Encodings.h"

#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fw::String bytes(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<fw::String> items = KeywordFile::Items(bytes);
    // The file as the reader takes it: UTF-8, or else Windows-1252.
    const std::string text =
        fw::IsValidUTF8(bytes) ? bytes.str()
                               : fw::ConvertEncoding(fw::DefineEncoding(bytes, fw::Encodings::WindowsANSI()),
                                                     fw::Encodings::UTF8())
                                     .str();
    const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
    const std::string separators = firstLine.find(',') != std::string::npos    ? ",\r\n"
                                   : firstLine.find('\t') != std::string::npos ? "\t\r\n"
                                                                               : "\r\n";
    std::set<fw::String> names; // ordered without regard to case
    for (const fw::String& item : items) {
        const std::string& s = item.str();
        FUZZ_CHECK(fw::IsValidUTF8(item));
        FUZZ_CHECK(s.find_first_not_of(" \t") != std::string::npos);
        FUZZ_CHECK(s.find_first_of(separators) == std::string::npos);
        FUZZ_CHECK(text.find(s) != std::string::npos);
        FUZZ_CHECK(names.insert(item).second);
    }
    return 0;
}
