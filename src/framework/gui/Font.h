#pragma once
// Font resolution and measuring. Sizes are pixels on a 72-dpi device, so one
// point is one pixel wherever text is measured or drawn (screen, picture,
// printer). "System" and "SmallSystem" are pinned to one family and size so
// that widths are the same on every machine.
#include "framework/core/String.h"

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace fw {

class Font {
public:
    // Arial's widths, the ones the windows' layouts were drawn for.
    static constexpr const char* kPinnedFamily = "Liberation Sans";
    static constexpr Integer kSystemSize = 13;
    static constexpr Integer kSmallSystemSize = 11;
    static constexpr Integer kNamedFontSize = 12;

    // The installed family that `name` stands for: "System" and "SmallSystem"
    // (any letter case) give the pinned family; the usual Mac families map to
    // metric-compatible ones; any other installed family matches by name;
    // an unknown name falls back to the pinned family.
    static QString FamilyFor(const String& name);
    // The size used for `size` 0 with `name` (the font's default size).
    static Integer DefaultSize(const String& name);
    // A QFont for the framework's font settings. Sizes round to whole pixels.
    static QFont Resolve(const String& name, Double size, Boolean bold = false, Boolean italic = false,
                         Boolean underline = false);

    // The 72-dpi device every measurement is made on.
    static QPaintDevice* MeasuringDevice();
    // Advance width of `text`, fractional.
    static Double StringWidth(const QFont& font, const String& text);
    // Whole-pixel line height and ascent.
    static Integer TextHeight(const QFont& font);
    static Integer TextAscent(const QFont& font);

    // Installed family names, sorted.
    static QStringList Families();
    static Integer FontCount();
    static String FontName(Integer index);
};

// Dots per metre of a 72-dpi image.
constexpr int kDotsPerMeter72 = 2835;

} // namespace fw
