#pragma once
// App: the application object. Open brings the application into a working
// state (bridges, shared lists and pictures, preferences, graph colours, the
// silent version check, the rank database, default filters, the main window's
// site list); Close saves the preferences; every unhandled exception becomes
// an issue report and the application goes on. It serves the application-wide
// menu commands.
#include "framework/core/Date.h"
#include "framework/gui/Application.h"

class App : public fw::Application {
public:
    App();
    ~App() override;

    // The application object, nullptr when none exists.
    static App* Instance();

    // The fixed build time (a new date each call).
    fw::Date BuildDate() const;
    // Names the preferences file.
    fw::String ApplicationIdentifier() const;
    // Asks whether to open `url` in the browser and opens it on Yes. Only
    // absolute http and https addresses are opened; others are ignored.
    void ShowInWeb(const fw::String& url, const fw::String& message = fw::String());
    // Stores the four default result filters when no filter is stored.
    static void CreateDefaultFilters();

    // Binds the application's menu handlers by item name (start-up).
    void AddMenuHandlers();

    // Exit status of a start-up that could not prepare the database folder.
    static constexpr fw::Integer kStartupFailedExitCode = 2;

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    fw::Boolean Event_UnhandledException(fw::RuntimeException& e) override;
    void Event_Activate() override;
    fw::Boolean Event_CancelClose(fw::Boolean appQuitting) override;

    fw::Boolean _WindowBringAllToFront_Action();
    fw::Boolean _EditPreferences_Action();
    fw::Boolean _HelpAbout_Action();
    fw::Boolean _WindowSitelore_Action();
    fw::Boolean _HelpBrannicRankvaneHelp_Action();
    fw::Boolean _WindowBrannicLexmint_Action();
    fw::Boolean _HelpCheckForSearchEngineScriptUpdates_Action();

private:
    bool m_opened = false;
};
