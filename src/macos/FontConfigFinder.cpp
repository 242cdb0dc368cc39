/*
 * Reads the installed TrueType faces through fontconfig on first use and keeps their file paths in
 * a vector, with case-folded full names mapped to vector positions. A handle is position plus one,
 * so 0 means no face. A name is tried as given, then with a leading substitute-table family
 * swapped for its installed family. Each answer, 0 included, is cached by the name exactly as
 * asked.
 */
#include "macos/FontConfigFinder.h"

#include "framework/core/FontSubstitutes.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

namespace macos {

namespace {

std::string Folded(std::string_view s) {
    std::string out(s);
    // Folds byte by byte, so "LIBERATION SANS" and "liberation sans" give the same key.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

void FontConfigFinder::Load() {
    // Set before loading, so a fontconfig failure is not retried; the finder then stays empty and
    // every look-up answers 0.
    m_loaded = true;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FULLNAME, FC_FILE, FC_FONTFORMAT, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* face = set->fonts[i];
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        int index = 0;
        if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch) continue;
        if (FcPatternGetString(face, FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
        if (std::strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0) continue;
        // A face with no index is taken as index 0; faces at any other index of their file are
        // skipped.
        if (FcPatternGetInteger(face, FC_INDEX, 0, &index) == FcResultMatch && index != 0) continue;
        // Position that the path about to be added will take.
        const size_t at = m_paths.size();
        m_paths.emplace_back(reinterpret_cast<const char*>(file));
        FcChar8* fullName = nullptr;
        // A face may list several full names, and each becomes a key. For a name two faces share,
        // emplace keeps the face listed first.
        for (int n = 0; FcPatternGetString(face, FC_FULLNAME, n, &fullName) == FcResultMatch; ++n) {
            m_byName.emplace(Folded(reinterpret_cast<const char*>(fullName)), at);
        }
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
}

fw::Integer FontConfigFinder::Exact(const fw::String& fullName) const {
    auto it = m_byName.find(Folded(fullName.str()));
    // Position plus one, so that position 0 still gives a non-zero handle.
    return it == m_byName.end() ? 0 : static_cast<fw::Integer>(it->second + 1);
}

fw::Integer FontConfigFinder::FindFromName(const fw::String& fullName) {
    // The cache is keyed by the name as asked, unfolded, so differently cased requests each
    // resolve once.
    auto known = m_answers.find(fullName.str());
    if (known != m_answers.end()) return known->second;
    const fw::Integer handle = Resolve(fullName);
    m_answers.emplace(fullName.str(), handle);
    return handle;
}

fw::Integer FontConfigFinder::Resolve(const fw::String& fullName) {
    if (!m_loaded) Load();
    if (fw::Integer h = Exact(fullName)) return h;
    // "Arial Bold" -> "Liberation Sans Bold": the longest family that begins the name.
    const std::string wanted = Folded(fullName.str());
    const fw::FontSubstitute* best = nullptr;
    for (const fw::FontSubstitute& s : fw::FontSubstitutes()) {
        const std::string name = Folded(s.name);
        if (wanted.compare(0, name.size(), name) != 0) continue;
        // The family must end at a word boundary: "Arial" matches "Arial Bold" and "Arial", but
        // not "Arialx".
        if (wanted.size() != name.size() && wanted[name.size()] != ' ') continue;
        // The longest match wins. If both "Arial" and "Arial Narrow" were in the table, "Arial
        // Narrow Bold" would use "Arial Narrow".
        if (!best || std::strlen(s.name) > std::strlen(best->name)) best = &s;
    }
    if (!best) return 0;
    // The substitute family replaces the matched prefix and the rest is kept, so "Arial Bold" is
    // looked up as the family followed by " Bold".
    return Exact(fw::String(std::string(best->family) + fullName.str().substr(std::strlen(best->name))));
}

fw::String FontConfigFinder::FilePath(fw::Integer handle) {
    if (!m_loaded) Load();
    // Valid handles run from 1 to the number of listed faces.
    if (handle < 1 || static_cast<size_t>(handle) > m_paths.size()) return fw::String();
    return fw::String(m_paths[static_cast<size_t>(handle) - 1]);
}

} // namespace macos
