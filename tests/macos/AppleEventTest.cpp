// The Finder's "select" answered by the desktop's file manager over a private
// session bus: the request never blocks the event loop, and the folder is
// opened when no file manager answers.
#include "macos/AppleEvent.h"
#include "FakeFileManager.h"
#include "OpenedUrls.h"
#include "common/EventLoop.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

using testkit::WaitFor;

// One private session bus for the whole program, set before Qt first uses it.
class PrivateBus : public ::testing::Environment {
public:
    void SetUp() override {
        // A bare bus: no service files, so nothing on this machine is ever started.
        ASSERT_TRUE(config.isValid());
        const QString file = config.filePath("bus.conf");
        std::ofstream(file.toStdString())
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
            << config.path().toStdString()
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow "
               "send_destination=\"*\"/><allow receive_sender=\"*\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n";
        daemon.start("dbus-daemon", {"--config-file=" + file, "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted());
        while (!daemon.canReadLine())
            ASSERT_TRUE(daemon.waitForReadyRead(30000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        setenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8().constData(), 1);
        static int argc = 1;
        static char name[] = "appleevent_test";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
        QDesktopServices::setUrlHandler("file", &opened, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        daemon.kill();
        daemon.waitForFinished();
    }
    QTemporaryDir config;
    QProcess daemon;
    QString address;
    QGuiApplication* app = nullptr;
    OpenedUrls opened;
};

PrivateBus* g_bus = nullptr;

class RevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        std::ofstream(dir.filePath("report.pdf").toStdString()) << "x";
        g_bus->opened.urls.clear();
    }
    bool Reveal() {
        auto select = macos::NewAppleEvent("misc", "slct", "MACS");
        select->FolderItemParam("----", fw::FolderItem(fw::String(dir.filePath("report.pdf").toStdString())));
        return select->Send();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(RevealTest, TheFileManagerIsAskedWithoutBlockingTheEventLoop) {
    // The file manager lives on this very thread: a blocking request could not
    // be answered before its time-out and would fall back to opening the folder.
    FakeFileManager manager;
    QDBusConnection service = QDBusConnection::connectToBus(g_bus->address, "file-manager");
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(
        service.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));

    EXPECT_TRUE(Reveal());
    ASSERT_TRUE(WaitFor([&] { return !manager.shown.isEmpty(); }));
    EXPECT_EQ(manager.shown, QStringList{QUrl::fromLocalFile(dir.filePath("report.pdf")).toString()});
    QCoreApplication::processEvents();
    EXPECT_TRUE(g_bus->opened.urls.isEmpty());

    service.unregisterService("org.freedesktop.FileManager1");
    QDBusConnection::disconnectFromBus("file-manager");
}

TEST_F(RevealTest, WithoutAFileManagerTheFolderIsOpened) {
    EXPECT_TRUE(Reveal());
    ASSERT_TRUE(WaitFor([&] { return !g_bus->opened.urls.isEmpty(); }));
    EXPECT_EQ(g_bus->opened.urls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
}

TEST_F(RevealTest, AMissingItemIsNotRevealed) {
    auto select = macos::NewAppleEvent("misc", "slct", "MACS");
    select->FolderItemParam("----", fw::FolderItem(fw::String(dir.filePath("gone.pdf").toStdString())));
    EXPECT_FALSE(select->Send());
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    g_bus = new PrivateBus;
    ::testing::AddGlobalTestEnvironment(g_bus);
    return RUN_ALL_TESTS();
}
