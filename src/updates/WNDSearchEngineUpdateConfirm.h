#pragma once
// WNDSearchEngineUpdateConfirm: "Search Engine Updates", the outcome of a
// successful definitions update; the opener fills txtUpdates.
#include "framework/gui/Window.h"

namespace fw {
class PushButton;
class StaticText;
class TextArea;
} // namespace fw
class cAppIcon;

class WNDSearchEngineUpdateConfirm : public fw::Window {
public:
    static WNDSearchEngineUpdateConfirm* Instance();
    static WNDSearchEngineUpdateConfirm* Peek();

    WNDSearchEngineUpdateConfirm();

    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::TextArea* txtUpdates = nullptr;
    fw::PushButton* PushButton1 = nullptr;
};
