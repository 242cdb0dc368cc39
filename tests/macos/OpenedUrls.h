#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

// Records the folders opened through the desktop's URL handler.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls += url; }
};
