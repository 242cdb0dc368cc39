/*
 * Answers theme queries from Qt's application palette and style. A per-brush override map, filled
 * by SetThemeBrushColor, is checked before the palette. SetThemeWindowBackground gets its colour
 * through GetThemeBrushAsColor, so overrides reach windows as well.
 */
#include "macos/Appearance.h"

#include "macos/WindowManager.h"

#include "framework/core/Color.h"
#include "framework/gui/Window.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <map>

namespace macos {

namespace {

// A function-local static. An override can be set for any brush number, so it also makes brushes
// the switch doesn't know answer noErr.
std::map<fw::Integer, RGBColor>& Overrides() {
    static std::map<fw::Integer, RGBColor> overrides;
    return overrides;
}

RGBColor FromQColor(const QColor& c) {
    // 8-bit components widen by repeating the byte (0x38 -> 0x3838).
    return RGBColor{static_cast<uint16_t>(c.red() * 0x101), static_cast<uint16_t>(c.green() * 0x101),
                    static_cast<uint16_t>(c.blue() * 0x101)};
}

} // namespace

fw::Integer GetThemeBrushAsColor(fw::Integer brush, fw::Integer /*depth*/, fw::Boolean /*colorDevice*/,
                                 RGBColor& color) {
    if (auto it = Overrides().find(brush); it != Overrides().end()) {
        color = it->second;
        return noErr;
    }
    const QPalette pal = QApplication::palette();
    switch (brush) {
    case kThemeBrushAlternatePrimaryHighlightColor:
        color = FromQColor(pal.color(QPalette::Active, QPalette::Highlight));
        return noErr;
    case kThemeBrushSheetBackgroundTransparent:
        color = FromQColor(pal.color(QPalette::Active, QPalette::Window));
        return noErr;
    default:
        // Unknown brushes leave color untouched.
        return themeInvalidBrushErr;
    }
}

void SetThemeBrushColor(fw::Integer brush, std::optional<RGBColor> color) {
    if (color)
        Overrides()[brush] = *color;
    else
        Overrides().erase(brush);
}

fw::Integer SetThemeWindowBackground(fw::Window* window, fw::Integer brush, fw::Boolean update) {
    // A null or closed window, or one without a widget, fails before any colour lookup.
    if (!window || window->IsClosed() || !window->Widget()) return errInvalidWindowRef;
    RGBColor c;
    if (const fw::Integer err = GetThemeBrushAsColor(brush, 32, true, c); err != noErr) return err;
    // Shifting by 8 narrows each 16-bit component back to a byte, for example 0x3838 to 0x38.
    window->BackColor(fw::RGB(c.red >> 8, c.green >> 8, c.blue >> 8));
    window->HasBackColor(true);
    // The sheet brush also makes the whole window widget slightly transparent.
    if (brush == kThemeBrushSheetBackgroundTransparent) window->Widget()->setWindowOpacity(0.95);
    if (update) window->Refresh(true);
    return noErr;
}

fw::Color SystemHighlightColor() {
    const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return fw::RGB(c.red(), c.green(), c.blue());
}

fw::Integer GetThemeMetric(fw::Integer metric, fw::Integer& value) {
    switch (metric) {
    case kThemeMetricCheckBoxWidth:
    case kThemeMetricSmallCheckBoxWidth:
        // Both the regular and small check-box metrics give the same style value.
        value = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
        return noErr;
    default:
        return paramErr;
    }
}

} // namespace macos
