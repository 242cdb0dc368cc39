#pragma once
// Test fonts for the PDF tests: a fake font finder that knows the faces of
// tests/fixtures/fonts by full name, installed for the life of the guard.
#include "macos/FontFinder.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace pdftest {

inline std::string FontFixture(const std::string& file) {
    const char* root = std::getenv("RANKVANE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/fixtures/fonts/" + file;
}

class FakeFontFinder : public macos::FontFinder {
public:
    // Full name (case ignored) -> file in the fixtures folder, or an absolute path.
    explicit FakeFontFinder(std::map<std::string, std::string> faces) {
        for (auto& [name, file] : faces) {
            std::string key = name;
            for (auto& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            m_paths.push_back(file.empty() || file[0] == '/' ? file : FontFixture(file));
            m_names[key] = static_cast<fw::Integer>(m_paths.size());
        }
    }
    fw::Integer FindFromName(const fw::String& fullName) override {
        std::string key = fullName.str();
        for (auto& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto it = m_names.find(key);
        return it == m_names.end() ? 0 : it->second;
    }
    fw::String FilePath(fw::Integer handle) override {
        if (handle < 1 || static_cast<size_t>(handle) > m_paths.size()) return fw::String();
        return fw::String(m_paths[static_cast<size_t>(handle) - 1]);
    }

private:
    std::map<std::string, fw::Integer> m_names;
    std::vector<std::string> m_paths;
};

// The "Rank Test" family (regular and bold) and the variants; extra faces may be added.
inline std::map<std::string, std::string> StandardFaces() {
    return {{"Rank Test", "RankTest-Regular.ttf"},
            {"Rank Test Bold", "RankTest-Bold.ttf"},
            {"Rank Mac", "RankMac.ttf"},
            {"Rank Restricted", "RankRestricted.ttf"},
            {"Rank Editable", "RankEditable.ttf"},
            {"Rank NoOS2", "RankNoOS2.ttf"},
            {"Rank Plain", "RankPlain.ttf"},
            {"Rank Variants", "RankVariants.ttf"},
            {"Rank Suitcase", "RankSuitcase.dfont"}};
}

// Installs a fake finder while it lives; the one before it comes back after.
class FontFinderGuard {
public:
    using Faces = std::map<std::string, std::string>;
    FontFinderGuard() : FontFinderGuard(StandardFaces()) {}
    explicit FontFinderGuard(Faces faces)
        : m_previous(macos::SetFontFinder(std::make_shared<FakeFontFinder>(std::move(faces)))) {}
    ~FontFinderGuard() { macos::SetFontFinder(m_previous); }
    FontFinderGuard(const FontFinderGuard&) = delete;
    FontFinderGuard& operator=(const FontFinderGuard&) = delete;

private:
    std::shared_ptr<macos::FontFinder> m_previous;
};

} // namespace pdftest
