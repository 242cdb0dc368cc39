/*
 * Reads vCard files from a folder into contacts and category groups. Read loads each .vcf file and
 * passes its bytes to ReadCards, which unfolds lines and fills one contact per BEGIN/END pair.
 * Groups are built only after all files are read, so their members follow contact order.
 */
#include "framework/files/AddressBook.h"

#include "framework/files/SpecialFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fw {

namespace {

// Cards larger than this are not address-book cards.
constexpr std::streamsize kMaxFileBytes = 8 * 1024 * 1024;

// The cast to unsigned char keeps bytes above 127 valid for std::toupper.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Joins folded lines (a line end followed by a blank or a tab continues the line).
std::vector<std::string> UnfoldedLines(const std::string& data) {
    std::vector<std::string> lines;
    std::string current;
    size_t i = 0;
    // The loop runs once more when i equals data.size(), which gives a trailing empty line.
    // Example: "A:b\r\n c\r\n" gives "A:bc" and "", with the leading blank of " c" dropped.
    while (i <= data.size()) {
        size_t end = data.find_first_of("\r\n", i);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(i, end - i);
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        // A "\r\n" pair counts as one line end rather than two.
        if (end < data.size() && data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n') ++end;
        i = end + 1;
    }
    return lines;
}

// Splits a value at unescaped `separator`, resolving \\, \,, \; and \n.
std::vector<std::string> SplitValue(const std::string& value, char separator) {
    // There is always at least one part, so callers can index [0] without a check. Example:
    // "Doe;John\;Jr" split at ';' gives "Doe" and "John;Jr".
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            parts.back() += next == 'n' || next == 'N' ? '\n' : next;
        } else if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

} // namespace

AddressBook::AddressBook() {
    Read(UserFolder());
}

AddressBook::AddressBook(const FolderItem& folder) {
    Read(folder);
}

FolderItem AddressBook::UserFolder() {
    return SpecialFolder::ApplicationData().Child("contacts");
}

void AddressBook::Read(const FolderItem& folder) {
    if (!folder.Exists() || !folder.Directory()) return;
    for (Integer i = 1; i <= folder.Count(); ++i) {
        const FolderItem file = folder.Item(i);
        const std::string name = Upper(file.Name().str());
        // Folders, and names not ending in ".vcf" in any case, are skipped.
        if (file.Directory() || name.size() < 4 || name.compare(name.size() - 4, 4, ".VCF") != 0) continue;
        std::ifstream in(file.NativePath().str(), std::ios::binary);
        if (!in) continue;
        std::string data;
        // At most kMaxFileBytes are read, and gcount then shrinks the string to what was actually
        // read.
        data.resize(static_cast<size_t>(kMaxFileBytes));
        in.read(data.data(), kMaxFileBytes);
        data.resize(static_cast<size_t>(in.gcount()));
        ReadCards(data);
    }
    // Each distinct category, compared with String's ==, gets one group. A contact joins a group
    // only once, even if its card repeats the category.
    for (const auto& contact : m_contacts)
        for (const String& category : contact->m_categories) {
            auto found = std::find_if(m_groups.begin(), m_groups.end(),
                                      [&](const Ref<AddressBookGroup>& g) { return g->m_name == category; });
            Ref<AddressBookGroup> group;
            if (found == m_groups.end()) {
                group = New<AddressBookGroup>();
                group->m_name = category;
                m_groups.push_back(group);
            } else {
                group = *found;
            }
            if (std::find(group->m_members.begin(), group->m_members.end(), contact) ==
                group->m_members.end())
                group->m_members.push_back(contact);
        }
}

void AddressBook::ReadCards(const std::string& data) {
    Ref<AddressBookContact> card;
    for (const std::string& line : UnfoldedLines(data)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // "group.NAME;PARAM=x:value"
        std::string name = Upper(line.substr(0, colon));
        const std::string value = line.substr(colon + 1);
        if (const size_t semi = name.find(';'); semi != std::string::npos) name.resize(semi);
        if (const size_t dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
        // A new BEGIN drops any card still open, and lines outside a card are skipped.
        if (name == "BEGIN" && Upper(Trimmed(value)) == "VCARD") {
            card = New<AddressBookContact>();
        } else if (!card) {
            continue;
        } else if (name == "END") {
            m_contacts.push_back(card);
            card = nullptr;
        } else if (name == "N") {
            // N is "last;first;...", and a later N line overwrites an earlier one.
            const auto parts = SplitValue(value, ';');
            card->m_last = String(parts[0]);
            card->m_first = String(parts.size() > 1 ? parts[1] : std::string());
        } else if (name == "ORG") {
            card->m_company = String(SplitValue(value, ';')[0]);
        } else if (name == "CATEGORIES") {
            for (const std::string& c : SplitValue(value, ','))
                if (!Trimmed(c).empty()) card->m_categories.push_back(String(Trimmed(c)));
        }
    }
    // A card without its END line is incomplete and left out.
}

} // namespace fw
