#pragma once
// The class of the filter editor's criteria-row array "popType": the design row is
// made with its row number; further rows with no argument take row 0's design
// values, the editor's handlers and the lowest free row number, and open at once.
#include "filters/FilterRowTexts.h"
#include "framework/gui/PopupMenu.h"

class WNDFilterWindow;

class WNDFilterWindow_popType : public fw::PopupMenu, private FilterRowTexts<WNDFilterWindow_popType> {
public:
    static constexpr const char* kArray = "popType";

    // The design row: Index becomes `row`; the editor applies the design and handlers.
    WNDFilterWindow_popType(WNDFilterWindow* window, fw::Integer row);
    // An added row, joined to the editor's array and opened.
    explicit WNDFilterWindow_popType(WNDFilterWindow* window);

    // The design values of row 0.
    void ApplyDesign();
    // Binds the editor's handlers for this array.
    void AttachHandlers(WNDFilterWindow* window);
};
