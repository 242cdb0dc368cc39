#include "SiblingMessages.h"

#include "AppleEvent.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace macos::SiblingMessages {

namespace {
// How long the sender waits for the sibling's answer.
constexpr int kReplyTimeoutMs = 3000;
} // namespace

bool Handles(const AppleEvent& e) {
    return e.Creator().str() == "BSTL" && e.EventClass().str() == "SLRQ" && e.EventID().str() == "ADD-";
}

bool Deliver(const AppleEvent& e) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kSiteloreBusName), QString::fromLatin1(kSiteloreObjectPath),
        QString::fromLatin1(kSiteloreInterface), QStringLiteral("AddDomain"));
    call << QString::fromStdString(e.StringParam("name").str());
    // Starting the application is the caller's business, not the bus's.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReplyTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace macos::SiblingMessages
