#pragma once
// WNDVariables: the report variables sheet on the reports window. It lists
// the window's variables grouped under "Built In" and "Custom"; the user adds,
// renames, changes and removes custom variables in the list only. OK writes
// the custom variables back into the window's dictionary (removing custom
// tokens that no row names any more) and stores the whole dictionary in the
// preferences; Cancel drops every edit. Return presses OK, Escape Cancel.
// One sheet at a time; every showing starts afresh.
#include "platform/windows/ResizableSheet.h"

class AddRemoveButtons;
class cLSTVariables;
namespace fw {
class PushButton;
class StaticText;
} // namespace fw

class WNDVariables : public ResizableSheet {
public:
    WNDVariables();
    // The open sheet, or a new one.
    static WNDVariables* Instance();

    cLSTVariables* LSTVariables = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    AddRemoveButtons* AddRemoveButtons1 = nullptr;

protected:
    void Window_Open();
    void Event_EnableMenuItems() override;
    void LSTVariables_Change();
    void AddRemoveButtons1_Open();
    void AddRemoveButtons1_Add();
    void AddRemoveButtons1_Remove();
    void PushButton1_Action();
    void PushButton2_Action();
    void AddMenuHandlers();
};
