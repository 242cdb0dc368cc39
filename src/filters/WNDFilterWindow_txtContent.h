#pragma once
// The class of the filter editor's criteria-row array "txtContent": the design row is
// made with its row number; further rows with no argument take row 0's design
// values, the editor's handlers and the lowest free row number, and open at once.
#include "controls/FocusField.h"
#include "filters/FilterRowTexts.h"

class WNDFilterWindow;

class WNDFilterWindow_txtContent : public FocusField, private FilterRowTexts<WNDFilterWindow_txtContent> {
public:
    static constexpr const char* kArray = "txtContent";

    // The design row: Index becomes `row`; the editor applies the design and handlers.
    WNDFilterWindow_txtContent(WNDFilterWindow* window, fw::Integer row);
    // An added row, joined to the editor's array and opened.
    explicit WNDFilterWindow_txtContent(WNDFilterWindow* window);

    // The design values of row 0.
    void ApplyDesign();
    // Binds the editor's handlers for this array.
    void AttachHandlers(WNDFilterWindow* window);

    // Input mask: each "#" is a place for one digit, so a masked field holds
    // digits only, no more than the mask has places; "" accepts anything.
    // Setting a mask leaves the text as it is until it next changes.
    fw::String Mask() const { return mMask; }
    void Mask(const fw::String& mask);

protected:
    void Event_TextChange() override;

private:
    fw::String mMask;
    bool mMasking = false;
};
