#pragma once
// ErrorWin: the folder browser's error sheet: the caution icon, a bold title,
// a two-line message and OK. One sheet per error.
#include "framework/gui/Window.h"

namespace fw {
class Canvas;
class Graphics;
class PushButton;
class StaticText;
} // namespace fw

class ErrorWin : public fw::Window {
public:
    ErrorWin();

    // Shows the title and message in a sheet attached to `parent`.
    void Set(fw::Window* parent, const fw::String& title, const fw::String& message);
    // Shows the sheet when it is wanted and its parent is on screen.
    void Reveal();

    fw::Canvas* IconCanvas = nullptr;
    fw::StaticText* TitleField = nullptr;
    fw::StaticText* MessageField = nullptr;
    fw::PushButton* OKButton = nullptr;

protected:
    void IconCanvas_Paint(fw::Graphics& g);
    void OKButton_Action();

private:
    fw::Window* m_parent = nullptr;
    fw::UInt64 m_parentSerial = 0;
};
