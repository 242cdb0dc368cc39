#pragma once
// Shared by the FTP window tests: one QApplication with the application's
// menu bar, an empty preferences store, passwords kept in memory, and event
// pumping that waits for a condition.
#include "app/MenuBar1.h"
#include "common/EventLoop.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "preferences/Preferences.h"
#include "publishing/FTPAccountItem.h"
#include "publishing/PasswordStore.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <cstdlib>
#include <functional>
#include <memory>

namespace pubtest {

inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "publishing_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    macos::SetMainBundleResourcesFolder(std::string(source ? source : ".") + "/resources");
    FTPAccountItem::Register();
}

using testkit::Settle;
using testkit::WaitFor;

// The application object with its menu bar, for the lifetime of a test.
class Shell {
public:
    Shell() {
        EnsureApp();
        MenuBar1::Release();
        m_app = std::make_unique<fw::Application>();
        m_app->MenuBar(MenuBar1::Instance());
        Preferences::TestSetup();
        Preferences::SetObjectValue("FTP_Accounts", TransportableItemRef());
        PasswordStore::UseSecretService(false);
    }
    ~Shell() {
        while (fw::Window::WindowCount() > 0)
            fw::Window::WindowAt(0)->CloseNow();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_app.reset();
        MenuBar1::Release();
    }

private:
    std::unique_ptr<fw::Application> m_app;
};

inline QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace pubtest
