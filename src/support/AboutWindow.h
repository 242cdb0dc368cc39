#pragma once
// The About box: the application icon, name, "Version " and the long version,
// a copyright line, and an optional credits field with a small markup
// ("<b>", "</b>", "<i>", "</i>", "<font size=\"14\">", "</font>").
#include "framework/gui/Window.h"

namespace fw {
class Canvas;
class Graphics;
class StaticText;
class TextArea;
} // namespace fw

class AboutWindow : public fw::Window {
public:
    // The one About window, built on first use.
    static AboutWindow* Instance();

    AboutWindow();

    // Lays the window out with or without the credits field and shows it.
    void Show(fw::Boolean useCredits);

    fw::Canvas* AppIconCanvas = nullptr;
    fw::StaticText* StatAppName = nullptr;
    fw::StaticText* StatAppVersion = nullptr;
    fw::TextArea* EditAppCredits = nullptr;
    fw::StaticText* StatAppCopyright = nullptr;

protected:
    void AppIconCanvas_Paint(fw::Graphics& g);
    void StatAppName_Open();
    void StatAppVersion_Open();
    void StatAppCopyright_Open();
    void AddMenuHandlers();
    fw::Boolean _FileClose_Action();
    fw::Boolean _FileCloseWindow_Action();
    // Puts `text` into the credits field; with `styled`, applies and removes its tags.
    void SetCreditsFieldText(const fw::String& text, fw::Boolean styled);
    void SetupWindow();

    fw::Boolean UseCredits = false;

    friend class AboutWindowTest;
};
