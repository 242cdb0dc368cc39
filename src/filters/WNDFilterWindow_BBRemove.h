#pragma once
// The class of the filter editor's criteria-row array "BBRemove": the design row is
// made with its row number; further rows with no argument take row 0's design
// values, the editor's handlers and the lowest free row number, and open at once.
#include "filters/FilterRowTexts.h"
#include "framework/gui/BevelButton.h"

class WNDFilterWindow;

class WNDFilterWindow_BBRemove : public fw::BevelButton, private FilterRowTexts<WNDFilterWindow_BBRemove> {
public:
    static constexpr const char* kArray = "BBRemove";

    // The design row: Index becomes `row`; the editor applies the design and handlers.
    WNDFilterWindow_BBRemove(WNDFilterWindow* window, fw::Integer row);
    // An added row, joined to the editor's array and opened.
    explicit WNDFilterWindow_BBRemove(WNDFilterWindow* window);

    // The design values of row 0.
    void ApplyDesign();
    // Binds the editor's handlers for this array.
    void AttachHandlers(WNDFilterWindow* window);
};
