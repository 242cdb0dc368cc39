#include "Application.h"

#include "Desktop.h"
#include "Font.h"
#include "MenuBar.h"
#include "MenuDispatcher.h"
#include "QtDialogPresenter.h"
#include "Window.h"
#include "framework/core/DebugLog.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Unhandled.h"
#include "framework/threads/SleepCurrentThread.h"
#include "framework/threads/Thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontInfo>
#include <QTimer>
#include <vector>

namespace fw {

namespace {
Application* g_app = nullptr;
// The presenter the current application installed, if it installed one.
std::shared_ptr<DialogPresenter> g_ownPresenter;
} // namespace

Application::Application() {
    g_app = this;
    InstallBeep();
    SetUnhandledExceptionHandler([this](RuntimeException& e) { RaiseUnhandledException(e); });
    // A presenter installed before the application (a test's or a benchmark's
    // recorder) stays: dialogs are shown for real only when nothing else takes them.
    if (!CurrentDialogPresenter()) {
        g_ownPresenter = std::make_shared<QtDialogPresenter>();
        SetDialogPresenter(g_ownPresenter);
    }
    if (auto* qapp = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qapp->setQuitOnLastWindowClosed(false);
        // What Qt draws on its own (message boxes, menus, file dialogs, tips)
        // shows the controls' face at the system size.
        QApplication::setFont(Font::Resolve("System", 0));
        // Qt's font cache shares one engine per face and pixel size between
        // devices and keeps the point size of the device that loaded it
        // first, and the style draws menu rows in that point size. Loaded
        // here for the screen, before any 72-dpi canvas draws it, the face
        // keeps the screen's point size (13 px is 9.75 pt at 96 dpi, not
        // 13 pt, a third too large), held for good by the application font.
        QFontInfo(QApplication::font()).pointSizeF();
        m_stateWatcher = new QObject(qapp);
        QObject::connect(qapp, &QGuiApplication::applicationStateChanged, m_stateWatcher,
                         [this](Qt::ApplicationState s) {
                             if (s == Qt::ApplicationActive)
                                 Guarded([this] { Event_Activate(); });
                             else if (s == Qt::ApplicationInactive)
                                 Guarded([this] { Event_Deactivate(); });
                         });
    }
    MenuDispatcher::Install();
}

Application::~Application() {
    // Windows go before the application object (and long before the QApplication).
    while (fw::Window::WindowCount() > 0)
        delete fw::Window::WindowAt(fw::Window::WindowCount() - 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_stateWatcher;
    if (MenuBar::Current() && g_app == this) MenuBar::SetCurrent(nullptr);
    SetUnhandledExceptionHandler(nullptr);
    if (g_app == this && g_ownPresenter) {
        if (CurrentDialogPresenter() == g_ownPresenter) SetDialogPresenter(nullptr);
        g_ownPresenter = nullptr;
    }
    if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() {
    return g_app;
}

void Application::Identify(const String& name, const String& organisation, const String& desktopFileName) {
    QCoreApplication::setApplicationName(QString::fromStdString(name.str()));
    QCoreApplication::setOrganizationName(QString::fromStdString(organisation.str()));
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopFileName.str()));
}

Integer Application::Run() {
    Guarded([this] { Event_Open(); });
    if (m_quitRequested) return m_exitCode;
    m_running = true;
    const int code = QCoreApplication::exec();
    m_running = false;
    return m_quitRequested ? m_exitCode : code;
}

void Application::Quit(Integer exitCode) {
    if (m_quitting) return;
    m_quitting = true;
    // Front to back, each window may refuse.
    for (Integer i = 0; i < fw::Window::WindowCount(); ++i) {
        if (!fw::Window::WindowAt(i)->QueryClose(true)) {
            m_quitting = false;
            return;
        }
    }
    bool cancel = false;
    Guarded([&] { cancel = Event_CancelClose(true); });
    if (cancel) {
        m_quitting = false;
        return;
    }
    std::vector<fw::Window*> open;
    for (Integer i = 0; i < fw::Window::WindowCount(); ++i)
        open.push_back(fw::Window::WindowAt(i));
    for (fw::Window* w : open)
        if (fw::Window::IsLive(w, w->Serial())) w->CloseNow();
    Guarded([this] { Event_Close(); });
    m_exitCode = exitCode;
    m_quitRequested = true;
    QCoreApplication::exit(exitCode);
}

std::shared_ptr<fw::MenuBar> Application::MenuBar() const {
    return MenuBar::Current();
}

void Application::MenuBar(std::shared_ptr<fw::MenuBar> bar) {
    MenuBar::SetCurrent(std::move(bar));
}

void Application::AddMenuHandler(const String& itemName, std::function<Boolean()> handler) {
    m_menuHandlers.Add(itemName, std::move(handler));
}

Integer Application::WindowCount() const {
    return fw::Window::WindowCount();
}
fw::Window* Application::Window(Integer index) const {
    return fw::Window::WindowAt(index);
}

String Application::ExecutableFile() const {
    return String(QCoreApplication::applicationFilePath().toStdString());
}

void Application::YieldToNextThread() {
    Thread::YieldToNext();
}

void Application::SleepCurrentThread(Integer ms) {
    fw::SleepCurrentThread(ms);
}

void Application::RaiseEnableMenuItems() {
    Guarded([this] { Event_EnableMenuItems(); });
}

void Application::RaiseUnhandledException(RuntimeException& e) {
    bool handled = false;
    try {
        handled = Event_UnhandledException(e);
    } catch (...) {
        // A failing handler must not recurse into itself.
        DebugLog("UnhandledException handler failed");
    }
    if (!handled) DebugLog(String("Unhandled ") + e.Type() + ": " + e.Message());
}

void Application::Event_Open() {
    if (Open) Open();
}
void Application::Event_Close() {
    if (CloseEvent) CloseEvent();
}
void Application::Event_Activate() {
    if (Activate) Activate();
}
void Application::Event_Deactivate() {
    if (Deactivate) Deactivate();
}
void Application::Event_EnableMenuItems() {
    if (EnableMenuItems) EnableMenuItems();
}
Boolean Application::Event_CancelClose(Boolean appQuitting) {
    return CancelClose ? CancelClose(appQuitting) : false;
}
Boolean Application::Event_UnhandledException(RuntimeException& e) {
    return UnhandledException ? UnhandledException(e) : false;
}

} // namespace fw
