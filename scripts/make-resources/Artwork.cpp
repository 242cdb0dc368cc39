/*
 * Draws every bitmap resource of the bundle with QPainter and writes each one to a folder as PNG,
 * TIFF or JPEG. WriteArtwork resets three file-level globals (target folder, files written,
 * failure flag) and then calls the section functions in a fixed order. Each section passes a
 * drawing lambda to Png, Tiff or Render plus Save. Render makes the canvas and, for icons, maps a
 * 32-unit square onto it, so the shape helpers use the same coordinates at any output size;
 * control slices draw in pixels instead, and Face and MaskSlice push unwanted rounded ends outside
 * the canvas. Save records a failure without stopping, so later files are still written.
 */
#include "Artwork.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The palette: the graph colours and the caption greys of the drawn controls.
const QColor kDeep(0x01, 0x2B, 0x67);
const QColor kBlue(0x40, 0x71, 0xAC);
const QColor kSky(0x8D, 0xB9, 0xDC);
const QColor kBright(0x4B, 0x9A, 0xD3);
const QColor kGreen(0x57, 0xA6, 0x26);
const QColor kRed(0xD6, 0x00, 0x19);
const QColor kOrange(0xF4, 0x87, 0x0D);
const QColor kYellow(0xF2, 0xCB, 0x00);
const QColor kPurple(0x67, 0x12, 0x70);
const QColor kInk(0x32, 0x32, 0x32);
const QColor kPaper(0xFA, 0xFB, 0xFD);

using Drawing = std::function<void(QPainter&)>;

// Output folder, file count and failure flag shared by every Save call; Save relies on
// WriteArtwork having set the folder first.
QString g_folder;
int g_written = 0;
bool g_failed = false;

// A transparent canvas of w x h on which `draw` paints in a 32-unit square
// scaled to the smaller side (or in pixels when `unitSquare` is false).
QImage Render(int w, int h, const Drawing& draw, bool unitSquare = true,
              QColor background = Qt::transparent) {
    // Premultiplied ARGB keeps the transparent background and antialiased edges; callers that need
    // a format without alpha convert the returned image themselves.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    // Antialiasing smooths the fractional coordinates the shapes use, such as the 0.5 insets that
    // put 1-pixel lines on pixel centres.
    p.setRenderHint(QPainter::Antialiasing);
    if (unitSquare) {
        // Example: a 48 x 32 canvas gives s = 1 and an offset of (8, 0), centring the unit square
        // horizontally; 16 x 16 gives s = 0.5 with no offset; 128 x 128 gives s = 4.
        double s = std::min(w, h) / 32.0;
        p.translate((w - 32 * s) / 2, (h - 32 * s) / 2);
        p.scale(s, s);
    }
    draw(p);
    return img;
}

void Save(const QImage& img, const QString& name, const char* format) {
    QImageWriter writer(QDir(g_folder).filePath(name), format);
    if (QByteArray(format) == "tiff") writer.setCompression(1); // LZW
    // JPEG quality is on the 0 to 100 scale; PNG files keep the writer's defaults.
    if (QByteArray(format) == "jpeg") writer.setQuality(92);
    // A failed write prints the file name and the writer's error to stderr, sets g_failed and
    // leaves the count unchanged; the remaining files are still attempted.
    if (!writer.write(img)) {
        std::fprintf(stderr, "make-resources: %s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
        g_failed = true;
        return;
    }
    ++g_written;
}

// Png and Tiff render and save in one step; passing unit as false hands the lambda plain pixel
// coordinates.
void Png(const QString& name, int w, int h, const Drawing& d, bool unit = true) {
    Save(Render(w, h, d, unit), name, "png");
}
void Tiff(const QString& name, int w, int h, const Drawing& d, bool unit = true) {
    Save(Render(w, h, d, unit), name, "tiff");
}

// A top-to-bottom gradient between two y positions in the current coordinates; beyond that span
// the end colours continue, by Qt's default pad spread.
QLinearGradient Vertical(double top, double bottom, QColor a, QColor b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// --- Shapes shared by the icons (32-unit space) ---

void Tile(QPainter& p, QColor c) {
    // A rounded 27-unit square with a border at two thirds of the colour's brightness
    // (darker(150)) and a fill that lightens toward the top, plus a faint white highlight just
    // inside the top edge.
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(Vertical(2, 30, c.lighter(135), c));
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(QPointF(8, 3.5), QPointF(24, 3.5));
}

void Disc(QPainter& p, QPointF c, double r, QColor col) {
    p.setPen(QPen(col.darker(150), 1));
    // The gradient's centre sits r/3 up and left of the disc's centre and reaches 1.4 r, so the
    // lightest spot is at the upper left and the rim stays near the base colour.
    QRadialGradient g(c.x() - r / 3, c.y() - r / 3, r * 1.4);
    g.setColorAt(0, col.lighter(150));
    g.setColorAt(1, col);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Stroke(QPainter& p, QColor c, double w) {
    // Round caps and joins with no fill; the glyph helpers call this first, so they leave the
    // painter's pen and brush changed for whatever draws next.
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// Plus and Minus draw lines of half-length r through c.
void Plus(QPainter& p, QPointF c, double r, QColor col, double w) {
    Stroke(p, col, w);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void Minus(QPainter& p, QPointF c, double r, QColor col, double w) {
    Stroke(p, col, w);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
}

// Three points: left at the centre height, down to a third of r left of centre, then up to the
// right; r sets the half-width of the tick.
void Check(QPainter& p, QPointF c, double r, QColor col, double w) {
    Stroke(p, col, w);
    QPainterPath path;
    path.moveTo(c.x() - r, c.y());
    path.lineTo(c.x() - r / 3, c.y() + r * 0.7);
    path.lineTo(c.x() + r, c.y() - r * 0.7);
    p.drawPath(path);
}

// The arms run along the diagonals, so each reaches r in both x and y from the centre.
void Cross(QPainter& p, QPointF c, double r, QColor col, double w) {
    Stroke(p, col, w);
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    p.drawLine(QPointF(c.x() + r, c.y() - r), QPointF(c.x() - r, c.y() + r));
}

// A bright disc with a white meridian ellipse 0.45 r wide plus an equator and an axis; the line
// width r/9 keeps the proportions at any radius.
void Globe(QPainter& p, QPointF c, double r) {
    Disc(p, c, r, kBright);
    Stroke(p, QColor(255, 255, 255, 200), r / 9);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void Magnifier(QPainter& p, QPointF c, double r) {
    // The handle is drawn first, from 0.7 r to 1.8 r down and to the right, so the translucent
    // lens drawn after it covers the handle's inner end.
    Stroke(p, kInk, r / 2.2);
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.8, r * 1.8));
    p.setPen(QPen(kInk, r / 4));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(c, r, r);
}

void Page(QPainter& p, QRectF r, bool lines = true) {
    QPainterPath path;
    // fold is a quarter of the width and cuts the top right corner on the diagonal.
    double fold = r.width() / 4;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(0x8A, 0x96, 0xA6), 1));
    p.setBrush(Vertical(r.top(), r.bottom(), Qt::white, QColor(0xE6, 0xEC, 0xF3)));
    p.drawPath(path);
    if (!lines) return;
    Stroke(p, kSky, 1.2);
    // Example: {5, 3, 19, 25} gives fold 4.75 and ruled lines at y = 10.75, 14.25, 17.75, 21.25
    // and 24.75, stopping before 26, two units above the bottom at 28.
    for (double y = r.top() + fold + 3; y < r.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void Bars(QPainter& p, QRectF r) {
    // Four bars a quarter of the width each, rising to these fractions of the height and all
    // standing on the rect's bottom; each is inset 0.5 and narrowed by 1.5, so neighbours keep a
    // 1-unit gap.
    const double heights[] = {0.45, 0.75, 0.6, 1.0};
    double w = r.width() / 4;
    const QColor colours[] = {kSky, kBright, kBlue, kDeep};
    for (int i = 0; i < 4; ++i) {
        double h = r.height() * heights[i];
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRect(QRectF(r.left() + i * w + 0.5, r.bottom() - h, w - 1.5, h));
    }
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor col, double w) {
    Stroke(p, col, w);
    p.drawLine(from, to);
    // l runs from the tip back toward the tail, so turning copies of it by plus and minus 35
    // degrees (Qt counts angles in degrees, counter-clockwise) gives the two barbs; their length
    // is 2.6 times the stroke width, 7.8 for w = 3.
    QLineF l(to, from);
    for (double a : {-35.0, 35.0}) {
        QLineF head = l;
        head.setLength(w * 2.6);
        head.setAngle(l.angle() + a);
        p.drawLine(head);
    }
}

void Folder(QPainter& p, QRectF r, QColor col) {
    QPainterPath path;
    // The top edge sits at 20% of the height over the left 40% of the width and steps up to the
    // very top between 40% and 48%, which forms the tab.
    path.moveTo(r.left(), r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.48, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(col.darker(150), 1));
    p.setBrush(Vertical(r.top(), r.bottom(), col.lighter(140), col));
    p.drawPath(path);
}

void Person(QPainter& p, QPointF c, double s, QColor col) {
    p.setPen(QPen(col.darker(140), 1));
    p.setBrush(col);
    // Head circle of radius 0.3 s centred 0.45 s above c; the body is two quadratic curves from
    // the base corners meeting 0.05 s above c, closed along a flat base 0.6 s below c.
    p.drawEllipse(QPointF(c.x(), c.y() - s * 0.45), s * 0.3, s * 0.3);
    QPainterPath body;
    body.moveTo(c.x() - s * 0.55, c.y() + s * 0.6);
    body.quadTo(c.x() - s * 0.5, c.y(), c.x(), c.y() - s * 0.05);
    body.quadTo(c.x() + s * 0.5, c.y(), c.x() + s * 0.55, c.y() + s * 0.6);
    body.closeSubpath();
    p.drawPath(body);
}

void Gear(QPainter& p, QPointF c, double r, QColor col) {
    QPainterPath path;
    // Sixteen vertices at 22.5-degree steps alternate between r and 0.78 r, giving eight teeth.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        double rr = (i % 2 == 0) ? r : r * 0.78;
        QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    // QPainterPath fills with the odd-even rule by default, so this ellipse inside the outline
    // becomes a hole of radius 0.32 r.
    path.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(QPen(col.darker(150), 1));
    p.setBrush(Vertical(c.y() - r, c.y() + r, col.lighter(140), col));
    p.drawPath(path);
}

void Label(QPainter& p, QRectF r, const QString& text, QColor col, double size, bool bold = true) {
    QFont f("DejaVu Sans");
    // The pixel size is truncated to an int and held at 1 or more; it scales with the painter's
    // transform like the other shapes, and the text is centred in r.
    f.setPixelSize(qMax(1, int(size)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(col);
    p.drawText(r, Qt::AlignCenter, text);
}

// --- Control slices (pixels) ---

// A horizontal slice of a rounded button face: which end is rounded.
enum class End { Left, Middle, Right };

// The rounded rect is widened past the canvas on the flat side or sides, so only the wanted
// corners are rounded. Example: Left with w = 8 and radius 5 spans 0.5 to 14, putting its right
// corners outside the 8-pixel canvas; Middle with w = 4 spans -6 to 10, cutting off both ends.
void Face(QPainter& p, int w, int h, End end, QColor top, QColor bottom, QColor border, int radius) {
    // The 0.5 inset puts the 1-pixel border on pixel centres so it stays sharp.
    QRectF r(0.5, 0.5, w - 1, h - 1);
    if (end == End::Left) r.setRight(w + radius + 1);
    if (end == End::Middle) r = QRectF(-radius - 1, 0.5, w + 2 * radius + 2, h - 1);
    if (end == End::Right) r.setLeft(-radius - 1);
    p.setPen(QPen(border, 1));
    p.setBrush(Vertical(0, h, top, bottom));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    // The highlight runs between the corner arcs, from left + radius to right - radius; for a
    // 4-wide middle slice that is -1 to 5, covering the whole canvas width.
    p.drawLine(QPointF(r.left() + radius, 1.5), QPointF(r.right() - radius, 1.5));
}

// Same geometry as Face without the half-pixel inset: white everywhere outside the button shape
// and black inside it.
void MaskSlice(QPainter& p, int w, int h, End end, int radius) {
    p.fillRect(QRect(0, 0, w, h), Qt::white);
    QRectF r(0, 0, w, h);
    if (end == End::Left) r.setRight(w + radius + 1);
    if (end == End::Middle) r = QRectF(-radius - 1, 0, w + 2 * radius + 2, h);
    if (end == End::Right) r.setLeft(-radius - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(r, radius, radius);
}

// Two triangles around the vertical centre with a 3-unit gap between their bases; for h = 18 the
// upper spans y 3.5 to 7.5 and the lower 10.5 to 14.5, both 6 wide around x.
void MenuArrows(QPainter& p, double x, double h, QColor col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    double c = h / 2;
    p.drawPolygon(QPolygonF({QPointF(x - 3, c - 1.5), QPointF(x + 3, c - 1.5), QPointF(x, c - 5.5)}));
    p.drawPolygon(QPolygonF({QPointF(x - 3, c + 1.5), QPointF(x + 3, c + 1.5), QPointF(x, c + 5.5)}));
}

void BarBackground(QPainter& p, int w, int h, bool pressed) {
    // The pressed state swaps in a darker gradient. Border lines go only along the top, right and
    // bottom edges; the left side has none.
    QColor top = pressed ? QColor(0xB4, 0xB9, 0xC1) : QColor(0xFB, 0xFB, 0xFC);
    QColor bottom = pressed ? QColor(0x9A, 0xA0, 0xAA) : QColor(0xDA, 0xDD, 0xE2);
    p.fillRect(QRect(0, 0, w, h), Vertical(0, h, top, bottom));
    p.setPen(QColor(0x8E, 0x93, 0x9B));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
}

// --- The files ---

void ToolbarIcons() {
    // Every toolbar icon is 32 x 32, so the unit square maps one unit to one pixel.
    Png("prefs-general.png", 32, 32, [](QPainter& p) { Gear(p, {16, 16}, 13, QColor(0x8A, 0x94, 0xA3)); });
    Png("prefs-connections.png", 32, 32, [](QPainter& p) {
        Globe(p, {16, 16}, 12);
        Arrow(p, {6, 28}, {6, 18}, kGreen, 2.4);
        Arrow(p, {26, 18}, {26, 28}, kOrange, 2.4);
    });
    Png("colors.png", 32, 32, [](QPainter& p) {
        Disc(p, {16, 16}, 13, QColor(0xE9, 0xD8, 0xB8));
        const QColor dots[] = {kRed, kOrange, kYellow, kGreen, kBright, kPurple};
        for (int i = 0; i < 6; ++i) {
            // Six dots on a circle of radius 8, spaced by pi/3.2 (about 56 degrees) starting at
            // -2.6 radians, so they cover less than a full turn and leave a wider gap between the
            // last dot and the first.
            double a = i * M_PI / 3.2 - 2.6;
            Disc(p, {16 + 8 * std::cos(a), 16 + 8 * std::sin(a)}, 2.8, dots[i]);
        }
    });
    Png("report-prefs.png", 32, 32, [](QPainter& p) {
        Page(p, {5, 3, 19, 25});
        Gear(p, {23, 23}, 7.5, QColor(0x8A, 0x94, 0xA3));
    });
    Png("new-website.png", 32, 32, [](QPainter& p) {
        Globe(p, {14, 16}, 12);
        // A green badge with a white plus at the lower right, repeated on the other new-item
        // icons.
        Disc(p, {24, 24}, 6.5, kGreen);
        Plus(p, {24, 24}, 3.2, Qt::white, 2);
    });
    Png("importkeywords.png", 32, 32, [](QPainter& p) {
        Page(p, {10, 3, 19, 25});
        Arrow(p, {2, 18}, {14, 18}, kGreen, 3);
    });
    Png("Globe-magnify.png", 32, 32, [](QPainter& p) {
        Globe(p, {14, 14}, 11);
        Magnifier(p, {20, 20}, 5.5);
    });
    Png("reports.png", 32, 32, [](QPainter& p) {
        Page(p, {5, 3, 22, 27}, false);
        Bars(p, {9, 12, 14, 14});
    });
    Png("history.png", 32, 32, [](QPainter& p) {
        Disc(p, {16, 16}, 13, kPaper);
        Stroke(p, kDeep, 2.2);
        p.drawLine(QPointF(16, 16), QPointF(16, 8));
        p.drawLine(QPointF(16, 16), QPointF(22, 19));
        for (int i = 0; i < 12; ++i) {
            // Twelve hour ticks at 30-degree steps, drawn between radius 10 and 11.5, outside the
            // hands.
            double a = i * M_PI / 6;
            Stroke(p, kBlue, 1.2);
            p.drawLine(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)),
                       QPointF(16 + 11.5 * std::cos(a), 16 + 11.5 * std::sin(a)));
        }
    });
    Png("check-rankings.png", 32, 32, [](QPainter& p) {
        Bars(p, {3, 6, 20, 22});
        Disc(p, {23, 22}, 7.5, kGreen);
        Check(p, {23, 22}, 3.6, Qt::white, 2.2);
    });
    Png("new-filter.png", 32, 32, [](QPainter& p) {
        QPainterPath funnel;
        // Funnel outline: a wide top from x 3 to 25 narrowing to a spout between x 12 and 16 with
        // a slanted bottom end.
        funnel.moveTo(3, 5);
        funnel.lineTo(25, 5);
        funnel.lineTo(16, 16);
        funnel.lineTo(16, 26);
        funnel.lineTo(12, 23);
        funnel.lineTo(12, 16);
        funnel.closeSubpath();
        p.setPen(QPen(kDeep, 1));
        p.setBrush(Vertical(5, 26, kSky, kBlue));
        p.drawPath(funnel);
        Disc(p, {24, 24}, 6.5, kGreen);
        Plus(p, {24, 24}, 3.2, Qt::white, 2);
    });
    Png("editvariables.png", 32, 32, [](QPainter& p) {
        Tile(p, kBlue);
        Label(p, {2, 2, 28, 28}, "{x}", Qt::white, 13);
    });
    Png("newreportsfilter.png", 32, 32, [](QPainter& p) {
        Page(p, {4, 3, 20, 26}, false);
        Bars(p, {8, 12, 12, 12});
        Disc(p, {24, 24}, 6.5, kGreen);
        Plus(p, {24, 24}, 3.2, Qt::white, 2);
    });
    Png("newtextitem.png", 32, 32, [](QPainter& p) {
        Page(p, {4, 3, 20, 26});
        Label(p, {4, 8, 20, 20}, "T", kDeep, 15);
        Disc(p, {24, 24}, 6.5, kGreen);
        Plus(p, {24, 24}, 3.2, Qt::white, 2);
    });
    Png("brand-report.png", 32, 32, [](QPainter& p) {
        Page(p, {4, 3, 20, 26});
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten vertices starting straight up and alternating radius 8 and 3.6 at 36-degree
            // steps form a five-pointed star centred at (22, 22).
            double a = -M_PI / 2 + i * M_PI / 5;
            double r = i % 2 == 0 ? 8 : 3.6;
            QPointF pt(22 + r * std::cos(a), 22 + r * std::sin(a));
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(kOrange.darker(140), 1));
        p.setBrush(Vertical(14, 30, kYellow, kOrange));
        p.drawPath(star);
    });
    Png("print-report.png", 32, 32, [](QPainter& p) {
        // Paper sheet at the back, printer body over it, then an output sheet lower down and a
        // small green light; the drawing order decides what overlaps.
        Page(p, {9, 2, 14, 12}, false);
        p.setPen(QPen(QColor(0x55, 0x5B, 0x66), 1));
        p.setBrush(Vertical(12, 25, QColor(0xC9, 0xCE, 0xD6), QColor(0x80, 0x87, 0x92)));
        p.drawRoundedRect(QRectF(3.5, 12.5, 25, 12), 3, 3);
        Page(p, {9, 20, 14, 10}, false);
        Disc(p, {24.5, 16}, 1.2, kGreen);
    });
    Png("publish-report.png", 32, 32, [](QPainter& p) {
        Page(p, {4, 8, 19, 22});
        Disc(p, {23, 10}, 8, kBlue);
        Arrow(p, {23, 15}, {23, 5}, Qt::white, 2.2);
    });
    Png("export-report.png", 32, 32, [](QPainter& p) {
        Page(p, {4, 3, 19, 25});
        Arrow(p, {14, 22}, {30, 22}, kGreen, 3);
    });
    Png("cancel.png", 32, 32, [](QPainter& p) {
        Disc(p, {16, 16}, 13, kRed);
        Cross(p, {16, 16}, 5.5, Qt::white, 3);
    });
    Png("apply.png", 32, 32, [](QPainter& p) {
        Disc(p, {16, 16}, 13, kGreen);
        Check(p, {16, 16}, 7, Qt::white, 3);
    });
    Png("sitelore.png", 32, 32, [](QPainter& p) {
        Tile(p, kPurple);
        Globe(p, {16, 17}, 9);
    });
    // The main toolbar's flexible separator.
    Png("2.png", 32, 32, [](QPainter& p) {
        Stroke(p, QColor(0, 0, 0, 60), 1);
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
    });
}

void SmallIcons() {
    // At 16 x 16 the unit square is drawn at half scale; the 14-pixel close icons use 0.4375 and
    // the 48-pixel step badges 1.5.
    Png("website-badge.png", 16, 16, [](QPainter& p) { Globe(p, {16, 16}, 13); });
    Png("goto-normal.png", 16, 16, [](QPainter& p) {
        Disc(p, {16, 16}, 13, QColor(0xB8, 0xC4, 0xD3));
        Arrow(p, {9, 16}, {23, 16}, Qt::white, 4);
    });
    Png("goto-selected.png", 16, 16, [](QPainter& p) {
        Disc(p, {16, 16}, 13, Qt::white);
        Arrow(p, {9, 16}, {23, 16}, kBlue, 4);
    });
    // close.png and closebutton.tiff share one drawing and differ only in file format.
    Png("close.png", 14, 14, [](QPainter& p) {
        Disc(p, {16, 16}, 14, QColor(0x9A, 0xA0, 0xA8));
        Cross(p, {16, 16}, 6, Qt::white, 4);
    });
    Tiff("closebutton.tiff", 14, 14, [](QPainter& p) {
        Disc(p, {16, 16}, 14, QColor(0x9A, 0xA0, 0xA8));
        Cross(p, {16, 16}, 6, Qt::white, 4);
    });
    Png("small-folder.png", 16, 16, [](QPainter& p) { Folder(p, {2, 6, 28, 21}, kSky); });
    Png("file-small.png", 16, 16, [](QPainter& p) { Page(p, {6, 2, 20, 27}); });
    Png("smart-small.png", 16, 16, [](QPainter& p) {
        Folder(p, {2, 6, 28, 21}, QColor(0xA8, 0x7C, 0xC8));
        Gear(p, {16, 18}, 7, Qt::white);
    });
    Png("library-small.png", 16, 16, [](QPainter& p) {
        const QColor spines[] = {kBlue, kRed, kGreen, kOrange};
        // Four spines 6.5 apart; odd ones start 3 lower and are 3 shorter, so every spine ends at
        // y = 28.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(spines[i].darker(150), 1));
            p.setBrush(spines[i]);
            p.drawRect(QRectF(4 + i * 6.5, 4 + (i % 2) * 3, 5.5, 24 - (i % 2) * 3));
        }
    });
    Png("network-small.png", 16, 16, [](QPainter& p) { Globe(p, {16, 16}, 13); });
    // The lambda captures i by value, so each of step1 to step3 shows its own number.
    for (int i = 1; i <= 3; ++i)
        Png(QString("step%1.png").arg(i), 48, 48, [i](QPainter& p) {
            Disc(p, {16, 16}, 14, kBlue);
            Label(p, {2, 2, 28, 28}, QString::number(i), Qt::white, 18);
        });
}

void ContactPicker() {
    // A brown cover with an unlined page on it and a person drawn over the page.
    Tiff("addressbook.tif", 32, 32, [](QPainter& p) {
        p.setPen(QPen(QColor(0x6B, 0x4A, 0x2B), 1));
        p.setBrush(Vertical(3, 29, QColor(0xC8, 0x9B, 0x6A), QColor(0x8E, 0x63, 0x3A)));
        p.drawRoundedRect(QRectF(5.5, 2.5, 22, 27), 3, 3);
        Page(p, {9, 5, 16, 22}, false);
        Person(p, {17, 16}, 9, kBlue);
    });
    Tiff("abcontact.tiff", 16, 16, [](QPainter& p) { Person(p, {16, 17}, 22, kBlue); });
    Tiff("abgroup.tif", 16, 16, [](QPainter& p) {
        Person(p, {11, 17}, 16, kSky);
        Person(p, {21, 19}, 17, kBlue);
    });
}

void HudCheckboxes() {
    // Four files, one per pairing of checked and pressed state, named like HUDCheckboxOnP.tiff or
    // HUDCheckboxOffN.tiff.
    for (bool on : {true, false})
        for (bool pressed : {true, false}) {
            QString name = QString("HUDCheckbox%1%2.tiff").arg(on ? "On" : "Off").arg(pressed ? "P" : "N");
            Tiff(name, 14, 14, [on, pressed](QPainter& p) {
                QColor top = pressed ? QColor(0x5A, 0x5A, 0x5A) : QColor(0x3C, 0x3C, 0x3C);
                QColor bottom = pressed ? QColor(0x30, 0x30, 0x30) : QColor(0x1A, 0x1A, 0x1A);
                p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8, 200), 1.2));
                p.setBrush(Vertical(2, 30, top, bottom));
                p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
                if (on) Check(p, {16, 16}, 8, Qt::white, 4);
            });
        }
}

void ActionBars() {
    // Bar slices pass unit as false, so their lambdas draw in pixels.
    Tiff(
        "ActionBar.tiff", 8, 23, [](QPainter& p) { BarBackground(p, 10, 23, false); }, false);
    Tiff(
        "SplitterHandle.tiff", 15, 23,
        [](QPainter& p) {
            BarBackground(p, 15, 23, false);
            p.setPen(Qt::NoPen);
            // Two columns at x 5 and 9 with three dots each at y 7, 11 and 15 form the grip.
            for (int x : {5, 9})
                for (int y = 7; y <= 15; y += 4) {
                    p.setBrush(QColor(0x7A, 0x80, 0x8A));
                    p.drawEllipse(QPointF(x, y), 1.1, 1.1);
                }
        },
        false);
    // glyph is captured by value into the drawing lambda, so one drawing serves both the normal
    // and the pressed file.
    auto button = [](const QString& name, bool pressed, const Drawing& glyph) {
        Tiff(
            name, 28, 23,
            [pressed, glyph](QPainter& p) {
                BarBackground(p, 28, 23, pressed);
                // Translating by (6, 3.5) and scaling by 0.5 maps the glyph's 32-unit space onto a
                // 16-pixel square centred at (14, 11.5) of the 28 x 23 slice.
                p.translate(14 - 8, 11.5 - 8);
                p.scale(0.5, 0.5);
                glyph(p);
            },
            false);
    };
    Drawing add = [](QPainter& p) { Plus(p, {16, 16}, 9, kInk, 4); };
    Drawing remove = [](QPainter& p) { Minus(p, {16, 16}, 9, kInk, 4); };
    Drawing action = [](QPainter& p) { Gear(p, {16, 16}, 12, QColor(0x5A, 0x60, 0x6A)); };
    button("AddNew.tiff", false, add);
    button("AddNewPressed.tiff", true, add);
    button("Delete.tiff", false, remove);
    button("Delete_Pressed.tiff", true, remove);
    button("Action.tiff", false, action);
    button("ActionPressed.tiff", true, action);
}

// Add and remove halves (PNG content under their ".pct" names).
void AddRemoveButtons() {
    struct Look {
        const char* suffix;
        QColor top, bottom, glyph;
    };
    // Normal, disabled and pressed looks; the empty suffix gives the normal files the plain names
    // PicAdd.pct and PicRemove.pct.
    const Look looks[] = {
        {"", QColor(0xFB, 0xFB, 0xFC), QColor(0xD8, 0xDB, 0xE0), kInk},
        {"Disabled", QColor(0xF4, 0xF4, 0xF5), QColor(0xE8, 0xE9, 0xEB), QColor(0xB0, 0xB0, 0xB0)},
        {"Pressed", QColor(0xB4, 0xB9, 0xC1), QColor(0x98, 0x9E, 0xA8), kInk},
    };
    for (const Look& l : looks) {
        Save(Render(
                 23, 20,
                 [&](QPainter& p) {
                     // A 23-wide slice rounded only at its left end, with the plus centred at (12,
                     // 10).
                     Face(p, 23, 20, End::Left, l.top, l.bottom, QColor(0x8E, 0x93, 0x9B), 4);
                     Plus(p, {12, 10}, 4.5, l.glyph, 2);
                 },
                 false),
             QString("PicAdd%1.pct").arg(l.suffix), "png");
        Save(Render(
                 22, 20,
                 [&](QPainter& p) {
                     Face(p, 22, 20, End::Right, l.top, l.bottom, QColor(0x8E, 0x93, 0x9B), 4);
                     p.setPen(QColor(0x8E, 0x93, 0x9B));
                     // This line supplies a left border, since Face pushes this slice's own left
                     // edge outside the canvas.
                     p.drawLine(0, 0, 0, 19);
                     Minus(p, {11, 10}, 4.5, l.glyph, 2);
                 },
                 false),
             QString("PicRemove%1.pct").arg(l.suffix), "png");
    }
    struct ActionLook {
        const char* name;
        QColor top, bottom, glyph;
    };
    const ActionLook actions[] = {
        {"actionmenu.pct", QColor(0xFB, 0xFB, 0xFC), QColor(0xD8, 0xDB, 0xE0), QColor(0x5A, 0x60, 0x6A)},
        {"actionmenudisabled.pct", QColor(0xF4, 0xF4, 0xF5), QColor(0xE8, 0xE9, 0xEB),
         QColor(0xB8, 0xB8, 0xB8)},
        {"actionmenupressed.pct", QColor(0xB4, 0xB9, 0xC1), QColor(0x98, 0x9E, 0xA8),
         QColor(0x3A, 0x40, 0x4A)},
    };
    for (const ActionLook& a : actions)
        Save(Render(
                 23, 21,
                 [&](QPainter& p) {
                     p.setPen(QPen(QColor(0x8E, 0x93, 0x9B), 1));
                     p.setBrush(Vertical(0, 21, a.top, a.bottom));
                     p.drawRoundedRect(QRectF(0.5, 0.5, 22, 20), 4, 4);
                     // save and restore confine the gear's translate and scale: the radius-14 gear
                     // becomes about 6.2 pixels centred near (10, 10.5), while the drop triangle
                     // after it is drawn in plain pixels.
                     p.save();
                     p.translate(3, 3.5);
                     p.scale(0.44, 0.44);
                     Gear(p, {16, 16}, 14, a.glyph);
                     p.restore();
                     p.setPen(Qt::NoPen);
                     p.setBrush(a.glyph);
                     p.drawPolygon(QPolygonF({QPointF(15, 9), QPointF(20, 9), QPointF(17.5, 12.5)}));
                 },
                 false),
             a.name, "png");
}

// Slices of the pop-up menu button (18 high) and its transparency mask.
void PopupSlices() {
    // The fixed height 18 and corner radius 5 are shared by every face slice and every mask below.
    const int h = 18, radius = 5;
    QColor border(0x8E, 0x93, 0x9B);
    struct Look {
        const char* name;
        QColor top, bottom;
    };
    const Look looks[] = {{"norm", QColor(0xFD, 0xFD, 0xFD), QColor(0xDD, 0xE0, 0xE5)},
                          {"click", QColor(0x9C, 0xC4, 0xEA), QColor(0x4B, 0x8E, 0xD3)}};
    for (const Look& l : looks) {
        Png(
            QString("pop-%1-left.png").arg(l.name), 8, h,
            [&](QPainter& p) { Face(p, 8, h, End::Left, l.top, l.bottom, border, radius); }, false);
        Png(
            QString("pop-%1-mid.png").arg(l.name), 4, h,
            [&](QPainter& p) { Face(p, 4, h, End::Middle, l.top, l.bottom, border, radius); }, false);
        // Right slices come in two kinds: nomenu has the bare rounded end, the other adds a faint
        // divider at x = 2 and the up and down arrows centred at x = 11.
        Png(
            QString("pop-%1-right-nomenu.png").arg(l.name), 20, h,
            [&](QPainter& p) { Face(p, 20, h, End::Right, l.top, l.bottom, border, radius); }, false);
        Png(
            QString("pop-%1-right.png").arg(l.name), 20, h,
            [&](QPainter& p) {
                Face(p, 20, h, End::Right, l.top, l.bottom, border, radius);
                p.setPen(QColor(0, 0, 0, 40));
                p.drawLine(2, 3, 2, h - 4);
                MenuArrows(p, 11, h, QColor(0x32, 0x32, 0x32));
            },
            false);
    }
    // Only the right slice has a disabled variant: the normal gradient with a fainter divider and
    // grey arrows.
    Png(
        "pop-dis-right.png", 20, h,
        [&](QPainter& p) {
            Face(p, 20, h, End::Right, QColor(0xFD, 0xFD, 0xFD), QColor(0xDD, 0xE0, 0xE5), border, radius);
            p.setPen(QColor(0, 0, 0, 25));
            p.drawLine(2, 3, 2, h - 4);
            MenuArrows(p, 11, h, QColor(0xAA, 0xAA, 0xAA));
        },
        false);
    auto mask = [&](const char* name, int w, End end) {
        // Rendered on white and then converted to 8-bit greyscale, so the file holds only the
        // black face shape on white.
        QImage img = Render(
            w, h, [&](QPainter& p) { MaskSlice(p, w, h, end, radius); }, false, Qt::white);
        Save(img.convertToFormat(QImage::Format_Grayscale8), name, "png");
    };
    mask("mask_left.png", 8, End::Left);
    mask("mask_mid.png", 4, End::Middle);
    mask("mask_right.png", 8, End::Right);
}

// Slices of the gradient buttons: grey Aqua (PNG) and the search-type look (TIFF).
void GradientSlices() {
    // Caps 12 wide and 17 high, as the gradient buttons place them.
    const int h = 17, cap = 12, radius = 8;
    QColor border(0x8A, 0x8F, 0x98);
    struct Look {
        const char* name;
        QColor top, bottom;
    };
    // Each Look is copied per iteration; the lambdas capture l by reference, which is fine because
    // every Png call finishes inside the same iteration.
    for (Look l : {Look{"norm", QColor(0xFE, 0xFE, 0xFE), QColor(0xD6, 0xD9, 0xDE)},
                   Look{"press", QColor(0xB9, 0xBD, 0xC4), QColor(0x93, 0x99, 0xA3)}}) {
        Png(
            QString("gray-%1-left.png").arg(l.name), cap, h,
            [&](QPainter& p) { Face(p, cap, h, End::Left, l.top, l.bottom, border, radius); }, false);
        Png(
            QString("gray-%1-mid.png").arg(l.name), 4, h,
            [&](QPainter& p) { Face(p, 4, h, End::Middle, l.top, l.bottom, border, radius); }, false);
        Png(
            QString("gray-%1-right.png").arg(l.name), cap, h,
            [&](QPainter& p) { Face(p, cap, h, End::Right, l.top, l.bottom, border, radius); }, false);
    }
    // The search-type slices share the grey slices' height and radius but use a transparent border
    // and translucent fills (alpha 230 and 240), so only the gradient shows.
    const int sh = 17, sr = 8;
    for (Look l : {Look{"Rollover", QColor(0xB3, 0xB8, 0xC0, 230), QColor(0x9D, 0xA3, 0xAD, 230)},
                   Look{"Pressed", QColor(0x7E, 0x85, 0x91, 240), QColor(0x62, 0x69, 0x75, 240)}}) {
        Tiff(
            QString("SearchTypeButton-%1L.tiff").arg(l.name), cap, sh,
            [&](QPainter& p) { Face(p, cap, sh, End::Left, l.top, l.bottom, Qt::transparent, sr); }, false);
        Tiff(
            QString("SearchTypeButton-%1Fill.tiff").arg(l.name), 4, sh,
            [&](QPainter& p) { Face(p, 4, sh, End::Middle, l.top, l.bottom, Qt::transparent, sr); }, false);
        Tiff(
            QString("SearchTypeButton-%1R.tiff").arg(l.name), cap, sh,
            [&](QPainter& p) { Face(p, cap, sh, End::Right, l.top, l.bottom, Qt::transparent, sr); }, false);
    }
}

// The application icon: a rising rank chart under a magnifier on a blue tile.
void AppIconShape(QPainter& p, bool forMask) {
    // With forMask only the tile is drawn, solid black, and the function returns before any
    // detail, giving the outline for the mask image.
    QColor tile = forMask ? Qt::black : kBlue;
    p.setPen(forMask ? QPen(Qt::black, 1) : QPen(kDeep, 1));
    p.setBrush(forMask ? QBrush(Qt::black) : QBrush(Vertical(2, 30, kBright.lighter(120), kDeep)));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6.5, 6.5);
    if (forMask) return;
    (void)tile;
    Stroke(p, QColor(255, 255, 255, 70), 0.6);
    // Faint grid lines at y 9, 14, 19 and 24, then a white rank line rising to the upper right and
    // ending in a yellow dot at (25, 8).
    for (int y = 9; y <= 24; y += 5)
        p.drawLine(QPointF(6, y), QPointF(26, y));
    Stroke(p, Qt::white, 2);
    QPainterPath line;
    line.moveTo(6, 24);
    line.lineTo(11, 19);
    line.lineTo(15, 21);
    line.lineTo(20, 12);
    line.lineTo(25, 8);
    p.drawPath(line);
    Disc(p, {25, 8}, 1.8, kYellow);
    p.save();
    // At 0.45 scale from (14, 14) the lens centre lands near (17.6, 17.6) with radius 3.15, and
    // the handle reaches about (23.3, 23.3).
    p.translate(14, 14);
    p.scale(0.45, 0.45);
    Magnifier(p, {8, 8}, 7);
    p.restore();
}

void Branding() {
    // JPEG stores no alpha, so the icon and the logo are rendered on white and converted to RGB32
    // before saving.
    QImage icon = Render(
        128, 128, [](QPainter& p) { AppIconShape(p, false); }, true, Qt::white);
    Save(icon.convertToFormat(QImage::Format_RGB32), "AppIcon.jpg", "jpeg");
    // The mask reuses the shape with forMask, a black tile on white, converted to greyscale.
    QImage mask = Render(
        128, 128, [](QPainter& p) { AppIconShape(p, true); }, true, Qt::white);
    Save(mask.convertToFormat(QImage::Format_Grayscale8), "AppIconMask.jpg", "jpeg");
    QImage logo = Render(
        240, 64,
        [](QPainter& p) {
            // The logo draws in pixels: scaling by 1.5 from (8, 8) makes the icon 48 pixels wide,
            // ending at x 56, and both text lines are centred in the area from x 64 to the right
            // edge at 240.
            p.save();
            p.translate(8, 8);
            p.scale(1.5, 1.5);
            AppIconShape(p, false);
            p.restore();
            Label(p, {64, 8, 176, 30}, "Brannic", kDeep, 24);
            Label(p, {64, 36, 176, 20}, "S O F T W A R E", kBlue, 11, false);
        },
        false, Qt::white);
    Save(logo.convertToFormat(QImage::Format_RGB32), "branniclogo.jpg", "jpeg");
}

} // namespace

// The globals are reset on each call, so repeated calls count only their own files; the sections
// then run one after another.
int WriteArtwork(const QString& folder) {
    g_folder = folder;
    g_written = 0;
    g_failed = false;
    ToolbarIcons();
    SmallIcons();
    ContactPicker();
    HudCheckboxes();
    ActionBars();
    AddRemoveButtons();
    PopupSlices();
    GradientSlices();
    Branding();
    // Any failed file makes the result -1 even though the other files were written; otherwise it
    // is the number of files saved.
    return g_failed ? -1 : g_written;
}
