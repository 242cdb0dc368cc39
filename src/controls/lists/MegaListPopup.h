#pragma once
// MegaListPopup: the pop-up menu that shows a column's option texts. One
// object serves every option column of its list; each Show rebuilds the rows.
#include "controls/lists/MegaListOptions.h"
#include "framework/gui/ContextualMenu.h"

#include <memory>

class MegaListPopup : public fw::ContextualMenu {
public:
    // A free-standing menu unless a window is given (which then owns it).
    explicit MegaListPopup(fw::Window* window = nullptr) : fw::ContextualMenu(window) {}

    // Shows the options at the pointer and waits for the menu to close.
    // Answers the index of the chosen option (of several equal but for case,
    // the highest), or -1 when the menu was dismissed.
    virtual fw::Integer Show(const std::shared_ptr<MegaListOptions>& options);

protected:
    void Event_Action(const fw::String& item) override;

private:
    fw::Integer mSelection = -1;
    std::shared_ptr<MegaListOptions> mOptions;
};
