#pragma once
// fw::Graphics: the framework's drawing surface object. Integer pixel
// positions, y down, no antialiasing for lines and shapes. Its settings
// (colour, pen, font) belong to the object and persist between uses.
//
// Pixel rules:
// - FillRect(x, y, w, h) covers exactly w x h pixels; DrawRect outlines inside
//   the same box. w or h <= 0 draws nothing.
// - DrawLine covers both end points. A thick pen (PenWidth x PenHeight) hangs
//   right of and below the path.
// - Ovals and round rectangles are inscribed in their box; outlines are a pen
//   thick, inside the box.
// - Polygons take the flat 1-based coordinate array: element 0 is ignored,
//   then x1, y1, x2, y2, ...
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace fw {

class GraphicsSurface;
class Picture;
class StringShape;

class Graphics {
public:
    explicit Graphics(std::shared_ptr<GraphicsSurface> surface);
    virtual ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // --- Settings ---
    Color ForeColor() const { return m_foreColor; }
    void ForeColor(Color c) { m_foreColor = c; }
    Integer PenWidth() const { return m_penWidth; }
    void PenWidth(Integer w) { m_penWidth = w; }
    Integer PenHeight() const { return m_penHeight; }
    void PenHeight(Integer h) { m_penHeight = h; }
    const String& TextFont() const { return m_textFont; }
    void TextFont(const String& name);
    // 0 means the font's default size.
    Double TextSize() const { return m_textSize; }
    void TextSize(Double size);
    Boolean Bold() const { return m_bold; }
    void Bold(Boolean b);
    Boolean Italic() const { return m_italic; }
    void Italic(Boolean b);
    Boolean Underline() const { return m_underline; }
    void Underline(Boolean b);
    // Scaled pictures are drawn nearest-neighbour when set, smooth otherwise.
    Boolean UseOldRenderer() const { return m_useOldRenderer; }
    void UseOldRenderer(Boolean b) { m_useOldRenderer = b; }

    // --- Size and metrics ---
    virtual Integer Width() const;
    virtual Integer Height() const;
    virtual Double StringWidth(const String& text);
    // Height of `text` wrapped at wrapWidth (0: not wrapped), whole lines.
    virtual Double StringHeight(const String& text, Double wrapWidth);
    virtual Integer TextHeight();
    virtual Integer TextAscent();

    // --- Drawing ---
    virtual void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2);
    virtual void FillRect(Integer x, Integer y, Integer w, Integer h);
    virtual void DrawRect(Integer x, Integer y, Integer w, Integer h);
    // White on pictures and masks; the surface's background elsewhere.
    virtual void ClearRect(Integer x, Integer y, Integer w, Integer h);
    virtual void FillOval(Integer x, Integer y, Integer w, Integer h);
    virtual void DrawOval(Integer x, Integer y, Integer w, Integer h);
    virtual void FillRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH);
    virtual void DrawRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH);
    virtual void FillPolygon(const std::vector<Integer>& points);
    virtual void DrawPolygon(const std::vector<Integer>& points);

    // y is the baseline of the first line. width 0: one line, whole text;
    // width > 0: wrapped at width (CR and LF break lines), or with condense one
    // line shortened with an ellipsis to fit; width < 0: nothing is drawn.
    virtual void DrawString(const String& text, Double x, Double y, Double width = 0,
                            Boolean condense = false);
    // Draws a text shape centred horizontally on x with its baseline at y.
    virtual void DrawObject(const StringShape& shape, Double x, Double y);

    // At natural size, honouring the picture's mask and Transparent setting.
    virtual void DrawPicture(const std::shared_ptr<Picture>& p, Integer x, Integer y);
    // The source rectangle scaled into the destination rectangle.
    virtual void DrawPicture(const std::shared_ptr<Picture>& p, Integer dx, Integer dy, Integer dw,
                             Integer dh, Integer sx, Integer sy, Integer sw, Integer sh);
    // The system caution icon, 32 x 32.
    virtual void DrawCautionIcon(Integer x, Integer y);

    // --- Pixels ---
    virtual Color Pixel(Integer x, Integer y);
    virtual void Pixel(Integer x, Integer y, Color c);

    // --- Clipping ---
    // A graphics on the same surface with its origin at x, y of this one and
    // everything outside w x h clipped away. It starts with this one's settings.
    virtual Ref<Graphics> Clip(Integer x, Integer y, Integer w, Integer h);

    // --- Printing ---
    // Starts a new page on printer graphics; does nothing elsewhere.
    virtual void NextPage();

    // For framework layers that draw with Qt directly (PDF pages, window
    // effects): runs `f` with a painter set to this graphics' origin and clip.
    // `f` may change the painter freely; it is discarded afterwards.
    virtual void DrawWithPainter(const std::function<void(QPainter&)>& f);
    // For framework layers that write pixels straight into Surface()->Image():
    // `local` (graphics coordinates) moved to surface coordinates and cut to
    // the clip and the surface. Report what was written with Surface()->Changed.
    QRect SurfaceRect(const QRect& local) const;
    // Where this graphics' 0, 0 lies on the surface.
    QPoint SurfaceOrigin() const { return QPoint(m_originX, m_originY); }

    // The font for the current settings.
    QFont CurrentFont();
    const std::shared_ptr<GraphicsSurface>& Surface() const { return m_surface; }

protected:
    // For recording graphics that have no surface.
    Graphics(Integer width, Integer height);

private:
    // Runs f with the painter set to origin and clip; reports the change.
    void Paint(const std::function<void(QPainter&)>& f);
    QColor PenColor() const;
    // Fills pen rectangles (graphics coordinates) with the pen colour.
    void FillPenRects(const QVector<QRect>& rects);

    std::shared_ptr<GraphicsSurface> m_surface;
    // Origin and clip in surface coordinates.
    Integer m_originX = 0;
    Integer m_originY = 0;
    Integer m_width = 0;
    Integer m_height = 0;
    bool m_clipped = false;
    Integer m_clipLeft = 0, m_clipTop = 0, m_clipRight = 0, m_clipBottom = 0;

    Color m_foreColor{0x000000};
    Integer m_penWidth = 1;
    Integer m_penHeight = 1;
    String m_textFont = "System";
    Double m_textSize = 0;
    Boolean m_bold = false;
    Boolean m_italic = false;
    Boolean m_underline = false;
    Boolean m_useOldRenderer = false;
    bool m_fontValid = false;
    QFont m_font;
};

} // namespace fw
