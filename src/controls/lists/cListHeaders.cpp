/*
 * Draws a column-header strip for one bound list box and turns mouse input on it into column
 * resizing and heading presses. Every method first asks BoundList(), so once the list is gone each
 * of them does nothing. The mouse state is shared across calls. Event_MouseMove finds the edge
 * under the pointer and records ColumnToResize, DragStartX and DragColumnOriginalWidth.
 * Event_MouseDrag then either resizes that column or tracks HeaderDown. Event_MouseUp clears the
 * resize state, presses the tracked heading and redraws.
 */
#include "controls/lists/cListHeaders.h"

#include "framework/gui/ListColumn.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/System.h"

using namespace fw;

namespace {

// Both comparisons are strict, so an edge at 100 reacts to x from 97 to 103.
constexpr Integer kEdgeReach = 4; // the edge and the 3 pixels either side

// One line per pixel row j = 0 ... h (the last lies just below the strip),
// blending from `top` to `bottom`.
void Gradient(Graphics& g, Integer h, Integer x1, Integer x2, Color top, Color bottom) {
    for (Integer j = 0; j <= h; ++j) {
        auto mix = [&](Integer t, Integer b) {
            // A zero height would divide by zero; the single row takes the top colour.
            if (h == 0) return t;
            // Row j weighs bottom by j / h and top by (h - j) / h. With h = 20 and j = 10, 219 and
            // 187 give 203, truncated by the cast.
            return static_cast<Integer>(static_cast<double>(j) / h * b + static_cast<double>(h - j) / h * t);
        };
        g.ForeColor(RGB(mix(top.Red(), bottom.Red()), mix(top.Green(), bottom.Green()),
                        mix(top.Blue(), bottom.Blue())));
        g.DrawLine(x1, j, x2, j);
    }
}

} // namespace

cListHeaders::cListHeaders(ControlParent parent) : DoubleBufferCanvas(parent) {}

Listbox* cListHeaders::BoundList() const {
    // The weak token tells whether the list still lives; the strip never owns it.
    return List && !mListLife.expired() ? List : nullptr;
}

void cListHeaders::SetList(Listbox* list) {
    List = list;
    mListLife = list ? list->LifeToken() : std::weak_ptr<void>();
    if (list) ColumnsResizable = list->ColumnsResizable();
    DrawNow();
}

void cListHeaders::DrawNow() {
    // Draws immediately into the canvas's own graphics, while OnPaint draws into the one it is
    // handed.
    if (BoundList()) DrawHeaders(*Graphics());
}

void cListHeaders::OnPaint(fw::Graphics& g) {
    if (BoundList()) DrawHeaders(g);
}

void cListHeaders::DrawHeaders(fw::Graphics& g) {
    Listbox* list = BoundList();
    if (!list) return;
    const Integer h = Height();
    const Integer wd = Width();
    const Integer sx = list->ScrollPositionX();
    Gradient(g, h, 0, wd, Color(0xDBDBDB), Color(0xBBBBBB));
    // With widths 100 and 80, column 0 spans 0 to 99 and column 1 spans 99 to 178.
    Integer left = 0; // L(i)
    for (Integer i = 0; i < list->ColumnCount(); ++i) {
        const Integer w = list->Column(i)->WidthActual();
        const Integer right = left + w - 1; // R(i)
        // The sort column always gets a blue gradient, darker while pressed; another column gets a
        // grey one only while pressed.
        if (i == list->HeadingIndex()) {
            if (HeaderDown == i)
                Gradient(g, h, left - sx, left + w - sx, Color(0xA6B7CB), Color(0x536B90));
            else
                Gradient(g, h, left - sx, left + w - sx, Color(0xC2CFDD), Color(0x7D93B2));
        } else if (HeaderDown == i) {
            Gradient(g, h, left - sx, left + w - sx, Color(0xC4C4C4), Color(0x959595));
        }
        g.ForeColor(Color(0x969696));
        // A dark line on the column's last pixel and a light one just right of it form the
        // separator.
        g.DrawLine(right - sx, 0, right - sx, h);
        g.ForeColor(Color(0xBBBBBB));
        g.DrawLine(right + 1 - sx, 0, right + 1 - sx, h);
        // Captions are not clipped: a long one runs on under the next column.
        g.TextFont("SmallSystem");
        g.Bold(true);
        const String caption = list->Heading(i);
        // Centres the text box vertically and moves down to its baseline. The light copy one pixel
        // lower gives the embossed look.
        const Integer y0 = (h - g.TextHeight()) / 2 + g.TextAscent();
        g.ForeColor(Color(0xE6E6E6));
        g.DrawString(caption, left + 4 - sx, y0 + 1);
        g.ForeColor(Color(0x202020));
        g.DrawString(caption, left + 4 - sx, y0);
        left = left + w - 1;
    }
    // The border is not shifted by the scroll position.
    g.ForeColor(Color(0x9A9A9A));
    g.DrawLine(wd - 1, 0, wd - 1, h - 1);
    g.DrawLine(0, h - 1, wd, h - 1);
    g.DrawLine(0, 0, wd, 0);
}

Boolean cListHeaders::Inside(Integer x, Integer y) const {
    // The bottom test includes y == Height, unlike the right one.
    return y >= 0 && y <= Height() && x >= 0 && x < Width();
}

Boolean cListHeaders::Event_MouseDown(Integer, Integer) {
    // A contextual click gets no drag and no release unless sorting is on.
    return AllowSort || !IsContextualClick();
}

void cListHeaders::Event_MouseMove(Integer x, Integer y) {
    Listbox* list = BoundList();
    if (!list) return;
    // Cleared on every move, so a drag resizes only if the last move found an edge.
    ColumnToResize = -1;
    if (!ColumnsResizable) return;
    if (Inside(x, y)) {
        const Integer sx = list->ScrollPositionX();
        Integer edge = 0; // E(i)
        for (Integer i = 0; i < list->ColumnCount(); ++i) {
            const Integer w = list->Column(i)->WidthActual();
            edge += w;
            // With widths 100 and 80, no scroll and x = 102, edge 100 matches and column 0 is
            // taken, with DragStartX 100.
            if (edge - kEdgeReach < x + sx && x + sx < edge + kEdgeReach) {
                MouseCursor(fw::MouseCursor::SplitterEastWest());
                ColumnToResize = i;
                DragStartX = edge - sx;
                DragColumnOriginalWidth = w;
                return;
            }
        }
    }
    // Only the splitter cursor set above is reset, so any other cursor stays.
    if (MouseCursor() == fw::MouseCursor::SplitterEastWest().shared())
        MouseCursor(fw::MouseCursor::StandardPointer());
}

void cListHeaders::Event_MouseDrag(Integer x, Integer y) {
    Listbox* list = BoundList();
    if (!list || !ColumnsResizable) return;
    if (ColumnToResize >= 0) {
        // The column count may have dropped since the edge was found.
        if (ColumnToResize >= list->ColumnCount()) return;
        // The new width is the original plus the distance moved: 100 + (130 - 100) = 130, raised
        // to the column's minimum if smaller.
        Integer w = x + DragColumnOriginalWidth - DragStartX;
        const Ref<ListColumn> column = list->Column(ColumnToResize);
        if (w < column->MinWidthActual()) w = column->MinWidthActual();
        column->WidthActual(w);
        list->ScrollBarHorizontal(true);
        return;
    }
    if (Inside(x, y)) {
        // Without AllowSort no heading is pressed, so a release never sorts.
        if (!AllowSort) return;
        const Integer sx = list->ScrollPositionX();
        Integer edge = 0;
        for (Integer i = 0; i < list->ColumnCount(); ++i) {
            edge += list->Column(i)->WidthActual();
            // The column under the pointer is found by E(i); past the last edge HeaderDown keeps
            // its value.
            if (x + sx < edge) {
                HeaderDown = i;
                DrawNow();
                break;
            }
        }
    } else if (HeaderDown >= 0) {
        HeaderDown = -1;
        DrawNow();
    }
}

void cListHeaders::Event_MouseUp(Integer, Integer) {
    Listbox* list = BoundList();
    if (!list) return;
    ColumnToResize = -1;
    DragStartX = -1;
    if (HeaderDown >= 0 && HeaderDown < list->ColumnCount()) {
        // A release on the sort column turns its direction before the list sorts.
        if (HeaderDown == list->HeadingIndex())
            list->ColumnSortDirection(HeaderDown, list->ColumnSortDirection(HeaderDown) * -1);
        list->PressHeader(HeaderDown);
        HeaderDown = -1;
        DrawNow();
    }
    list->ScrollBarHorizontal(true);
}
