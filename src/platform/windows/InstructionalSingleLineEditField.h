#pragma once
// InstructionalSingleLineEditField: a one-line field that shows an instruction
// in grey while it is empty and unfocused, removes it on gaining the focus,
// and answers the instruction as an empty entry (GetText). TextChanged follows
// every change of the text except the field emptying itself on gaining focus.
#include "framework/gui/TextField.h"

#include <functional>

class InstructionalSingleLineEditField : public fw::TextField {
public:
    explicit InstructionalSingleLineEditField(fw::ControlParent parent);

    fw::Color Colinstructions = fw::RGB(192, 192, 192);
    fw::String InstructionalText = "Enter Data Here...";

    virtual fw::String GetText();

    std::function<void()> TextChanged;

protected:
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    void Event_Open() override;
    void Event_TextChange() override;

private:
    void SetDefaultText();
    bool NoTextChange = false;
};
