/*
 * Fills a band of rows with a vertical colour blend, and scales pictures to fit a box while
 * keeping their proportions.
 */
#include "controls/mGraphics.h"

#include "framework/core/Numbers.h"
#include "framework/gui/RowLines.h"
#include "framework/threads/Thread.h"
#include "pluginkit/PictureMBS.h"

#include <algorithm>

namespace mGraphics {

void gradient(fw::Graphics& g, fw::Integer top, fw::Integer height, fw::Color startColor,
              fw::Color endColor) {
    if (height < 0) return;
    const double sr = startColor.Red(), sg = startColor.Green(), sb = startColor.Blue();
    const double er = endColor.Red(), eg = endColor.Green(), eb = endColor.Blue();
    // Height + 1 rows are drawn from top, spanning x from -1 to the width. Row k mixes the colours
    // by k / height, so k = 5 of 10 is the midpoint.
    fw::DrawRowLines(g, -1, g.Width(), top, height + 1, [&](fw::Integer k) {
        // With height 0 the one row takes the start colour (0 / 0 otherwise).
        const double we = height == 0 ? 0.0 : static_cast<double>(k) / height;
        const double ws = height == 0 ? 1.0 : static_cast<double>(height - k) / height;
        // Gives other threads a turn on every row.
        fw::Thread::YieldToNext();
        // Both weights lie in [0, 1], so each channel stays in 0 ... 255 and a
        // plain conversion truncates exactly as ToInteger does.
        return fw::RGB(static_cast<fw::Integer>(er * we + sr * ws),
                       static_cast<fw::Integer>(eg * we + sg * ws),
                       static_cast<fw::Integer>(eb * we + sb * ws));
    });
}

void gradient(const fw::Ref<fw::Graphics>& g, fw::Integer top, fw::Integer height, fw::Color startColor,
              fw::Color endColor) {
    if (height < 0) return;
    gradient(*g, top, height, startColor, endColor);
}

fw::Ref<fw::Picture> ScaleAspectRatio(const fw::Ref<fw::Picture>& pic, fw::Integer maxWidth,
                                      fw::Integer maxHeight) {
    // A limit of zero or less leaves that axis free through a factor of 1; with both limits zero
    // there is nothing to fit.
    if (!pic || (maxWidth == 0 && maxHeight == 0)) return nullptr;
    const fw::Integer w = pic->Width(), h = pic->Height();
    const double fx = maxWidth > 0 ? static_cast<double>(maxWidth) / w : 1.0;
    const double fy = maxHeight > 0 ? static_cast<double>(maxHeight) / h : 1.0;
    // The tighter factor wins: 400 x 200 into 100 x 100 gives 0.25 and 0.5, so 0.25 and a 100 x 50
    // result.
    const double f = std::min(fx, fy);
    const fw::Integer nw = fw::ToInteger(std::max(1.0, f * w));
    const fw::Integer nh = fw::ToInteger(std::max(1.0, f * h));
    // Only a shrink is performed. When neither size gets smaller, the same picture is returned
    // unscaled, and each side stays at least 1 pixel.
    if (nw < w || nh < h) return pluginkit::ScaleMBS(pic, nw, nh, true, 0);
    return pic;
}

} // namespace mGraphics
