#pragma once
// EnhancedPopup: a pop-up menu that tells a change made by the user with the
// mouse (UserSelected, before Change) from one made by code, remembers the
// index the latest change left (after the owner's Change has run), and
// selects rows by text or by tag. A select that matches no row changes nothing.
#include "framework/gui/PopupMenu.h"

class EnhancedPopup : public fw::PopupMenu {
public:
    explicit EnhancedPopup(fw::ControlParent parent);
    ~EnhancedPopup() override;

    // True from a press on the control until its release or the next change.
    fw::Boolean UserMouseDown = false;
    fw::Integer LastSelectedIndex = -1;

    virtual void SelectText(const fw::String& text);
    virtual void SelectRowTag(const fw::String& tag);
    virtual void SelectRowTagVariant(const fw::Variant& tag);
    virtual void SelectRowTagInt64(fw::Int64 tag);

protected:
    void Event_Change() override;
    // The framework's own user-pick report: replaced by the press rule above.
    void Event_UserSelected() override {}
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;

private:
    template <class Match> void SelectFirst(Match match);
};
