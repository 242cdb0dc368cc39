/*
 * Registers itself as the Qt desktop-services handler for http, https, ftp, file and mailto for as
 * long as it lives, so each such address given to QDesktopServices is appended, fully encoded, to
 * opened instead of being launched; the destructor removes the handlers.
 */
#pragma once
// Addresses handed to the desktop's browser, kept instead of opened.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "ftp", "file", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "ftp", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<std::string> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded).toStdString()); }
};
