#include "Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace fw {

void Beep() {
    QApplication::beep();
}

Boolean ShowURL(const String& url) {
    if (url.empty()) return false;
    const QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(url.str()), QUrl::TolerantMode);
    if (!u.isValid() || u.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(u);
}

} // namespace fw
