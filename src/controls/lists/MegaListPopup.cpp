/*
 * Fills the menu with a column's option texts, opens it and answers the chosen index. Event_Action
 * records that index while Open runs, and -1 stays when nothing is chosen.
 */
#include "controls/lists/MegaListPopup.h"

using namespace fw;

Integer MegaListPopup::Show(const std::shared_ptr<MegaListOptions>& options) {
    mSelection = -1;
    mOptions = options;
    DeleteAllRows();
    if (options)
        for (const String& text : options->Options)
            AddRow(text);
    Open();
    return mSelection;
}

// The choice is recorded here and goes no further.
void MegaListPopup::Event_Action(const String& item) {
    if (mOptions)
        for (Integer i = mOptions->Options.Ubound(); i >= 0; --i)
            if (mOptions->Options(i) == item) {
                mSelection = i;
                break;
            }
}
