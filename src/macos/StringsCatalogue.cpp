/*
 * Parses catalogue text line by line into a key-to-text map, reading a quoted key, "=", and a
 * quoted value with blanks allowed between; a malformed line is skipped and a repeated key keeps
 * its last value.
 */
#include "StringsCatalogue.h"

#include <sstream>

namespace macos {

namespace {

// Reads one quoted string starting at s[i] == '"'; advances i past the closing quote.
bool ReadQuoted(const std::string& s, size_t& i, std::string& out) {
    if (i >= s.size() || s[i] != '"') return false;
    out.clear();
    for (++i; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (c == '\\' && i + 1 < s.size()) {
            char e = s[++i];
            switch (e) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            default:
                out += e;
                break;
            }
        } else {
            out += c;
        }
    }
    // No closing quote: the line is rejected.
    return false;
}

void SkipBlanks(const std::string& s, size_t& i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
}

} // namespace

StringsCatalogue ParseStringsCatalogue(const std::string& text) {
    StringsCatalogue entries;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t i = 0;
        SkipBlanks(line, i);
        if (i >= line.size() || line[i] == '#') continue;
        std::string key, value;
        if (!ReadQuoted(line, i, key)) continue;
        SkipBlanks(line, i);
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        SkipBlanks(line, i);
        // Whatever follows the value's closing quote, such as the semicolon or a CR, is ignored.
        if (!ReadQuoted(line, i, value)) continue;
        entries[key] = value;
    }
    return entries;
}

} // namespace macos
