/*
 * Routes the font look-ups to an installed finder when one is set, otherwise to a fontconfig
 * finder created once and kept for the process.
 */
#include "macos/FontFinder.h"

#include "macos/FontConfigFinder.h"

namespace macos {

namespace {

std::shared_ptr<FontFinder>& Installed() {
    static std::shared_ptr<FontFinder> finder;
    return finder;
}

std::shared_ptr<FontFinder>& FontConfig() {
    static std::shared_ptr<FontFinder> finder = std::make_shared<FontConfigFinder>();
    return finder;
}

} // namespace

FontFinder& CurrentFontFinder() {
    auto& finder = Installed();
    return finder ? *finder : *FontConfig();
}

std::shared_ptr<FontFinder> SetFontFinder(std::shared_ptr<FontFinder> finder) {
    // The old finder is moved out first, so the caller gets it back; that is null when the
    // fontconfig finder was in use.
    std::shared_ptr<FontFinder> previous = std::move(Installed());
    Installed() = std::move(finder);
    return previous;
}

fw::Integer ATSFontFindFromName(const fw::String& name, fw::Integer) {
    return CurrentFontFinder().FindFromName(name);
}

fw::String ATSFontGetFileSpecification(fw::Integer handle) {
    return CurrentFontFinder().FilePath(handle);
}

} // namespace macos
