#include "framework/gui/RowLines.h"

#include "framework/gui/GraphicsSurface.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace fw {

void DrawRowLines(Graphics& g, Integer x1, Integer x2, Integer top, Integer count,
                  const std::function<Color(Integer k)>& colorOfRow) {
    if (count <= 0) return;
    QImage* image = g.Surface() ? g.Surface()->Image() : nullptr;
    const bool colourImage =
        image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32) &&
        g.PenWidth() == 1 && g.PenHeight() == 1;
    if (!colourImage) {
        // Masks, recorders, printers and thick pens keep the line rules.
        for (Integer k = 0; k < count; ++k) {
            g.ForeColor(colorOfRow(k));
            g.DrawLine(x1, top + k, x2, top + k);
        }
        return;
    }
    const Integer left = std::min(x1, x2), width = std::abs(x2 - x1) + 1;
    Color last;
    g.DrawWithPainter([&](QPainter& p) {
        for (Integer k = 0; k < count; ++k) {
            last = colorOfRow(k);
            p.fillRect(QRect(left, top + k, width, 1), QColor::fromRgb(last.Value()));
        }
    });
    g.ForeColor(last);
}

} // namespace fw
