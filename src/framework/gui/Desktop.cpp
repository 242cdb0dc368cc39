#include "Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace fw {

void InstallBeep() {
    SetBeepHook([] {
        // Without a widget application there is nothing to sound through.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    });
}

Boolean ShowURL(const String& url) {
    if (url.empty()) return false;
    const QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(url.str()), QUrl::TolerantMode);
    if (!u.isValid() || u.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(u);
}

} // namespace fw
