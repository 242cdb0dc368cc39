#pragma once
// Starts tests/servers/ftp_server.py (pyftpdlib) on a free loopback port for
// one test and stops it afterwards. Debian's own python3 runs it, whatever
// python3 comes first on PATH.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace testservers {

struct FtpServerOptions {
    bool tls = false;
    bool anonymous = false;
    QString fault;    // one of ftp_server.py's FAULTS, or empty
    QString certFile; // server certificate and key (TLS)
    QString keyFile;
    int rate = 0; // bytes per second for the "throttle" fault
};

class FtpTestServer {
public:
    FtpTestServer() { QDir(m_dir.path()).mkdir("root"); }
    ~FtpTestServer() { Stop(); }

    QString Root() const { return QDir(m_dir.path()).filePath("root"); }
    QString LogPath() const { return QDir(m_dir.path()).filePath("commands.log"); }
    int Port() const { return m_port; }

    bool Start(const FtpServerOptions& o = {}) {
        QString source = qEnvironmentVariable("RANKVANE_SOURCE_DIR");
        if (source.isEmpty()) source = QStringLiteral(RANKVANE_TEST_SOURCE_DIR);
        QStringList args{source + "/tests/servers/ftp_server.py", "--root", Root(), "--log", LogPath()};
        if (o.tls)
            args << "--tls"
                 << "--cert" << o.certFile << "--key" << o.keyFile;
        if (o.anonymous) args << "--anonymous";
        if (!o.fault.isEmpty()) args << "--fault" << o.fault;
        if (o.rate > 0) args << "--rate" << QString::number(o.rate);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start("/usr/bin/python3", args);
        if (!m_process.waitForStarted(20000)) return false;
        QByteArray out;
        while (!out.contains('\n')) {
            if (!m_process.waitForReadyRead(30000)) return false;
            out += m_process.readAllStandardOutput();
        }
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (!line.startsWith("PORT ")) return false;
        m_port = line.mid(5).toInt();
        return m_port > 0;
    }

    void Stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // Commands the server received, one a line (passwords masked).
    QStringList Commands() const {
        QFile f(LogPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// A throw-away certificate authority and a server certificate it signed for
// 127.0.0.1, made with openssl in `folder`.
inline bool MakeCaAndServerCertificate(const QString& folder, QString& caFile, QString& certFile,
                                       QString& keyFile) {
    const QDir d(folder);
    caFile = d.filePath("ca.pem");
    certFile = d.filePath("server.pem");
    keyFile = d.filePath("server.key");
    const QString caKey = d.filePath("ca.key"), csr = d.filePath("server.csr"), ext = d.filePath("ext.cnf");
    QFile e(ext);
    if (!e.open(QIODevice::WriteOnly)) return false;
    e.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    e.close();
    auto run = [](const QStringList& args) {
        QProcess p;
        p.start("openssl", args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    return run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", caKey, "-out", caFile, "-days",
                "2", "-subj", "/CN=Throw-away test CA"}) &&
           run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", keyFile, "-out", csr, "-subj",
                "/CN=127.0.0.1"}) &&
           run({"x509", "-req", "-in", csr, "-CA", caFile, "-CAkey", caKey, "-CAcreateserial", "-out",
                certFile, "-days", "1", "-extfile", ext});
}

// Adds the authority to the process's default TLS configuration.
inline void TrustAuthority(const QString& caFile) {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificates(QSslCertificate::fromPath(caFile));
    QSslConfiguration::setDefaultConfiguration(c);
}

// A self-signed certificate no authority vouches for.
inline bool MakeSelfSignedCertificate(const QString& folder, QString& certFile, QString& keyFile) {
    certFile = QDir(folder).filePath("self.pem");
    keyFile = QDir(folder).filePath("self.key");
    QProcess p;
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", keyFile, "-out", certFile,
                        "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

enum class Certificate { FromTrustedAuthority, SelfSigned };

// Starts `server` with TLS required on a throw-away certificate made in
// `certFolder`: one signed by an authority this process then trusts, or a
// self-signed one no authority vouches for.
inline bool StartTlsServer(FtpTestServer& server, const QString& certFolder, Certificate kind) {
    FtpServerOptions o;
    o.tls = true;
    if (kind == Certificate::SelfSigned) {
        if (!MakeSelfSignedCertificate(certFolder, o.certFile, o.keyFile)) return false;
    } else {
        QString ca;
        if (!MakeCaAndServerCertificate(certFolder, ca, o.certFile, o.keyFile)) return false;
        TrustAuthority(ca);
    }
    return server.Start(o);
}

} // namespace testservers
