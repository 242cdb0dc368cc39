#include "macos/FontFinder.h"

#include "macos/FontConfigFinder.h"

namespace macos {

namespace {

std::shared_ptr<FontFinder>& Installed() {
    static std::shared_ptr<FontFinder> finder;
    return finder;
}

} // namespace

FontFinder& CurrentFontFinder() {
    auto& finder = Installed();
    if (!finder) finder = std::make_shared<FontConfigFinder>();
    return *finder;
}

void SetFontFinder(std::shared_ptr<FontFinder> finder) {
    Installed() = std::move(finder);
}

fw::Integer ATSFontFindFromName(const fw::String& name, fw::Integer) {
    return CurrentFontFinder().FindFromName(name);
}

fw::String ATSFontGetFileSpecification(fw::Integer handle) {
    return CurrentFontFinder().FilePath(handle);
}

} // namespace macos
