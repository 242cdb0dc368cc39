/*
 * Turns the text of a LIST reply into FTPListItem entries. Parse cuts the text into lines, drops a
 * trailing CR, and tries each line first as a Unix long-listing line and then as a DOS/IIS line; a
 * line neither parser reads is dropped. Each accepted item goes through Append, which gives it an
 * absolute path under the listing's folder. The parsers work on token offsets into the raw line,
 * so a name keeps its inner spaces.
 */
#include "FTPListing.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace ftpkit {

namespace {

// Half-open byte range [begin, end) of one token in the line, which holds no space or tab.
struct Token {
    size_t begin;
    size_t end;
};

// Splits on spaces and tabs but stops after max tokens, leaving the rest of the line unsplit; e.g.
// "a  b c" with max 2 gives [0,1) and [3,4).
std::vector<Token> Tokens(const std::string& line, size_t max) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size() && out.size() < max) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size()) break;
        size_t b = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        out.push_back({b, i});
    }
    return out;
}

// True only for a non-empty run of ASCII digits, so an empty field never passes as a number.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Maps a three-letter month abbreviation to 1..12, ignoring case, so "Mar" and "MAR" both give 3;
// any other text gives 0, which callers read as "not a month".
int MonthOf(std::string_view s) {
    static constexpr std::array<const char*, 12> names = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    if (s.size() != 3) return 0;
    for (size_t m = 0; m < names.size(); ++m) {
        bool same = true;
        for (size_t k = 0; k < 3; ++k)
            if (std::tolower(static_cast<unsigned char>(s[k])) != names[m][k]) same = false;
        if (same) return static_cast<int>(m) + 1;
    }
    return 0;
}

// Rejects names that could not be joined into Path as a single component.
bool AcceptableName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// "drwxr-xr-x 2 owner group 4096 Mar 1 12:00 name", group optional;
// "lrwxrwxrwx ... name -> target".
bool ParseUnix(const std::string& line, const fw::Date& now, FTPListItem& item) {
    // The first character must be a file-type letter and the next nine must be permission
    // characters; a line shorter than ten characters is not a Unix line.
    if (line.size() < 10 || std::string("-dlbcps").find(line[0]) == std::string::npos) return false;
    for (size_t k = 1; k < 10; ++k)
        if (std::string("rwxsStTl-").find(line[k]) == std::string::npos) return false;
    // Nine tokens reach the time or year field even when owner and group are both present; the
    // name itself is read from the raw line, not from the tokens.
    std::vector<Token> t = Tokens(line, 9);
    auto text = [&](size_t i) { return std::string_view(line).substr(t[i].begin, t[i].end - t[i].begin); };
    // The month follows the size and precedes the day and the time or year.
    for (size_t m = 2; m + 2 < t.size(); ++m) {
        const int month = MonthOf(text(m));
        if (!month || !AllDigits(text(m - 1)) || !AllDigits(text(m + 1))) continue;
        const std::string_view when = text(m + 2);
        // The name starts after the blanks that follow the time or year field and runs to the end
        // of the line.
        size_t nameStart = t[m + 2].end;
        while (nameStart < line.size() && (line[nameStart] == ' ' || line[nameStart] == '\t'))
            ++nameStart;
        // A line that ends right after the time or year has no name and is not an entry.
        if (nameStart >= line.size()) return false;
        std::string name = line.substr(nameStart);
        const int day = std::atoi(std::string(text(m + 1)).c_str());
        int year = 0, hour = 0, minute = 0;
        if (when.size() == 5 && when[2] == ':' && AllDigits(when.substr(0, 2)) && AllDigits(when.substr(3))) {
            hour = std::atoi(std::string(when.substr(0, 2)).c_str());
            minute = std::atoi(std::string(when.substr(3)).c_str());
            // Example: with now on 10 Jan 2024, "Dec 5 12:00" first gives 5 Dec 2024, which lies
            // more than a day after now, so the year becomes 2023; a date up to one day ahead of
            // now keeps the current year.
            year = now.Year();
            // Without a year the date lies within the last twelve months.
            if (fw::Date(year, month, day, hour, minute).TotalSeconds() > now.TotalSeconds() + 86400) --year;
        } else if (when.size() == 4 && AllDigits(when)) {
            // A four-digit field is the year; hour and minute stay 0.
            year = std::atoi(std::string(when).c_str());
        } else {
            return false;
        }
        // Only day, hour and minute are range-checked here; MonthOf has already limited the month
        // to 1..12.
        if (day < 1 || day > 31 || hour > 23 || minute > 59) return false;
        item.IsDirectory(line[0] == 'd');
        item.IsLink(line[0] == 'l');
        // For a link, the text after the first " -> " is the target and is cut from the name, so
        // "lib -> usr/lib" gives the name "lib"; a link without the arrow keeps its whole text as
        // the name.
        if (item.IsLink()) {
            const size_t arrow = name.find(" -> ");
            if (arrow != std::string::npos) {
                item.LinkTarget(fw::String(name.substr(arrow + 4)));
                name.resize(arrow);
            }
        }
        // Checked after the arrow is cut, so a "/" in the link target does not reject the entry.
        if (!AcceptableName(name)) return false;
        item.Name(fw::String(name));
        // The size is the token just before the month, already known to be all digits.
        item.Size(std::strtoll(std::string(text(m - 1)).c_str(), nullptr, 10));
        item.LastModified(fw::Date(year, month, day, hour, minute));
        return true;
    }
    // No month, day and time-or-year run was found, so the line is left for the DOS parser.
    return false;
}

// "03-01-24  02:15PM  <DIR>  name" or "03-01-2024  02:15PM  12345 name".
bool ParseDos(const std::string& line, FTPListItem& item) {
    // Only date, time and size-or-<DIR> are split off; the name is taken from the raw line after
    // them.
    std::vector<Token> t = Tokens(line, 3);
    if (t.size() < 3) return false;
    auto text = [&](size_t i) { return std::string(line.substr(t[i].begin, t[i].end - t[i].begin)); };
    const std::string date = text(0), time = text(1), kind = text(2);
    // The date is MM-DD-YY or MM-DD-YYYY, with the dashes at fixed positions.
    if ((date.size() != 8 && date.size() != 10) || date[2] != '-' || date[5] != '-') return false;
    if (!AllDigits(date.substr(0, 2)) || !AllDigits(date.substr(3, 2)) || !AllDigits(date.substr(6)))
        return false;
    // The time is hh:mm followed by AM or PM in either case, exactly seven characters.
    if (time.size() != 7 || time[2] != ':' || !AllDigits(time.substr(0, 2)) || !AllDigits(time.substr(3, 2)))
        return false;
    const char half = static_cast<char>(std::toupper(static_cast<unsigned char>(time[5])));
    if ((half != 'A' && half != 'P') || std::toupper(static_cast<unsigned char>(time[6])) != 'M')
        return false;
    const int month = std::atoi(date.substr(0, 2).c_str()), day = std::atoi(date.substr(3, 2).c_str());
    int year = std::atoi(date.substr(6).c_str());
    // Two-digit years pivot at 70: "24" gives 2024 and "85" gives 1985.
    if (date.size() == 8) year += year < 70 ? 2000 : 1900;
    // Converts to a 24-hour clock: % 12 maps 12 to 0 before PM adds 12, so 12:15AM becomes 00:15
    // and 12:15PM becomes 12:15.
    int hour = std::atoi(time.substr(0, 2).c_str()) % 12;
    const int minute = std::atoi(time.substr(3, 2).c_str());
    if (half == 'P') hour += 12;
    if (month < 1 || month > 12 || day < 1 || day > 31 || minute > 59) return false;
    const bool dir = kind == "<DIR>";
    // The third field is either "<DIR>", which gives size 0, or a decimal byte count.
    if (!dir && !AllDigits(kind)) return false;
    size_t nameStart = t[2].end;
    while (nameStart < line.size() && (line[nameStart] == ' ' || line[nameStart] == '\t'))
        ++nameStart;
    const std::string name = line.substr(nameStart);
    if (!AcceptableName(name)) return false;
    item.Name(fw::String(name));
    item.IsDirectory(dir);
    item.Size(dir ? 0 : std::strtoll(kind.c_str(), nullptr, 10));
    item.LastModified(fw::Date(year, month, day, hour, minute));
    return true;
}

} // namespace

// Lines end at LF, and the last line needs no terminator; pos steps past each LF, so text ending
// in LF yields no empty extra line.
FTPListing FTPListing::Parse(const fw::String& path, const fw::String& text, const fw::Date& now) {
    FTPListing listing(path);
    const std::string& s = text.str();
    size_t pos = 0;
    while (pos < s.size()) {
        size_t end = s.find('\n', pos);
        if (end == std::string::npos) end = s.size();
        std::string line = s.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        FTPListItem item;
        // Unix is tried first; a line that both parsers reject adds nothing.
        if (ParseUnix(line, now, item) || ParseDos(line, item)) listing.Append(std::move(item));
    }
    return listing;
}

// Joins folder and name with exactly one slash: "/pub" and "/pub/" both give "/pub/a" for the name
// "a", and an empty folder gives "/a".
void FTPListing::Append(FTPListItem item) {
    const std::string& base = m_path.str();
    item.Path(fw::String(base + (!base.empty() && base.back() == '/' ? "" : "/") + item.Name().str()));
    m_items.push_back(std::move(item));
}

// Kept entries are copied as they are, paths included, rather than passed through Append again.
FTPListing FTPListing::VisibleFiles() const {
    FTPListing out(m_path);
    for (const FTPListItem& item : m_items)
        if (!item.Name().str().starts_with(".")) out.m_items.push_back(item);
    return out;
}

} // namespace ftpkit
