/*
 * Splits the bytes of a keyword file into a list of distinct, non-blank names. The text is first
 * made UTF-8. The first line then picks the separator, and a single pass cuts the text at that
 * separator and at every CR or LF. A name is kept only the first time the set of seen names
 * accepts it.
 */
#include "mainwindow/KeywordFile.h"

#include "framework/core/Encodings.h"

#include <string>
#include <unordered_set>

namespace {

// Bytes that already form valid UTF-8 are only tagged as UTF-8; any other bytes are tagged as
// Windows ANSI and converted.
fw::String AsUTF8(const fw::String& bytes) {
    if (fw::IsValidUTF8(bytes)) return fw::DefineEncoding(bytes, fw::Encodings::UTF8());
    return fw::ConvertEncoding(fw::DefineEncoding(bytes, fw::Encodings::WindowsANSI()),
                               fw::Encodings::UTF8());
}

bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::vector<fw::String> KeywordFile::Items(const fw::String& fileBytes) {
    const fw::String text = AsUTF8(fileBytes);
    const std::string& bytes = text.str();
    // The first line runs up to the first CR or LF, or over the whole text when there is none, and
    // it alone decides the separator.
    const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
    char separator = '\n';
    if (firstLine.find(',') != std::string::npos)
        separator = ',';
    else if (firstLine.find('\t') != std::string::npos)
        separator = '\t';
    std::vector<fw::String> names;
    std::unordered_set<fw::String> seen;
    size_t start = 0;
    // The loop runs one step past the last byte so the final item is cut even without a trailing
    // separator. For "a,b\r\nc" it yields "a", "b", an empty item between CR and LF that is
    // dropped as blank, and "c".
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != separator && bytes[i] != '\r' && bytes[i] != '\n') continue;
        std::string item = bytes.substr(start, i - start);
        start = i + 1;
        // Only spaces and tabs count as blank; kept items are not trimmed.
        if (IsBlank(item)) continue;
        fw::String name = fw::DefineEncoding(fw::String(std::move(item)), fw::Encodings::UTF8());
        if (seen.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}
