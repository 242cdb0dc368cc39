// Listbox: painting. Only the visible row slots and columns are painted, so a
// paint costs the same for ten rows as for a hundred thousand.
#include "framework/gui/Font.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ListboxPaintSurface.h"
#include "framework/gui/ListboxView.h"
#include "framework/gui/TextField.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace fw {

namespace {

// Colours for the default cell background, the selection while the list lacks focus, grid lines,
// and the check box frame and mark.
constexpr Color kWhite{0xFFFFFF};
constexpr Color kBlack{0x000000};
constexpr Color kInactiveHighlight{0xD4D4D4};
constexpr Color kGridColor{0xD0D0D0};
constexpr Color kBoxBorder{0x808080};
constexpr Color kMarkColor{0x303030};
// Side of the square check box in pixels; CheckboxRect centres it vertically within the row.
constexpr Integer kCheckboxSize = 12;

} // namespace

// Resets g to the list's font, size and bold setting, plain style, black text and a one-pixel pen.
// PaintCell calls it before the background hook and again before the text, so each stage starts
// from the list's settings.
void Listbox::PrepareCellGraphics(Graphics& g) {
    g.TextFont(m_textFont);
    g.TextSize(m_textSize);
    g.Bold(m_bold);
    g.Italic(false);
    g.Underline(false);
    g.ForeColor(kBlack);
    g.PenWidth(1);
    g.PenHeight(1);
}

// Pixels reserved ahead of the text. In column 0 of a hierarchical list that is one indent per
// depth plus one for the disclosure triangle, so depth 2 takes three indent widths; a check box
// cell adds kCheckboxWidth.
Integer Listbox::TextLeftOf(Integer row, Integer column) {
    Integer left = 0;
    if (m_hierarchical && column == 0) left += m_rows[row].depth * kIndentWidth + kIndentWidth;
    if (EffectiveType(row, column) == TypeCheckbox) left += kCheckboxWidth;
    return left;
}

// A 10 by 10 square, 3 px into the extra indent slot that TextLeftOf reserves for the row's depth,
// and centred vertically. Coordinates are cell-relative, as PaintCell draws from 0,0.
QRect Listbox::TriangleRect(Integer row) {
    const Integer h = RowHeight();
    return QRect(m_rows[row].depth * kIndentWidth + 3, (h - 10) / 2, 10, 10);
}

// Uses the same indent as TextLeftOf, then 4 px in; with a row height of 20 the box top is (20 -
// 12) / 2 = 4.
QRect Listbox::CheckboxRect(Integer row, Integer column) {
    const Integer indent =
        m_hierarchical && column == 0 ? m_rows[row].depth * kIndentWidth + kIndentWidth : 0;
    return QRect(indent + 4, (RowHeight() - kCheckboxSize) / 2, kCheckboxSize, kCheckboxSize);
}

void Listbox::TextPosition(Graphics& g, Integer row, Integer column, const String& text, Integer& x,
                           Integer& y) {
    const Integer rh = RowHeight();
    // Centres the text height in the row and moves down to the baseline: with a row height of 20,
    // a text height of 14 and an ascent of 11, y = 3 + 11 + 1 = 15.
    y = (rh - g.TextHeight()) / 2 + g.TextAscent() + 1;
    const Integer left = TextLeftOf(row, column);
    const Integer offset = EffectiveOffset(row, column);
    const Integer w = m_columns[column]->m_actual;
    const Integer tw = static_cast<Integer>(std::ceil(g.StringWidth(text)));
    // Centre splits the room after the reserved left part; Right and Decimal keep a 2 px margin at
    // the cell's right edge.
    switch (EffectiveAlignment(row, column)) {
    case AlignCenter:
        x = left + (w - left - tw) / 2 + offset;
        break;
    case AlignRight:
        x = w - 2 - tw + offset;
        break;
    case AlignDecimal: {
        // The decimal point sits where a two-place fraction would still fit.
        const size_t dot = text.str().find('.');
        const Integer whole =
            dot == std::string::npos
                ? tw
                : static_cast<Integer>(std::ceil(g.StringWidth(String(text.str().substr(0, dot)))));
        // For example, with w = 100, "12.5", "12" 14 px wide and ".00" 15 px wide, x = 100 - 2 -
        // 15 - 14 = 69. Text without a point ends where the point would sit.
        x = w - 2 - static_cast<Integer>(std::ceil(g.StringWidth(".00"))) - whole + offset;
        break;
    }
    default:
        x = left + offset + 2;
        break;
    }
    // When text wider than the room pushes a non-left alignment past the reserved left part, the
    // text restarts at the left edge, so its start stays visible and DrawString cuts off the rest.
    if (x < left + 2 && EffectiveAlignment(row, column) > AlignLeft) x = left + 2 + offset;
}

// White fill and grey frame, then the mark for the state: Checked draws a two-stroke tick with a 2
// px pen, Indeterminate a 2 px bar inset 3 px, and any other state leaves the box empty. The pen
// and colour are restored for the text that follows.
void Listbox::DrawCheckbox(Graphics& g, const QRect& box, Integer state) {
    const Color saved = g.ForeColor();
    g.ForeColor(kWhite);
    g.FillRect(box.x(), box.y(), box.width(), box.height());
    g.ForeColor(kBoxBorder);
    g.DrawRect(box.x(), box.y(), box.width(), box.height());
    g.ForeColor(kMarkColor);
    if (state == Checked) {
        const Integer x = box.x(), y = box.y();
        g.PenWidth(2);
        g.PenHeight(2);
        g.DrawLine(x + 2, y + 5, x + 4, y + 8);
        g.DrawLine(x + 5, y + 8, x + 9, y + 2);
        g.PenWidth(1);
        g.PenHeight(1);
    } else if (state == Indeterminate) {
        g.FillRect(box.x() + 3, box.y() + box.height() / 2 - 1, box.width() - 6, 2);
    }
    g.ForeColor(saved);
}

void Listbox::DrawTriangle(Graphics& g, const QRect& box, Boolean expanded) {
    const Color saved = g.ForeColor();
    g.ForeColor(kMarkColor);
    const Integer l = box.x(), t = box.y(), r = box.right(), b = box.bottom();
    // Expanded: base along the top, point at the bottom middle. Collapsed: base along the left,
    // point at the right middle.
    if (expanded)
        g.FillPolygon({0, l, t + 2, r, t + 2, (l + r) / 2, b - 1});
    else
        g.FillPolygon({0, l + 2, t, r - 1, (t + b) / 2, l + 2, b});
    g.ForeColor(saved);
}

// Order matters: settings, then the background hook or the default fill and grid, then the row
// content. Slots below the last row still get a background and grid, so the empty area below the
// list matches the cells above it.
void Listbox::PaintCell(Graphics& g, Integer row, Integer column, Integer width, Integer height) {
    const bool real = row < ListCount();
    const ListboxCellExtra* extra = real ? FindExtra(row, column) : nullptr;
    auto prepare = [&] {
        PrepareCellGraphics(g);
        if (extra) {
            if (extra->bold) g.Bold(true);
            if (extra->italic) g.Italic(true);
        }
    };
    prepare();
    const bool selected = real && m_rows[row].selected;
    // Focus held by an inline editor counts as list focus, so editing does not dim the selection.
    const bool focused = HasFocus() || m_focusWithEditor;
    // A hook that returns true replaces the whole default background, grid lines included.
    if (!Event_CellBackgroundPaint(g, row, column)) {
        const Color saved = g.ForeColor();
        Color fill = kWhite;
        if (selected) {
            fill = focused ? m_highlight : kInactiveHighlight;
        }
        g.ForeColor(fill);
        g.FillRect(0, 0, width, height);
        if (m_gridH > BordersNone || m_gridV > BordersNone) {
            g.ForeColor(kGridColor);
            const Integer thick = (m_gridH == BordersThickSolid) ? 2 : 1;
            if (m_gridH == BordersThinDotted) {
                for (Integer x = 0; x < width; x += 2)
                    g.FillRect(x, height - 1, 1, 1);
            } else if (m_gridH > BordersNone) {
                g.FillRect(0, height - thick, width, thick);
                if (m_gridH == BordersDoubleThinSolid) g.FillRect(0, height - 3, width, 1);
            }
            if (m_gridV == BordersThinDotted) {
                for (Integer y = 0; y < height; y += 2)
                    g.FillRect(width - 1, y, 1, 1);
            } else if (m_gridV > BordersNone) {
                const Integer t = m_gridV == BordersThickSolid ? 2 : 1;
                g.FillRect(width - t, 0, t, height);
                if (m_gridV == BordersDoubleThinSolid) g.FillRect(width - 3, 0, 1, height);
            }
        }
        g.ForeColor(saved);
    }
    // Slots past the end of the list stop after their background.
    if (!real) return;
    // The text starts again from the list's settings: what a background hook
    // set for its own drawing never reaches the text. Only the text hook's
    // settings carry into the list's own text.
    prepare();
    // Only folder rows get a triangle, and only in column 0 of a hierarchical list.
    if (m_hierarchical && column == 0 && m_rows[row].folder)
        DrawTriangle(g, TriangleRect(row), m_rows[row].expanded);
    // A selected row's text is white while the list has the focus, whoever
    // painted the row's highlight.
    if (selected && focused) g.ForeColor(kWhite);

    const ListboxCell* cell = FindCell(row, column);
    const String empty;
    // A row stores only the cells that were set, so a missing cell paints as empty text.
    const String& text = cell ? cell->text : empty;
    Integer x = 0, y = 0;
    // Computed before the text hook so that the hook receives the default position.
    TextPosition(g, row, column, text, x, y);
    // A true return skips the check box and the text entirely.
    if (Event_CellTextPaint(g, row, column, x, y)) return;
    if (EffectiveType(row, column) == TypeCheckbox)
        DrawCheckbox(g, CheckboxRect(row, column), extra ? extra->state : Unchecked);
    // Checked after the box is drawn, so a check box cell without text still shows its box.
    if (text.empty()) return;
    // Placed again with the settings the hooks left in g.
    TextPosition(g, row, column, text, x, y);
    // The width left up to a 2 px margin at the cell's right edge limits DrawString.
    const Integer room = width - x - 2;
    if (room <= 0) return;
    g.DrawString(text, x, y, room, true);
}

// Draws straight onto the painter over the top m_headerHeight pixels, with columns shifted by
// m_scrollX as in the cells. The sorted column gets a tinted fill and a sort mark, and each
// heading is elided to fit.
void Listbox::PaintHeader(QPainter& p, Integer width) {
    const Integer h = m_headerHeight;
    if (h <= 0) return;
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    grad.setColorAt(1, QColor(0xDC, 0xDC, 0xDC));
    p.fillRect(QRect(0, 0, width, h), grad);
    p.fillRect(QRect(0, h - 1, width, 1), QColor(0xA8, 0xA8, 0xA8));
    const QFont font = Font::Resolve(m_textFont, m_textSize, m_bold);
    const QFontMetrics fm(font);
    p.setFont(font);
    Integer x = -m_scrollX;
    for (Integer i = 0; i < ColumnCount(); ++i) {
        const Integer w = m_columns[i]->m_actual;
        // Stops at the first column starting past the right edge, and skips columns of zero width
        // or scrolled entirely off to the left.
        if (x >= width) break;
        if (x + w > 0 && w > 0) {
            const QRect cell(x, 0, w, h - 1);
            if (i == m_headingIndex) {
                QLinearGradient sel(0, 0, 0, h);
                sel.setColorAt(0, QColor(0xD8, 0xE4, 0xF2));
                sel.setColorAt(1, QColor(0xB4, 0xC8, 0xE0));
                p.fillRect(cell, sel);
            }
            // A 1 px separator at the column's right edge, inset 3 px at the top and 4 px at the
            // bottom.
            p.fillRect(QRect(x + w - 1, 3, 1, h - 7), QColor(0xB0, 0xB0, 0xB0));
            // Leaves 4 px of padding on each side; the sort mark takes 14 more, so a 100 px sorted
            // column leaves 78 px for its heading.
            Integer room = w - 8;
            if (i == m_headingIndex) {
                // Sort mark: up for ascending, down for descending.
                const int cx = x + w - 10, cy = h / 2;
                QPolygon tri;
                if (m_sortDirections[i] >= 0)
                    tri << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 3);
                else
                    tri << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 3);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x40, 0x40, 0x40));
                p.drawPolygon(tri);
                room -= 14;
            }
            if (room > 0 && !m_headings[i].empty()) {
                // Save and restore keep this clip from reaching later columns and the rest of the
                // paint.
                p.save();
                p.setClipRect(cell);
                p.setPen(QColor(0x20, 0x20, 0x20));
                const QString t =
                    fm.elidedText(QString::fromStdString(m_headings[i].str()), Qt::ElideRight, room);
                p.drawText(QPoint(x + 4, (h - fm.height()) / 2 + fm.ascent()), t);
                p.restore();
            }
        }
        x += w;
    }
}

// Lays out first, clears the damaged area, and wraps the painter so each cell's Graphics draws
// straight onto it. Slot s shows row m_scrollPosition + s, and only the slots and columns that
// meet the damaged area are painted, each through a Graphics clipped to that cell.
void Listbox::PaintViewport(QPainter& painter, const QRect& area) {
    EnsureLayout();
    QWidget* vp = Viewport();
    const Integer vw = vp->width(), vh = vp->height();
    painter.fillRect(area, Qt::white);
    auto surface = std::make_shared<ListboxPaintSurface>(painter, vw, vh);
    Graphics base(surface);
    const Integer top = ContentTop();
    // The floor of 1 keeps the slot loop moving down even when RowHeight returns zero or less.
    const Integer rh = std::max(1, RowHeight());
    const Integer slotCount = VisibleRowSlots();
    for (Integer s = 0; s < slotCount; ++s) {
        const Integer y = top + s * rh;
        // Later slots lie lower still, so the first slot below the damaged area ends the walk.
        if (y > area.bottom()) break;
        if (y + rh <= area.top()) continue;
        const Integer row = m_scrollPosition + s;
        Integer x = -m_scrollX;
        for (Integer c = 0; c < ColumnCount(); ++c) {
            const Integer w = m_columns[c]->m_actual;
            if (x > area.right()) break;
            if (w > 0 && x + w > area.left()) {
                Ref<Graphics> g = base.Clip(x, y, w, rh);
                PaintCell(*g, row, c, w, rh);
            }
            x += w;
        }
    }
    // A 2 px line straddling the top of the drop slot, drawn after the cells so that it stays
    // visible.
    if (m_press == Press::Reorder && m_reorderTarget >= 0) {
        const Integer y = top + (m_reorderTarget - m_scrollPosition) * rh;
        painter.fillRect(QRect(0, y - 1, vw, 2), QColor(0x30, 0x60, 0xC0));
    }
    // Painted after the rows and the marker, so the header stays on top of anything drawn into its
    // strip.
    if (m_hasHeading) PaintHeader(painter, vw);
    (void)vh;
}

} // namespace fw
