#include "AppleEvent.h"

#include "SiblingMessages.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QUrl>

namespace macos {

namespace {
AppleEvent::Transport& CurrentTransport() {
    static AppleEvent::Transport t;
    return t;
}

void OpenFolderOf(const fw::FolderItem& item) {
    fw::FolderItem folder = item.Directory() ? item : item.Parent();
    if (folder.IsNull()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.AbsolutePath().str())));
}

// The Finder's "select": the desktop's file manager shows the item in its
// folder; without one, the folder itself is opened. The file manager is asked
// without waiting for its answer (it may take seconds to start, and the
// cooperative threads must go on meanwhile); when the answer is an error, the
// folder is opened then.
bool RevealInFileManager(const fw::FolderItem& item) {
    if (item.IsNull() || !item.Exists()) return false;
    QString url = QUrl::fromLocalFile(QString::fromStdString(item.AbsolutePath().str())).toString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        OpenFolderOf(item);
        return true;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{url} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, item] {
        watcher->deleteLater();
        if (watcher->isError()) OpenFolderOf(item);
    });
    return true;
}

bool DefaultTransport(const AppleEvent& e) {
    if (e.Creator() == "MACS" && e.EventClass() == "misc") {
        if (e.EventID() == "slct") return RevealInFileManager(e.FolderItemParam("----"));
        if (e.EventID() == "actv") return true;
    }
    if (SiblingMessages::Handles(e)) return SiblingMessages::Deliver(e);
    return false;
}
} // namespace

AppleEvent::AppleEvent(const fw::String& eventClass, const fw::String& eventID, const fw::String& creator)
    : m_class(eventClass), m_id(eventID), m_creator(creator) {}

fw::String AppleEvent::StringParam(const fw::String& key) const {
    auto it = m_strings.find(key.str());
    return it == m_strings.end() ? fw::String() : it->second;
}

fw::FolderItem AppleEvent::FolderItemParam(const fw::String& key) const {
    auto it = m_items.find(key.str());
    return it == m_items.end() ? fw::FolderItem() : it->second;
}

bool AppleEvent::Send() {
    const Transport& t = CurrentTransport();
    return t ? t(*this) : DefaultTransport(*this);
}

AppleEvent::Transport AppleEvent::SetTransport(Transport t) {
    Transport old = std::move(CurrentTransport());
    CurrentTransport() = std::move(t);
    return old;
}

std::shared_ptr<AppleEvent> NewAppleEvent(const fw::String& eventClass, const fw::String& eventID,
                                          const fw::String& creator) {
    return std::make_shared<AppleEvent>(eventClass, eventID, creator);
}

} // namespace macos
