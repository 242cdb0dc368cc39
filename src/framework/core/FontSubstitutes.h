#pragma once
// The one table of font families that Mac documents name, mapped to the
// metric-compatible free families installed here. Interface fonts and the
// PDF font finder both resolve names through it.
#include <span>

namespace fw {

struct FontSubstitute {
    const char* name;
    const char* family;
};

std::span<const FontSubstitute> FontSubstitutes();

} // namespace fw
