#pragma once
// fw::Application: the framework's application object (the system's App
// derives from it). Create it after the QApplication. It installs the
// unhandled-exception route, the Qt dialog presenter and the menu shortcut
// dispatcher; Run() raises Open and runs the event loop until Quit.
#include "MenuHandlerTable.h"
#include "framework/core/RuntimeException.h"

#include <functional>
#include <memory>

class QObject;

namespace fw {

class MenuBar;
class Window;

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object, nullptr when none exists.
    static Application* Instance();

    // Raises Open, then runs the event loop; answers the exit code given to Quit.
    Integer Run();
    // Asks every window, front to back, CancelClose(True); one True keeps the
    // application running. Otherwise closes the windows, raises Close and ends
    // the loop with `exitCode`.
    void Quit(Integer exitCode = 0);
    Boolean Quitting() const { return m_quitting; }

    std::shared_ptr<fw::MenuBar> MenuBar() const;
    void MenuBar(std::shared_ptr<fw::MenuBar> bar);

    MenuHandlerTable& MenuHandlers() { return m_menuHandlers; }
    void AddMenuHandler(const String& itemName, std::function<Boolean()> handler);

    // Open windows, 0 = front-most.
    Integer WindowCount() const;
    fw::Window* Window(Integer index) const;

    // Names the application for the desktop: `name` is what titles, message
    // boxes and the About box show; `desktopFileName` is the id of its desktop
    // entry (reverse domain, without ".desktop"). Process-wide.
    static void Identify(const String& name, const String& organisation, const String& desktopFileName);

    String LongVersion() const { return m_longVersion; }
    void LongVersion(const String& v) { m_longVersion = v; }
    // Path of the running executable.
    String ExecutableFile() const;
    // Lets the other cooperative threads run (one slice each from the main flow).
    void YieldToNextThread();
    // A thread sleeps by yielding; the main flow waits `ms` milliseconds running
    // timers, sockets and threads but taking no user input.
    void SleepCurrentThread(Integer ms);

    // Events.
    std::function<void()> Open;
    std::function<void()> CloseEvent;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> EnableMenuItems;
    std::function<Boolean(Boolean appQuitting)> CancelClose;
    std::function<Boolean(RuntimeException& e)> UnhandledException;

    void RaiseEnableMenuItems();
    // Hands `e` to the UnhandledException event; unhandled, it goes to the debug log.
    void RaiseUnhandledException(RuntimeException& e);

protected:
    virtual void Event_Open();
    virtual void Event_Close();
    virtual void Event_Activate();
    virtual void Event_Deactivate();
    virtual void Event_EnableMenuItems();
    virtual Boolean Event_CancelClose(Boolean appQuitting);
    virtual Boolean Event_UnhandledException(RuntimeException& e);

private:
    MenuHandlerTable m_menuHandlers;
    String m_longVersion;
    QObject* m_stateWatcher = nullptr;
    Integer m_exitCode = 0;
    bool m_quitting = false;
    bool m_quitRequested = false;
    bool m_running = false;
};

} // namespace fw
