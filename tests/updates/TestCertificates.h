/*
 * Creates, in a temporary folder, the key and certificate files that TLS tests need, by running
 * the openssl command-line tool. Call Make before Trust or before using any path. The files last
 * only as long as this object.
 */
#pragma once
// A throw-away certificate authority and a server certificate it signed for
// 127.0.0.1 (subjectAltName), made with openssl. Trust() adds the authority to
// this process's default TLS configuration, so clients verify as in use.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace updatestest {

class TestCertificates {
public:
    // Steps, in order: write the extension file, create the one-day authority, create the server
    // key and request, and sign it with the extension (IP name, not a CA). Finally create a
    // separate self-signed pair with the same name. The && chain stops at the first failing step.
    bool Make() {
        const QString d = dir.path();
        QFile ext(d + "/ext.cnf");
        if (!ext.open(QIODevice::WriteOnly)) return false;
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        ext.close();
        return Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "/ca.key", "-out",
                    d + "/ca.pem", "-days", "1", "-subj", "/CN=Rankvane Test CA"}) &&
               Run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "/key.pem", "-out", d + "/srv.csr",
                    "-subj", "/CN=127.0.0.1"}) &&
               Run({"x509", "-req", "-in", d + "/srv.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca.key",
                    "-CAcreateserial", "-out", d + "/cert.pem", "-days", "1", "-extfile", d + "/ext.cnf"}) &&
               Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "/other.key", "-out",
                    d + "/other.pem", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                    "subjectAltName=IP:127.0.0.1"});
    }
    // This changes the default configuration for the rest of the process and is not undone.
    void Trust() const {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificates(QSslCertificate::fromPath(dir.path() + "/ca.pem"));
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    QString Cert() const { return dir.path() + "/cert.pem"; }
    QString Key() const { return dir.path() + "/key.pem"; }
    // Self-signed, not from the trusted authority.
    QString OtherCert() const { return dir.path() + "/other.pem"; }
    QString OtherKey() const { return dir.path() + "/other.key"; }

private:
    // False if openssl cannot start, runs past 60 seconds, crashes or exits non-zero.
    static bool Run(const QStringList& args) {
        QProcess p;
        p.start("openssl", args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    // Removing the folder with the object deletes every generated file.
    QTemporaryDir dir;
};

} // namespace updatestest
