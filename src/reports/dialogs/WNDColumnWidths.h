#pragma once
// WNDColumnWidths: the "Custom Column Widths" sheet for one table section.
// One row per column of the section (its caption and width; 0 leaves the
// width to the renderer); only the widths are editable and they are not
// checked. OK hides the sheet with NewColumnWidths set to the widths joined
// by ","; Cancel closes it, so NewColumnWidths stays empty. The caller reads
// the result and then closes the sheet.
#include "framework/gui/Window.h"

class FilterDetails;
class MegaListbox;
namespace fw {
class PushButton;
class StaticText;
} // namespace fw

class WNDColumnWidths : public fw::Window {
public:
    WNDColumnWidths();
    // The open sheet, or a new one.
    static WNDColumnWidths* Instance();

    // Fills the list from the section (which is only read), shows the sheet
    // on `parent` and returns once the user pressed OK or Cancel.
    void ShowMe(const FilterDetails& section, fw::Window* parent);

    fw::String NewColumnWidths;

    fw::StaticText* StaticText1 = nullptr;
    MegaListbox* Listbox1 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;

protected:
    void Listbox1_Open();
    void PushButton1_Action();
    void PushButton2_Action();

private:
    fw::Boolean OK = false;
};
