#include "controls/FocusField.h"

FocusField::FocusField(fw::ControlParent parent) : SpellCheckEditField(parent) {}

FocusField::~FocusField() = default;

void FocusField::Event_GotFocus() {
    // The base makes this field the spell checker's target, then raises
    // GotFocus to the owner; the field keeps that event to itself.
    auto owner = std::move(GotFocus);
    GotFocus = nullptr;
    struct Restore {
        std::function<void()>& slot;
        std::function<void()>& saved;
        ~Restore() { slot = std::move(saved); }
    } restore{GotFocus, owner};
    SpellCheckEditField::Event_GotFocus();
    HasFocus = true;
}

void FocusField::Event_LostFocus() {
    HasFocus = false;
}
