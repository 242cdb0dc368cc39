#pragma once
// WNDAskWindow: a small modal form asking for named text values. The caller
// makes one per question, describes each field with a cAskOption, calls
// ShowMe (which returns once OK, Cancel or the close box has hidden the
// form), reads OK and the values by name, then closes it.
#include "framework/gui/ControlArray.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"
#include "graphs/cAskOption.h"
#include "platform/cocoa/SpellCheckEditField.h"

#include <memory>
#include <vector>

class cAppIcon;
namespace fw {
class PushButton;
} // namespace fw

class WNDAskWindow : public fw::Window {
public:
    // The form's field and label classes: every member starts with the
    // designed member's settings (one line, hidden).
    class EditField1 : public SpellCheckEditField {
    public:
        explicit EditField1(WNDAskWindow* form);
        // The text changed since the field last stored it.
        fw::Boolean Edited = false;
    };
    class StaticText1 : public fw::StaticText {
    public:
        explicit StaticText1(WNDAskWindow* form);
    };

    WNDAskWindow();

    fw::Boolean OK = false;

    void ShowMe(const std::vector<std::shared_ptr<cAskOption>>& options, const fw::String& title,
                const fw::String& about);
    // The Value of the first record named `name` (case ignored); "" when none.
    fw::String GetNamedValue(const fw::String& name) const;

    void BtOK_Action();
    void BtnCancel_Action();
    void EditField1_LostFocus(EditField1* field);

    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* LblAbout = nullptr;
    fw::ControlArray<StaticText1> StaticText1s;
    fw::ControlArray<EditField1> EditField1s;
    fw::PushButton* BtnCancel = nullptr;
    fw::PushButton* BtOK = nullptr;

private:
    void SetValueForObject(const fw::String& name, const fw::String& value);
    std::vector<std::shared_ptr<cAskOption>> WindowObjects;
};
