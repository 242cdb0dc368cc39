// Stand-alone loopback HTTP server: serves a folder and single pages so that
// the application's search-engine rows, feed or version check can be pointed
// at it. See README.md.
#include "servers/TestHttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Sets up logging, the folder and every route before starting, prints the base URL and runs the
// event loop; the server itself answers on its own thread. A bad spec or unreadable page exits
// with 2, a failed listen with 1.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription("Loopback HTTP server with canned pages");
    cli.addHelpOption();
    cli.addOption({"port", "Port to listen on (0 = any free port).", "port", "8080"});
    cli.addOption({"address", "Address to listen on.", "address", "127.0.0.1"});
    cli.addOption({"dir", "Serve the files of this folder (a folder path serves its index.html).", "folder"});
    cli.addOption({"page", "Serve FILE at PATH (query ignored); may be repeated.", "PATH=FILE"});
    cli.addOption({"redirect", "Answer PATH with 302 and this Location; may be repeated.", "PATH=URL"});
    cli.addOption(
        {"status", "Answer PATH with this status and an empty page; may be repeated.", "PATH=CODE"});
    cli.addOption({"tls-cert", "PEM certificate: serve https.", "file"});
    cli.addOption({"tls-key", "PEM private key for --tls-cert.", "file"});
    cli.addOption({"quiet", "Do not print the requests."});
    cli.process(app);

    testservers::TestHttpServer server;
    server.LogRequests(!cli.isSet("quiet"));
    if (cli.isSet("dir")) server.SetDocumentFolder(cli.value("dir"));
    auto split = [](const QString& spec, QString& a, QString& b) {
        const qsizetype eq = spec.indexOf('=');
        if (eq <= 0) return false;
        a = spec.left(eq);
        b = spec.mid(eq + 1);
        return true;
    };
    QString path, value;
    for (const QString& spec : cli.values("page")) {
        QFile file;
        // The comma expression prints the message and returns 2.
        if (!split(spec, path, value)) return std::fprintf(stderr, "bad --page %s\n", qPrintable(spec)), 2;
        file.setFileName(value);
        if (!file.open(QIODevice::ReadOnly))
            return std::fprintf(stderr, "cannot read %s\n", qPrintable(value)), 2;
        // The file is read once at startup and served with the default HTML content type whatever
        // its kind.
        server.Serve(path.toStdString(), file.readAll().toStdString());
    }
    for (const QString& spec : cli.values("redirect")) {
        if (!split(spec, path, value))
            return std::fprintf(stderr, "bad --redirect %s\n", qPrintable(spec)), 2;
        server.Redirect(path.toStdString(), 302, value.toStdString());
    }
    for (const QString& spec : cli.values("status")) {
        if (!split(spec, path, value)) return std::fprintf(stderr, "bad --status %s\n", qPrintable(spec)), 2;
        // A code that is not a number reads as 0 and goes out as "HTTP/1.1 0 Status" with an empty
        // body.
        server.Reply(path.toStdString(), value.toInt(), {}, "");
    }

    // A port that is not a number reads as 0, meaning any free port.
    const quint16 port = static_cast<quint16>(cli.value("port").toUInt());
    // The key path is passed even when --tls-key is absent; the empty name cannot be opened, so
    // the start fails and the program exits with 1.
    const bool ok = cli.isSet("tls-cert") ? server.StartTls(cli.value("tls-cert"), cli.value("tls-key"), port,
                                                            cli.value("address"))
                                          : server.Start(port, cli.value("address"));
    if (!ok)
        return std::fprintf(stderr, "cannot listen on %s:%u\n", qPrintable(cli.value("address")), port), 1;
    // BaseUrl shows the port actually bound, which matters when 0 was asked for.
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    return app.exec();
}
