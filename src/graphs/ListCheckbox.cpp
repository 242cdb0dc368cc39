/*
 * Paints a 12-pixel check box 4 pixels in from the left of the cell: a white fill, a grey 1-pixel
 * frame and, when checked, a dark two-stroke tick drawn with a 2-pixel pen. The pen size and
 * colour are saved first and restored at the end.
 */
#include "graphs/ListCheckbox.h"

namespace ListCheckbox {

void Draw(fw::Graphics& g, fw::Integer rowHeight, fw::Boolean checked) {
    constexpr fw::Integer kSize = 12;
    // Centring, e.g. a 20-pixel row gives y = 4.
    const fw::Integer x = 4, y = (rowHeight - kSize) / 2;
    const fw::Color saved = g.ForeColor();
    const fw::Integer penWidth = g.PenWidth(), penHeight = g.PenHeight();
    g.ForeColor(fw::Color(0xFFFFFF));
    g.FillRect(x, y, kSize, kSize);
    g.ForeColor(fw::Color(0x808080));
    g.PenWidth(1);
    g.PenHeight(1);
    g.DrawRect(x, y, kSize, kSize);
    if (checked) {
        g.ForeColor(fw::Color(0x303030));
        g.PenWidth(2);
        g.PenHeight(2);
        g.DrawLine(x + 2, y + 5, x + 4, y + 8);
        g.DrawLine(x + 5, y + 8, x + 9, y + 2);
    }
    g.PenWidth(penWidth);
    g.PenHeight(penHeight);
    g.ForeColor(saved);
}

} // namespace ListCheckbox
