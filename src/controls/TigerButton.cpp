/*
 * Draws a button from picture slices into an offscreen picture and keeps its rows as TigerRow
 * items of a private menu. PListIndex tracks the selected row; ListIndex, SetListIndex and
 * PDisplayMenu keep its checkmark and the caption in `text` in step. Presses set State and redraw
 * through PRenderControl, which paints the face and then calls PRenderText. With HasMenu a press
 * opens the menu, otherwise a release inside raises Action.
 */
#include "controls/TigerButton.h"

#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "framework/threads/Thread.h"
#include "support/BundlePicture.h"
#include "support/StringFunctions.h"

namespace {

// A row: a menu item that carries a tag of any kind.
class TigerRow : public fw::MenuItem {
public:
    TigerRow(const fw::String& text, fw::Variant tag) : fw::MenuItem(text), tag(std::move(tag)) {}
    fw::Variant tag;
};

fw::Integer WidthOf(const fw::Ref<fw::Picture>& p) {
    return p ? p->Width() : 0;
}

// Draws `p` at its own size; a missing slice draws nothing.
void DrawSlice(fw::Graphics& g, const fw::Ref<fw::Picture>& p, fw::Integer x) {
    if (p) g.DrawPicture(p, x, 0);
}

// Draws the whole of `p` stretched to `width`, at its own height.
void DrawStretched(fw::Graphics& g, const fw::Ref<fw::Picture>& p, fw::Integer x, fw::Integer width) {
    if (p && width > 0) g.DrawPicture(p, x, 0, width, p->Height(), 0, 0, p->Width(), p->Height());
}

} // namespace

TigerButton::TigerButton(fw::ControlParent parent)
    : fw::Canvas(parent), MyMenu(std::make_shared<fw::MenuItem>()) {}

TigerButton::~TigerButton() = default;

void TigerButton::Value(fw::Boolean v) {
    State = v ? 1 : 0;
    Refresh(true);
}

// --- Rows ---

void TigerButton::AddRow(const fw::String& rowText) {
    InsertRow(ListCount(), rowText, fw::String());
}

void TigerButton::AddRow(const fw::String& rowText, const fw::Variant& tag) {
    // The tag keeps only its string value; RowTag(index, value) stores a Variant as it is.
    InsertRow(ListCount(), rowText, tag.StringValue());
}

void TigerButton::InsertRow(fw::Integer index, const fw::String& rowText) {
    InsertRow(index, rowText, fw::String());
}

void TigerButton::InsertRow(fw::Integer index, const fw::String& rowText, const fw::String& tag) {
    if (index < 0) throw fw::OutOfBoundsException("Row index out of bounds");
    auto row = std::make_shared<TigerRow>(rowText, fw::Variant(tag));
    // An index at or past the end appends: with 3 rows, index 3 and index 10 both append.
    if (index > ListCount() - 1)
        MyMenu->Append(row);
    else
        MyMenu->Insert(index, row);
    // The index is kept as given, so after such an append it can exceed the new row's position.
    lastIndex = index;
}

void TigerButton::AddSeparator() {
    MyMenu->Append(std::make_shared<TigerRow>("-", fw::Variant()));
}

void TigerButton::RemoveRow(fw::Integer index) {
    // Removing any row, selected or not, resets the selection to row 0 and raises Change.
    MyMenu->Remove(MyMenu->Item(index));
    // Without rows left there is no row 0 to select.
    ListIndex(ListCount() > 0 ? 0 : -1);
}

void TigerButton::DeleteAllRows() {
    if (ListCount() == 0) return;
    // Removes from the end so the remaining indices stay valid, yielding to other threads between
    // rows; the caption is cleared afterwards.
    for (fw::Integer i = ListCount() - 1; i >= 0; --i) {
        MyMenu->Remove(i);
        fw::Thread::YieldToNext();
    }
    text = fw::String();
}

fw::Integer TigerButton::ListCount() const {
    return MyMenu ? MyMenu->Count() : 0;
}

fw::String TigerButton::List(fw::Integer index) const {
    return MyMenu->Item(index)->Text();
}

void TigerButton::SetList(fw::Integer index, const fw::String& rowText) {
    MyMenu->Item(index)->Text(rowText);
}

void TigerButton::SetText(const fw::String& rowText) {
    SetList(ListIndex(), rowText);
}

void TigerButton::EnableRow(fw::Integer index) {
    MyMenu->Item(index)->Enabled(true);
}

void TigerButton::DisableRow(fw::Integer index) {
    MyMenu->Item(index)->Enabled(false);
}

void TigerButton::CheckRow(fw::Integer index, fw::Boolean checked) {
    // Out-of-range indices, such as -1 for no selection, are ignored.
    if (index < 0 || index >= ListCount()) return;
    MyMenu->Item(index)->Checked(checked);
}

fw::Boolean TigerButton::RowEnabled(fw::Integer index) const {
    return MyMenu->Item(index)->Enabled();
}

fw::Boolean TigerButton::RowChecked(fw::Integer index) const {
    return MyMenu->Item(index)->Checked();
}

fw::Variant TigerButton::RowTag(fw::Integer index) const {
    // Out-of-range indices and items that are not TigerRows answer an empty Variant.
    if (index < 0 || index >= ListCount()) return fw::Variant();
    auto* row = dynamic_cast<TigerRow*>(MyMenu->Item(index).get());
    return row ? row->tag : fw::Variant();
}

void TigerButton::RowTag(fw::Integer index, const fw::Variant& value) {
    // An index at or past the end is ignored, and only TigerRow items take the value.
    if (index >= ListCount()) return;
    auto item = MyMenu->Item(index);
    if (auto* row = dynamic_cast<TigerRow*>(item.get())) row->tag = value;
}

fw::Integer TigerButton::GetRowByText(const fw::String& rowText) {
    for (fw::Integer i = 0; i < ListCount(); ++i) {
        // The first exact match wins; the loop yields to other threads between rows.
        if (List(i) == rowText) return i;
        fw::Thread::YieldToNext();
    }
    return 0;
}

fw::Integer TigerButton::GetRowByRowTag(const fw::Variant& value) {
    for (fw::Integer i = 0; i < ListCount(); ++i) {
        // Compares Variants, so a tag added through AddRow matches only its string value.
        if (RowTag(i) == value) return i;
        fw::Thread::YieldToNext();
    }
    return 0;
}

fw::Integer TigerButton::GetIndexForMenuItem(const fw::MenuItem::Ptr& item) const {
    for (fw::Integer i = 0; i < ListCount(); ++i) {
        if (MyMenu->Item(i) == item) return i;
        fw::Thread::YieldToNext();
    }
    return -1;
}

// --- Selection ---

void TigerButton::ListIndex(fw::Integer index) {
    // Unchecks the old row, checks the new one and copies its text into the caption; -1 clears the
    // check but keeps the caption. Change and a repaint follow every call, even when the index is
    // unchanged.
    if (PListIndex >= 0) CheckRow(PListIndex, false);
    PListIndex = index;
    if (index >= 0) {
        CheckRow(index, true);
        text = List(index);
    }
    OnChange();
    Refresh(true);
}

void TigerButton::SetListIndex(fw::Integer index, fw::Boolean raiseChange) {
    // Like ListIndex but with no repaint, and Change only when raiseChange is set.
    CheckRow(PListIndex, false);
    PListIndex = index;
    CheckRow(index, true);
    text = List(index);
    if (raiseChange) OnChange();
}

void TigerButton::SetTo(const fw::String& rowText) {
    if (ListCount() == 0) return;
    for (fw::Integer i = 0; i < ListCount(); ++i) {
        // A match selects that row and raises Change; with no match, non-empty text only replaces
        // the caption and keeps the selection.
        if (List(i) == rowText) {
            SetListIndex(i, true);
            Refresh(true);
            return;
        }
        fw::Thread::YieldToNext();
    }
    if (rowText.empty()) return;
    text = rowText;
    Refresh(true);
}

void TigerButton::caption(const fw::String& newText) {
    text = newText;
    Refresh(true);
}

// --- Events ---

void TigerButton::Event_Open() {
    // The height is fixed at 18 before OnOpen runs, and the first drawing follows.
    Height(18);
    OnOpen();
    PRenderControl();
}

void TigerButton::Event_Paint(fw::Graphics&) {
    PRenderControl();
}

fw::Boolean TigerButton::Event_MouseDown(fw::Integer, fw::Integer) {
    State = 1;
    PRenderControl();
    if (HasMenu) {
        PDisplayMenu();
        // A modal menu takes the press's release: show the normal look again.
        if (State != 0) {
            State = 0;
            PRenderControl();
        }
    }
    return true;
}

void TigerButton::Event_MouseUp(fw::Integer x, fw::Integer y) {
    State = 0;
    // Action only for a release within the control, x 0 to 79 on an 80-pixel-wide button, and
    // never with a menu.
    if (x >= 0 && x <= Width() - 1 && y >= 0 && y <= Height() - 1 && !HasMenu) OnAction();
    PRenderControl();
}

void TigerButton::OnOpen() {
    fw::Canvas::Event_Open();
}

void TigerButton::OnChange() {
    if (Change) Change();
}

void TigerButton::OnAction() {
    if (Action) Action();
}

void TigerButton::OnUserChange() {
    if (UserChange) UserChange();
}

void TigerButton::PDisplayMenu() {
    // Screen position: the control's offset in its window plus the window's, one pixel in.
    fw::Integer x = Left() + 1, y = Top() + 1;
    if (fw::Window* w = Window()) {
        x += w->Left();
        y += w->Top();
    }
    LastSelectedIndex = ListIndex();
    fw::MenuItem::Ptr chosen = MyMenu->PopUp(x, y);
    if (!chosen) return;
    // The caption takes the chosen text even when that row is already selected.
    text = chosen->Text();
    const fw::Integer index = GetIndexForMenuItem(chosen);
    // Choosing the selected row again raises no events.
    if (index == PListIndex) return;
    CheckRow(PListIndex, false);
    PListIndex = index;
    CheckRow(index, true);
    State = 0;
    PRenderControl();
    OnUserChange();
    OnChange();
}

// --- Drawing ---

void TigerButton::PRenderControl() {
    fw::Ref<fw::Graphics> g = Graphics();
    const fw::Integer w = Width(), h = Height();
    // Drawn offscreen at the control's size with 32-bit depth; if that fails, only the caption is
    // drawn.
    fw::Ref<fw::Picture> p = fw::Picture::New(w, h, 32);
    if (p) {
        fw::Graphics& pg = *p->Graphics();
        const bool pressed = State == 1;
        const fw::Integer leftWidth = WidthOf(popnormleft());
        DrawSlice(pg, pressed ? popclickleft() : popnormleft(), 0);
        DrawStretched(pg, pressed ? popclickmid() : popnormmid(), leftWidth, w - 16);

        fw::Ref<fw::Picture> right;
        // The right slice normally aligns by the no-menu slice's width, while the disabled and
        // pressed menu slices align by their own; a pressed button ignores Enabled here.
        fw::Integer rightX = w - WidthOf(popnormrightnomenu());
        if (!pressed) {
            if (!HasMenu) {
                right = popnormrightnomenu();
            } else if (Enabled()) {
                right = popnormright();
            } else {
                right = popdisright();
                rightX = w - WidthOf(right);
            }
        } else if (!HasMenu) {
            right = popclickrightnomenu();
        } else {
            right = popclickright();
            rightX = w - WidthOf(right);
        }
        DrawSlice(pg, right, rightX);

        // The mask slices, laid out the same way, set which pixels of the picture show.
        fw::Graphics& mg = *p->Mask(true)->Graphics();
        DrawSlice(mg, maskleft(), 0);
        DrawStretched(mg, maskmid(), leftWidth, w - 16);
        fw::Ref<fw::Picture> maskRight = maskright();
        DrawSlice(mg, maskRight, w - WidthOf(maskRight));

        if (hasDot && !HasMenu) {
            pg.ForeColor(Enabled()
                             ? dotColor
                             : fw::RGB(dotColor.Red() + 60, dotColor.Green() + 60, dotColor.Blue() + 60));
            pg.FillOval(6, 4, 10, 10);
        }
        g->DrawPicture(p, 0, 0);
    }
    PRenderText();
}

void TigerButton::PRenderText() {
    fw::Ref<fw::Graphics> g = Graphics();
    g->TextFont("SmallSystem");
    g->TextSize(0);
    const fw::Integer w = Width();
    fw::String shown = text;
    // Text reaching within 22 pixels of the width is shortened by TruncString.
    if (g->StringWidth(text) >= w - 22)
        shown = StringFunctions::TruncString(text, w - 22, true, g->TextFont(), fw::ToInteger(g->TextSize()));
    const fw::Integer base = (g->Height() - g->TextHeight()) / 2 + g->TextAscent();

    const fw::Integer leftMargin = WidthOf(maskleft());
    auto centred = [&] { return fw::ToInteger(w - g->StringWidth(shown)) / 2; };
    fw::Integer x;
    // Menu buttons start at the left mask slice's width, and dotted ones with AlignCaption 0 or 1
    // eight pixels past it. Plain ones with AlignCaption 0 or 1 centre the full text less 3, so
    // width 100 and text 40 give 27; other cases centre the shown text.
    if (HasMenu)
        x = leftMargin;
    else if (hasDot)
        x = (AlignCaption == 0 || AlignCaption == 1) ? leftMargin + 8 : centred();
    else if (AlignCaption == 0 || AlignCaption == 1)
        x = fw::ToInteger(w / 2.0 - g->StringWidth(text) / 2 - 3);
    else
        x = centred();

    // A light copy one pixel lower gives the caption an engraved look under the dark text, or the
    // grey text when disabled.
    g->ForeColor(fw::Color(0xE6E6E6));
    g->DrawString(shown, x, base + 1);
    g->ForeColor(Enabled() ? fw::Color(0x323232) : fw::Color(0x898989));
    g->DrawString(shown, x, base);
}
