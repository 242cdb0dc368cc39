#pragma once
// WNDAdvancedCompare: the "Advanced Settings" sheet of the competitor window,
// where the user edits the comparison graph's title. Made anew for each use;
// OK tells whether the user accepted.
#include "framework/gui/Window.h"

class SpellCheckEditField;
namespace fw {
class PushButton;
class StaticText;
} // namespace fw

class WNDAdvancedCompare : public fw::Window {
public:
    WNDAdvancedCompare();

    fw::Boolean OK = false;

    void PushButton1_Action();
    void PushButton2_Action();

    fw::StaticText* StaticText2 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    SpellCheckEditField* txtGraphTitle = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;
};
