/*
 * A text field that shows grey instruction text while it is empty and unfocused. The text colour
 * tells whether the instruction is showing: the colour is set with the text and tested on gaining
 * focus.
 */
#include "platform/windows/InstructionalSingleLineEditField.h"

InstructionalSingleLineEditField::InstructionalSingleLineEditField(fw::ControlParent parent)
    : fw::TextField(parent) {}

fw::String InstructionalSingleLineEditField::GetText() {
    const fw::String t = Text();
    // The case-insensitive comparison means typed text matching the instruction in any case also
    // reads as empty.
    return t == InstructionalText ? fw::String() : t; // the framework's "=" ignores case
}

void InstructionalSingleLineEditField::SetDefaultText() {
    if (fw::LenB(Text()) != 0) return;
    TextColor(Colinstructions);
    Text(InstructionalText);
}

void InstructionalSingleLineEditField::Event_Open() {
    SetDefaultText();
}

void InstructionalSingleLineEditField::Event_LostFocus() {
    SetDefaultText();
}

void InstructionalSingleLineEditField::Event_GotFocus() {
    // Only the instruction colour triggers clearing, so real text survives a focus change.
    if (TextColor() != Colinstructions) return;
    // Suppresses Event_TextChange while emptying, so the instruction is not restored and
    // TextChanged is not raised.
    NoTextChange = true;
    Text(fw::String());
    NoTextChange = false;
    TextColor(fw::RGB(0, 0, 0));
}

void InstructionalSingleLineEditField::Event_TextChange() {
    if (NoTextChange) return;
    const fw::Integer n = fw::LenB(Text());
    if (n == 0 && !HasFocus()) {
        SetDefaultText();
    } else if (n == fw::LenB(InstructionalText)) {
        TextColor(Text() == InstructionalText ? Colinstructions : fw::RGB(0, 0, 0));
    } else {
        TextColor(fw::RGB(0, 0, 0));
    }
    if (TextChanged) TextChanged();
}
