#pragma once
// The Appearance Manager calls the application makes: theme brushes as
// colours, theme window backgrounds and theme metrics, answered from the
// desktop's palette and style. Tests can replace a brush's colour.
#include "framework/core/Color.h"
#include "framework/core/Types.h"

#include <cstdint>
#include <optional>

namespace fw {
class Window;
}

namespace macos {

// A colour record: three 16-bit components.
struct RGBColor {
    uint16_t red = 0, green = 0, blue = 0;
};

constexpr fw::Integer kThemeBrushAlternatePrimaryHighlightColor = -5;
constexpr fw::Integer kThemeBrushSheetBackgroundTransparent = 53;
constexpr fw::Integer kThemeMetricCheckBoxWidth = 50;
constexpr fw::Integer kThemeMetricSmallCheckBoxWidth = 51;
constexpr fw::Integer themeInvalidBrushErr = -30563;
constexpr fw::Integer themeBadTextColorErr = -30562;
constexpr fw::Integer paramErr = -50;

// -5: the desktop's highlight colour; 53: the window colour. Others: an error.
fw::Integer GetThemeBrushAsColor(fw::Integer brush, fw::Integer depth, fw::Boolean colorDevice,
                                 RGBColor& color);
// Replaces (or with nullopt restores) the answer for one brush.
void SetThemeBrushColor(fw::Integer brush, std::optional<RGBColor> color);
// Paints the window's background with the brush: 53 is the window colour at
// 95 % opacity.
fw::Integer SetThemeWindowBackground(fw::Window* window, fw::Integer brush, fw::Boolean update);
// The desktop's text selection colour.
fw::Color SystemHighlightColor();
// 50 and 51: the style's check-box indicator width.
fw::Integer GetThemeMetric(fw::Integer metric, fw::Integer& value);

} // namespace macos
