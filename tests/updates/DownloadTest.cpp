/*
 * Tests the update download window against a local HTTP test server. It covers names derived from
 * the download address, picking a free name in the downloads folder, progress text, redirects,
 * failure messages and cancel. The fixture empties the downloads folder and swaps the Apple event
 * transport for a recorder, so reveal events are captured rather than sent; scripted dialogs let
 * shown boxes be read back. Download starts a transfer and blocks until the window closes.
 * TearDown cancels a still-open window and flushes events before restoring the transport.
 */
#include "updates/UpdateApp.h"
#include "updates/WNDDownloadUpdate.h"

#include "checking/CheckTestSupport.h"
#include "servers/TestHttpServer.h"

#include "framework/core/MessageDialog.h"
#include "framework/files/SpecialFolder.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "macos/AppleEvent.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using checktest::WaitFor;
using testservers::Route;
using testservers::TestHttpServer;

namespace {

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        checktest::EnsureApp();
        ASSERT_TRUE(server.Start());
        folder = QString::fromStdString(fw::SpecialFolder::Downloads().NativePath().str());
        QDir(folder).removeRecursively();
        // Records the event ID and the name of the direct-object file (the "----" parameter), or
        // an empty name when there is none. Returning true reports the event as delivered.
        oldTransport = macos::AppleEvent::SetTransport([this](const macos::AppleEvent& e) {
            fw::FolderItem item = e.FolderItemParam("----");
            revealed.push_back(e.EventID().str() + ":" + (item.IsNull() ? std::string() : item.Name().str()));
            return true;
        });
    }
    void TearDown() override {
        // PushButton1 stops a transfer (see the cancel test), so a stuck download cannot carry
        // over into the next test's emptied folder.
        if (auto* w = WNDDownloadUpdate::Peek()) w->PushButton1->Push();
        checktest::Flush();
        // Restored only after the flush, so events still queued during the flush reach the
        // recorder.
        macos::AppleEvent::SetTransport(oldTransport);
    }
    // Starts a download and waits until the window has closed.
    void Download(const std::string& url) {
        WNDDownloadUpdate::Instance()->GetFile(fw::String(url));
        ASSERT_TRUE(WaitFor([] { return !WNDDownloadUpdate::Peek(); }));
        checktest::Flush();
    }
    QStringList Files() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        // Each dialog is flattened to "main|informative" so expectations compare as plain strings.
        for (auto& s : dialogs->shown)
            out.push_back(s.Main.str() + "|" + s.Informative.str());
        return out;
    }
    // The base name of every download, e.g. "dmg" gives "<app name> Download.dmg".
    static QString Name(const char* ext) {
        return QString::fromStdString(UpdateApp::DisplayName().str()) + " Download." + ext;
    }

    TestHttpServer server;
    fw::ScriptedDialogs::Scope dialogs;
    QString folder;
    std::vector<std::string> revealed;
    macos::AppleEvent::Transport oldTransport;
};

} // namespace

TEST_F(DownloadTest, FileNamesAreCleanedAndNumbered) {
    const std::string app = UpdateApp::DisplayName().str();
    // Second field is the expected extension. An empty field, and the "com/dl" marker for an
    // address whose last segment has no dot, mean no extension. Only the text after the last dot
    // is kept, case unchanged. Parent-directory segments, query strings, overlong or non-ASCII
    // extensions all yield none, but the trailing dot stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://h.example/r/Setup.DMG", "DMG"},     {"https://h.example/r/a.tar.gz", "gz"},
        {"https://h.example/dl", "com/dl"},           {"https://h.example/../x", ""},
        {"https://h.example/a.zip?x=1", ""},          {"https://h.example/a." + std::string(300, 'z'), ""},
        {"https://h.example/a.\xF0\x9F\x98\x80", ""},
    };
    for (const auto& [url, ext] : cases) {
        const std::string expected = app + " Download." + (ext == "com/dl" ? "" : ext);
        EXPECT_EQ(WNDDownloadUpdate::FileNameFor(fw::String(url)).str(), expected) << url;
    }
    QDir().mkpath(folder);
    fw::FolderItem dir(folder.toStdString());
    for (const char* taken : {"x.dmg", "x (2).dmg", "y"})
        QFile(folder + "/" + taken).open(QIODevice::WriteOnly);
    // With x.dmg and x (2).dmg taken, numbering continues at 3, placed before the extension. A
    // name without an extension gets the suffix at its end, and a free name comes back unchanged.
    EXPECT_EQ(WNDDownloadUpdate::FreeChild(dir, "x.dmg").Name().str(), "x (3).dmg");
    EXPECT_EQ(WNDDownloadUpdate::FreeChild(dir, "y").Name().str(), "y (2)");
    EXPECT_EQ(WNDDownloadUpdate::FreeChild(dir, "z.dmg").Name().str(), "z.dmg");
}

TEST_F(DownloadTest, ProgressThenRevealedUnderAFreeName) {
    Route r;
    r.body = std::string(3000, 'u');
    // 3000 bytes at 1000 every 200 ms keep the window open long enough to sample the progress
    // text.
    r.trickleBytes = 1000;
    r.trickleIntervalMs = 200;
    server.SetRoute("/u/Rank.dmg", r);
    QDir().mkpath(folder);
    // This file holds the default name, which forces the new download to take "(2)".
    QFile(folder + "/" + Name("dmg")).open(QIODevice::WriteOnly); // an older download stays

    WNDDownloadUpdate* w = WNDDownloadUpdate::Instance();
    // Before any transfer, the progress label still shows its raw template with placeholders.
    EXPECT_EQ(w->txtTransfer->Text().str(), "^0 of ^1");
    EXPECT_EQ(w->Title().str(), "Updating " + UpdateApp::DisplayName().str());
    std::string progress;
    w->GetFile(fw::String(server.Url("/u/Rank.dmg")));
    // Samples the label on each poll while the window is open, keeping the last value seen.
    ASSERT_TRUE(WaitFor([&] {
        if (auto* open = WNDDownloadUpdate::Peek()) progress = open->txtTransfer->Text().str();
        return !WNDDownloadUpdate::Peek();
    }));
    checktest::Flush();
    // The 3000-byte total shows in the progress text as 2 K.
    EXPECT_NE(progress.find(" Of 2 K"), std::string::npos) << progress;
    EXPECT_TRUE(Shown().empty());
    const QString fresh = QString::fromStdString(UpdateApp::DisplayName().str()) + " Download (2).dmg";
    EXPECT_EQ(Files().size(), 2);
    QFile f(folder + "/" + fresh);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), 3000);
    // A select event naming the new file, then an activate event with no file.
    EXPECT_EQ(revealed, (std::vector<std::string>{"slct:" + fresh.toStdString(), "actv:"}));
}

TEST_F(DownloadTest, RedirectChainIsFollowedIntoOneFile) {
    server.Redirect("/a.zip", 301, server.Url("/b"));
    // A relative location, so it is resolved against the address that sent it.
    server.Redirect("/b", 302, "/c/final.bin"); // relative, resolved against /b
    server.Serve("/c/final.bin", "PAYLOAD");
    Download(server.Url("/a.zip"));
    EXPECT_TRUE(Shown().empty());
    // One request per hop: the two redirects and the final file.
    EXPECT_EQ(server.RequestCount(), 3u);
    // The saved name takes its extension from the first address (zip), not from the final one.
    ASSERT_EQ(Files(), QStringList{Name("zip")}); // named after the first address, only revealed
    EXPECT_EQ(revealed.size(), 2u);
}

TEST_F(DownloadTest, FailuresLeaveNoFile) {
    server.Redirect("/loop.dmg", 302, "/loop.dmg");
    server.Reply("/missing.dmg", 404, {}, "not here");
    server.Redirect("/away.dmg", 302, "http://192.0.2.1/x.dmg");
    struct Case {
        std::string url;
        const char* message;
        size_t requests;
    };
    const Case cases[] = {
        {server.Url("/missing.dmg"), "The requested URL could not be found.", 1},
        {server.Url("/loop.dmg"), "The url has been moved temporarily to a new location.", 11},
        {server.Url("/away.dmg"), "The url has been moved temporarily to a new location.", 1},
        {"http://192.0.2.1/x.dmg", "Error opening connection.", 0},
        {"file:///etc/passwd", "Error opening connection.", 0},
    };
    for (const Case& c : cases) {
        // Cleared per case, so the dialog list and the request count belong to this address alone.
        dialogs->shown.clear();
        server.ClearRequests();
        Download(c.url);
        EXPECT_EQ(Shown(),
                  std::vector<std::string>{std::string("The update could not be downloaded|") + c.message})
            << c.url;
        EXPECT_EQ(server.RequestCount(), c.requests) << c.url;
        // No partial or temporary file may remain after any failure.
        EXPECT_TRUE(Files().isEmpty()) << c.url << " " << Files().join(",").toStdString();
    }
    // A failed download never triggers a reveal.
    EXPECT_TRUE(revealed.empty());
}

TEST_F(DownloadTest, CancelMidTransferRemovesThePartialFile) {
    Route r;
    // An endless body means the transfer can only end by cancelling.
    r.endless = true;
    server.SetRoute("/big.dmg", r);
    WNDDownloadUpdate* w = WNDDownloadUpdate::Instance();
    w->GetFile(fw::String(server.Url("/big.dmg")));
    // The label leaving its template shows that data is flowing.
    ASSERT_TRUE(WaitFor([&] { return w->txtTransfer->Text().str() != "^0 of ^1"; }));
    EXPECT_EQ(Files().size(), 1); // the temporary file
    w->PushButton1->Push();
    checktest::Flush();
    EXPECT_FALSE(WNDDownloadUpdate::Peek());
    // Cancelling deletes the partial file and shows no error box.
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(Shown().empty());
}
