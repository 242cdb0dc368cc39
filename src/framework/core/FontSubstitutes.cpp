/*
 * A fixed table that maps font family names to substitute families, in declaration order; each
 * listed name has exactly one substitute.
 */
#include "framework/core/FontSubstitutes.h"

namespace fw {

namespace {

constexpr FontSubstitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Helvetica Neue", "Liberation Sans"},
    {"Lucida Grande", "DejaVu Sans"},
    {"Lucida", "DejaVu Sans"},
    {"Geneva", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
    {"Monaco", "DejaVu Sans Mono"},
    {"Verdana", "DejaVu Sans"},
};

} // namespace

// The span points into a static array, so it stays valid for the whole program.
std::span<const FontSubstitute> FontSubstitutes() {
    return kSubstitutes;
}

} // namespace fw
