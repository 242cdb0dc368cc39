/*
 * Runs the steps around the event loop. Startup creates the file types, gives the application its
 * menu bar and binds the menu handlers. Finalize releases the objects that modules hold, one at a
 * time in a fixed order.
 */
#include "Lifecycle.h"

#include "App.h"
#include "MenuBar1.h"
#include "database/DBGlobals.h"
#include "preferences/GraphColors.h"
#include "preferences/MGlobalsResources.h"
#include "preferences/Preferences.h"
#include "support/Documents.h"
#include "support/RuntimeExceptionPlus.h"

namespace Lifecycle {

void Startup(App& app) {
    Documents::Initialize();
    app.MenuBar(MenuBar1::Instance());
    app.AddMenuHandlers();
}

void Finalize(const std::function<void(const char*)>& trace) {
    auto step = [&](const char* name, const std::function<void()>& release) {
        // Each step's name is traced before its release runs, so a release that throws or hangs is
        // identified by the last name heard.
        if (trace) trace(name);
        release();
    };
    step("MenuBar1", [] { MenuBar1::Release(); });
    step("DBGlobals", [] { DBGlobals::Release(); });
    step("MGlobals", [] {
        MGlobals::ReleaseResources();
        MGlobals::GraphColors().Clear();
    });
    step("Documents", [] { Documents::Release(); });
    step("Preferences", [] { Preferences::Reset(); });
    step("RuntimeExceptionPlus", [] { RuntimeExceptionPlus::Release(); });
}

} // namespace Lifecycle
