// The application object from start-up to quit: Open's steps on a first and a
// second launch, the failures of the data folder and of the database file, the
// default filters, the version-check rule, ShowInWeb, the user guide, the
// report of an exception in a menu command, and the release order.
#include "app/App.h"
#include "AppTestSupport.h"
#include "UrlCatcher.h"
#include "app/Lifecycle.h"
#include "app/MenuBar1.h"
#include "app/MenuItemAccessors.h"
#include "database/DBGlobals.h"
#include "filters/FilterDetails.h"
#include "framework/core/Clock.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "graphs/WNDAdvancedCompare.h"
#include "graphs/WNDAskWindow.h"
#include "graphs/WNDCompareGraph.h"
#include "graphs/mCompetitorAnalysis.h"
#include "macos/CoreFoundation.h"
#include "mainwindow/WNDMain.h"
#include "mainwindow/WNDOptimizeDatabase.h"
#include "mainwindow/cLSTWebSites.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "pluginkit/ApplicationMBS.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableString.h"
#include "preferences/WNDPreferences.h"
#include "publishing/WNDFTPUpload.h"
#include "reports/dialogs/WNDReportOptions.h"
#include "reports/templates/ReportTemplate.h"
#include "reports/templates/WNDAskReportName.h"
#include "servers/TestHttpServer.h"
#include "support/AboutWindow.h"
#include "support/ProductInfo.h"
#include "support/WNDReportIssue.h"
#include "updates/OnOpenVersionCheck.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// ASSERT_TRUE in a void helper returns from this helper only; the calling test goes on and fails
// later at its own checks. The file closes when f leaves scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file yields an empty array rather than an error, so a comparison against
// expected bytes simply fails.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary tree with data, config and Resources folders. The XDG variables
// point the application's data and configuration there, so the database and preferences paths
// below resolve inside it.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::EnsureQApp();
        ASSERT_TRUE(dir.isValid());
        data = dir.path() + "/data";
        config = dir.path() + "/config";
        resources = dir.path() + "/Resources";
        for (const QString& d : {data, config, resources})
            QDir().mkpath(d);
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        // Copies the source tree's resource files except PDFs, so the user guide is absent unless
        // a test writes it, as UserGuideOpensOrTheMissingManualIsExplained does.
        const QString source = qEnvironmentVariable("RANKVANE_SOURCE_DIR") + "/resources/";
        // The windows' pictures; the user guide stays out.
        for (const QString& name : QDir(source).entryList(QDir::Files))
            if (!name.endsWith(".pdf")) QFile::copy(source + name, resources + "/" + name);
        macos::SetMainBundleResourcesFolder(resources.toStdString());
        // The loopback server stands in as the web service, so version checks and other service
        // requests are counted there instead of leaving the machine.
        ASSERT_TRUE(server.Start());
        ProductInfo::WebService(fw::String(server.BaseUrl()));
    }
    void TearDown() override {
        // Waits out any pending version check before ending the app. It then restores the product
        // info, the resource folder and the wall clock, which later tests would otherwise inherit.
        apptest::WaitFor([] { return OnOpenVersionCheck::PendingCount() == 0; });
        EndApp();
        ProductInfo::ResetToDefaults();
        macos::SetMainBundleResourcesFolder("");
        fw::SetWallClock(nullptr);
    }

    void NewApp() {
        app = std::make_unique<App>();
        // Startup runs before the dialog scope exists. From then on, message dialogs are recorded
        // in shown and answered from answers while the scope lives.
        Lifecycle::Startup(*app);
        dialogs = std::make_unique<fw::ScriptedDialogs::Scope>();
    }
    // Runs Open and the event loop; `inLoop` runs once the loop has started,
    // then the application quits (unless it already did).
    fw::Integer Launch(const std::function<void()>& inLoop = {}) {
        NewApp();
        QObject context; // a quit during Open leaves the loop unstarted and this call pending
        // The timer is parented to the local context. If Open quits before the loop starts, the
        // queued call dies with context instead of firing against a released app.
        QTimer::singleShot(0, &context, [&] {
            if (inLoop) inLoop();
            // A test may quit inside inLoop itself, for example by closing the main window, so
            // Quit is only called when none is under way.
            if (!app->Quitting()) app->Quit();
        });
        return app->Run();
    }
    // Releases in order: the dialog scope, the app, pending events, then the global state.
    // ReleaseOrderAtQuit follows the same order by hand to watch Finalize.
    void EndApp() {
        dialogs.reset();
        app.reset();
        apptest::Flush();
        Lifecycle::Finalize();
    }
    QString DatabasePath() const { return data + "/Dari Vedudoz/Dari Vedudoz"; }
    QString PreferencesPath() const { return config + "/com.brannicware.rankvane.xml"; }
    // Each shown dialog becomes "Main|Informative", so a test can check that any message appeared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (auto& s : (*dialogs)->shown)
            out.push_back(s.Main.str() + "|" + s.Informative.str());
        return out;
    }

    // A started check is under way or has reached the loopback service.
    bool VersionCheckStarted() const {
        return OnOpenVersionCheck::PendingCount() > 0 || server.RequestCount() > 0;
    }
    // Clears the recorded requests after the check ends, so the next launch's VersionCheckStarted
    // sees only its own traffic.
    void SettleVersionCheck() {
        apptest::WaitFor([] { return OnOpenVersionCheck::PendingCount() == 0; });
        server.ClearRequests();
    }

    testservers::TestHttpServer server;
    QTemporaryDir dir;
    QString data, config, resources;
    std::unique_ptr<App> app;
    std::unique_ptr<fw::ScriptedDialogs::Scope> dialogs;
};

// The names are cleared first, so every value checked below must come from constructing App.
TEST_F(AppTest, TheDesktopKnowsTheApplicationByTheProductsName) {
    QCoreApplication::setApplicationName(QString());
    QCoreApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QString());
    NewApp();
    EXPECT_EQ(pluginkit::ApplicationNameMBS().str(), "Brannic Rankvane");
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(),
              "Brannic Rankvane"); // message boxes, untitled windows
    EXPECT_EQ(QCoreApplication::organizationName().toStdString(), "Brannic Software");
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "com.brannicware.rankvane");
    // Invokes the About handler directly; the window is closed again so later tests start without
    // it.
    ASSERT_TRUE(app->MenuHandlers().Invoke("HelpAbout"));
    EXPECT_EQ(AboutWindow::Instance()->StatAppName->Text().str(), "Brannic Rankvane");
    AboutWindow::Instance()->Close();
}

namespace {

using Fields = std::vector<std::pair<std::string, fw::RectControl*>>;

// Answers the first window of type W in window-list order that is not closed, or null when there
// is none.
template <class W> W* OpenWindow() {
    for (fw::Integer i = 0; i < fw::Window::WindowCount(); ++i)
        if (auto* w = dynamic_cast<W*>(fw::Window::WindowAt(i)); w && !w->IsClosed()) return w;
    return nullptr;
}

// Opens a form through `open` (modal or not) and answers which of its text
// `fields` holds the keyboard focus once the form is the active window (""
// when none does); then closes the form.
template <class W>
std::string FocusedFieldOnOpening(const std::function<void()>& open,
                                  const std::function<Fields(W*)>& fields) {
    // "(not shown)" stays the answer if the form never becomes active within WaitFor's limit. An
    // empty string means it did but no listed field had the focus.
    std::string focused = "(not shown)";
    bool done = false;
    // Queued before open() so it runs even when open() starts a modal loop and does not return.
    // Hiding the form ends that loop.
    QTimer::singleShot(0, [&] {
        W* w = nullptr;
        if (apptest::WaitFor([&] { return (w = OpenWindow<W>()) && w->Active(); })) {
            focused.clear();
            for (auto& [name, field] : fields(w))
                if (field->HasFocus()) focused = name;
            w->Hide(); // ends a modal loop
        }
        done = true;
    });
    open();
    apptest::WaitFor([&] { return done; });
    // The form is closed here whether it was modal or not, so the next form starts with it gone.
    if (W* w = OpenWindow<W>()) w->Close();
    apptest::Flush();
    return focused;
}

} // namespace

// A form opens with the keyboard focus in its first text field in tab order
// (push buttons take none), so that typing goes there at once.
TEST_F(AppTest, FormsOpenWithTheFocusInTheirFirstTextField) {
    std::vector<std::string> seen;
    Launch([&] {
        WNDMain* main = WNDMain::Instance();
        WriteFile(dir.path() + "/report.pdf", "%PDF-1.4\n");
        const fw::FolderItem report(fw::String((dir.path() + "/report.pdf").toStdString()));
        auto row = [&](const char* form, const std::string& focused) {
            seen.push_back(std::string(form) + ": " + focused);
        };

        mCompetitorAnalysis::CompetitorWindowOpened = false;
        WNDCompareGraph* compare = WNDCompareGraph::Instance();
        compare->Showme(-1);
        row("Template Title",
            FocusedFieldOnOpening<WNDAskWindow>([&] { compare->TBSaveAnalysis_Action(); },
                                                [](WNDAskWindow* w) {
                                                    // The title is the second entry of the window's
                                                    // EditField1s.
                                                    return Fields{{"title", w->EditField1s[1]}};
                                                }));
        row("Advanced Settings",
            FocusedFieldOnOpening<WNDAdvancedCompare>(
                [&] { QTest::mouseClick(compare->PushButton1->Widget(), Qt::LeftButton); },
                [](WNDAdvancedCompare* w) {
                    return Fields{{"txtGraphTitle", w->txtGraphTitle}};
                }));
        compare->Close();
        apptest::Flush();

        row("Report template name",
            FocusedFieldOnOpening<WNDAskReportName>([&] { WNDAskReportName::Instance()->ShowMe(main); },
                                                    [](WNDAskReportName* w) {
                                                        return Fields{{"txtName", w->txtName}};
                                                    }));
        row("Report options", FocusedFieldOnOpening<WNDReportOptions>(
                                  [&] { WNDReportOptions::ShowMe(main, fw::New<ReportTemplate>()); },
                                  [](WNDReportOptions* w) {
                                      return Fields{{"txtReportTitle", w->txtReportTitle},
                                                    {"txtReportDescription", w->txtReportDescription}};
                                  }));
        row("Upload",
            FocusedFieldOnOpening<WNDFTPUpload>([&] { WNDFTPUpload::Instance()->ShowMe(report, main); },
                                                [](WNDFTPUpload* w) {
                                                    return Fields{{"TXTServer", w->TXTServer},
                                                                  {"TXTName", w->TXTName},
                                                                  {"TXTPass", w->TXTPass},
                                                                  {"TXTDir", w->TXTDir},
                                                                  {"txtfileName", w->txtfileName}};
                                                }));
        row("Optimize Database",
            FocusedFieldOnOpening<WNDOptimizeDatabase>([] { WNDOptimizeDatabase::Instance(); },
                                                       [](WNDOptimizeDatabase* w) {
                                                           return Fields{{"EditField1", w->EditField1}};
                                                       }));
        row("Preferences", FocusedFieldOnOpening<WNDPreferences>(
                               [] { WNDPreferences::Instance()->Show(); },
                               [](WNDPreferences* w) {
                                   return Fields{{"txtStoreResults", w->txtStoreResults},
                                                 {"txtDelay", w->txtDelay},
                                                 {"txtTimeout", w->txtTimeout},
                                                 {"txtCompanyDetails", w->txtCompanyDetails}};
                               }));
        row("Report issue", FocusedFieldOnOpening<WNDReportIssue>(
                                [] {
                                    fw::RuntimeException e("focus");
                                    fw::Window::New<WNDReportIssue>()->askToSend(e);
                                },
                                [](WNDReportIssue* w) {
                                    return Fields{{"bodyFld", w->bodyFld}};
                                }));
    });
    // Where a form has several listed fields, the focus must be in the first of them.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Template Title: title",
                        "Advanced Settings: txtGraphTitle",
                        "Report template name: txtName",
                        "Report options: txtReportTitle",
                        "Upload: TXTServer",
                        "Optimize Database: EditField1",
                        "Preferences: txtStoreResults",
                        "Report issue: bodyFld",
                    }));
}

TEST_F(AppTest, FirstAndSecondLaunch) {
    // Left at -1 and false, so a loop body that never ran shows up in the checks.
    int rows = -1;
    bool mainOpen = false;
    EXPECT_EQ(Launch([&] {
                  mainOpen = WNDMain::Peek() != nullptr;
                  rows = WNDMain::Instance()->LSTWebSites->ListCount();
              }),
              0);
    EXPECT_TRUE(mainOpen);
    EXPECT_EQ(rows, 1); // the new database's sample site
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(VersionCheckStarted()); // no preferences file yet
    EXPECT_TRUE(QFile::exists(DatabasePath()));
    // The column count after a first launch.
    EXPECT_EQ(DBGlobals::DBColumns.Count(), 7);
    auto filters = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    ASSERT_TRUE(filters);
    ASSERT_EQ(filters->Count(), 4);
    // The fourth default filter, checked by name.
    EXPECT_EQ(fw::RefCast<FilterDetails>(filters->Item(3))->FIltername.str(), "5 Place Improvement");
    EndApp();
    EXPECT_TRUE(QFile::exists(PreferencesPath())); // saved by Close

    // Second launch: the stored preferences and filters are read back, the
    // silent version check starts (never checked before).
    Launch([&] { rows = WNDMain::Instance()->LSTWebSites->ListCount(); });
    EXPECT_EQ(rows, 1);
    // The second launch sends exactly one request to the loopback service, for the version plist
    // path.
    ASSERT_TRUE(apptest::WaitFor([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(server.Requests()[0].path, "/pads/rankvanePAD.plist");
    SettleVersionCheck();
    filters = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->Count(), 4);
    EXPECT_TRUE(fw::RefCast<FilterDetails>(filters->Item(0)));
}

TEST_F(AppTest, VersionCheckRuleAtStartUp) {
    // The wall clock is fixed at 1.7e9 so now is known. Six days is 518400 s (6 × 86400): exactly
    // six days does not start a check and one second more does, so the gap must be strictly
    // greater. A last check in the future never starts one, and Check_Version false never starts
    // one.
    fw::SetWallClock([] { return 1.7e9; });
    const fw::Double now = fw::Date().TotalSeconds();
    struct Case {
        const char* what;
        bool store;
        fw::Double last;
        bool checkVersion;
        bool starts;
    };
    const Case cases[] = {
        {"never checked", false, 0, true, true},
        {"exactly six days", true, now - 518400, true, false},
        {"one second more", true, now - 518401, true, true},
        {"clock set back", true, now + 1000, true, false},
        {"switched off", true, 0, false, false},
    };
    for (const Case& c : cases) {
        // Each case writes fresh preferences to disk and clears them in memory, so Launch reads
        // them back from the file as a real start would.
        Preferences::TestSetup();
        if (c.store) Preferences::SetDoubleValue("Last_Update_Check", c.last);
        Preferences::SetBooleanValue("Check_Version", c.checkVersion);
        ASSERT_TRUE(Preferences::Save());
        Preferences::Reset();
        Launch();
        EXPECT_EQ(VersionCheckStarted(), c.starts) << c.what;
        // Settled before EndApp, so the next case's VersionCheckStarted sees only its own request.
        SettleVersionCheck();
        EndApp();
    }
}

TEST_F(AppTest, DataFolderThatCannotBeMadeQuitsWithAMessage) {
    // The data path runs through a plain file, so the folder cannot be made. Open quits before the
    // loop, inLoop never runs, the exit code is non-zero and exactly one message is shown.
    WriteFile(dir.path() + "/plainfile", "x");
    qputenv("XDG_DATA_HOME", (dir.path() + "/plainfile/data").toUtf8());
    bool looped = false;
    const fw::Integer code = Launch([&] { looped = true; });
    EXPECT_NE(code, 0);
    EXPECT_FALSE(looped);
    EXPECT_FALSE(WNDMain::Peek());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ((*dialogs)->shown[0].Main.str(), "Unable To Create Database");
    EXPECT_NE((*dialogs)->shown[0].Informative.str().find("The application will now quit."),
              std::string::npos);
}

TEST_F(AppTest, UnusableDatabaseFileIsReportedAndStartUpGoesOn) {
    struct Case {
        const char* what;
        bool folder;
    };
    // Two cases: the database path is a folder, or a text file.
    for (const Case& c : {Case{"a folder", true}, Case{"not a database", false}}) {
        QDir(data).removeRecursively();
        QDir().mkpath(data + "/Dari Vedudoz");
        const QByteArray junk = "this is not a database file, just text\n";
        if (c.folder)
            QDir().mkpath(DatabasePath());
        else
            WriteFile(DatabasePath(), junk);
        int rows = -1;
        EXPECT_EQ(Launch([&] {
                      rows = WNDMain::Instance()->LSTWebSites->ListCount();
                      WNDMain::Instance()->AppBroughtToFront();
                  }),
                  0)
            << c.what;
        // Start-up goes on with no site rows and at least one message. Afterwards the unusable
        // path is left as it was: the folder stays a folder and the text keeps its bytes.
        EXPECT_EQ(rows, 0) << c.what;
        EXPECT_FALSE(Messages().empty()) << c.what;
        EndApp();
        if (c.folder)
            EXPECT_TRUE(QFileInfo(DatabasePath()).isDir());
        else
            EXPECT_EQ(ReadFile(DatabasePath()), junk) << c.what;
    }
}

TEST_F(AppTest, MalformedPreferencesAreSetAsideAndStartUpUsesDefaults) {
    // Truncated XML. Launch still exits 0, default filters exist and a database is made.
    WriteFile(PreferencesPath(), "<TransportableItem><dictionary><item>");
    EXPECT_EQ(Launch(), 0);
    EXPECT_TRUE(fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters")));
    EXPECT_TRUE(QFile::exists(DatabasePath()));
}

// Only an array with at least one item counts as stored filters. Nothing, an empty array and a
// text each get the four defaults. Calling CreateDefaultFilters twice in each case shows the call
// adds nothing when filters already exist.
TEST_F(AppTest, DefaultFiltersOnlyWhenNoneAreStored) {
    struct Case {
        const char* what;
        std::function<TransportableItemRef()> stored;
        int expected;
    };
    const Case cases[] = {
        {"nothing stored", [] { return TransportableItemRef(); }, 4},
        {"an empty array", [] { return TransportableItemRef(fw::New<TransportableArray>()); }, 4},
        {"a text", [] { return TransportableItemRef(fw::New<TransportableString>("x")); }, 4},
        {"one filter of the user's",
         [] {
             auto a = fw::New<TransportableArray>();
             a->Append(fw::New<FilterDetails>());
             return TransportableItemRef(a);
         },
         1},
    };
    for (const Case& c : cases) {
        Preferences::Reset();
        Preferences::TestSetup();
        if (auto item = c.stored()) Preferences::SetObjectValue("Filters", item);
        App::CreateDefaultFilters();
        App::CreateDefaultFilters(); // a second call adds nothing
        auto filters = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
        ASSERT_TRUE(filters) << c.what;
        EXPECT_EQ(filters->Count(), c.expected) << c.what;
    }
    // After the cases, fresh preferences are built once more so the four defaults can be checked
    // for name, where clause, columns and group-by.
    auto filters = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    Preferences::Reset();
    Preferences::TestSetup();
    App::CreateDefaultFilters();
    filters = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    const char* expected[][4] = {
        {"My Top Ranking Keywords", "rank  < 5", "keyword,rank,change,lastrank,foundurl", "name"},
        {"Only Show US Search Engine Results", "name  LIKE '%US'", "keyword,foundurl,rank,title", "name"},
        {"Group By Keyword", "foundurl  LIKE 'http%'", "foundurl,rank,change,name", "keyword"},
        {"5 Place Improvement", "change < 6 AND change > 0", "foundurl,rank,change,lastRank,keyword", "name"},
    };
    for (int i = 0; i < 4; ++i) {
        auto f = fw::RefCast<FilterDetails>(filters->Item(i));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->FIltername.str(), expected[i][0]);
        EXPECT_EQ(f->Where.str(), expected[i][1]);
        EXPECT_EQ(f->Columns.str(), expected[i][2]);
        EXPECT_EQ(f->GroupBy.str(), expected[i][3]);
    }
    Preferences::Reset();
}

TEST_F(AppTest, BuildDateAndIdentifier) {
    NewApp();
    fw::Date a = app->BuildDate(), b = app->BuildDate();
    EXPECT_EQ(a.TotalSeconds(), 3336405502.0);
    b.TotalSeconds(0); // each call gives its own date
    // Changing b leaves a later call unchanged, so BuildDate hands out a new date each time rather
    // than shared state.
    EXPECT_EQ(app->BuildDate().TotalSeconds(), 3336405502.0);
    EXPECT_EQ(app->ApplicationIdentifier().str(), "com.brannicware.rankvane");
    EXPECT_EQ(App::Instance(), app.get());
}

TEST_F(AppTest, ShowInWebAsksAndOpensOnlyWebAddressesOnYes) {
    UrlCatcher catcher;
    NewApp();
    (*dialogs)->answers = {6, 7, 6};
    app->ShowInWeb("https://www.brannic.example/a", "");
    app->ShowInWeb("https://www.brannic.example/b", "Open ^0 now?");
    app->ShowInWeb("file:///etc/passwd", "");
    EXPECT_EQ(catcher.Encoded(), std::vector<std::string>{"https://www.brannic.example/a"});
    ASSERT_EQ((*dialogs)->shown.size(), 3u);
    EXPECT_EQ((*dialogs)->shown[0].Main.str(),
              "Would You Like to Open the following URL in your Web browser?");
    EXPECT_EQ((*dialogs)->shown[0].Informative.str(),
              "Would you like to open, https://www.brannic.example/a in your web browser?");
    // "^0" in the caller's text is replaced by the address.
    EXPECT_EQ((*dialogs)->shown[1].Informative.str(), "Open https://www.brannic.example/b now?");
}

TEST_F(AppTest, UserGuideOpensOrTheMissingManualIsExplained) {
    UrlCatcher catcher;
    NewApp();
    // The first choice, with no PDF in Resources, opens nothing and shows one message with its
    // placeholder filled. After the PDF is written, a second choice opens it, space encoded, and
    // shows no new message.
    auto help = MenuItems::Find("HelpBrannicRankvaneHelp");
    ASSERT_TRUE(help);
    EXPECT_TRUE(fw::MenuDispatcher::Choose(*help));
    EXPECT_TRUE(catcher.urls.empty());
    ASSERT_EQ((*dialogs)->shown.size(), 1u);
    EXPECT_EQ((*dialogs)->shown[0].Main.str(), "The Manual Could Not Be Found");
    EXPECT_EQ((*dialogs)->shown[0].Informative.str().find("^0"), std::string::npos);

    WriteFile(resources + "/Brannic Rankvane User Guide.pdf", "%PDF-1.4\n");
    EXPECT_TRUE(fw::MenuDispatcher::Choose(*help));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_NE(catcher.Encoded()[0].find("User%20Guide.pdf"), std::string::npos);
    EXPECT_EQ((*dialogs)->shown.size(), 1u);
}

TEST_F(AppTest, ExceptionInAMenuCommandOpensAReportAndTheApplicationGoesOn) {
    int reports = 0;
    fw::Integer code = Launch([&] {
        // The replaced About handler throws. A 10 ms poll pushes Cancel on each visible report
        // window, so both choices must each yield one report while the app keeps running.
        app->AddMenuHandler("HelpAbout", []() -> fw::Boolean { throw fw::NilObjectException("boom"); });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (fw::Integer i = 0; i < fw::Window::WindowCount(); ++i)
                if (auto* r = dynamic_cast<WNDReportIssue*>(fw::Window::WindowAt(i)))
                    if (r->Widget()->isVisible()) {
                        ++reports;
                        r->cancel->Push();
                    }
        });
        poll.start(10);
        auto item = MenuItems::Find("HelpAbout");
        fw::MenuDispatcher::Choose(*item);
        fw::MenuDispatcher::Choose(*item);
        EXPECT_FALSE(app->Quitting());
        EXPECT_TRUE(WNDMain::Peek());
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(reports, 2); // one report window for each exception
}

TEST_F(AppTest, ClosingTheMainWindowQuitsAndKeepsItsFrame) {
    EXPECT_EQ(Launch([&] {
                  // The width set before closing is saved as Main_Width when the main window
                  // closes and quits.
                  WNDMain::Instance()->Width(1000);
                  WNDMain::Instance()->Close();
                  EXPECT_TRUE(app->Quitting());
              }),
              0);
    EXPECT_EQ(Preferences::IntegerValue("Main_Width", -1), 1000);
}

TEST_F(AppTest, ReleaseOrderAtQuit) {
    Launch();
    EXPECT_TRUE(QFile::exists(PreferencesPath()));
    const QByteArray saved = ReadFile(PreferencesPath());
    // Set after the store was saved at close, so the unchanged file after Finalize shows that
    // releasing the store writes nothing.
    Preferences::SetStringValue("Changed_After_Close", "x");
    dialogs.reset();
    app.reset();
    std::vector<std::string> steps;
    // The callback records each release step's name in order.
    Lifecycle::Finalize([&](const char* step) { steps.push_back(step); });
    EXPECT_EQ(steps, (std::vector<std::string>{"MenuBar1", "DBGlobals", "MGlobals", "Documents",
                                               "Preferences", "RuntimeExceptionPlus"}));
    EXPECT_FALSE(DBGlobals::MyDB);
    EXPECT_FALSE(Preferences::MyDict());
    EXPECT_EQ(ReadFile(PreferencesPath()), saved); // releasing the store writes nothing
}

} // namespace
