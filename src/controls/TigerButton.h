#pragma once
// TigerButton: the 18-pixel button drawn from picture slices. With HasMenu it
// is a pop-up menu of rows (text, tag, enabled, checked, separators "-") that
// shows the selected row's text and reports the user's choice through
// UserChange, then Change; without it, a push button raising Action on a
// release inside, which an owner holds down through Value (a toggle).
//
// Row look-ups by text or tag answer 0 when nothing matches; callers rely on
// it. Programmatic selection raises Change only.
#include "framework/core/Color.h"
#include "framework/core/String.h"
#include "framework/core/Variant.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/MenuItem.h"

#include <functional>

class TigerButton : public fw::Canvas {
public:
    explicit TigerButton(fw::ControlParent parent);
    ~TigerButton() override;

    // The caption drawn on the button.
    fw::String text;
    // Index argument of the latest row insertion.
    fw::Integer lastIndex = 0;
    fw::Boolean HasMenu = false;
    // A colour dot at the left (buttons without menu only).
    fw::Boolean hasDot = false;
    fw::Color dotColor;
    fw::Color circlecolor;
    // 0 or 1: left placement rules for buttons without menu; else centred.
    fw::Integer AlignCaption = 0;
    // The selection when the menu last opened.
    fw::Integer LastSelectedIndex = 0;

    // Pressed look held by the owner.
    fw::Boolean Value() const { return State == 1; }
    void Value(fw::Boolean v);

    // --- Rows ---
    virtual void AddRow(const fw::String& rowText);
    virtual void AddRow(const fw::String& rowText, const fw::Variant& tag);
    virtual void InsertRow(fw::Integer index, const fw::String& rowText);
    virtual void InsertRow(fw::Integer index, const fw::String& rowText, const fw::String& tag);
    virtual void AddSeparator();
    virtual void RemoveRow(fw::Integer index);
    virtual void DeleteAllRows();
    virtual fw::Integer ListCount() const;
    virtual fw::String List(fw::Integer index) const;
    virtual void SetList(fw::Integer index, const fw::String& rowText);
    virtual void SetText(const fw::String& rowText);
    virtual void EnableRow(fw::Integer index);
    virtual void DisableRow(fw::Integer index);
    virtual void CheckRow(fw::Integer index, fw::Boolean checked);
    virtual fw::Variant RowTag(fw::Integer index) const;
    virtual void RowTag(fw::Integer index, const fw::Variant& value);
    virtual fw::Integer GetRowByText(const fw::String& rowText);
    virtual fw::Integer GetRowByRowTag(const fw::Variant& value);
    // Whether row `index` can be chosen (tests and owners).
    fw::Boolean RowEnabled(fw::Integer index) const;
    fw::Boolean RowChecked(fw::Integer index) const;

    // --- Selection and caption ---
    fw::Integer ListIndex() const { return PListIndex; }
    virtual void ListIndex(fw::Integer index);
    virtual void SetListIndex(fw::Integer index, fw::Boolean raiseChange);
    virtual void SetTo(const fw::String& rowText);
    virtual void caption(const fw::String& newText);

    // Do nothing; kept for callers of the original interface.
    virtual fw::Integer PGetUniqueMenuID1() { return 0; }
    virtual fw::Integer GetMenuHeight1() { return 0; }

    // Events beyond Open and CloseEvent.
    std::function<void()> Change;
    std::function<void()> Action;
    std::function<void()> UserChange;

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override {}
    void Event_MouseEnter(fw::Integer x, fw::Integer y) override {}
    void Event_MouseExit() override {}

    // Raised events; the defaults call the owner's slot.
    virtual void OnOpen();
    virtual void OnChange();
    virtual void OnAction();
    virtual void OnUserChange();

    // Shows the rows as a pop-up menu and applies the choice.
    virtual void PDisplayMenu();
    // Draws the face and the caption into the control's own graphics.
    virtual void PRenderControl();
    virtual void PRenderText();
    // The row that is that very item; -1 when none.
    fw::Integer GetIndexForMenuItem(const fw::MenuItem::Ptr& item) const;

    fw::Integer PListIndex = -1;
    // 1 pressed, 0 normal.
    fw::Integer State = 0;

private:
    fw::MenuItem::Ptr MyMenu;
};
