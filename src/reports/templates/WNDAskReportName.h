#pragma once
// WNDAskReportName: the sheet that asks for a report template's name. One
// instance: Instance() answers the open prompt (shown or hidden) or a new
// one. OK and Cancel only hide it, so the caller reads OK and ReportName
// afterwards and closes it when the next prompt should start empty.
#include "framework/gui/Window.h"

class SpellCheckEditField;
class cAppIcon;
namespace fw {
class PushButton;
class StaticText;
} // namespace fw

class WNDAskReportName : public fw::Window {
public:
    WNDAskReportName();
    static WNDAskReportName* Instance();

    // Shows the prompt as a sheet of `parent`; returns once it is hidden.
    void ShowMe(fw::Window* parent);

    // The confirmed name, set only by OK; nothing is trimmed.
    fw::String ReportName;
    // True after OK, False after Cancel.
    fw::Boolean OK = false;

    SpellCheckEditField* txtName = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::PushButton* PBOK = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    cAppIcon* cAppIcon1 = nullptr;

protected:
    void txtName_TextChange();
    void PBOK_Action();
    void PushButton2_Action();
};
