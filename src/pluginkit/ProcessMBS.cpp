/*
 * Tracks which known applications are running by asking the session bus whether each one's
 * well-known name has an owner, and asks the current one to come forward. GetFirstProcess rebuilds
 * the list of running applications and puts the cursor on its first entry. GetNextProcess, the
 * getters and SetFrontProcessWithOptions all work on that cursor, so GetFirstProcess must come
 * first. The list is a snapshot: an application that starts or quits later is not seen until the
 * next GetFirstProcess.
 */
#include "ProcessMBS.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace pluginkit {

namespace {

// The applications this system talks to, by creator code.
constexpr struct {
    const char* creator;
    const char* busName;
} kKnown[] = {
    {"BSTL", "com.brannicware.sitelore"},
};

// The object path the desktop's application interface uses for a bus name.
QString ObjectPathFor(const QString& busName) {
    // For example, "org.example.my-app" becomes "/org/example/my_app": dots turn into slashes and
    // hyphens into underscores, since object path elements allow neither.
    QString path = QLatin1Char('/') + busName;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

} // namespace

ProcessMBS::ProcessMBS() = default;

fw::Boolean ProcessMBS::GetFirstProcess() {
    m_running.clear();
    m_current = -1;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names) return false;
    for (const auto& k : kKnown) {
        if (names->isServiceRegistered(QString::fromLatin1(k.busName)).value())
            m_running.push_back({k.creator, k.busName});
    }
    if (m_running.empty()) return false;
    m_current = 0;
    return true;
}

fw::Boolean ProcessMBS::GetNextProcess() {
    // Also false before GetFirstProcess or when it found nothing; the cursor then stays where it
    // was.
    if (m_current < 0 || m_current + 1 >= static_cast<int>(m_running.size())) return false;
    ++m_current;
    return true;
}

fw::String ProcessMBS::MacCreator() const {
    return m_current < 0 ? fw::String() : fw::String(m_running[m_current].creator);
}

fw::String ProcessMBS::BusName() const {
    return m_current < 0 ? fw::String() : fw::String(m_running[m_current].busName);
}

fw::Integer ProcessMBS::SetFrontProcessWithOptions(fw::Integer) {
    constexpr fw::Integer kProcessNotFound = -600;
    if (m_current < 0) return kProcessNotFound;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return kProcessNotFound;
    const QString name = QString::fromLatin1(m_running[m_current].busName);
    QDBusMessage call = QDBusMessage::createMethodCall(
        name, ObjectPathFor(name), QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << QVariantMap();
    // The request is not waited for: the application comes forward by itself.
    return bus.send(call) ? 0 : kProcessNotFound;
}

fw::String ProcessMBS::BusNameForCreator(const fw::String& creator) {
    for (const auto& k : kKnown)
        if (creator.str() == k.creator) return fw::String(k.busName);
    return fw::String();
}

} // namespace pluginkit
