/*
 * Tests the search-engine update window against a local HTTP server. It covers status messages for
 * each failure, a timeout before connecting, and a successful run that stores engines, stamps the
 * time and shows a confirmation. It also covers cancelling while the feed is parsed. The fixture
 * points the web service at the server, creates a fresh database, resets preferences and pins the
 * wall clock. TearDown closes any open window and restores the clock and product defaults.
 * PressAndWait drives one update attempt and returns its final status, or "closed".
 */
#include "updates/WNDSearchEngineUpdateConfirm.h"
#include "updates/WNDUpdateSearchEngines.h"

#include "checking/CheckTestSupport.h"
#include "checking/TimeOutSocket.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "servers/TestHttpServer.h"

#include "framework/core/Base64.h"
#include "framework/core/Clock.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/db/SQLiteDatabase.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"
#include "preferences/Preferences.h"
#include "support/ProductInfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using checktest::WaitFor;
using testservers::Route;
using testservers::TestHttpServer;

namespace {

std::string Item(const std::string& name) {
    return "<item><name>" + name + "</name><url>" + fw::EncodeBase64("http://e.example/?q=[^0]").str() +
           "</url><parsecode>" + fw::EncodeBase64("(.*)").str() +
           "</parsecode><country>US</country><type>keyword</type></item>";
}

std::string Feed(const std::string& items) {
    return "<?xml version=\"1.0\"?><searchengines version=\"1.1\">" + items + "</searchengines>";
}

class UpdateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        checktest::EnsureApp();
        ASSERT_TRUE(server.Start());
        // Every feed request goes to the test server.
        ProductInfo::WebService(fw::String(server.BaseUrl()));
        DBGlobals::MyDB = std::make_shared<RankDB>();
        DBGlobals::MyDB->NewDB("Dari Vedudoz", fw::FolderItem(fw::String(dir.path().toStdString())));
        Preferences::Reset();
        Preferences::TestSetup();
        // A fixed clock, so the stored stamp compares exactly with Date().
        fw::SetWallClock([] { return 1.7e9; });
    }
    void TearDown() override {
        // PushButton2 closes the update window (see the cancel test), and PushButton1 closes the
        // confirmation.
        if (auto* w = WNDUpdateSearchEngines::Peek()) w->PushButton2->Push();
        if (auto* c = WNDSearchEngineUpdateConfirm::Peek()) c->PushButton1->Push();
        checktest::Flush();
        DBGlobals::MyDB.reset();
        fw::SetWallClock(nullptr);
        ProductInfo::ResetToDefaults();
    }
    std::string Status(WNDUpdateSearchEngines* w) { return w->LBLStatus->Text().str(); }
    // Presses the button and waits for the status line to leave "Waiting..." (and "Connecting").
    std::string PressAndWait(WNDUpdateSearchEngines* w) {
        // Set before the press so a message left from an earlier attempt is not mistaken for this
        // one's result.
        w->LBLStatus->Text("Waiting...");
        w->PushButton1->Push();
        EXPECT_TRUE(WaitFor([&] {
            return !WNDUpdateSearchEngines::Peek() ||
                   (Status(w) != "Waiting..." && Status(w) != "Connecting" && Status(w) != "Downloaded");
        }));
        return WNDUpdateSearchEngines::Peek() ? Status(w) : "closed";
    }
    bool HasEngine(const std::string& name) {
        auto rs = DBGlobals::MyDB->LinksDb->SQLSelect(
            fw::String("SELECT id FROM searchengines WHERE name='" + name + "'"));
        return rs && rs->RecordCount() > 0;
    }

    QTemporaryDir dir;
    TestHttpServer server;
    fw::ScriptedDialogs::Scope dialogs;
};

} // namespace

TEST_F(UpdateWindowTest, FailuresStayInTheStatusLine) {
    // The body is a valid feed, but a 404 status must still fail.
    server.Reply("/rankvane_searchengines.php", 404, {}, Feed(Item("Nope")));
    WNDUpdateSearchEngines* w = WNDUpdateSearchEngines::Instance();
    EXPECT_EQ(w->Title().str(), "Update Search Engines");
    EXPECT_EQ(Status(w), "Waiting...");
    // Showing the window does not send anything; only pressing PushButton1 does.
    EXPECT_EQ(WNDUpdateSearchEngines::Instance(), w); // shown again: the same window, nothing sent
    EXPECT_EQ(server.RequestCount(), 0u);

    EXPECT_EQ(PressAndWait(w), "Error downloading scripts: The requested URL could not be found.");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("user-agent"), "brannic-software-rankvane/1.0");
    EXPECT_EQ(server.Requests()[0].method, "GET");

    // This window does not follow the redirect: one request, then the moved message.
    server.Redirect("/rankvane_searchengines.php", 302, server.Url("/elsewhere"));
    server.ClearRequests();
    EXPECT_EQ(PressAndWait(w),
              "Error downloading scripts: The url has been moved temporarily to a new location.");
    EXPECT_EQ(server.RequestCount(), 1u);

    server.Serve("/rankvane_searchengines.php", "<error><message>Service closed</message></error>");
    // An error root's message is shown after the updating prefix, and the progress bar gets no
    // maximum.
    EXPECT_EQ(PressAndWait(w), "Error updating search engines: Service closed");
    EXPECT_EQ(w->ProgressBar1->Maximum(), 0);

    Route stall;
    stall.stall = true;
    server.SetRoute("/rankvane_searchengines.php", stall);
    // A short idle timeout makes the stalled reply fail quickly; the status shows the socket's
    // error code.
    w->HTTPSocket1->IdleTimeOut(300);
    EXPECT_EQ(PressAndWait(w), "Connection Error: 104");

    // A feed past the size cap says so, not that the connection failed.
    server.Serve("/rankvane_searchengines.php", Feed(Item("Huge")) + std::string(1024 * 1024, ' '));
    EXPECT_EQ(PressAndWait(w), "Connection Error: The server's reply was too large.");

    // An unreachable host: no request reaches the server, no stamp is saved, and the window stays
    // open.
    ProductInfo::WebService("http://192.0.2.1");
    server.ClearRequests();
    EXPECT_EQ(PressAndWait(w), "Connection Error: Error opening connection.");
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Preferences::DoubleValue("ses_updated", -1), -1);
    EXPECT_TRUE(WNDUpdateSearchEngines::Peek());
}

TEST_F(UpdateWindowTest, TimeOutBeforeConnecting) {
    checktest::UnansweredPort port;
    // The port never answers, so the attempt ends in a timeout.
    ProductInfo::WebService(fw::String("http://127.0.0.1:" + std::to_string(port.Port())));
    WNDUpdateSearchEngines* w = WNDUpdateSearchEngines::Instance();
    EXPECT_EQ(PressAndWait(w), "Connection timed out");
}

TEST_F(UpdateWindowTest, SuccessShowsTheResultStampsAndCloses) {
    server.Serve("/rankvane_searchengines.php", Feed(Item("First new") + Item("Second new")));
    WNDUpdateSearchEngines* w = WNDUpdateSearchEngines::Instance();
    int pressesDuringParse = 0;
    // Pressing again from inside Start is ignored, so only one request is sent.
    w->Parser->Start = [&](fw::Integer) {
        w->PushButton1->Push(); // ignored while the parser runs
        ++pressesDuringParse;
    };
    EXPECT_EQ(PressAndWait(w), "closed");
    EXPECT_EQ(pressesDuringParse, 1);
    EXPECT_EQ(server.RequestCount(), 1u);
    ASSERT_TRUE(WNDSearchEngineUpdateConfirm::Peek());
    EXPECT_EQ(WNDSearchEngineUpdateConfirm::Peek()->txtUpdates->Text().str(),
              "As well, the following search engines have been added: \nFirst new\nSecond new");
    // The stamp equals the pinned clock.
    EXPECT_EQ(Preferences::DoubleValue("ses_updated", -1), fw::Date().TotalSeconds());
    EXPECT_TRUE(HasEngine("Second new"));

    // Again: nothing new.
    WNDSearchEngineUpdateConfirm::Peek()->PushButton1->Push();
    checktest::Flush();
    w = WNDUpdateSearchEngines::Instance();
    EXPECT_EQ(Status(w), "Waiting...");
    // A second run of the same feed adds nothing, so the confirmation shows the no-new-engines
    // message.
    EXPECT_EQ(PressAndWait(w), "closed");
    EXPECT_EQ(WNDSearchEngineUpdateConfirm::Peek()->txtUpdates->Text().str(),
              "All search engine scripts have been updated. No new search engines were added.");
}

TEST_F(UpdateWindowTest, CancelWhileParsingAppliesNothing) {
    std::string items;
    // 3000 items keep the parser busy long enough to cancel midway.
    for (int i = 0; i < 3000; ++i)
        items += Item("Bulk " + std::to_string(i));
    server.Serve("/rankvane_searchengines.php", Feed(items));
    WNDUpdateSearchEngines* w = WNDUpdateSearchEngines::Instance();
    w->PushButton1->Push();
    ASSERT_TRUE(WaitFor([&] { return !w->Parser->Items.empty(); }));
    // PushButton2 cancels while items are being read.
    w->PushButton2->Push();
    checktest::Flush();
    EXPECT_FALSE(WNDUpdateSearchEngines::Peek());
    // Settling lets any late database work happen before the checks.
    checktest::Settle(100);
    // Nothing is stored, no confirmation or stamp appears, and no transaction is left open.
    EXPECT_FALSE(HasEngine("Bulk 0"));
    EXPECT_FALSE(WNDSearchEngineUpdateConfirm::Peek());
    EXPECT_EQ(Preferences::DoubleValue("ses_updated", -1), -1);
    EXPECT_FALSE(DBGlobals::MyDB->LinksDb->InTransaction());
}
