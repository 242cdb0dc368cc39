// One round trip through the desktop secret store: a private D-Bus session
// with gnome-keyring-daemon (unlocked with a throw-away password), started
// and ended by the test. Its own program: libsecret keeps its bus connection
// for the whole process.
#include "publishing/FTPAccountItem.h"
#include "publishing/PasswordStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>


namespace {

class PrivateKeyring {
public:
    ~PrivateKeyring() {
        for (QProcess* p : {&m_keyring, &m_bus}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished(5000);
        }
    }
    // Empty when it started; otherwise why not.
    QString Start() {
        const QString bus = QStandardPaths::findExecutable("dbus-daemon");
        const QString keyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
        if (bus.isEmpty() || keyring.isEmpty()) return "dbus-daemon or gnome-keyring-daemon is not installed";
        if (!m_home.isValid()) return "no temporary folder";
        m_bus.start(bus, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!m_bus.waitForStarted(10000)) return "dbus-daemon did not start";
        QByteArray address;
        while (!address.contains('\n')) {
            if (!m_bus.waitForReadyRead(10000)) return "dbus-daemon gave no address";
            address += m_bus.readAllStandardOutput();
        }
        address = address.left(address.indexOf('\n')).trimmed();
        const QString runtime = QDir(m_home.path()).filePath("run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath("data").toUtf8());
        // --unlock reads a password from stdin and makes (and unlocks) the
        // login keyring, the default collection; the daemon stays our child.
        // The test waits until that collection answers on the private bus.
        m_keyring.start(keyring, {"--unlock", "--components=secrets", "--foreground"});
        if (!m_keyring.waitForStarted(10000)) return "gnome-keyring-daemon did not start";
        m_keyring.write("throw-away");
        m_keyring.waitForBytesWritten(5000); // no event loop runs here
        m_keyring.closeWriteChannel();
        QDBusConnection probe = QDBusConnection::connectToBus(QString::fromUtf8(address), "keyring-probe");
        QDeadlineTimer deadline(20000);
        auto ready = [&] {
            if (!probe.interface()->isServiceRegistered("org.freedesktop.secrets")) return false;
            // The login keyring is made a moment after the name is taken.
            QDBusMessage get = QDBusMessage::createMethodCall("org.freedesktop.secrets",
                                                              "/org/freedesktop/secrets/collection/login",
                                                              "org.freedesktop.DBus.Properties", "Get");
            get << QString("org.freedesktop.Secret.Collection") << QString("Label");
            return probe.call(get, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
        };
        while (!ready()) {
            if (deadline.hasExpired() || m_keyring.state() == QProcess::NotRunning)
                return "gnome-keyring-daemon did not serve the bus: " +
                       QString::fromUtf8(m_keyring.readAllStandardError());
            QThread::msleep(50);
        }
        QDBusConnection::disconnectFromBus("keyring-probe");
        return QString();
    }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
};

} // namespace

TEST(Keyring, PasswordRoundTripThroughTheSecretService) {
    int argc = 1;
    char name[] = "publishing_keyring_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    PrivateKeyring keyring;
    const QString why = keyring.Start();
    if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();

    PasswordStore::UseSecretService(true);
    PasswordStore::Store("ftp.brannic.example", "ann", "s3cret \xc3\xa9");
    ASSERT_TRUE(PasswordStore::LastUsedSecretService()) << "the keyring did not take the password";
    EXPECT_EQ(PasswordStore::Lookup("ftp.brannic.example", "ann").str(), "s3cret \xc3\xa9");
    EXPECT_TRUE(PasswordStore::LastUsedSecretService());
    EXPECT_EQ(PasswordStore::Lookup("ftp.brannic.example", "bob").str(), "");

    // An account writes "pass" empty; reading it back finds the password in the keyring.
    FTPAccountItem account;
    account.Name = "Site";
    account.server = "ftp.brannic.example";
    account.login = "carol";
    account.password = "pw-carol";
    const fw::XmlNode element = account.AsXMLElement();
    EXPECT_TRUE(PasswordStore::LastUsedSecretService());
    const FTPAccountItem read(element);
    EXPECT_EQ(read.password.str(), "pw-carol");
    EXPECT_TRUE(PasswordStore::LastUsedSecretService());

    PasswordStore::Remove("ftp.brannic.example", "ann");
    EXPECT_EQ(PasswordStore::Lookup("ftp.brannic.example", "ann").str(), "");
}
