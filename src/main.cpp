// Start-up only: the application object with its menu bar and menu handlers,
// the event loop, then the release of what the modules hold.
#include "app/App.h"
#include "app/Lifecycle.h"
#include "framework/gui/GuiApplication.h"

int main(int argc, char** argv) {
    // Prefer X11 (windows can be placed and the pointer read), then Wayland,
    // then offscreen, unless a platform was chosen explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland;offscreen");
    fw::GuiApplication qapp(argc, argv);
    fw::Integer code = 0;
    {
        App app;
        Lifecycle::Startup(app);
        code = app.Run();
        // The windows go with the application object.
    }
    Lifecycle::Finalize();
    return code;
}
