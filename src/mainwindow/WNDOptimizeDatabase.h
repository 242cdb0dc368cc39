#pragma once
// WNDOptimizeDatabase: the "Optimize Database" dialog. Deletes the stored
// results of other sites ranked below a chosen number of top places, for all
// sites or one; the user's own results are never touched. One instance,
// made on first use, ended by closing.
#include "framework/gui/Window.h"

class cAppIcon;
namespace fw {
class GroupBox;
class PopupMenu;
class PushButton;
class StaticText;
class TextField;
} // namespace fw

class WNDOptimizeDatabase : public fw::Window {
public:
    WNDOptimizeDatabase();
    // The open dialog, or a new one.
    static WNDOptimizeDatabase* Instance();

    void PushButton1_Action();
    void PushButton2_Action();

    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::GroupBox* GroupBox1 = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::TextField* EditField1 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    fw::StaticText* StaticText6 = nullptr;
    fw::PopupMenu* PopupMenu1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::PushButton* PushButton1 = nullptr;

protected:
    void Event_Open() override;
};
