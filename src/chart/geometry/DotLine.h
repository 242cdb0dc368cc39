#pragma once
// DotLine: a straight segment drawn as a repeated pattern of "1" (drawn) and
// other characters (left out), one character per pixel along the segment,
// starting next to (x1, y1). Runs are kept per call, so lines drawn by
// interleaved threads never share state. Only the part of the segment that
// can reach the surface is walked: the work follows the visible pixels.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <vector>

namespace fw {
class Graphics;
}

namespace DotLine {

// First and last position (from 1) of every run of "1" characters, as pairs.
std::vector<fw::Integer> SetPattern(const fw::String& pattern);

void DotLine(fw::Graphics* g, fw::Integer x1, fw::Integer y1, fw::Integer x2, fw::Integer y2,
             const fw::String& pattern);

} // namespace DotLine
