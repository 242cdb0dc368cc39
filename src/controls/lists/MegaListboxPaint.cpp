// MegaListbox: cell painting (dragged column, alternate rows, gradient
// selection, cell buttons, option arrows, drop outline) and pointer hover.
#include "controls/lists/MegaListbox.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/HelpTags.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"

using namespace fw;

namespace {

constexpr Color kDraggedColumn = RGB(176, 176, 176);
constexpr Color kInactiveStart = RGB(161, 176, 207);
constexpr Color kInactiveEnd = RGB(113, 133, 171);
constexpr Color kInactiveTop = RGB(145, 160, 192);
constexpr Color kButtonFillSelected = RGB(255, 255, 255);
constexpr Color kButtonFill = RGB(136, 153, 188);
constexpr Color kButtonCaptionSelected = RGB(136, 160, 198);
constexpr Color kButtonCaption = RGB(255, 255, 255);
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kDropOutlineSelected = RGB(255, 255, 255);
constexpr Color kDropOutline = RGB(62, 84, 222);
constexpr Integer kButtonHeight = 16;
const String kNoButton = "*nobutton*";

// start × (h − i) / h + end × i / h per component, truncated; a height of 0
// gives the start colour.
Color Blend(Color start, Color end, Integer i, Integer h) {
    // E.g. start red 200, end red 100, h 20, i 5: 200 × 15/20 + 100 × 5/20 = 150 + 25 = 175.
    if (h == 0) return start;
    auto mix = [&](Integer a, Integer b) {
        return static_cast<Integer>(a * static_cast<double>(h - i) / h + b * static_cast<double>(i) / h);
    };
    return RGB(mix(start.Red(), end.Red()), mix(start.Green(), end.Green()), mix(start.Blue(), end.Blue()));
}

} // namespace

Integer MegaListbox::GetRowHeight() {
    // A set DefaultRowHeight wins; otherwise the font's text height is measured on a 1×1 picture
    // and kept until font or size changes.
    if (DefaultRowHeight() != -1) return DefaultRowHeight();
    if (mMeasuredRowHeight < 0 || !(mMeasuredFont.ExactEquals(TextFont())) || mMeasuredSize != TextSize()) {
        auto pic = Picture::New(1, 1);
        Ref<Graphics> g = pic->Graphics();
        g->TextFont(TextFont());
        g->TextSize(TextSize());
        mMeasuredRowHeight = g->TextHeight();
        mMeasuredFont = TextFont();
        mMeasuredSize = TextSize();
    }
    // Hierarchical lists use at least 18, whatever the font measures.
    if (Hierarchical() && mMeasuredRowHeight < 18) return 18;
    return mMeasuredRowHeight;
}

void MegaListbox::AddButton(std::shared_ptr<cListButton> button) {
    mButs.push_back(std::move(button));
    // Repaints the button column so the new button shows.
    InvalidateCell(-1, mButtonColumn);
}

Double MegaListbox::DefaultFontWidth(const String& text) {
    if (!mScratch) mScratch = Picture::New(1, 1);
    // The scratch picture keeps its default font, which InButton and the help tags both measure
    // with.
    return mScratch->Graphics()->StringWidth(text);
}

// Buttons are hit-tested right to left from column 0's right edge, each taking its width plus 5;
// e.g. right edge 200 and caption widths 30 then 40: the first matches 155 < x < 200, the second
// 100 < x ≤ 155, since the first is tried first.
std::shared_ptr<cListButton> MegaListbox::InButton(Integer x, Integer y) {
    // Measured apart from the painting: the button's own caption in the
    // default font plus 10, against column 0's right edge.
    if (y <= HeaderHeight()) return nullptr;
    if (ColumnCount() == 0) return nullptr;
    const Integer right = Column(0)->WidthActual();
    Integer s = 0;
    for (const auto& b : mButs) {
        const Integer w = static_cast<Integer>(DefaultFontWidth(b->Caption) + 10);
        s += w + 5;
        if (right - s < x && x < right) return b;
    }
    return nullptr;
}

Boolean MegaListbox::CursorOverText(Integer x, Integer y) {
    const Integer row = RowFromXY(x, y);
    if (row < 0) return false;
    const Integer column = ColumnFromXY(x, y);
    if (column < 0) return false;
    auto pic = Picture::New(1, 1);
    Ref<Graphics> g = pic->Graphics();
    g->TextFont(TextFont());
    g->TextSize(TextSize());
    // Text width plus the alignment offset plus 10, plus 20 in a check-box column, compared with x
    // as given.
    Double sum = g->StringWidth(Cell(row, column)) + ColumnAlignmentOffset(column) + 10;
    if (ColumnType(column) == TypeCheckbox) sum += 20;
    return sum >= x;
}

void MegaListbox::DrawPopup(Graphics& g, Integer top) {
    const Color saved = g.ForeColor();
    g.ForeColor(kBlack);
    const Integer w = g.Width();
    const Integer c = top + GetRowHeight() / 2;
    // Two small filled triangles at the cell's right edge, one pointing up above the row's middle
    // and one pointing down below it, each 4 pixels wide and 3 high.
    g.FillPolygon({0, w - 8, c - 2, w - 4, c - 2, w - 6, c - 5});
    g.FillPolygon({0, w - 8, c + 2, w - 4, c + 2, w - 6, c + 5});
    g.ForeColor(saved);
}

Ref<Picture> MegaListbox::ButtonPicture(const String& caption, Boolean selected, Integer w) {
    // The same caption gives the same pixels: keep the pictures between paints.
    const auto key = std::make_pair(caption.str(), static_cast<bool>(selected));
    // The key is caption plus selected state; a cached picture of another width is drawn anew, and
    // the cache is emptied once it exceeds 256 entries.
    if (auto it = mButtonPictures.find(key); it != mButtonPictures.end() && it->second->Width() == w)
        return it->second;
    Ref<Picture> pic = Picture::New(w, kButtonHeight);
    if (!pic) return nullptr;
    Ref<Graphics> pg = pic->Graphics();
    pg->ForeColor(selected ? kButtonFillSelected : kButtonFill);
    pg->FillRoundRect(0, 0, w, kButtonHeight, 16, 16);
    // The mask is filled white and then given the same rounded shape in black, so the mask and the
    // fill share the rounded outline.
    Ref<Picture> mask = pic->Mask();
    Ref<Graphics> mg = mask->Graphics();
    mg->ForeColor(kWhite);
    mg->FillRect(0, 0, w, kButtonHeight);
    mg->ForeColor(kBlack);
    mg->FillRoundRect(0, 0, w, kButtonHeight, 16, 16);
    pg->TextFont("smallSystem");
    pg->TextSize(0);
    pg->Bold(true);
    pg->ForeColor(selected ? kButtonCaptionSelected : kButtonCaption);
    // Centres the caption: a 60-pixel button with a 40-pixel caption gives x = 11; y centres the
    // text height in 16 pixels and adds the ascent for the baseline.
    const Integer x = (w - static_cast<Integer>(pg->StringWidth(caption))) / 2 + 1;
    const Integer y = (kButtonHeight - pg->TextHeight()) / 2 + pg->TextAscent();
    pg->DrawString(caption, x, y);
    if (mButtonPictures.size() > 256) mButtonPictures.clear();
    mButtonPictures[key] = pic.shared();
    return pic;
}

Integer MegaListbox::ButtonWidth(const String& caption) {
    // The caption's width in the button font (small system, bold) plus 16.
    if (auto it = mButtonWidths.find(caption.str()); it != mButtonWidths.end()) return it->second;
    if (!mButtonScratch) mButtonScratch = Picture::New(1, 1);
    Ref<Graphics> g = mButtonScratch->Graphics();
    g->TextSize(0);
    g->TextFont("smallSystem");
    g->Bold(true);
    const Integer w = static_cast<Integer>(g->StringWidth(caption) + 16);
    if (mButtonWidths.size() > 1024) mButtonWidths.clear();
    mButtonWidths[caption.str()] = w;
    return w;
}

void MegaListbox::DrawCellButtons(Graphics& g, Integer row) {
    // Measured in the button font on a scratch graphics, so that the cell's
    // own text keeps the list's font.
    const Boolean selected = Selected(row);
    // Buttons are centred vertically; a row height of 20 gives a top of 2.
    const Integer top = (GetRowHeight() - kButtonHeight) / 2;
    Integer s = 0;
    for (const auto& b : mButs) {
        // An empty caption asks the owner per row; the "*nobutton*" caption skips that button and
        // reserves no room, so the buttons after it move right.
        const String caption = b->Caption.empty() ? Event_GetButtonCaption(row) : b->Caption;
        if (caption == kNoButton) continue;
        const Integer w = ButtonWidth(caption);
        Ref<Picture> pic = ButtonPicture(caption, selected, w);
        s += w + 5;
        // Each button goes left of the previous one from the cell's right edge, with 5-pixel gaps;
        // a picture that could not be made still takes its room.
        if (pic) g.DrawPicture(pic, g.Width() - s, top);
    }
}

Boolean MegaListbox::Event_CellBackgroundPaint(Graphics& g, Integer row, Integer column) {
    // The dragged column is a flat grey block; PreBackGroundPaint and the base event are skipped,
    // and CellTextPaint skips its text.
    if (mDraggingColumn >= 0 && column == mDraggingColumn) {
        g.ForeColor(kDraggedColumn);
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    }
    Event_PreBackGroundPaint(g, row, column);
    if (mUseAlternateRows) {
        // The stripe's colour is not the text's: the colour in force before
        // the fill stays for the cell's text.
        const Color text = g.ForeColor();
        g.ForeColor(row % 2 == 0 ? mEvenColor : mOddColor);
        g.FillRect(0, 0, g.Width(), g.Height());
        g.ForeColor(text);
    }
    // Rows past the end are never treated as selected and get no buttons.
    const Boolean exists = row < ListCount();
    const Boolean selected = exists && Selected(row);
    if (mUseGradient) {
        const Integer h = GetRowHeight();
        if (selected) {
            // The inactive colours apply when the window is inactive or the list lacks focus.
            const Boolean inactive = !Active() || !mHasFocus;
            const Color start = inactive ? kInactiveStart : mSelectionGradientStart;
            const Color end = inactive ? kInactiveEnd : mSelectionGradientEnd;
            const Color line = inactive ? kInactiveTop : mSelectionGradientTop;
            // One line per pixel from 0 to h inclusive, blended from start to end, then the top
            // line drawn over row 0.
            for (Integer i = 0; i <= h; ++i) {
                g.ForeColor(Blend(start, end, i, h));
                g.DrawLine(-1, i, g.Width(), i);
            }
            g.ForeColor(line);
            g.DrawLine(0, 0, g.Width(), 0);
        }
        // Buttons are drawn before the base event, so an owner's CellBackgroundPaint paints over
        // them.
        if (column == mButtonColumn && exists) DrawCellButtons(g, row);
        // An owner answering True also skips the drop outline.
        if (Listbox::Event_CellBackgroundPaint(g, row, column)) return true;
        if (row == mDragOverRow) {
            g.PenWidth(2);
            g.PenHeight(2);
            g.ForeColor(selected ? kDropOutlineSelected : kDropOutline);
            // The drop outline is a rounded rectangle with corner radius half the row height and a
            // 2-pixel pen, white on a selected row; the pen is reset after.
            g.DrawRoundRect(0, 0, g.Width() - 3, h, h / 2, h / 2);
            g.PenWidth(1);
            g.PenHeight(1);
        }
        // Returning True in gradient mode keeps the list's own selection highlight off.
        return true;
    }
    // Without the gradient, the arrows are drawn here only for existing rows, and again in
    // CellTextPaint.
    if (exists && ColumnOptions(column)) DrawPopup(g, 0);
    if (Listbox::Event_CellBackgroundPaint(g, row, column)) return true;
    // The list's white background would cover the stripes; only a selected
    // row gets the list's own highlight.
    return mUseAlternateRows && !selected;
}

Boolean MegaListbox::Event_CellTextPaint(Graphics& g, Integer row, Integer column, Integer x, Integer y) {
    if (mDraggingColumn >= 0 && column == mDraggingColumn) return true;
    // Set before the owner's text paint, so the owner can still change the colour.
    if (mUseGradient) g.ForeColor(Selected(row) ? kWhite : kBlack);
    if (ColumnOptions(column)) DrawPopup(g, 0);
    return Listbox::Event_CellTextPaint(g, row, column, x, y);
}

// --- Hover ---

void MegaListbox::ExitHoveredCell() {
    // When nothing is hovered, no exit event is raised.
    if (curRow < 0 && curCol < 0) return;
    const Integer row = curRow, column = curCol;
    curRow = curCol = -1;
    Event_CellMouseExit(row, column);
}

void MegaListbox::Event_MouseMove(Integer x, Integer y) {
    Listbox::Event_MouseMove(x, y);
    const Integer r0 = RowFromXY(x, y);
    const Integer c0 = ColumnFromXY(x, y);
    // Over the 16-pixel vertical bar the hover stays as it is with no exit; over the horizontal
    // bar the hovered cell is exited.
    if (VerticalScrollBarShown() && x >= Width() - 16) return;
    if (HorizontalScrollBarShown() && y >= Height() - 16) return ExitHoveredCell();
    // CellMouseOver can be raised twice in one move: here, and again below once the row and column
    // are confirmed.
    if (r0 >= 0 && c0 >= 0) Event_CellMouseOver(r0, c0);
    if (HasHeading() && y < HeaderHeight()) return ExitHoveredCell();
    const Integer h = GetRowHeight();
    const Integer row = RowFromXY(x, y);
    if (row > ListCount() - 1) return ExitHoveredCell();
    Integer column = -1;
    Integer left = 0;
    // The column is found with the horizontal scroll added: widths 100 and 80, x 30 scrolled by 90
    // gives 120, so column 1; left stays the unscrolled left edge.
    for (Integer i = 0; i < ColumnCount(); ++i) {
        const Integer w = Column(i)->WidthActual();
        if (x + ScrollPositionX() < left + w) {
            column = i;
            break;
        }
        left += w;
    }
    if (column < 0 || row < 0) return ExitHoveredCell();
    if (r0 >= 0 && c0 >= 0) Event_CellMouseOver(r0, c0);
    if (mShowHelpTag) {
        const String text = Cell(row, column);
        // A tag shows only for text wider than its column in the default font, at the window
        // origin plus the list's place plus the column's left edge, and h × (row − scroll + 2)
        // down; e.g. h 18, row 5, scroll 3 gives 72.
        if (Column(column)->WidthActual() < DefaultFontWidth(text)) {
            const Integer wl = Window() ? Window()->Left() : 0;
            const Integer wt = Window() ? Window()->Top() : 0;
            HelpTags::ShowTag(wl + Left() + left, wt + Top() + h * (row - ScrollPosition() + 2), text);
        }
    }
    // Moving straight from one cell to another raises CellMouseEnter for the new cell without
    // CellMouseExit for the old one.
    if (row != curRow || column != curCol) {
        curRow = row;
        curCol = column;
        Event_CellMouseEnter(row, column);
    }
}

void MegaListbox::Event_MouseEnter(Integer, Integer) {
    // Entering resets the hover, so the first move raises CellMouseEnter.
    curRow = curCol = -1;
}

void MegaListbox::Event_MouseExit() {
    curRow = curCol = -1;
    // Leaving raises CellMouseOut rather than CellMouseExit for the hovered cell.
    Event_CellMouseOut();
}
