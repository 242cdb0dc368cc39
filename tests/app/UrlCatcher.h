#pragma once
// Catches what the application hands to the desktop's browser, mail program
// or file opener, so that tests see the URLs and nothing is opened.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> urls;
    std::vector<std::string> Encoded() const {
        std::vector<std::string> out;
        for (const QUrl& u : urls)
            out.push_back(u.toString(QUrl::FullyEncoded).toStdString());
        return out;
    }

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};
