#include "framework/gui/RowLines.h"

#include "framework/gui/GraphicsSurface.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace fw {

namespace {

// Row fills are bound by stores: wide ones where the processor has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void FillRun(QRgb* dst, int n, QRgb value) {
    for (int i = 0; i < n; ++i)
        dst[i] = value;
}

} // namespace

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
    // Opaque runs straight into the image: a painter call per row costs more
    // than filling the row.
    const Integer left = std::min(x1, x2), width = std::abs(x2 - x1) + 1;
    const QRect area = g.SurfaceRect(QRect(left, top, width, count));
    const Integer dy = g.SurfaceOrigin().y();
    Color last;
    for (Integer k = 0; k < count; ++k) {
        last = colorOfRow(k);
        if (area.isEmpty()) continue;
        const int y = top + k + dy;
        if (y < area.top() || y > area.bottom()) continue;
        QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        FillRun(line + area.left(), area.width(), static_cast<QRgb>(last.Value()) | 0xFF000000u);
    }
    if (!area.isEmpty()) g.Surface()->Changed(area);
    g.ForeColor(last);
}

} // namespace fw
