/*
 * Adds a three-state checkbox at the left of the first column. Its value is stored in that cell's
 * tag, and it is drawn from TIFF resources in the row-background hook. Mouse down over the box
 * records the pressed row and whether the click asks for the mixed state. Dragging turns the
 * pressed look off and on as the pointer leaves and re-enters the box on that row. Mouse up
 * commits the value. The owner's MouseDown runs first, and if it answers true,
 * SubclassHandledMouseDown sends the following drag and up events to the owner instead. RowHeight,
 * caught during painting, chooses the checkbox metric.
 */
#include "platform/lists/MixedStateListbox.h"

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Keyboard.h"
#include "framework/gui/Picture.h"
#include "macos/Appearance.h"
#include "support/Resources.h"

MixedStateListbox::MixedStateListbox(fw::ControlParent parent) : FWListbox(parent) {
    // The qualifiers reach the base hooks, which this class's own Open, MouseDown and MouseUp
    // members hide.
    fw::Control::Open = [this] { HandleOpen(); };
    fw::RectControl::MouseDown = [this](Integer x, Integer y) { return HandleMouseDown(x, y); };
    fw::RectControl::MouseUp = [this](Integer x, Integer y) { HandleMouseUp(x, y); };
}

fw::Integer MixedStateListbox::CheckboxValue(Integer row, Integer column) {
    const fw::Variant tag = CellTag(row, column);
    // An untagged cell reads as 0.
    return tag.IsNull() ? 0 : tag.IntegerValue();
}

void MixedStateListbox::CheckboxValue(Integer row, Integer column, Integer value) {
    // Values outside 0..2 leave the tag untouched.
    if (value < 0 || value > 2) return;
    CellTag(row, column, fw::Variant(value));
}

void MixedStateListbox::HandleOpen() {
    // Shifts the first column's text 20 pixels right to clear the box, before the owner's Open
    // runs.
    ColumnAlignmentOffset(0, 20);
    if (Open) Open();
}

fw::Integer MixedStateListbox::CheckboxLeft() {
    return Hierarchical() ? 20 : 4;
}

fw::Integer MixedStateListbox::CheckboxSize() {
    // RowHeight is 0 until the first paint, so 13 is chosen then. Rows 18 or more high give 1,
    // which picks the regular checkbox metric; 13 picks the small one.
    return RowHeight < 18 ? 13 : 1;
}

fw::Integer MixedStateListbox::CheckboxWidth() {
    Integer width = 0;
    macos::GetThemeMetric(CheckboxSize() == 1 ? macos::kThemeMetricCheckBoxWidth
                                              : macos::kThemeMetricSmallCheckBoxWidth,
                          width);
    return width;
}

fw::Integer MixedStateListbox::RowOf(Integer y) {
    // A fixed x, so only y decides the row.
    return RowFromXY(5, y);
}

fw::Boolean MixedStateListbox::OnBox(Integer x) {
    const Integer left = CheckboxLeft();
    // A half-open range: x at left + width is already outside.
    return left <= x && x < left + CheckboxWidth();
}

fw::Boolean MixedStateListbox::RaiseCellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    // Recorded on every paint, before the row check. This replaces FWListbox's raise, so the
    // owner's CellBackgroundPaint is not called for this list.
    RowHeight = g.Height();
    if (row >= ListCount()) return false;
    DrawMacOSCheckbox(g, row, column);
    return true;
}

void MixedStateListbox::DrawMacOSCheckbox(fw::Graphics& g, Integer row, Integer /*column*/) {
    const Boolean pressed = IsPressed && row == PressedRow;
    // Only value 1 draws checked, so the mixed value 2 shows as unchecked.
    const Boolean on = CheckboxValue(row, 0) == 1;
    const char* name = pressed ? (on ? "HUDCheckboxOnP.tiff" : "HUDCheckboxOffP.tiff")
                               : (on ? "HUDCheckboxOnN.tiff" : "HUDCheckboxOffN.tiff");
    fw::Ref<fw::Picture> p = Resources::GetTiffPicture(name);
    if (!p) return;
    // Centred vertically at x 5: a row of 20 with an image of 14 gives y 3.
    g.DrawPicture(p, 5, (GetRowHeight() - p->Height()) / 2);
}

fw::Boolean MixedStateListbox::HandleMouseDown(Integer x, Integer y) {
    SubclassHandledMouseDown = MouseDown ? MouseDown(x, y) : false;
    if (SubclassHandledMouseDown) return true;
    if (!OnBox(x)) return false;
    IsPressed = true;
    // The mixed state is chosen from the modifier keys at the press, not at the release.
    IsMixedStateClick = fw::Keyboard::OptionKey() || (fw::Keyboard::ControlKey() && fw::Keyboard::ShiftKey());
    PressedRow = RowOf(y);
    // True keeps the drag and up events coming. A press below the last row answers false.
    if (PressedRow >= 0 && PressedRow < ListCount()) {
        InvalidateCell(PressedRow, 0);
        return true;
    }
    return false;
}

void MixedStateListbox::Event_MouseDrag(Integer x, Integer y) {
    if (SubclassHandledMouseDown) {
        if (MouseDrag) MouseDrag(x, y);
        return;
    }
    // Leaving the box or the row clears the pressed look, and coming back restores it.
    const Boolean pressed = OnBox(x) && RowOf(y) == PressedRow;
    if (pressed != IsPressed) {
        IsPressed = pressed;
        if (PressedRow >= 0 && PressedRow < ListCount()) InvalidateCell(PressedRow, 0);
    }
}

void MixedStateListbox::HandleMouseUp(Integer x, Integer y) {
    if (SubclassHandledMouseDown) {
        if (MouseUp) MouseUp(x, y);
        return;
    }
    // Only a release while still pressed commits. A mixed click sets 2. Otherwise any nonzero
    // value becomes 0 and 0 becomes 1, so mixed clears to unchecked.
    if (IsPressed) {
        IsPressed = false;
        if (IsMixedStateClick) {
            CheckboxValue(PressedRow, 0, 2);
            IsMixedStateClick = false;
        } else {
            CheckboxValue(PressedRow, 0, CheckboxValue(PressedRow, 0) == 0 ? 1 : 0);
        }
        const Integer row = RowOf(y);
        if (row >= 0 && row < ListCount()) InvalidateCell(row, 0);
    }
    // Every release ends the press, whether or not anything changed.
    PressedRow = -1;
}
