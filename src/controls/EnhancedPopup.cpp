/*
 * Tracks whether a change comes from the user's mouse. A press sets UserMouseDown, a release or a
 * change clears it, and a change seen while it is set raises UserSelected before Change. The
 * Select methods share SelectFirst, which picks only the first matching row.
 */
#include "controls/EnhancedPopup.h"

EnhancedPopup::EnhancedPopup(fw::ControlParent parent) : fw::PopupMenu(parent) {}

EnhancedPopup::~EnhancedPopup() = default;

fw::Boolean EnhancedPopup::Event_MouseDown(fw::Integer x, fw::Integer y) {
    UserMouseDown = true;
    return MouseDown ? MouseDown(x, y) : false;
}

void EnhancedPopup::Event_MouseUp(fw::Integer x, fw::Integer y) {
    UserMouseDown = false;
    if (MouseUp) MouseUp(x, y);
}

void EnhancedPopup::Event_Change() {
    if (UserMouseDown && UserSelected) UserSelected();
    UserMouseDown = false;
    if (Change) Change();
    // Stored after Change runs, so a Change handler still reads the index left by the previous
    // change.
    LastSelectedIndex = ListIndex();
}

template <class Match> void EnhancedPopup::SelectFirst(Match match) {
    for (fw::Integer i = 0; i < ListCount(); ++i) {
        if (match(i)) {
            ListIndex(i);
            return;
        }
    }
}

void EnhancedPopup::SelectText(const fw::String& text) {
    SelectFirst([&](fw::Integer i) { return List(i) == text; });
}

void EnhancedPopup::SelectRowTag(const fw::String& tag) {
    SelectFirst([&](fw::Integer i) {
        const fw::Variant t = RowTag(i);
        // Rows whose tag holds an object are skipped.
        return !t.IsObject() && t.StringValue() == tag;
    });
}

void EnhancedPopup::SelectRowTagVariant(const fw::Variant& tag) {
    SelectFirst([&](fw::Integer i) { return RowTag(i) == tag; });
}

void EnhancedPopup::SelectRowTagInt64(fw::Int64 tag) {
    SelectFirst([&](fw::Integer i) {
        const fw::Variant t = RowTag(i);
        return !t.IsObject() && t.Int64Value() == tag;
    });
}
