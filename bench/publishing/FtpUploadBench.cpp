// Upload of a 50 MB binary file over loopback to the pyftpdlib peer, from
// Login to FileComplete, against curl uploading the same file to the same
// server in the same run (curl --disable-epsv -T); then the same pair over
// explicit TLS with a protected data channel (curl --ssl-reqd --cacert).
// Goal: the kit within 1.2x of curl.
#include "ftpkit/FTPSocket.h"
#include "servers/FtpTestServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr qint64 kSize = 50LL * 1024 * 1024;

struct Setup {
    QTemporaryDir dir;
    QString file, ca, cert, key;
    testservers::FtpTestServer plain, tls;
    bool ok = false;

    Setup() {
        file = QDir(dir.path()).filePath("report.bin");
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return;
        QByteArray chunk(1024 * 1024, '\0');
        for (qint64 done = 0; done < kSize; done += chunk.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
            f.write(chunk);
        }
        f.close();
        if (!testservers::MakeCaAndServerCertificate(dir.path(), ca, cert, key)) return;
        testservers::TrustAuthority(ca);
        testservers::FtpServerOptions o;
        o.tls = true;
        o.certFile = cert;
        o.keyFile = key;
        ok = plain.Start() && tls.Start(o);
    }
};

Setup* gSetup = nullptr;

Setup& TheSetup() {
    if (!gSetup) gSetup = new Setup();
    return *gSetup;
}

// Login to FileComplete with the kit; false on any other outcome.
bool KitUpload(int port, bool secure) {
    ftpkit::FTPSocket s;
    bool done = false, failed = false;
    s.ConnectionType(secure ? 3 : 0);
    s.LoggedInEvent = [&] {
        s.UploadFile(fw::FolderItem(TheSetup().file.toStdString()), "/report.bin", false, false);
    };
    s.FileComplete = [&](const fw::String&, const fw::FolderItem&, const fw::String&, bool, bool, bool,
                         bool) { done = true; };
    s.LoginFailed = [&](const ftpkit::FTPResponse&) { failed = true; };
    s.ProtocolError = [&](const ftpkit::FTPResponse&) { failed = true; };
    s.TCPError = [&](fw::Integer) { failed = true; };
    s.TimedOut = [&](const ftpkit::FTPCommand&, const ftpkit::FTPResponse&) { failed = true; };
    s.Login("127.0.0.1", port, "user", "secret");
    QDeadlineTimer deadline(120000);
    while (!done && !failed && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    s.DisconnectFromServer();
    return done;
}

bool CurlUpload(int port, bool secure) {
    QStringList args{"--disable-epsv", "-s", "-S", "-T", TheSetup().file};
    if (secure)
        args << "--ssl-reqd"
             << "--cacert" << TheSetup().ca;
    args << QString("ftp://user:secret@127.0.0.1:%1/report.bin").arg(port);
    QProcess p;
    p.start("curl", args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool Stored() {
    const Setup& s = TheSetup();
    return QFileInfo(QDir(s.plain.Root()).filePath("report.bin")).size() == kSize ||
           QFileInfo(QDir(s.tls.Root()).filePath("report.bin")).size() == kSize;
}

template <bool Secure> void BM_KitUpload(benchmark::State& state) {
    Setup& s = TheSetup();
    if (!s.ok) return state.SkipWithError("no FTP peer");
    const int port = Secure ? s.tls.Port() : s.plain.Port();
    for (auto _ : state)
        if (!KitUpload(port, Secure)) return state.SkipWithError("the kit's upload failed");
    if (!Stored()) state.SkipWithError("the file did not arrive whole");
    state.SetBytesProcessed(state.iterations() * kSize);
}

template <bool Secure> void BM_CurlUpload(benchmark::State& state) {
    Setup& s = TheSetup();
    if (!s.ok) return state.SkipWithError("no FTP peer");
    const int port = Secure ? s.tls.Port() : s.plain.Port();
    for (auto _ : state)
        if (!CurlUpload(port, Secure)) return state.SkipWithError("curl's upload failed");
    state.SetBytesProcessed(state.iterations() * kSize);
}

} // namespace

BENCHMARK_TEMPLATE(BM_KitUpload, false)
    ->Name("BM_KitUpload")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK_TEMPLATE(BM_CurlUpload, false)
    ->Name("BM_CurlUpload")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK_TEMPLATE(BM_KitUpload, true)
    ->Name("BM_KitUploadTls")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK_TEMPLATE(BM_CurlUpload, true)
    ->Name("BM_CurlUploadTls")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete gSetup;
    return 0;
}
