// Start-up only: the application shell builds everything else.
#include "framework/gui/Application.h"
#include "framework/gui/GuiApplication.h"
#include "framework/gui/Window.h"

int main(int argc, char** argv) {
    // Prefer X11 (windows can be placed and the pointer read), then Wayland,
    // then offscreen, unless a platform was chosen explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland;offscreen");
    fw::GuiApplication qapp(argc, argv);
    fw::Integer code = 0;
    {
        fw::Application app;
        app.Open = [&app] {
            auto* w = fw::Window::New<fw::Window>();
            w->Title("Rankvane");
            w->Width(800);
            w->Height(600);
            w->CloseEvent = [&app] { app.Quit(); };
            w->Show();
        };
        code = app.Run();
    }
    return code;
}
