#pragma once
// FontConfigFinder: the installed TrueType faces as fontconfig lists them,
// read once and then answered from memory. Only TrueType faces at index 0 of
// their file are listed; other families than the installed ones resolve only
// through the substitute table.
#include "macos/FontFinder.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace macos {

class FontConfigFinder : public FontFinder {
public:
    fw::Integer FindFromName(const fw::String& fullName) override;
    fw::String FilePath(fw::Integer handle) override;

private:
    void Load();
    fw::Integer Resolve(const fw::String& fullName);
    fw::Integer Exact(const fw::String& fullName) const;

    bool m_loaded = false;
    std::vector<std::string> m_paths;
    // Case-folded full name -> index into m_paths.
    std::unordered_map<std::string, size_t> m_byName;
    // Answers already given, by the name as asked.
    std::unordered_map<std::string, fw::Integer> m_answers;
};

} // namespace macos
