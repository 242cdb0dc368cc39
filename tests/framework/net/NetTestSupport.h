/*
 * Helpers for the socket tests. They make sure a Qt application object exists so socket events can
 * be delivered, bring the event-loop wait helpers into this namespace, and create a one-day
 * certificate pair for the TLS test server.
 */
#pragma once
// Event-loop helpers for the socket tests.
#include "common/EventLoop.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QProcess>

#include <functional>

namespace nettest {

// Returns at once if an application already exists. Otherwise it builds one from function statics,
// because argc and argv must outlive the application object.
inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "fw_net_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

using testkit::Settle;
using testkit::WaitFor;

// A throw-away self-signed certificate for 127.0.0.1, made with openssl.
inline bool MakeCertificate(const QString& folder, QString& cert, QString& key) {
    cert = QDir(folder).filePath("cert.pem");
    key = QDir(folder).filePath("key.pem");
    QProcess p;
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                        "-days", "1", "-subj", "/CN=127.0.0.1"});
    // Fails if openssl has not finished within 60 seconds, crashes or exits with a nonzero code.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace nettest
