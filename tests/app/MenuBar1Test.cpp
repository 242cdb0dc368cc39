// The application's menu bar: its items in order with texts, shortcuts and
// classes; lookup by name; shared shortcuts through the enable pass.
#include "app/MenuBar1.h"
#include "AppTestSupport.h"
#include "app/MenuItemAccessors.h"
#include "app/WindowMenuItem.h"
#include "controls/CharacterPaletteMenuItem.h"
#include "controls/ShowToolbarMenuItem.h"
#include "framework/gui/AppleMenuItem.h"
#include "framework/gui/Application.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/PrefsMenuItem.h"
#include "framework/gui/QuitMenuItem.h"
#include "framework/gui/Window.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Returns the class name the golden rows record for an item, or an empty string. The first check
// that matches decides, so the AppleMenuItem cast comes last and every check above it takes
// precedence. Two classes are recognised by a substring of the compiler's typeid name rather than
// a cast; if their names change, those items fall through to the later checks.
std::string ClassOf(const fw::MenuItem& item) {
    if (dynamic_cast<const WindowMenuItem*>(&item)) return "WindowMenuItem";
    if (dynamic_cast<const CharacterPaletteMenuItem*>(&item)) return "CharacterPaletteMenuItem";
    if (dynamic_cast<const ShowToolbarMenuItem*>(&item)) return "ShowToolbarMenuItem";
    if (dynamic_cast<const fw::QuitMenuItem*>(&item)) return "QuitMenuItem";
    if (dynamic_cast<const fw::PrefsMenuItem*>(&item)) return "PrefsMenuItem";
    if (std::string(typeid(item).name()).find("MICheckForUpdate") != std::string::npos)
        return "MICheckForUpdate";
    if (std::string(typeid(item).name()).find("SpellingMenuItem") != std::string::npos)
        return "SpellingMenuItem";
    if (dynamic_cast<const fw::AppleMenuItem*>(&item)) return "AppleMenuItem";
    return "";
}

// "depth name|text|shortcut|class" for every item, depth first.
void Flatten(const fw::MenuItem& item, int depth, std::vector<std::string>& out) {
    // Each child's row is pushed before its own children are walked, which gives pre-order with
    // the depth as the row's first field. For example, "0 FileMenu|&File||" is followed by its
    // items at depth 1, and "1 FileExport|Export||" by its items at depth 2.
    for (fw::Integer i = 0; i < item.Count(); ++i) {
        auto c = item.Item(i);
        std::string row = std::to_string(depth) + " " + c->Name().str() + "|" + c->Text().str() + "|" +
                          c->KeyboardShortcut().str() + "|" + ClassOf(*c);
        out.push_back(row);
        // Every item at every depth must auto-enable and start unchecked. The row goes into the
        // failure message so a failure names its item.
        EXPECT_TRUE(c->AutoEnable()) << row;
        EXPECT_FALSE(c->Checked()) << row;
        Flatten(*c, depth + 1, out);
    }
}

// The whole bar in menu order. EXPECT_EQ compares the full vector, so any added, dropped, renamed
// or reordered item fails, as does a changed shortcut or class. Two shortcuts are shared: Cmd+D by
// FindFindPrevious and ViewShowDomainDetails, and Cmd+Shift+E by FindUseSelectionForFind and
// ExportExportTableAsCSV. The shared-shortcut test depends on both pairs.
const std::vector<std::string> kGolden = {
    "0 FileMenu|&File||",
    "1 FileNewWebSite|New Website|Cmd+N|",
    "1 FileNewKeyword|New Keyword|Cmd+Shift+N|",
    "1 UntitledSeparator1|-||",
    "1 FileImportKeywords|Import Keyword List...|Cmd+O|",
    "1 FileImportFromBrannicLexmint|Import From Brannic Lexmint...|Cmd+Shift+O|",
    "1 UntitledSeparator2|-||",
    "1 FileExport|Export||",
    "2 FileExportAsXML|Export Table As XML...|Cmd+E|",
    "2 ExportExportTableAsCSV|Export Table As CSV...|Cmd+Shift+E|",
    "2 ExportExportTableAsTabDelimited|Export Table As Tab Delimited...|Cmd+Option+E|",
    "1 UntitledSeparator12|-||",
    "1 FileCheckRankings|Check Rankings...||",
    "1 UntitledSeparator15|-||",
    "1 FileOptimizeDatabase|Optimize Database...||",
    "1 UntitledSeparator13|-||",
    "1 FilePageSetup|Page Setup...|Cmd+Shift+P|",
    "1 FilePrint|Print...|Cmd+P|",
    "1 UntitledItem1|-||",
    "1 FileClose|Close Window|Cmd+W|",
    "1 FileQuit|&Quit|Cmd+Q|QuitMenuItem",
    "0 EditMenu|&Edit||",
    "1 EditUndo|&Undo|Cmd+Z|",
    "1 EditRedo|Redo|Cmd+Shift+Z|",
    "1 UntitledMenu1|-||",
    "1 EditCut|Cu&t|Cmd+X|",
    "1 EditCopy|&Copy|Cmd+C|",
    "1 EditPaste|&Paste|Cmd+V|",
    "1 EditClear|&Delete||",
    "1 EditSelectAll|Select &All|Cmd+A|",
    "1 UntitledMenu0|-||",
    "1 EditFind|Find||",
    "2 FindFind|Find...|Cmd+F|",
    "2 FindFindAgain|Find Again|Cmd+G|",
    "2 FindFindPrevious|Find Previous|Cmd+D|",
    "2 FindUseSelectionForFind|Use Selection For Find|Cmd+Shift+E|",
    "2 FindScrollToSelection|Scroll To Selection|Cmd+J|",
    "1 EditSpelling|Spelling||SpellingMenuItem",
    "2 SpellingSpelling|Spelling...|Cmd+:|",
    "2 SpellingCheckSpelling|Check Spelling|Cmd+;|",
    "2 SpellingCheckSpellingasYouType|Check Spelling as You Type||",
    "1 EditPreferences|Preferences...|Cmd+,|PrefsMenuItem",
    "1 UntitledItem01|-||",
    "1 EditSpecialCharacters|Special Characters...|Cmd+Option+T|CharacterPaletteMenuItem",
    "0 ViewMenu|View||",
    "1 ViewShowYourRanking|Show Your Ranking||",
    "1 ViewShowAllResults|Show All Results||",
    "1 UntitledSeparator8|-||",
    "1 ViewShowTable|Show Table|Cmd+1|",
    "1 ViewShowGraph|Show Graph|Cmd+2|",
    "1 UntitledSeparator3|-||",
    "1 ViewShowLegend|Show Legend||",
    "1 UntitledSeparator9|-||",
    "1 ViewSortKeywordsAlphabetically|Sort Keywords Alphabetically||",
    "1 ViewShowDomainDetails|Show Domain Details|Cmd+D|",
    "1 UntitledSeparator14|-||",
    "1 ViewShowHideToolbar|Show/HideToolbar||ShowToolbarMenuItem",
    "0 ReportsMenu|Reports||",
    "1 ReportsCreateReport|Create Report...||",
    "1 UntitledSeparator4|-||",
    "1 ReportsNewFilter|Add Results Filter||",
    "1 ReportsAddTextItem|Add Text Section||",
    "1 UntitledSeparator6|-||",
    "1 ReportsDuplicate|Duplicate||",
    "1 ReportsEditDescription|Edit Description...||",
    "1 ReportsEditFilterProperties|Edit Filter...||",
    "1 ReportsEditColumnWidths|Edit Column Widths...||",
    "1 UntitledSeparator5|-||",
    "1 ReportsSaveReport|Save Report|Cmd+S|",
    "1 ReportsSaveReportTemplateAs|Save Report Template As...|Cmd+Shift+S|",
    "1 UntitledSeparator7|-||",
    "1 ReportsExportReportAsPDF|Export Report As PDF...||",
    "1 ReportsPublishReport|Publish Report Online...||",
    "0 WindowMenu|Window||",
    "1 WindowMinimize|Minimize|Cmd+M|",
    "1 WindowZoom|Zoom||",
    "1 UntitledSeparator|-||",
    "1 WindowGatherWindows|Gather Windows||",
    "1 WindowBringAllToFront|Bring All To Front||",
    "1 UntitledSeparator0|-||",
    "1 WindowHistory|History Window...||",
    "1 WindowSitelore|Sitelore...||",
    "1 WindowBrannicLexmint|Brannic Lexmint...||",
    "1 UntitledItem2|-||",
    "1 UntitledItem|Untitled||WindowMenuItem",
    "0 HelpMenu|Help||",
    "1 HelpBrannicRankvaneHelp|Brannic Rankvane Help|Cmd+?|",
    "1 HelpAbout|About Brannic Rankvane||AppleMenuItem",
    "1 UntitledSeparator10|-||AppleMenuItem",
    "1 HelpCheckForUpdate|Check For Update...||MICheckForUpdate",
    "1 HelpCheckForSearchEngineScriptUpdates|Update Search Engine Scripts...||AppleMenuItem",
    "1 UntitledSeparator11|-||AppleMenuItem",
};

class MenuBar1Test : public ::testing::Test {
protected:
    // Releasing first means each test builds a new bar rather than reusing one an earlier test
    // changed. The application must exist before the bar is handed to it.
    void SetUp() override {
        apptest::EnsureQApp();
        MenuBar1::Release();
        app = std::make_unique<fw::Application>();
        app->MenuBar(MenuBar1::Instance());
    }
    // The application is destroyed before the singleton is released. The flush then runs deletions
    // that were deferred to the event loop, so none of them carries into the next test.
    void TearDown() override {
        app.reset();
        MenuBar1::Release();
        apptest::Flush();
    }
    std::unique_ptr<fw::Application> app;
};

TEST_F(MenuBar1Test, BuildsEveryMenuAndItemInOrder) {
    std::vector<std::string> rows;
    Flatten(*MenuBar1::Instance(), 0, rows);
    EXPECT_EQ(rows, kGolden);
}

// Instance keeps returning the same bar until Release, after which it builds a new one. The 6 is
// the number of top-level menus: File, Edit, View, Reports, Window and Help.
TEST_F(MenuBar1Test, IsBuiltOnceAndRebuiltAfterRelease) {
    auto first = MenuBar1::Instance();
    EXPECT_EQ(first, MenuBar1::Instance());
    MenuBar1::Release();
    auto second = MenuBar1::Instance();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Count(), 6);
}

TEST_F(MenuBar1Test, AccessorsFindTheirItemsAndAnswerNilWithoutABar) {
    const std::vector<std::pair<fw::MenuItem::Ptr (*)(), const char*>> accessors = {
        {&WindowMenu, "WindowMenu"},
        {&WindowSitelore, "WindowSitelore"},
        {&WindowHistory, "WindowHistory"},
        {&WindowZoom, "WindowZoom"},
        {&WindowMinimize, "WindowMinimize"},
        {&ReportsSaveReportTemplateAs, "ReportsSaveReportTemplateAs"},
        {&ReportsEditFilterProperties, "ReportsEditFilterProperties"},
        {&ReportsEditDescription, "ReportsEditDescription"},
        {&ReportsDuplicate, "ReportsDuplicate"},
        {&ViewShowDomainDetails, "ViewShowDomainDetails"},
        {&ViewShowLegend, "ViewShowLegend"},
        {&EditSelectAll, "EditSelectAll"},
    };
    // Each accessor finds its item through the application's current bar, and the item it returns
    // must carry the name the accessor is listed under.
    for (auto& [get, name] : accessors) {
        auto item = get();
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->Name().str(), name);
    }
    // With no bar attached, every accessor must answer empty rather than return an item from the
    // released bar.
    app->MenuBar(nullptr);
    for (auto& [get, name] : accessors)
        EXPECT_FALSE(get()) << name;
}

// A bare titled window, used only as a target for key events.
class KeyWindow : public fw::Window {
public:
    KeyWindow() { Title("Keys"); }
};

// Sends the event synchronously, so any menu handler has run by the time this returns. The test
// expects Control here to stand for the Cmd in the shortcut texts.
void PressCtrl(fw::Window* w, int key, Qt::KeyboardModifiers extra = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | extra);
    QCoreApplication::sendEvent(w->Widget(), &press);
}

TEST_F(MenuBar1Test, SharedShortcutsReachTheItemWithATaker) {
    // Without the dispatcher installed, the key presses below would never reach the menu items.
    fw::MenuDispatcher::Install();
    std::vector<std::string> log;
    app->AddMenuHandler("ViewShowDomainDetails", [&] {
        log.push_back("details");
        return true;
    });
    app->AddMenuHandler("ExportExportTableAsCSV", [&] {
        log.push_back("csv");
        return true;
    });
    auto* w = fw::Window::New<KeyWindow>();
    // The window is shown so that it can receive key events.
    w->Show();
    // Cmd+D: Find Previous comes first but nothing handles it.
    PressCtrl(w, Qt::Key_D);
    // Cmd+Shift+E: the export item comes first in menu order and takes it.
    PressCtrl(w, Qt::Key_E, Qt::ShiftModifier);
    // Cmd+D skips FindFindPrevious because it has no handler, and lands on ViewShowDomainDetails.
    // Cmd+Shift+E goes to ExportExportTableAsCSV, which comes first in menu order.
    EXPECT_EQ(log, (std::vector<std::string>{"details", "csv"}));
    w->Close();
}

TEST_F(MenuBar1Test, ItemsWithoutHandlersAreDisabledAndDoNothing) {
    // The items auto-enable, so their Enabled state is only meaningful after an enable pass has
    // run.
    fw::MenuDispatcher::RunEnablePass();
    for (const char* name : {"FilePageSetup", "FindFind", "SpellingCheckSpellingasYouType",
                             "WindowGatherWindows", "FileClose", "EditUndo", "EditRedo"}) {
        auto item = MenuItems::Find(name);
        ASSERT_TRUE(item) << name;
        EXPECT_FALSE(item->Enabled()) << name;
        // Choose answers false when nothing took the item, so a disabled item with no handler has
        // no effect.
        EXPECT_FALSE(fw::MenuDispatcher::Choose(*item)) << name;
    }
    // Items whose class carries the command stay on with no handler bound.
    for (const char* name : {"FileQuit", "HelpCheckForUpdate", "EditSpecialCharacters"})
        EXPECT_TRUE(MenuItems::Find(name)->Enabled()) << name;
}

// The Window menu is built with a placeholder entry that the first enable pass removes. After the
// pass, the separator UntitledItem2 is the menu's last item.
TEST_F(MenuBar1Test, FirstMenuUpdateRemovesThePlaceholderEntry) {
    auto menu = WindowMenu();
    ASSERT_TRUE(menu->Child("UntitledItem"));
    fw::MenuDispatcher::RunEnablePass();
    EXPECT_FALSE(menu->Child("UntitledItem"));
    EXPECT_EQ(menu->Item(menu->Count() - 1)->Name().str(), "UntitledItem2");
}

TEST_F(MenuBar1Test, QuitItemQuitsUnlessAHandlerTakesIt) {
    auto quit = MenuItems::Find("FileQuit");
    bool taken = false;
    // The assignment evaluates to true, so the handler both records the call and reports that it
    // took the item. A handler that takes the quit item stops the application from quitting.
    app->AddMenuHandler("FileQuit", [&] { return taken = true; });
    EXPECT_TRUE(fw::MenuDispatcher::Choose(*quit));
    EXPECT_TRUE(taken);
    EXPECT_FALSE(app->Quitting());
    // With the handler removed, the QuitMenuItem's own command runs and the application starts
    // quitting.
    app->MenuHandlers().Remove("FileQuit");
    EXPECT_TRUE(fw::MenuDispatcher::Choose(*quit));
    EXPECT_TRUE(app->Quitting());
}

} // namespace
