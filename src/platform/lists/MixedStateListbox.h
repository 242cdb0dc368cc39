#pragma once
// MixedStateListbox: a dark panel list whose rows carry a three-state box at
// the left of their first column: 0 unchecked, 1 checked, 2 mixed (drawn as
// unchecked). A box acts like a push button: it shows pressed while the
// button is down over it, and its value changes on a release over it. An
// Option-click (also Ctrl+Shift-click, as window managers take Alt-clicks)
// makes it mixed. The value lives in the tag of column 0.
#include "platform/lists/FWListbox.h"

class MixedStateListbox : public FWListbox {
public:
    explicit MixedStateListbox(fw::ControlParent parent);

    virtual Integer CheckboxValue(Integer row, Integer column);
    // Stores 0, 1 or 2; any other value is ignored.
    virtual void CheckboxValue(Integer row, Integer column, Integer value);

    std::function<void()> Open;
    std::function<Boolean(Integer x, Integer y)> MouseDown;
    std::function<void(Integer x, Integer y)> MouseDrag;
    std::function<void(Integer x, Integer y)> MouseUp;

protected:
    Boolean RaiseCellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    void Event_MouseDrag(Integer x, Integer y) override;

private:
    void HandleOpen();
    Boolean HandleMouseDown(Integer x, Integer y);
    void HandleMouseUp(Integer x, Integer y);
    Integer CheckboxLeft();
    Integer CheckboxSize();
    Integer CheckboxWidth();
    Integer RowOf(Integer y);
    Boolean OnBox(Integer x);
    void DrawMacOSCheckbox(fw::Graphics& g, Integer row, Integer column);

    Boolean IsPressed = false;
    Integer PressedRow = -1;
    Boolean IsMixedStateClick = false;
    Boolean SubclassHandledMouseDown = false;
    Integer RowHeight = 0;
};
