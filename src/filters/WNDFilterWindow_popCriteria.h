#pragma once
// The class of the filter editor's criteria-row array "popCriteria": the design row is
// made with its row number; further rows with no argument take row 0's design
// values, the editor's handlers and the lowest free row number, and open at once.
#include "controls/EnhancedPopup.h"
#include "filters/FilterRowTexts.h"

class WNDFilterWindow;

class WNDFilterWindow_popCriteria : public EnhancedPopup,
                                    private FilterRowTexts<WNDFilterWindow_popCriteria> {
public:
    static constexpr const char* kArray = "popCriteria";

    // The design row: Index becomes `row`; the editor applies the design and handlers.
    WNDFilterWindow_popCriteria(WNDFilterWindow* window, fw::Integer row);
    // An added row, joined to the editor's array and opened.
    explicit WNDFilterWindow_popCriteria(WNDFilterWindow* window);

    // The design values of row 0.
    void ApplyDesign();
    // Binds the editor's handlers for this array.
    void AttachHandlers(WNDFilterWindow* window);
};
