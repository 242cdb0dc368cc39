/*
 * Implements fw::Graphics on top of a shared GraphicsSurface. Settings are stored on the object,
 * and the font setters clear m_fontValid so that CurrentFont resolves a new QFont only on the next
 * text call. Most drawing calls build their shape in graphics coordinates and hand a lambda to
 * Paint. Paint turns antialiasing off, applies the clip and origin, runs the lambda on the
 * surface's painter and reports the changed area. Lines and polygon outlines instead go through
 * StampLine and FillPenRects, which fill pen-sized rectangles and write straight into 32-bit or
 * grey images. Clip makes a child graphics on the same surface with an accumulated origin and an
 * intersected clip.
 */
#include "framework/gui/Graphics.h"

#include "framework/gui/Font.h"
#include "framework/gui/GraphicsSurface.h"
#include "framework/gui/Picture.h"
#include "framework/gui/StringShape.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <numbers>

namespace fw {

namespace {

QString QStr(const String& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Only the three colour channels are used; no alpha is taken from the framework colour.
QColor ToQColor(Color c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}

// Bresenham points of a line, both ends included, gathered into rectangles of
// one pen each run: a run along the major axis becomes one rectangle.
void StampLine(QVector<QRect>& out, int x1, int y1, int x2, int y2, int pw, int ph) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // Horizontal and vertical lines are a single rectangle. From x 2 to 5 with a 1-pixel pen the
    // width is 3 + 1 = 4, which covers both ends, because the pen hangs right of and below each
    // point.
    if (dy == 0) {
        out.append(QRect(std::min(x1, x2), y1, dx + pw, ph));
        return;
    }
    if (dx == 0) {
        out.append(QRect(x1, std::min(y1, y2), pw, dy + ph));
        return;
    }
    bool xMajor = dx >= dy;
    // There is at most one run per step along the minor axis, plus the final run.
    out.reserve(out.size() + std::min(dx, dy) + 1);
    int x = x1, y = y1;
    int runStartX = x, runStartY = y;
    // Starting the error at half the major distance puts each minor-axis step midway through its
    // run. Trace 0,0 to 4,2 with a 1x1 pen: dx is 4, dy is 2 and err starts at 2. The error goes
    // negative after the second and fourth x steps, which gives the runs (0,0,2,1), (2,1,2,1) and
    // finally (4,2,1,1).
    int err = (xMajor ? dx : dy) / 2;
    int steps = xMajor ? dx : dy;
    auto flush = [&](int ex, int ey) {
        int l = std::min(runStartX, ex), t = std::min(runStartY, ey);
        out.append(QRect(l, t, std::abs(ex - runStartX) + pw, std::abs(ey - runStartY) + ph));
    };
    for (int i = 0; i < steps; ++i) {
        int px = x, py = y;
        if (xMajor) {
            x += sx;
            err -= dy;
            // A minor step closes the current run at the point before the move, then starts the
            // next run at the moved point.
            if (err < 0) {
                err += dx;
                flush(px, py);
                y += sy;
                runStartX = x;
                runStartY = y;
            }
        } else {
            y += sy;
            err -= dx;
            if (err < 0) {
                err += dy;
                flush(px, py);
                x += sx;
                runStartX = x;
                runStartY = y;
            }
        }
    }
    // The loop leaves the last run open, so it is closed here at the final point.
    flush(x, y);
}

// The box shrunk by one pen on every side. Outlines fill the odd-even area between the box's shape
// and this inner one.
QRectF InnerBox(int x, int y, int w, int h, int pw, int ph) {
    return QRectF(x + pw, y + ph, w - 2 * pw, h - 2 * ph);
}

} // namespace

Graphics::Graphics(std::shared_ptr<GraphicsSurface> surface) : m_surface(std::move(surface)) {
    m_width = m_surface->Width();
    m_height = m_surface->Height();
}

// With no surface, Paint does nothing, so this graphics only reports the given size.
// GraphicsRecorder overrides the drawing calls on top of it.
Graphics::Graphics(Integer width, Integer height) : m_width(width), m_height(height) {}

Graphics::~Graphics() = default;

// Each font setter clears m_fontValid so that the next CurrentFont resolves the font again.
void Graphics::TextFont(const String& name) {
    m_textFont = name;
    m_fontValid = false;
}
void Graphics::TextSize(Double size) {
    m_textSize = size;
    m_fontValid = false;
}
void Graphics::Bold(Boolean b) {
    m_bold = b;
    m_fontValid = false;
}
void Graphics::Italic(Boolean b) {
    m_italic = b;
    m_fontValid = false;
}
void Graphics::Underline(Boolean b) {
    m_underline = b;
    m_fontValid = false;
}

// The resolved font is cached until a font setting changes. On surfaces that want aliased text,
// glyph antialiasing is also turned off in the cached font.
QFont Graphics::CurrentFont() {
    if (!m_fontValid) {
        m_font = Font::Resolve(m_textFont, m_textSize, m_bold, m_italic, m_underline);
        if (m_surface && m_surface->AliasedText()) m_font.setStyleStrategy(QFont::NoAntialias);
        m_fontValid = true;
    }
    return m_font;
}

// On a mask surface the pen colour becomes its grey level, so a colour draws into a mask by
// brightness. With qGray's weights, pure red FF0000 gives grey 87.
QColor Graphics::PenColor() const {
    if (m_surface && m_surface->IsMask()) {
        int g = qGray(m_foreColor.Red(), m_foreColor.Green(), m_foreColor.Blue());
        return QColor(g, g, g);
    }
    return ToQColor(m_foreColor);
}

// An unclipped graphics follows its surface (a canvas grows with its control).
Integer Graphics::Width() const {
    return !m_clipped && m_surface ? m_surface->Width() : m_width;
}
Integer Graphics::Height() const {
    return !m_clipped && m_surface ? m_surface->Height() : m_height;
}

// Antialiasing is turned off so that shapes cover whole pixels. The clip is set before the
// translate because it is in surface coordinates, and IntersectClip keeps any clip the surface
// painter already has. The area reported is the whole clip, or the whole surface when unclipped,
// not just the drawn area.
void Graphics::Paint(const std::function<void(QPainter&)>& f) {
    // Without a surface, nothing is drawn or reported.
    if (!m_surface) return;
    m_surface->Paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (m_clipped)
            p.setClipRect(QRect(m_clipLeft, m_clipTop, m_clipRight - m_clipLeft, m_clipBottom - m_clipTop),
                          Qt::IntersectClip);
        p.translate(m_originX, m_originY);
        f(p);
    });
    QRect changed = m_clipped
                        ? QRect(m_clipLeft, m_clipTop, m_clipRight - m_clipLeft, m_clipBottom - m_clipTop)
                        : QRect(0, 0, m_surface->Width(), m_surface->Height());
    m_surface->Changed(changed);
}

// The direct path is taken only for RGB32, ARGB32 and Grayscale8 images, where a pixel is one
// 32-bit value or one byte. Other formats, and surfaces with no image, go through the painter.
void Graphics::FillPenRects(const QVector<QRect>& rects) {
    QImage* img = m_surface ? m_surface->Image() : nullptr;
    const QImage::Format f = img ? img->format() : QImage::Format_Invalid;
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_Grayscale8) {
        QColor c = PenColor();
        Paint([&](QPainter& p) {
            for (const QRect& r : rects)
                p.fillRect(r, c);
        });
        return;
    }
    // Opaque pixels straight into the image: lines are many small runs.
    QRect bounds(0, 0, img->width(), img->height());
    if (m_clipped) bounds &= QRect(m_clipLeft, m_clipTop, m_clipRight - m_clipLeft, m_clipBottom - m_clipTop);
    const QColor c = PenColor();
    // The alpha byte is forced to FF so that ARGB32 pixels come out opaque. Grey images get qGray
    // of the same colour.
    const QRgb rgb = c.rgb() | 0xFF000000u;
    const uchar grey = static_cast<uchar>(qGray(rgb));
    QRect changed;
    for (const QRect& local : rects) {
        // Each rectangle is moved by the origin and cut to the image and the clip, as Paint's clip
        // would cut it. Only the union of the rectangles actually written is reported.
        const QRect r = local.translated(m_originX, m_originY) & bounds;
        if (r.isEmpty()) continue;
        changed = changed.isNull() ? r : changed.united(r);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (f == QImage::Format_Grayscale8) {
                std::fill_n(img->scanLine(y) + r.left(), r.width(), grey);
            } else {
                QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
                std::fill_n(line + r.left(), r.width(), rgb);
            }
        }
    }
    if (!changed.isEmpty()) m_surface->Changed(changed);
}

// Makes the same cut as FillPenRects, but against the surface's size rather than its image's size.
QRect Graphics::SurfaceRect(const QRect& local) const {
    if (!m_surface) return QRect();
    QRect bounds(0, 0, m_surface->Width(), m_surface->Height());
    if (m_clipped) bounds &= QRect(m_clipLeft, m_clipTop, m_clipRight - m_clipLeft, m_clipBottom - m_clipTop);
    return local.translated(m_originX, m_originY) & bounds;
}

void Graphics::DrawWithPainter(const std::function<void(QPainter&)>& f) {
    Paint(f);
}

Double Graphics::StringWidth(const String& text) {
    return Font::StringWidth(CurrentFont(), text);
}

Integer Graphics::TextHeight() {
    return Font::TextHeight(CurrentFont());
}

Integer Graphics::TextAscent() {
    return Font::TextAscent(CurrentFont());
}

namespace {

// Lines of `text` broken at CR/LF and wrapped at `width` (> 0).
std::vector<QString> WrapLines(const QString& text, const QFont& font, double width) {
    std::vector<QString> lines;
    QString normalised = text;
    // CRLF is turned into LF before lone CRs are, so a CRLF pair makes a single break:
    // "a\r\n\r\nb" gives the lines "a", "" and "b".
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // An empty paragraph still yields a line, so blank lines count in StringHeight and push
        // later lines down in DrawString.
        if (para.isEmpty()) {
            lines.push_back(QString());
            continue;
        }
        QTextLayout layout(para, font, Font::MeasuringDevice());
        QTextOption option;
        // A word wider than the line is broken inside the word rather than overflowing.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line gets the full width. QTextLayout returns an invalid line once the paragraph's
        // text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back(para.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

// Without a wrap width the answer is one line, even when the text holds line breaks. When wrapped,
// it is whole lines times the line height: three lines at height 15 give 45, and empty text counts
// as one line.
Double Graphics::StringHeight(const String& text, Double wrapWidth) {
    QFont font = CurrentFont();
    Integer lineHeight = Font::TextHeight(font);
    if (wrapWidth <= 0) return lineHeight;
    return static_cast<Double>(WrapLines(QStr(text), font, wrapWidth).size()) * lineHeight;
}

void Graphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
    // A pen of zero or negative size draws nothing.
    if (m_penWidth <= 0 || m_penHeight <= 0) return;
    QVector<QRect> rects;
    StampLine(rects, x1, y1, x2, y2, m_penWidth, m_penHeight);
    FillPenRects(rects);
}

void Graphics::FillRect(Integer x, Integer y, Integer w, Integer h) {
    if (w <= 0 || h <= 0) return;
    QColor c = PenColor();
    Paint([&](QPainter& p) { p.fillRect(QRect(x, y, w, h), c); });
}

void Graphics::DrawRect(Integer x, Integer y, Integer w, Integer h) {
    if (w <= 0 || h <= 0) return;
    // The pen is capped at the box, so a pen as wide as the box fills it. The top and bottom bands
    // span the full width and the side bands fit between them, so no pixel is painted twice. A 10
    // x 6 box with a 2-pixel pen gives 10x2 bands at the top and bottom and a 2x2 band on each
    // side.
    int pw = std::min(m_penWidth, w), ph = std::min(m_penHeight, h);
    if (pw <= 0 || ph <= 0) return;
    QColor c = PenColor();
    Paint([&](QPainter& p) {
        p.fillRect(QRect(x, y, w, ph), c);
        p.fillRect(QRect(x, y + h - ph, w, ph), c);
        p.fillRect(QRect(x, y + ph, pw, h - 2 * ph), c);
        p.fillRect(QRect(x + w - pw, y + ph, pw, h - 2 * ph), c);
    });
}

void Graphics::ClearRect(Integer x, Integer y, Integer w, Integer h) {
    if (w <= 0 || h <= 0 || !m_surface) return;
    QColor c = m_surface->ClearColor();
    Paint([&](QPainter& p) {
        // Source mode writes the clear colour as it is, replacing the pixels, alpha included,
        // instead of blending over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(x, y, w, h), c);
    });
}

void Graphics::FillOval(Integer x, Integer y, Integer w, Integer h) {
    if (w <= 0 || h <= 0) return;
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    QColor c = PenColor();
    Paint([&](QPainter& p) { p.fillPath(path, c); });
}

void Graphics::DrawOval(Integer x, Integer y, Integer w, Integer h) {
    if (w <= 0 || h <= 0) return;
    QPainterPath path;
    // Odd-even filling leaves the inner ellipse empty, so the fill is a ring one pen thick. When
    // the pen reaches the middle, the inner box is empty and the whole oval is filled.
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(QRectF(x, y, w, h));
    QRectF inner = InnerBox(x, y, w, h, m_penWidth, m_penHeight);
    if (inner.width() > 0 && inner.height() > 0) path.addEllipse(inner);
    QColor c = PenColor();
    Paint([&](QPainter& p) { p.fillPath(path, c); });
}

void Graphics::FillRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH) {
    if (w <= 0 || h <= 0) return;
    QPainterPath path;
    // arcW and arcH are the corner's full width and height. Qt takes radii, so they are halved,
    // and negative values count as 0.
    path.addRoundedRect(QRectF(x, y, w, h), std::max(0, arcW) / 2.0, std::max(0, arcH) / 2.0);
    QColor c = PenColor();
    Paint([&](QPainter& p) { p.fillPath(path, c); });
}

void Graphics::DrawRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH) {
    if (w <= 0 || h <= 0) return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRoundedRect(QRectF(x, y, w, h), std::max(0, arcW) / 2.0, std::max(0, arcH) / 2.0);
    QRectF inner = InnerBox(x, y, w, h, m_penWidth, m_penHeight);
    if (inner.width() > 0 && inner.height() > 0)
        path.addRoundedRect(inner, std::max(0.0, arcW / 2.0 - m_penWidth),
                            std::max(0.0, arcH / 2.0 - m_penHeight));
    QColor c = PenColor();
    Paint([&](QPainter& p) { p.fillPath(path, c); });
}

void Graphics::FillPolygon(const std::vector<Integer>& points) {
    QPolygon polygon;
    // Pairs are read from element 1, and a trailing unpaired element is ignored: {0, 10,10, 20,10,
    // 15,20} gives three points.
    for (size_t i = 1; i + 1 < points.size(); i += 2)
        polygon.append(QPoint(points[i], points[i + 1]));
    // Fewer than three points draw nothing.
    if (polygon.size() < 3) return;
    QColor c = PenColor();
    Paint([&](QPainter& p) {
        // With no pen only the interior is filled. Odd-even filling leaves the overlapping parts
        // of a self-crossing polygon empty.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(polygon, Qt::OddEvenFill);
    });
}

void Graphics::DrawPolygon(const std::vector<Integer>& points) {
    if (m_penWidth <= 0 || m_penHeight <= 0) return;
    std::vector<QPoint> pts;
    for (size_t i = 1; i + 1 < points.size(); i += 2)
        pts.emplace_back(points[i], points[i + 1]);
    if (pts.empty()) return;
    QVector<QRect> rects;
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPoint& a = pts[i];
        // The modulo joins the last point back to the first, closing the outline. A single point
        // stamps one pen rectangle on itself.
        const QPoint& b = pts[(i + 1) % pts.size()];
        StampLine(rects, a.x(), a.y(), b.x(), b.y(), m_penWidth, m_penHeight);
    }
    FillPenRects(rects);
}

void Graphics::DrawString(const String& text, Double x, Double y, Double width, Boolean condense) {
    // A negative width or empty text draws nothing.
    if (width < 0 || text.empty()) return;
    QFont font = CurrentFont();
    QColor c = PenColor();
    QString qtext = QStr(text);
    std::vector<QString> lines;
    // Width 0 draws the whole text as one line, with CR and LF passed to the painter as they are.
    if (width == 0) {
        lines.push_back(qtext);
    } else if (condense) {
        QFontMetricsF fm(font, Font::MeasuringDevice());
        QString single = qtext;
        // Condensed text is one line, so line breaks become spaces before the text is elided to
        // the width.
        single.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines.push_back(fm.elidedText(single, Qt::ElideRight, width));
    } else {
        lines = WrapLines(qtext, font, width);
    }
    Integer lineHeight = Font::TextHeight(font);
    Paint([&](QPainter& p) {
        p.setFont(font);
        p.setPen(c);
        // The baseline of line i is y plus i line heights. Empty lines are skipped but still take
        // up their place.
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                p.drawText(QPointF(x, y + static_cast<double>(i) * lineHeight), lines[i]);
    });
}

void Graphics::DrawObject(const StringShape& shape, Double x, Double y) {
    if (shape.Text.empty()) return;
    // Uses the shape's own font, size and colour, not this graphics' settings, and shapes are
    // never underlined.
    QFont font = Font::Resolve(shape.TextFont, shape.TextSize, shape.Bold, shape.Italic, false);
    if (m_surface && m_surface->AliasedText()) font.setStyleStrategy(QFont::NoAntialias);
    // The text is measured before rotating, so drawing at -w/2 centres it on x along its own
    // baseline.
    Double w = Font::StringWidth(font, shape.Text);
    QString text = QStr(shape.Text);
    QColor c = ToQColor(shape.FillColor);
    if (m_surface && m_surface->IsMask()) {
        int g = qGray(c.rgb());
        c = QColor(g, g, g);
    }
    Paint([&](QPainter& p) {
        p.setFont(font);
        p.setPen(c);
        // Translating before rotating turns the text about x, y. The shape's rotation is taken in
        // radians.
        p.translate(x, y);
        // Qt turns clockwise on screen for positive angles.
        p.rotate(-shape.Rotation * 180.0 / std::numbers::pi);
        p.drawText(QPointF(-w / 2.0, 0), text);
    });
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& pic, Integer x, Integer y) {
    if (!pic) return;
    // Draws the whole picture at its own size. A null picture draws nothing.
    DrawPicture(pic, x, y, pic->Width(), pic->Height(), 0, 0, pic->Width(), pic->Height());
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& pic, Integer dx, Integer dy, Integer dw,
                           Integer dh, Integer sx, Integer sy, Integer sw, Integer sh) {
    if (!pic || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    QImage image = pic->ToImage();
    // Smoothing applies only when the picture is scaled and UseOldRenderer is off. At natural
    // size, pixels map one to one.
    bool scaled = dw != sw || dh != sh;
    bool smooth = scaled && !m_useOldRenderer;
    bool toMask = m_surface && m_surface->IsMask();
    Paint([&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        if (toMask && image.format() != QImage::Format_Grayscale8) {
            // Colours land in a mask by their grey level.
            QImage grey = image.copy(sx, sy, sw, sh);
            if (!grey.hasAlphaChannel()) grey = grey.convertToFormat(QImage::Format_Grayscale8);
            p.drawImage(QRect(dx, dy, dw, dh), grey, QRect(0, 0, grey.width(), grey.height()));
            return;
        }
        p.drawImage(QRect(dx, dy, dw, dh), image, QRect(sx, sy, sw, sh));
    });
}

void Graphics::DrawCautionIcon(Integer x, Integer y) {
    QIcon icon;
    // QApplication::style needs a widget application, so other applications fall back to the icon
    // theme. When neither gives an icon, nothing is drawn.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("dialog-warning"));
    if (icon.isNull()) return;
    QPixmap pixmap = icon.pixmap(32, 32);
    QImage image = pixmap.toImage();
    Paint([&](QPainter& p) { p.drawImage(QRect(x, y, 32, 32), image); });
}

Color Graphics::Pixel(Integer x, Integer y) {
    // Outside the range, or on a surface without an image, the answer is black (0).
    if (!m_surface || !m_surface->Image()) return Color(0);
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color(0);
    QImage* img = m_surface->Image();
    // Coordinates are checked against this graphics' size and then, once moved by the origin,
    // against the image.
    int ix = x + m_originX, iy = y + m_originY;
    if (ix < 0 || iy < 0 || ix >= img->width() || iy >= img->height()) return Color(0);
    if (img->format() == QImage::Format_Grayscale8) {
        UInt32 g = img->constScanLine(iy)[ix];
        // A grey byte is spread to all three channels: 0x80 gives 0x808080.
        return Color((g << 16) | (g << 8) | g);
    }
    // The alpha byte is masked off.
    return Color(img->pixel(ix, iy) & 0xFFFFFF);
}

// The fore colour and pen are saved and restored around the one-pixel fill, so the caller's
// settings survive.
void Graphics::Pixel(Integer x, Integer y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Color saved = m_foreColor;
    Integer pw = m_penWidth, ph = m_penHeight;
    m_foreColor = c;
    m_penWidth = m_penHeight = 1;
    FillRect(x, y, 1, 1);
    m_foreColor = saved;
    m_penWidth = pw;
    m_penHeight = ph;
}

// Origins accumulate and clips intersect. With this origin at 10,10 and no clip, Clip(5, 5, 20,
// 20) puts the child's origin at 15,15 and clips it to 15..35 both ways. A further Clip(30, 0, 10,
// 10) of that child starts at 45, past the right edge of 35, so its clip collapses to zero width.
Ref<Graphics> Graphics::Clip(Integer x, Integer y, Integer w, Integer h) {
    auto g = std::make_shared<Graphics>(m_surface);
    g->m_originX = m_originX + x;
    g->m_originY = m_originY + y;
    g->m_width = std::max(0, w);
    // Negative sizes become 0.
    g->m_height = std::max(0, h);
    int left = m_originX + x, top = m_originY + y;
    int right = left + g->m_width, bottom = top + g->m_height;
    if (m_clipped) {
        left = std::max(left, m_clipLeft);
        top = std::max(top, m_clipTop);
        right = std::min(right, m_clipRight);
        bottom = std::min(bottom, m_clipBottom);
    }
    g->m_clipped = true;
    g->m_clipLeft = left;
    g->m_clipTop = top;
    // Right and bottom are held at least at left and top, so an empty clip has zero size and is
    // never negative.
    g->m_clipRight = std::max(left, right);
    g->m_clipBottom = std::max(top, bottom);
    // Settings are copied but the font cache is not, so the child resolves its font on first use.
    g->m_foreColor = m_foreColor;
    g->m_penWidth = m_penWidth;
    g->m_penHeight = m_penHeight;
    g->m_textFont = m_textFont;
    g->m_textSize = m_textSize;
    g->m_bold = m_bold;
    g->m_italic = m_italic;
    g->m_underline = m_underline;
    g->m_useOldRenderer = m_useOldRenderer;
    return g;
}

void Graphics::NextPage() {
    if (m_surface) m_surface->NextPage();
}

} // namespace fw
