#pragma once
// A private session bus for the test program: a dbus-daemon started once
// before the first test and made the process's session bus, so that nothing
// reaches the user's own bus. A fake domain product can take its name there.
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QMutex>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <atomic>

namespace siblingtest {

class PrivateBus : public ::testing::Environment {
public:
    static QString& Address() {
        static QString address;
        return address;
    }
    void SetUp() override {
        daemon = new QProcess;
        daemon->start("dbus-daemon", {"--session", "--print-address", "--nofork"});
        if (daemon->waitForStarted(5000) && daemon->waitForReadyRead(5000))
            Address() = QString::fromUtf8(daemon->readLine()).trimmed();
        // Without a daemon the bus address leads nowhere: never to the user's bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                Address().isEmpty() ? QByteArray("unix:path=/nonexistent/bus") : Address().toUtf8());
    }
    void TearDown() override {
        daemon->kill();
        daemon->waitForFinished(5000);
        delete daemon;
    }

private:
    QProcess* daemon = nullptr;
};

// What the fake product was asked.
struct FakeCalls {
    QMutex lock;
    QStringList added;
    std::atomic<int> activated{0};
};

class FakeAddDomain : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.brannicware.sitelore")
public:
    FakeAddDomain(QObject* parent, FakeCalls* calls) : QDBusAbstractAdaptor(parent), m_calls(calls) {}
public slots:
    void AddDomain(const QString& name) {
        QMutexLocker l(&m_calls->lock);
        m_calls->added << name;
    }

private:
    FakeCalls* m_calls;
};

class FakeActivate : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    FakeActivate(QObject* parent, FakeCalls* calls) : QDBusAbstractAdaptor(parent), m_calls(calls) {}
public slots:
    void Activate(const QVariantMap&) { ++m_calls->activated; }

private:
    FakeCalls* m_calls;
};

// The fake domain product, answering on its own thread (the test's thread
// waits for the answer).
class FakeSitelore : public QThread {
public:
    FakeCalls calls;
    std::atomic<bool> ready{false};

    ~FakeSitelore() override {
        quit();
        wait();
    }

protected:
    void run() override {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(PrivateBus::Address(), "fake-sitelore");
            QObject product;
            new FakeAddDomain(&product, &calls);
            new FakeActivate(&product, &calls);
            bus.registerObject("/com/brannicware/sitelore", &product, QDBusConnection::ExportAdaptors);
            ready = bus.registerService("com.brannicware.sitelore");
            exec();
            bus.unregisterService("com.brannicware.sitelore");
            bus.unregisterObject("/com/brannicware/sitelore");
        }
        QDBusConnection::disconnectFromBus("fake-sitelore");
    }
};

} // namespace siblingtest
