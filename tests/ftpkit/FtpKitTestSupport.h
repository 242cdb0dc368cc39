/*
 * Shared helpers for the FTP kit tests. EnsureApp creates a single QCoreApplication on first use.
 * Recorder turns each FTPSocket callback into a string in finals, progress or transferred, and
 * keeps the last listing and reply. WaitForCount pumps events through WaitFor until enough final
 * events have arrived.
 */
#pragma once
// Records every event of an FTPSocket as a line of text, for the kit's tests.
#include "common/EventLoop.h"
#include "ftpkit/FTPSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <string>
#include <vector>

namespace ftptest {

// The static locals make the application live until the program exits. argc and argv must outlive
// it, because QCoreApplication keeps a reference to argc.
inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "ftpkit_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

using testkit::Settle;
using testkit::WaitFor;

// Final events: the ones that end an operation.
struct Recorder {
    std::vector<std::string> finals;
    std::vector<std::string> progress;
    std::vector<double> transferred;
    ftpkit::FTPListing listing;
    ftpkit::FTPResponse lastResponse;
    // Starts true and is set only by the four failure callbacks, which read IsConnected at the
    // moment the event fires. Clearing finals does not reset it.
    bool connectedAtFailure = true;

    // The lambdas capture this and s by reference, so both must outlive any event the socket can
    // still fire. Binding again replaces the earlier handlers.
    void Bind(ftpkit::FTPSocket& s) {
        s.LoggedInEvent = [this] { finals.push_back("LoggedIn"); };
        s.LoginFailed = [this, &s](const ftpkit::FTPResponse& r) {
            connectedAtFailure = s.IsConnected();
            lastResponse = r;
            finals.push_back("LoginFailed " + std::to_string(r.Code()));
        };
        s.TimedOut = [this, &s](const ftpkit::FTPCommand& c, const ftpkit::FTPResponse&) {
            connectedAtFailure = s.IsConnected();
            finals.push_back("TimedOut " + c.Verb().str());
        };
        s.ProtocolError = [this, &s](const ftpkit::FTPResponse& r) {
            connectedAtFailure = s.IsConnected();
            lastResponse = r;
            finals.push_back("ProtocolError " + std::to_string(r.Code()));
        };
        s.TCPError = [this, &s](fw::Integer code) {
            connectedAtFailure = s.IsConnected();
            finals.push_back("TCPError " + std::to_string(code));
        };
        // Only the amount done is kept; the other two values are ignored.
        s.TransferProgress = [this](double done, double, double) { transferred.push_back(done); };
        s.FileComplete = [this](const fw::String&, const fw::FolderItem&, const fw::String&, bool, bool,
                                bool upload,
                                bool) { finals.push_back(upload ? "FileComplete up" : "FileComplete down"); };
        s.ListReceived = [this](const ftpkit::FTPListing& l, bool) {
            listing = l;
            finals.push_back("ListReceived");
        };
        s.OperationCompleted = [this](fw::Integer op) {
            finals.push_back("OperationCompleted " + std::to_string(op));
        };
        s.AbortSuccess = [this] { finals.push_back("AbortSuccess"); };
        s.ProgressChange = [this](const fw::String& task, const fw::String& p) {
            progress.push_back(task.str() + "|" + p.str());
        };
    }
    // Counts every final event since the last clear, so callers empty finals between operations.
    // Returns WaitFor's result, false once ms milliseconds pass.
    bool WaitForCount(size_t n, int ms = 30000) {
        return WaitFor([&] { return finals.size() >= n; }, ms);
    }
};

} // namespace ftptest
