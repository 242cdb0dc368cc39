/*
 * Turns the ";"-separated extension list into glob patterns, and a dialog filter string built from
 * them.
 */
#include "framework/files/FileType.h"

namespace fw {

std::vector<String> FileType::Patterns() const {
    std::vector<String> out;
    for (const String& part : Split(m_extensions, ";")) {
        String ext = Trim(part);
        // Leading dots are removed one at a time; an entry that is empty after trimming adds no
        // pattern.
        while (!ext.empty() && ext.str()[0] == '.')
            ext = Mid(ext, 2);
        if (!ext.empty()) out.push_back("*." + ext);
    }
    return out;
}

String FileType::NameFilter() const {
    return m_name + " (" + Join(Patterns(), " ") + ")";
}

} // namespace fw
