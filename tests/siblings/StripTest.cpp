// The domain-details strip: opening outcomes, one query per domain, the four
// views as drawing calls, its button's hit test, pointer and clicks, and the
// add-domain message through a recording transport and over a private bus.
#include "PrivateBus.h"
#include "SiblingTestSupport.h"

#include "app/MenuItemAccessors.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/MouseCursor.h"
#include "macos/AppleEvent.h"
#include "siblings/CNVSiteloreDetails.h"
#include "siblings/Processes.h"
#include "support/ProductInfo.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using namespace siblingtest;

namespace {

::testing::Environment* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

// The strip with its handlers reachable.
class Strip : public CNVSiteloreDetails {
public:
    using CNVSiteloreDetails::CNVSiteloreDetails;
    using CNVSiteloreDetails::Event_ConstructContextualMenu;
    using CNVSiteloreDetails::Event_MouseDown;
    using CNVSiteloreDetails::Event_MouseMove;
    using CNVSiteloreDetails::FitDescription;
    using CNVSiteloreDetails::OnPaint;
};

// Puts the strip 200 pixels down and only kWidth (600) wide inside an 801-wide window, so its
// layout follows its own width rather than the window's; Paint below records at the same kWidth.
class StripWindow : public fw::Window {
public:
    StripWindow() {
        Width(801);
        Height(300);
        strip = new Strip(this);
        strip->SetBounds(0, 200, kWidth, CNVSiteloreDetails::kHeight);
    }
    static constexpr fw::Integer kWidth = 600;
    Strip* strip;
};

// Texts and pictures of one paint at the strip's designed size.
std::vector<std::string> Paint(Strip& s, bool picturesToo = false) {
    // Records one OnPaint at the strip's designed size and keeps only calls whose text starts with
    // DrawString (plus DrawPicture when picturesToo), so the tests compare texts and pictures and
    // ignore fills and lines; rfind(prefix, 0) == 0 is the prefix test.
    fw::GraphicsRecorder g(StripWindow::kWidth, CNVSiteloreDetails::kHeight);
    s.OnPaint(g);
    std::vector<std::string> out;
    for (const auto& call : g.Calls()) {
        const std::string c = call.str();
        if (c.rfind("DrawString", 0) == 0 || (picturesToo && c.rfind("DrawPicture", 0) == 0))
            out.push_back(c);
    }
    return out;
}

// A substring match against any recorded call, so a test can give a call's text without its
// position or colour.
bool Contains(const std::vector<std::string>& calls, const std::string& part) {
    for (const auto& c : calls)
        if (c.find(part) != std::string::npos) return true;
    return false;
}

// Counts the statements run on the strip's reader.
int CountStatements(unsigned, void* counter, void*, void*) {
    // Trace callback for sqlite3_trace_v2: with SQLITE_TRACE_STMT it runs once per statement
    // started, and the context pointer is the int counter registered with it; the return value is
    // ignored for this trace kind.
    ++*static_cast<int*>(counter);
    return 0;
}

// Members are built in order: home first, so XDG_DATA_HOME points at the private folder before any
// strip opens, and the recorders are in place for every test; home's destructor closes all windows
// and restores the variable.
class StripTest : public ::testing::Test {
protected:
    // Each call builds a new window and strip; the strip settles its installed state while being
    // built, which is why tests can check IsNotInstalled right after Open.
    Strip* Open() {
        auto* w = fw::Window::New<StripWindow>();
        return w->strip;
    }
    DataHome home;
    HostRecorder host;
    fw::ScriptedDialogs::Scope dialogs;
};

TEST_F(StripTest, OpeningOutcomes) {
    {
        // The data folder does not exist here, so opening fails with exactly one "Unable To Create
        // Database" dialog and the strip counts as not installed.
        home.RemoveDataFolder();
        Strip* s = Open();
        EXPECT_TRUE(s->IsNotInstalled());
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].Main.str(), "Unable To Create Database");
        CloseAll();
    }
    // Points the variable back at the existing private folder and clears the dialog record, so the
    // checks below count from zero.
    qputenv("XDG_DATA_HOME", home.Path().c_str());
    dialogs->shown.clear();
    EXPECT_TRUE(Open()->IsNotInstalled()); // no folder
    QDir().mkpath(QString::fromStdString(home.Path() + "/Sitelore"));
    EXPECT_TRUE(Open()->IsNotInstalled()); // no file
    EXPECT_TRUE(dialogs->shown.empty());

    // A file that exists but is not a database still counts as installed, costs one dialog when
    // opened, and any lookup then falls back to the no-details view.
    DataHome::WriteFile(home.SitelorePath(), "not a database at all, just text");
    Strip* bad = Open();
    EXPECT_FALSE(bad->IsNotInstalled());
    EXPECT_EQ(dialogs->shown.size(), 1u);
    bad->GetInfo("http://example.com/");
    EXPECT_TRUE(Contains(Paint(*bad), "No Details Available"));
    CloseAll();

    QFile::remove(QString::fromStdString(home.SitelorePath()));
    home.MakeSitelore();
    Strip* good = Open();
    ASSERT_TRUE(good->Database());
    EXPECT_EQ(good->Database()->LastErrorCode, 0);
}

TEST_F(StripTest, OneQueryPerDomainAndClear) {
    const std::string path = home.MakeSitelore();
    const FileSnapshot before = FileSnapshot::Of(path);
    Strip* s = Open();
    int statements = 0;
    // Counts statements on the strip's own connection. Three addresses that differ only in path,
    // subdomain or case all resolve to example.com, so only the first runs a query.
    sqlite3_trace_v2(s->Database()->LinksDb->Handle(), SQLITE_TRACE_STMT, CountStatements, &statements);
    s->GetInfo("http://www.blog.example.com/a");
    s->GetInfo("http://www.blog.example.com/b/c.html");
    s->GetInfo("HTTP://www.blog.EXAMPLE.com/");
    EXPECT_EQ(statements, 1);
    EXPECT_EQ(s->Domain().str(), "example.com");
    s->GetInfo("http://blog.example.co.uk/x"); // four labels: the first goes
    EXPECT_EQ(s->Domain().str(), "example.co.uk");
    s->GetInfo("http://example.co.uk/x"); // middle "co", two-letter end: whole
    EXPECT_EQ(s->Domain().str(), "example.co.uk");
    // The two .co.uk addresses resolve to the same domain, so the second adds no query: 1 + 1 = 2.
    EXPECT_EQ(statements, 2);
    // Clear forgets the current domain, so asking again for the same domain runs a third query.
    s->Clear();
    EXPECT_EQ(s->Domain().str(), "");
    s->GetInfo("http://example.co.uk/");
    EXPECT_EQ(statements, 3);
    // Tracing is switched off before the strip closes, because the callback holds a pointer to the
    // local counter.
    sqlite3_trace_v2(s->Database()->LinksDb->Handle(), 0, nullptr, nullptr);
    CloseAll();
    // Bytes, modification time and folder listing are unchanged, so the strip only reads the file
    // and leaves no journal beside it.
    EXPECT_TRUE(FileSnapshot::Of(path) == before);
}

TEST_F(StripTest, DetailsView) {
    home.MakeSitelore();
    Strip* s = Open();
    s->GetInfo("http://www.example.com/");
    const auto calls = Paint(*s, true);
    // Builds the date through the same formatting the strip uses, so the expectation holds in any
    // locale.
    const std::string created = fw::Date(2008, 3, 4).AbbreviatedDate().str();
    const std::vector<std::pair<std::string, std::string>> black{
        {"Created: " + created, "160,21 color=000000"},
        {"Description: Example pages", "160,41,250 color=000000"},
        {"PageRank: 6", "415,21,575 color=000000"},
        {"Alexa Rank: 1,234,567", "415,41,575 color=000000"},
        {"Total Links: 2,353", "415,61,575 color=000000"},
        {"Delicious Tags: 0", "415,81,575 color=000000"},
    };
    for (const auto& [text, where] : black) {
        EXPECT_TRUE(Contains(calls, "\"" + text + "\" font=System/0 " + where)) << text;
        std::string white = where;
        // Each text is also drawn in white one pixel higher. For example, "160,21 color=000000"
        // becomes "160,20 color=FFFFFF".
        white.replace(white.find(",") + 1, 2,
                      std::to_string(std::stoi(where.substr(where.find(",") + 1)) - 1));
        white.replace(white.find("000000"), 6, "FFFFFF");
        EXPECT_TRUE(Contains(calls, "\"" + text + "\" font=System/0 " + white)) << text << " " << white;
    }
    // The 64 x 48 thumbnail with its shadow (blur 2: 6 pixels around).
    EXPECT_TRUE(Contains(calls, "DrawPicture 5,2,"));
    EXPECT_TRUE(s->Buttons.empty());
    // Six texts drawn twice each, plus the thumbnail: 6 × 2 + 1 = 13.
    EXPECT_EQ(calls.size(), 13u);

    // Odd values: no date, text in number columns, an undecodable thumbnail.
    s->GetInfo("widgets.org");
    // The stored name is WIDGETS.ORG, so the lookup ignores case. Its 'no date', empty description
    // and text 'many' show as Unknown, No Description and 0, while 'n/a' is shown as stored.
    const auto odd = Paint(*s, true);
    EXPECT_TRUE(Contains(odd, "\"Created: Unknown\""));
    EXPECT_TRUE(Contains(odd, "\"Description: No Description\""));
    EXPECT_TRUE(Contains(odd, "\"Alexa Rank: 0\""));
    EXPECT_TRUE(Contains(odd, "\"PageRank: n/a\""));
    s->GetInfo("example.net");
    // No picture call at all is expected here, so neither a thumbnail nor a button picture is
    // drawn.
    EXPECT_FALSE(Contains(Paint(*s, true), "DrawPicture"));
}

TEST_F(StripTest, LongDescriptionIsShortenedToFit) {
    home.MakeSitelore();
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "word" + std::to_string(i) + " ";
    {
        // Rewrites domain 1's description in the file before the strip opens, with 60 words that
        // cannot fit.
        fw::SQLiteDatabase db{fw::String(home.SitelorePath())};
        ASSERT_TRUE(db.Connect());
        db.SQLExecute(
            fw::String("UPDATE domains SET pageDescription = " + Quote(longText) + " WHERE domainId = 1"));
        db.Commit();
    }
    Strip* s = Open();
    s->GetInfo("example.com");
    fw::GraphicsRecorder g(StripWindow::kWidth, CNVSiteloreDetails::kHeight);
    s->OnPaint(g);
    std::string description;
    for (const auto& c : g.Calls())
        if (c.str().find("\"Description: ") != std::string::npos) description = c.str();
    ASSERT_FALSE(description.empty());
    // 13 is the length of "Description: ", so text starts at the description itself and runs up to
    // the closing quote.
    const std::string text = description.substr(description.find("Description: ") + 13);
    const std::string shown = text.substr(0, text.find('"'));
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    // The shortened text must fit the description area: 600 − 350 = 250 pixels wide (the 250 in
    // the details positions) and kHeight − 41 high, 41 being the description's line.
    EXPECT_LE(g.StringHeight(fw::String(shown), StripWindow::kWidth - 350), CNVSiteloreDetails::kHeight - 41);

    // An area too small for any text ends at "..." instead of looping.
    fw::GraphicsRecorder tiny(200, 30);
    EXPECT_EQ(s->FitDescription(tiny, fw::String(longText), 10, 3).str(), "...");
}

TEST_F(StripTest, PlaceholderViewsAndTheirButtons) {
    home.MakeSitelore();
    Strip* s = Open();
    auto waiting = Paint(*s);
    // The waiting view draws a large prompt and sample values in a muted colour, and has no
    // buttons.
    EXPECT_TRUE(Contains(waiting, "\"Select a Search Result\" font=System/36"));
    EXPECT_TRUE(Contains(waiting, "\"PageRank: 5\" font=System/0 415,21,575 color=6A7486"));
    EXPECT_TRUE(Contains(waiting, "\"Alexa Rank: 2,234\""));
    EXPECT_TRUE(s->Buttons.empty());

    s->GetInfo("http://nowhere.example/");
    auto none = Paint(*s, true);
    EXPECT_TRUE(Contains(none, "\"No Details Available\" font=System/36"));
    ASSERT_EQ(s->Buttons.size(), 1u);
    const auto& add = *s->Buttons[0];
    EXPECT_EQ(add.Caption.str(), "Add to Sitelore");
    EXPECT_EQ(add.Tag.str(), "Add");
    // The add button is 150 × 20 and centred across the strip: (600 − 150) / 2 = 225.
    EXPECT_EQ(add.x, (StripWindow::kWidth - 150) / 2);
    EXPECT_EQ(add.Width, 150);
    EXPECT_EQ(add.Height, 20);
    EXPECT_TRUE(
        Contains(none, "DrawPicture " + std::to_string(add.x) + "," + std::to_string(add.y) + ",150,20"));
    // The message is drawn dark, then light one pixel lower, lifted for the button.
    fw::GraphicsRecorder g(StripWindow::kWidth, CNVSiteloreDetails::kHeight);
    g.TextSize(36);
    // D is the height of the 36-point message wrapped at 600 − 10 = 590 pixels. The button sits 25
    // pixels below it, and the message is centred vertically, then lifted 15 pixels to make room.
    const int D = static_cast<int>(g.StringHeight("No Details Available", StripWindow::kWidth - 10));
    EXPECT_EQ(add.y, D + 25);
    const int baseline = (CNVSiteloreDetails::kHeight - D) / 2 + g.TextAscent() - 15;
    const int x = static_cast<int>((StripWindow::kWidth - g.StringWidth("No Details Available")) / 2);
    const std::string at = std::to_string(x) + "," + std::to_string(baseline) + ",590";
    EXPECT_TRUE(Contains(none, "\"No Details Available\" font=System/36 " + at + " color=4B5564"));

    // The button list follows the last paint, so after Clear and a repaint in the waiting view it
    // is empty again.
    s->Clear();
    Paint(*s);
    EXPECT_TRUE(s->Buttons.empty());
}

TEST_F(StripTest, NotInstalledViewOffersTheDownloadPage) {
    Strip* s = Open();
    // With no product file, no query runs; the strip only keeps the domain for the not-installed
    // view.
    s->GetInfo("http://example.com/"); // not installed: only the domain changes
    EXPECT_EQ(s->Domain().str(), "example.com");
    auto calls = Paint(*s);
    EXPECT_TRUE(Contains(calls, "\"Sitelore will retrieve important popularity"));
    EXPECT_TRUE(Contains(calls, "font=System/0 5,"));
    ASSERT_EQ(s->Buttons.size(), 1u);
    const CanvasItem b = *s->Buttons[0];
    EXPECT_EQ(b.Tag.str(), "Download");

    // Edges count: the 150 x 20 button answers on 151 x 21 pixels.
    EXPECT_TRUE(s->OverButton(b.x, b.y));
    EXPECT_TRUE(s->OverButton(b.x + 150, b.y + 20));
    EXPECT_FALSE(s->OverButton(b.x - 1, b.y));
    EXPECT_FALSE(s->OverButton(b.x, b.y + 21));
    EXPECT_FALSE(s->OverButton(b.x + 151, b.y + 5));

    // The cursor becomes the finger over the button and goes back to the standard pointer
    // elsewhere.
    s->Event_MouseMove(b.x + 10, b.y + 10);
    EXPECT_EQ(s->MouseCursor(), fw::MouseCursor::FingerPointer().shared());
    s->Event_MouseMove(1, 1);
    EXPECT_EQ(s->MouseCursor(), fw::MouseCursor::StandardPointer().shared());

    // A click outside the button returns false and hands nothing over. A click on its far corner
    // returns true and passes the download page and message to the host's ShowInWeb, which the
    // recorder captures.
    EXPECT_FALSE(s->Event_MouseDown(1, 1));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(s->Event_MouseDown(b.x + 150, b.y + 20));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, ProductInfo::WebSite().str() + "/products/sitelore.html");
    EXPECT_EQ(host.shown[0].second, "Download Brannic Sitelore and add your domains. Then restart Brannic "
                                    "Rankvane to see website details.");
}

TEST_F(StripTest, DetailsAndWaitingViewsHaveNoButtonToClick) {
    home.MakeSitelore();
    Strip* s = Open();
    Paint(*s);
    // Neither the waiting view nor the details view has a button, so a click in the middle returns
    // false and the cursor never becomes the finger.
    EXPECT_FALSE(s->Event_MouseDown(StripWindow::kWidth / 2, 60));
    s->GetInfo("example.com");
    Paint(*s);
    s->Event_MouseMove(StripWindow::kWidth / 2, 60);
    EXPECT_NE(s->MouseCursor(), fw::MouseCursor::FingerPointer().shared());
    EXPECT_FALSE(s->Event_MouseDown(StripWindow::kWidth / 2, 60));
}

TEST_F(StripTest, ContextualMenuHoldsTheViewMenuItem) {
    auto item = MenuItems::Find("ViewShowDomainDetails");
    ASSERT_TRUE(item);
    item->Text("Hide Domain Details"); // as the main window sets it while the strip shows
    fw::MenuItem* menu = item->Parent();
    const int before = menu->Count();
    Strip* s = Open();
    auto base = std::make_shared<fw::MenuItem>();
    // The strip's menu gets one item with the menu bar item's current text and name. The menu
    // bar's item keeps its parent, and that menu keeps its count.
    EXPECT_TRUE(s->Event_ConstructContextualMenu(base, 5, 5));
    ASSERT_EQ(base->Count(), 1);
    EXPECT_EQ(base->Item(0)->Text().str(), "Hide Domain Details");
    EXPECT_EQ(base->Item(0)->Name().str(), "ViewShowDomainDetails");
    EXPECT_EQ(menu->Count(), before); // the menu bar keeps its item
    EXPECT_EQ(item->Parent(), menu);
}

// The domain product's desktop entry, whose program leaves a mark when run.
struct InstalledSitelore {
    std::string marker;
    // Writes a shell script whose path contains a space (hence the quotes in Exec) and a desktop
    // entry that launches it. The script touches "$0.ran", which is the marker path, so Ran shows
    // the program was started.
    explicit InstalledSitelore(const std::string& home) {
        const std::string apps = home + "/applications";
        QDir().mkpath(QString::fromStdString(apps));
        const std::string program = apps + "/fake sitelore.sh";
        marker = program + ".ran";
        DataHome::WriteFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
        QFile::setPermissions(QString::fromStdString(program),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        DataHome::WriteFile(apps + "/com.brannicware.sitelore.desktop",
                            "[Desktop Entry]\nType=Application\nName=Sitelore\nExec=\"" + program +
                                "\" %U\n");
    }
    bool Ran() const { return QFileInfo::exists(QString::fromStdString(marker)); }
};

// Swaps in a transport that logs each event as class/id/creator/name parameter and returns answer.
// The destructor puts the previous transport back, so it must stay alive for the whole test.
struct RecordingTransport {
    std::vector<std::string> events;
    bool answer = true;
    macos::AppleEvent::Transport previous;
    RecordingTransport() {
        previous = macos::AppleEvent::SetTransport([this](const macos::AppleEvent& e) {
            events.push_back(e.EventClass().str() + "/" + e.EventID().str() + "/" + e.Creator().str() + "/" +
                             e.StringParam("name").str());
            return answer;
        });
    }
    ~RecordingTransport() { macos::AppleEvent::SetTransport(previous); }
};

TEST_F(StripTest, AddToSiteloreStartsItAndSendsTheDomain) {
    home.MakeSitelore();
    Strip* s = Open();
    s->GetInfo("http://www.o'brien-shop.example/");
    Paint(*s);
    ASSERT_EQ(s->Buttons.size(), 1u);
    const CanvasItem add = *s->Buttons[0];

    RecordingTransport transport;
    // Not installed: nothing at all.
    EXPECT_TRUE(s->Event_MouseDown(add.x + 1, add.y + 1));
    EXPECT_TRUE(transport.events.empty());
    EXPECT_TRUE(dialogs->shown.empty());

    InstalledSitelore installed(home.Path());
    // With the entry present, one event carries the domain, and the test waits up to 10000 ms for
    // the script's marker to appear.
    EXPECT_TRUE(s->Event_MouseDown(add.x + 1, add.y + 1));
    ASSERT_EQ(transport.events.size(), 1u);
    EXPECT_EQ(transport.events[0], "SLRQ/ADD-/BSTL/o'brien-shop.example");
    EXPECT_TRUE(WaitFor([&] { return installed.Ran(); }, 10000)) << "the product was not started";
    EXPECT_TRUE(dialogs->shown.empty());

    // A refused event produces one dialog, whose details include the version read from the file's
    // options table.
    transport.answer = false;
    s->Event_MouseDown(add.x + 1, add.y + 1);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "Your domain could not be added to Brannic Sitelore.");
    EXPECT_NE(dialogs->shown[0].Informative.str().find("version 1.6"), std::string::npos);
    // The view stays as it was.
    EXPECT_TRUE(Contains(Paint(*s), "No Details Available"));
}

TEST_F(StripTest, AddDomainOverThePrivateBus) {
    // Skips when no private bus could be started; otherwise the bus is live for the whole process.
    if (PrivateBus::Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    home.MakeSitelore();
    InstalledSitelore installed(home.Path());
    Strip* s = Open();
    s->GetInfo("http://new-domain.example/");
    Paint(*s);
    const CanvasItem add = *s->Buttons[0];

    // Nobody on the bus: the message names the version.
    s->Event_MouseDown(add.x + 5, add.y + 5);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "Your domain could not be added to Brannic Sitelore.");
    dialogs->shown.clear();

    // The fake runs on its own thread; the test waits up to 5000 ms for it to report ready before
    // using the bus.
    FakeSitelore fake;
    fake.start();
    ASSERT_TRUE(WaitFor([&] { return fake.ready.load(); }, 5000));
    EXPECT_TRUE(Processes::BringProcessToFront("bstl"));
    EXPECT_FALSE(Processes::BringProcessToFront("XXXX"));
    s->Event_MouseDown(add.x + 5, add.y + 5);
    EXPECT_TRUE(dialogs->shown.empty());
    // The added list is read under the fake's lock, then the lock is released before waiting, so
    // the fake's thread is not blocked in the meantime.
    QMutexLocker l(&fake.calls.lock);
    EXPECT_EQ(fake.calls.added, QStringList{"new-domain.example"});
    l.unlock();
    EXPECT_TRUE(WaitFor([&] { return fake.calls.activated.load() >= 2; }, 5000));
}

} // namespace
