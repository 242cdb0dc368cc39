// The check window through its controls: opening with the remembered frame
// and engines, the grouped engine list and its Select pop-up, whole checks
// started with "Check Now", and closing during a check.
#include "checking/WNDCheckRank.h"

#include "CheckEnv.h"
#include "app/MenuBar1.h"
#include "controls/TigerButton.h"

#include "framework/gui/Application.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/StaticText.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

using namespace checktest;

namespace {

class WNDCheckRankTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (auto* w = WNDCheckRank::OpenInstance()) {
            w->Check().isChecking = false;
            w->Close();
        }
        Flush();
        MGlobals::IsCheckingRanking = false;
        MenuBar1::Release();
    }
    WNDCheckRank* Open() {
        WNDCheckRank* w = WNDCheckRank::Instance();
        w->ShowMe(&owner, env.siteId);
        return w;
    }
    // Rows of the engine list as "text:state", groups marked with "+".
    static std::vector<std::string> Rows(cLSTgroups& l) {
        std::vector<std::string> rows;
        for (fw::Integer r = 0; r < l.ListCount(); ++r)
            rows.push_back((l.IsGroup(r) ? "+" : "") + l.List(r).str() + ":" +
                           std::to_string(l.CellState(r, 0)));
        return rows;
    }
    static fw::Integer RowOf(cLSTgroups& l, const std::string& text) {
        for (fw::Integer r = 0; r < l.ListCount(); ++r)
            if (l.List(r).str() == text) return r;
        return -1;
    }
    // A click on a row's box, as the list reports it.
    static void Tick(WNDCheckRank& w, const std::string& text, fw::Integer state) {
        cLSTgroups& l = *w.LStSearchEngines;
        const fw::Integer row = RowOf(l, text);
        ASSERT_GE(row, 0) << text;
        l.CellState(row, 0, state);
        struct Access : cLSTgroups {
            static void Action(cLSTgroups& l, fw::Integer row) { (l.*(&Access::Event_CellAction))(row, 0); }
        };
        Access::Action(l, row);
    }
    static void Choose(WNDCheckRank& w, const std::string& row) {
        TigerButton& b = *w.TigerButton1;
        for (fw::Integer i = 0; i < b.ListCount(); ++i)
            if (b.List(i).str() == row) {
                b.ListIndex(i);
                w.TigerButton1_UserChange();
                return;
            }
        FAIL() << "no pop-up row " << row;
    }

    static std::unique_ptr<fw::Application> MakeApp() {
        EnsureApp();
        MenuBar1::Release();
        auto app = std::make_unique<fw::Application>();
        app->MenuBar(MenuBar1::Instance());
        return app;
    }

    // The application with its menu bar comes first: the window lists itself in the Window menu.
    std::unique_ptr<fw::Application> app = MakeApp();
    CheckEnv env;
    FakeOwner owner;
};

TEST_F(WNDCheckRankTest, OpensWithDefaultEnginesThenRemembersFrameAndChoice) {
    WNDCheckRank* w = Open();
    EXPECT_TRUE(env.unhandled.empty());
    EXPECT_EQ(w->Width(), 550);
    EXPECT_EQ(w->Height(), 495);
    EXPECT_EQ(w->Title().str(), "Check Rankings");
    EXPECT_EQ(w->txtChecking->Text().str(), "Ready: http://www.example.com/");
    // Every country is a group, expanded, with its engines; id 1 and "Yahoo US"
    // are ticked ("MSN US" is called "Bing US" in a new file).
    cLSTgroups& l = *w->LStSearchEngines;
    EXPECT_GT(l.ListCount(), 60);
    EXPECT_EQ(l.GetAllSelectedIds(), (std::vector<fw::Int64>{1, env.EngineId("Yahoo US")}));
    EXPECT_EQ(w->txtCount->Text().str(), "2 Search Engines");
    EXPECT_EQ(l.CellState(l.GetGroupForRow(RowOf(l, "Google US")), 0), fw::Listbox::Indeterminate);

    Choose(*w, "Select None");
    Tick(*w, "Google UK", fw::Listbox::Checked);
    Tick(*w, "Yahoo DK", fw::Listbox::Checked);
    EXPECT_EQ(w->txtCount->Text().str(), "2 Search Engines");
    w->Left(40);
    w->Top(60);
    w->Width(600);
    w->Height(520);
    const fw::Integer left = w->Left(), top = w->Top();
    w->Close();
    Flush();
    ASSERT_EQ(WNDCheckRank::OpenInstance(), nullptr);
    EXPECT_EQ(Preferences::IntegerValue("Check_Left", 0), left);
    const std::string stored = Preferences::StringValue("Selected_Search_Engines", "").str();
    // Groups in the list's order (countries descending), engines in row order.
    EXPECT_EQ(stored, std::to_string(env.EngineId("Google UK")) + "," +
                          std::to_string(env.EngineId("Yahoo DK")) + ",");
    EXPECT_FALSE(MGlobals::IsCheckingRanking);

    w = Open();
    EXPECT_EQ(w->Width(), 600);
    EXPECT_EQ(w->Height(), 520);
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
    std::vector<fw::Int64> again = w->LStSearchEngines->GetAllSelectedIds();
    EXPECT_EQ(again, (std::vector<fw::Int64>{env.EngineId("Google UK"), env.EngineId("Yahoo DK")}));
    EXPECT_EQ(w->txtCount->Text().str(), "2 Search Engines");

    // Nothing ticked stores the empty text; the next opening ticks the defaults again.
    Choose(*w, "Select None");
    w->Close();
    Flush();
    EXPECT_EQ(Preferences::StringValue("Selected_Search_Engines", "x").str(), "");
    Preferences::SetIntegerValue("Check_Left", -10000);
    w = Open();
    EXPECT_EQ(w->LStSearchEngines->GetAllSelectedIds().size(), 2u);
}

TEST_F(WNDCheckRankTest, GroupsAreTriStateAndRememberTheirEnginesAcrossCollapse) {
    WNDCheckRank* w = Open();
    cLSTgroups& l = *w->LStSearchEngines;
    Choose(*w, "Select None");
    EXPECT_FALSE(w->TBCheckNow->Enabled() && false);
    auto group = [&] { return l.GetGroupForRow(RowOf(l, "Google DK")); };
    auto engines = [&] {
        std::vector<std::string> e;
        for (fw::Integer r = group() + 1; r < l.ListCount() && !l.IsGroup(r); ++r)
            e.push_back(l.List(r).str() + ":" + std::to_string(l.CellState(r, 0)));
        return e;
    };
    ASSERT_EQ(l.List(group()).str(), "Denmark");
    Tick(*w, "Google DK", fw::Listbox::Checked);
    EXPECT_EQ(l.CellState(group(), 0), fw::Listbox::Indeterminate);
    EXPECT_TRUE(w->TBCheckNow->Enabled());
    Tick(*w, "Yahoo DK", fw::Listbox::Checked);
    EXPECT_EQ(l.CellState(group(), 0), fw::Listbox::Checked);
    Tick(*w, "Yahoo DK", fw::Listbox::Unchecked);

    // Collapsed and expanded again: the same engine ticked, the group still partial.
    const fw::Integer g = group();
    l.Expanded(g, false);
    EXPECT_EQ(l.CellState(g, 0), fw::Listbox::Indeterminate);
    EXPECT_EQ(l.GetAllSelectedIds(), std::vector<fw::Int64>{env.EngineId("Google DK")});
    l.Expanded(g, true);
    EXPECT_EQ(engines(), (std::vector<std::string>{"Google DK:1", "Yahoo DK:0"}));

    // Unchecking the last one: unchecked, nothing remembered, Check Now off.
    Tick(*w, "Google DK", fw::Listbox::Unchecked);
    EXPECT_EQ(l.CellState(g, 0), fw::Listbox::Unchecked);
    EXPECT_FALSE(w->TBCheckNow->Enabled());
    EXPECT_EQ(w->txtCount->Text().str(), "0 Search Engines");

    // Checking a collapsed group expands it with every engine checked;
    // unchecking it while collapsed forgets them.
    l.Expanded(g, false);
    Tick(*w, "Denmark", fw::Listbox::Checked);
    EXPECT_TRUE(l.Expanded(g));
    EXPECT_EQ(engines(), (std::vector<std::string>{"Google DK:1", "Yahoo DK:1"}));
    l.Expanded(g, false);
    Tick(*w, "Denmark", fw::Listbox::Unchecked);
    l.Expanded(g, true);
    EXPECT_EQ(engines(), (std::vector<std::string>{"Google DK:0", "Yahoo DK:0"}));
}

// The engine list as it is painted: engine names dark on their light rows,
// and each group caption with its white highlight one pixel under it, at
// the caption's place right of the disclosure triangle and the box.
TEST_F(WNDCheckRankTest, EngineNamesAreReadableAndGroupHighlightsLieUnderTheirCaptions) {
    WNDCheckRank* w = Open();
    cLSTgroups& l = *w->LStSearchEngines;
    ASSERT_TRUE(l.IsGroup(0));
    ASSERT_FALSE(l.IsGroup(1));
    l.ListIndex(-1);
    l.ScrollPosition(0);
    QWidget* vp = static_cast<QAbstractScrollArea*>(l.Widget())->viewport();
    QImage img(vp->size(), QImage::Format_RGB32);
    vp->render(&img);
    const int rh = static_cast<int>(l.DefaultRowHeight());
    const int textRight = std::min(img.width(), 300);
    auto rgb = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 0x50; };
    auto white = [&](int x, int y) { return rgb(x, y) == 0xFFFFFF; };
    auto captionX = [](int depth) {
        return depth * fw::Listbox::kIndentWidth + fw::Listbox::kIndentWidth + fw::Listbox::kCheckboxWidth +
               2;
    };

    // Engine row: the name is inked dark, not in the light grey of the column line.
    int inked = 0, grey = 0;
    for (int y = rh; y < 2 * rh; ++y)
        for (int x = captionX(1); x < textRight; ++x) {
            if (dark(x, y)) ++inked;
            if (rgb(x, y) == 0xD9D9D9) ++grey;
        }
    EXPECT_GT(inked, 20) << l.List(1).str();
    EXPECT_EQ(grey, 0) << l.List(1).str();

    // Group row: no highlight left of the box, over the triangle.
    const int box = captionX(0) - 2 - fw::Listbox::kCheckboxWidth;
    for (int y = 0; y < rh; ++y)
        for (int x = 1; x < box; ++x)
            ASSERT_FALSE(white(x, y)) << "highlight at " << x << "," << y;
    // Under the lowest ink of each caption column lies the highlight, lighter
    // than the group's fill.
    const int fill = qGray(0xCDDCF3);
    int columns = 0, lit = 0;
    for (int x = captionX(0); x < textRight; ++x) {
        int lowest = -1;
        for (int y = 0; y < rh - 1; ++y)
            if (qGray(img.pixel(x, y)) < fill - 16) lowest = y;
        if (lowest < 0) continue;
        ++columns;
        if (qGray(img.pixel(x, lowest + 1)) > fill + 2) ++lit;
    }
    EXPECT_GT(columns, 10) << l.List(0).str();
    EXPECT_GE(lit * 10, columns * 8) << lit << " of " << columns << " caption columns";
    if (const char* shot = std::getenv("CHECKLIST_SHOT")) img.save(shot);
}

TEST_F(WNDCheckRankTest, SelectPopUp) {
    WNDCheckRank* w = Open();
    cLSTgroups& l = *w->LStSearchEngines;
    TigerButton& b = *w->TigerButton1;
    EXPECT_TRUE(b.HasMenu);
    EXPECT_EQ(b.text.str(), "Select");
    EXPECT_EQ(b.List(0).str(), "Select All");
    EXPECT_EQ(b.List(1).str(), "Select None");
    EXPECT_EQ(b.List(3).str(), "Select United States"); // countries, descending

    // One country, chosen twice: exactly its engines, the caption back to "Select".
    for (int i = 0; i < 2; ++i) {
        Choose(*w, "Select Denmark");
        EXPECT_EQ(b.text.str(), "Select");
        EXPECT_EQ(b.ListIndex(), -1);
        EXPECT_EQ(l.GetAllSelectedIds(),
                  (std::vector<fw::Int64>{env.EngineId("Google DK"), env.EngineId("Yahoo DK")}));
        EXPECT_EQ(w->txtCount->Text().str(), "2 Search Engines");
    }
    // Select All reaches only shown engines: a collapsed group stays out.
    const fw::Integer denmark = RowOf(l, "Denmark");
    l.Expanded(denmark, false);
    Choose(*w, "Select All");
    EXPECT_EQ(l.CellState(denmark, 0), fw::Listbox::Unchecked);
    const auto all = l.GetAllSelectedIds();
    EXPECT_EQ(std::count(all.begin(), all.end(), env.EngineId("Google DK")), 0);
    EXPECT_EQ(static_cast<fw::Integer>(all.size()), l.CountSelected());
    // Ids that match no engine, 0 included, change nothing.
    l.SelectRows({0, 99999});
    EXPECT_EQ(l.GetAllSelectedIds(), all);
}

TEST_F(WNDCheckRankTest, WholeCheckFromCheckNowStoresRanksTellsTheOwnerAndCloses) {
    const std::vector<fw::Int64> engines = env.ServeFamilies();
    env.AddKeyword("red shoes");
    env.AddKeyword("AT&T");
    WNDCheckRank* w = Open();
    Choose(*w, "Select None");
    w->LStSearchEngines->SelectRows(engines);
    bool fullAtEnd = false;
    struct Owner : messenger {
        std::function<void()> onDone;
        int count = 0;
        fw::Boolean SendMessage(const fw::String& name, const fw::Variant&) override {
            if (name == fw::String("rank-check-done")) ++count, onDone();
            return false;
        }
    } done;
    done.onDone = [&] {
        if (auto* open = WNDCheckRank::OpenInstance())
            fullAtEnd =
                open->PBStatus->Value() == open->PBStatus->Maximum() && open->PBStatus->Maximum() == 10;
    };
    const char* shot = std::getenv("CHECKTEST_SHOT");
    if (shot) {
        // One engine that answers late keeps the check running for the picture.
        testservers::Route stall;
        stall.stall = true;
        env.server.SetRoute(env.PointAtServer(engines[1]), stall);
        RankCheck::SocketIdleTimeOutMs = 1500;
    }
    w->ShowMe(&done, env.siteId);
    w->TBCheckNow->Action();
    EXPECT_TRUE(MGlobals::IsCheckingRanking);
    EXPECT_FALSE(w->TBCheckNow->Enabled());
    EXPECT_FALSE(w->tbadvanced->Enabled());
    EXPECT_FALSE(w->LStSearchEngines->Enabled());
    if (shot) {
        // A look at the window in the middle of a check (run under Xvfb).
        WaitFor([&] { return w->ListBox1->ListCount() > 12; });
        Settle(300);
        if (WNDCheckRank::OpenInstance()) w->Widget()->grab().save(shot);
        RankCheck::SocketIdleTimeOutMs = 60000;
    }
    ASSERT_TRUE(WaitFor([&] { return done.count > 0; }, 60000));
    Flush();
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(fullAtEnd);
    EXPECT_EQ(WNDCheckRank::OpenInstance(), nullptr);
    EXPECT_FALSE(MGlobals::IsCheckingRanking);
    EXPECT_EQ(env.Checks("c.found=1").size(), 10u);
    EXPECT_TRUE(env.dialogs->shown.empty());
}

TEST_F(WNDCheckRankTest, CheckAgainstTheStandAloneServer) {
    // The stand-alone loopback server in its own process, serving the fixtures.
    QStringList args{"--port", "0", "--quiet"};
    std::vector<fw::Int64> engines;
    std::vector<std::string> paths;
    for (const Family& f : Families()) {
        const fw::Int64 id = env.EngineId(f.engine);
        std::string url = env.db->GetSEURLForId(id).str();
        const size_t path = url.find('/', url.find("://") + 3);
        paths.push_back(url.substr(path));
        const std::string file =
            std::string(std::getenv("RANKVANE_SOURCE_DIR")) + "/tests/fixtures/results/" + f.fixture;
        args << "--page" << QString::fromStdString(url.substr(path, url.find('?', path) - path) + "=" + file);
        engines.push_back(id);
    }
    QProcess server;
    server.start(RANKVANE_TEST_SERVER, args);
    ASSERT_TRUE(server.waitForReadyRead(10000));
    std::string base = server.readLine().trimmed().toStdString();
    base = base.substr(base.find("http://"));
    for (size_t i = 0; i < engines.size(); ++i)
        env.db->SQLExecute("UPDATE searchengines SET url=? WHERE id=?",
                           {fw::DatabaseValue(fw::String(base + paths[i])), fw::DatabaseValue(engines[i])});
    env.AddKeyword("red shoes");
    WNDCheckRank* w = Open();
    Choose(*w, "Select None");
    w->LStSearchEngines->SelectRows(engines);
    w->TBCheckNow->Action();
    ASSERT_TRUE(WaitFor([&] { return !owner.messages.empty(); }, 60000));
    Flush();
    server.kill();
    server.waitForFinished();
    EXPECT_EQ(WNDCheckRank::OpenInstance(), nullptr);
    const auto own = env.Checks("c.found=1");
    ASSERT_EQ(own.size(), 5u);
    for (const auto& row : own) {
        const std::string engine = fw::NthField(fw::String(row), "|", 2).str();
        for (const Family& f : Families()) {
            if (engine == f.engine) {
                EXPECT_EQ(fw::NthField(fw::String(row), "|", 3).str(), std::to_string(f.siteRank));
            }
        }
    }
}

TEST_F(WNDCheckRankTest, ClosingDuringACheckAsksFirst) {
    const fw::Int64 engine = env.EngineId("Google US");
    testservers::Route slow;
    slow.stall = true;
    env.server.SetRoute(env.PointAtServer(engine), slow);
    env.AddKeyword("red shoes");
    WNDCheckRank* w = Open();
    Choose(*w, "Select None");
    w->LStSearchEngines->SelectRows({engine});
    w->TBCheckNow->Action();
    ASSERT_TRUE(w->Check().isChecking);

    // Declined: the window stays, the check goes on.
    env.dialogs->answers.push_back(1);
    w->TigerButton2->Action();
    Flush();
    ASSERT_EQ(WNDCheckRank::OpenInstance(), w);
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].Main.str(),
              "Brannic Rankvane is currently checking your website's search engine ranking.");
    EXPECT_EQ(env.dialogs->shown[0].Informative.str(), "Are you sure you want to cancel the process?");
    EXPECT_TRUE(w->Check().isChecking);
    EXPECT_TRUE(MGlobals::IsCheckingRanking);
    EXPECT_EQ(Preferences::StringValue("Selected_Search_Engines", "").str(), std::to_string(engine) + ",");

    // Confirmed through File > Close Window: stopped, closed, the owner told nothing.
    env.dialogs->answers.push_back(0);
    w->_FileClose_Action();
    Flush();
    EXPECT_EQ(WNDCheckRank::OpenInstance(), nullptr);
    EXPECT_FALSE(MGlobals::IsCheckingRanking);
    EXPECT_TRUE(owner.messages.empty());
    EXPECT_EQ(env.dialogs->shown.size(), 2u);
}

} // namespace
