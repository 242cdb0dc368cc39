// The reports window driven through its controls: opening for a site with and
// without checks, the live-preview cycle with real timers and render threads,
// sections added, removed and edited, export and publish.
#include "../ReportsTestSupport.h"
#include "app/UrlCatcher.h"
#include "common/FileDialogs.h"

#include "reports/dialogs/WNDReportEditor.h"
#include "reports/dialogs/WNDReportOptions.h"
#include "reports/preview/cPDFViewers.h"
#include "reports/render/ReportUpdater.h"
#include "reports/render/SaveProgressIndicator.h"
#include "reports/templates/ReportTemplate.h"
#include "reports/window/TbReport.h"
#include "reports/window/WNDReports.h"

#include "app/MenuItemAccessors.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/PrinterSetup.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "preferences/TransportableDictionary.h"
#include "publishing/WNDFTPUpload.h"

#include "controls/AddRemoveButtons.h"
#include "controls/AquaButton.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/TBFilterList.h"
#include "controls/TigerButton.h"
#include "controls/lists/MegaListbox.h"
#include "preferences/GraphColors.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableString.h"
#include "support/FileCommands.h"

#include "framework/gui/FileDialog.h"
#include "framework/gui/TextArea.h"
#include "framework/threads/CriticalSection.h"
#include "framework/threads/Timer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace reportstest;

namespace {

// A site with two keywords, two engines and checks on two dates.
struct Site : ReportDatabase {
    // The two check dates lie a week apart, and the opening test expects Dates(0) to be the later
    // one, so dates are listed newest first.
    fw::Date older{2024, 3, 1, 10, 0, 0};
    fw::Date newer{2024, 3, 8, 10, 0, 0};
    // Each date records the same four rows: two keywords, with the second field set to 1 or 2.
    // That gives both dates a full set of checks to report and graph.
    Site() {
        const fw::Int64 k1 = AddKeyword("blue widgets");
        const fw::Int64 k2 = AddKeyword("red widgets");
        for (const fw::Date& d : {older, newer}) {
            AddCheck(d, {k1, 1, 3, "http://www.example.com/a", "A page", true, 5, 2});
            AddCheck(d, {k2, 1, 7, "http://www.example.com/b", "B page", true, 4, -3});
            AddCheck(d, {k1, 2, 1, "http://www.example.com/a", "A page", true, 1, 0});
            AddCheck(d, {k2, 2, 2, "http://other.example/x", "Other", false, 0, 0});
        }
        // Three saved filters go under the Filters preference. The opening test expects only the
        // first two, Top Ten and All Ranks, to appear as sections.
        auto filters = fw::New<TransportableArray>();
        filters->Append(Filter("Top Ten", "rank <= 10", "keyword,rank,change,name", "name"));
        filters->Append(Filter("All Ranks", "rank > 0", "keyword,foundurl,rank", "name"));
        filters->Append(Filter("Third", "rank > 100", "keyword,rank", "name"));
        Preferences::SetObjectValue("Filters", filters);
    }
};

// Waits until no render thread runs and no render timer is armed.
bool Settled(WNDReports* w) {
    // WaitFor polls this until the render thread is absent or finished and both timers are off
    // (Mode 0). Callers ASSERT the result so a render that never settles fails the test instead of
    // hanging it.
    return WaitFor([w] {
        return (!w->ThreadUpdater || w->ThreadUpdater->State() == fw::Thread::NotRunning) &&
               w->TMRReDoScan->Mode() == 0 && w->TMRUpdateReport->Mode() == 0;
    });
}

// Stands for the main window: it handles Create Report and holds a text field.
class SitesWindow : public fw::Window {
public:
    // The Create Report handler always returns true, so that item is enabled whenever this window
    // is in front. The text field gives Undo and Redo something to act on once it has focus.
    SitesWindow() {
        Title("Sites");
        field = new fw::TextField(this);
        field->SetBounds(10, 10, 120, 22);
        AddMenuHandler("ReportsCreateReport", [] { return true; });
    }
    fw::TextField* field;
};

// The items of the Reports and Edit menus that are on after an enable pass.
std::string EnabledReportsAndEditItems() {
    // The enable pass runs first so each item's state reflects the current front window and focus.
    // Enabled names are then joined with single spaces in the order listed, e.g.
    // "ReportsCreateReport EditUndo EditRedo".
    fw::MenuDispatcher::RunEnablePass();
    std::string on;
    for (const char* name : {"ReportsCreateReport", "ReportsNewFilter", "ReportsDuplicate",
                             "ReportsEditFilterProperties", "ReportsSaveReport", "EditUndo", "EditRedo"})
        if (MenuItems::Find(name)->Enabled()) on += (on.empty() ? "" : " ") + std::string(name);
    return on;
}

TEST(WNDReportsTest, ReportsAndEditMenusFollowTheWindowInFront) {
    Site db;
    auto* sites = fw::Window::New<SitesWindow>();
    ASSERT_TRUE(WaitFor([&] { return sites->Active(); }));
    // With no focused field only Create Report is on, and choosing the disabled Duplicate item
    // returns false.
    sites->ClearFocus();
    EXPECT_EQ(EnabledReportsAndEditItems(), "ReportsCreateReport");
    EXPECT_FALSE(fw::MenuDispatcher::Choose(*MenuItems::Find("ReportsDuplicate")));
    sites->field->SetFocus();
    EXPECT_EQ(EnabledReportsAndEditItems(), "ReportsCreateReport EditUndo EditRedo");

    // Once the reports window is in front, Create Report goes off and New Filter and Save come on.
    // Selecting row 0 adds Duplicate and Edit Filter Properties.
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    ASSERT_TRUE(WaitFor([&] { return w->Active(); }));
    EXPECT_EQ(EnabledReportsAndEditItems(), "ReportsNewFilter ReportsSaveReport") << "no section selected";
    w->LSTFilters->ListIndex(0);
    EXPECT_EQ(EnabledReportsAndEditItems(),
              "ReportsNewFilter ReportsDuplicate ReportsEditFilterProperties ReportsSaveReport");

    // Flush lets the close run to completion before the sites window is shown again and its items
    // are expected back.
    w->Close();
    Flush();
    sites->Show();
    ASSERT_TRUE(WaitFor([&] { return sites->Active(); }));
    EXPECT_EQ(EnabledReportsAndEditItems(), "ReportsCreateReport EditUndo EditRedo");
}

TEST(WNDReportsTest, SiteWithoutChecksShowsTheMessageAndCloses) {
    // A bare ReportDatabase has no checks, unlike Site.
    ReportDatabase db;
    EXPECT_FALSE(WNDReports::IsOpen());
    // OpenInstance returns only a window that is already open. Calling it neither creates one nor
    // changes IsOpen.
    EXPECT_EQ(WNDReports::OpenInstance(), nullptr);
    EXPECT_FALSE(WNDReports::IsOpen()) << "the query builds nothing";
    // For a site without checks, ShowMe records exactly one message and leaves the window closed
    // with the visible flag false.
    WNDReports::Instance()->ShowMe(db.site);
    Flush();
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_EQ(db.dialogs->shown[0].Main.str(),
              "You have not yet checked the ranking for the selected website.");
    EXPECT_FALSE(WNDReports::IsOpen());
    EXPECT_FALSE(MGlobals::ReportsWindowVisible);
}

TEST(WNDReportsTest, OpeningForASiteListsItsDatesAndTheFirstTwoFilters) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    EXPECT_TRUE(WNDReports::IsOpen());
    EXPECT_TRUE(MGlobals::ReportsWindowVisible);
    EXPECT_EQ(w->Title().str(), "Create Report: www.example.com");
    // Two checks give two dates, with the newer one at index 0.
    ASSERT_EQ(w->Dates.Count(), 2);
    EXPECT_EQ(w->Dates(0).SQLDateTime(), db.newer.SQLDateTime());
    ASSERT_EQ(w->LSTFilters->ListCount(), 2);
    EXPECT_EQ(w->LSTFilters->List(0).str(), "Top Ten");
    EXPECT_EQ(w->LSTFilters->List(1).str(), "All Ranks");
    // Each section's date cell in column 1 starts at the newest date.
    EXPECT_EQ(w->LSTFilters->Cell(0, 1), WNDReports::DateText(db.newer));
    EXPECT_EQ(w->LSTFilters->ListIndex(), -1);
    EXPECT_EQ(w->LSTKeywords->ListCount(), 2);
    EXPECT_EQ(w->LSTKeywords->Cell(0, 1).str(), "blue widgets");
    EXPECT_EQ(w->popSearchEngines->ListCount(), 2);
    // Variables maps the (%URL%) placeholder to the site's host; header text later relies on this
    // substitution.
    EXPECT_EQ(w->Variables.Value("(%URL%)").StringValue().str(), "www.example.com");
    // The section copies are the row's own.
    auto saved = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Filters"));
    // Comparing pointers proves the row holds its own copy, so edits to a section never reach the
    // saved preference.
    EXPECT_NE(w->SectionOfRow(0).get(), saved->Item(0).get());
    // Nothing selected: the section tools are off.
    EXPECT_FALSE(w->TBTable->Enabled());
    EXPECT_FALSE(w->chkShowAllSearchResults->Enabled());
    EXPECT_FALSE(w->SaveProgressIndicator1->Visible());
}

TEST(WNDReportsTest, SectionTitlesStartWhereTheListsOwnTextDoes) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_EQ(w->LSTFilters->ListCount(), 2);
    // The list's viewport is rendered into an image so the test can find where ink begins in each
    // title row.
    QWidget* vp = static_cast<QAbstractScrollArea*>(w->LSTFilters->Widget())->viewport();
    QImage img(vp->size(), QImage::Format_RGB32);
    vp->render(&img);
    // The first inked column of each title row, against the row's own
    // background at its left edge.
    const int rowHeight = static_cast<int>(w->LSTFilters->GetRowHeight());
    // Rows start below the heading when the list shows one.
    const int top = w->LSTFilters->HasHeading() ? static_cast<int>(w->LSTFilters->HeaderHeight()) : 0;
    for (int row = 0; row < 2; ++row) {
        const int y0 = top + row * rowHeight;
        // The background is sampled one pixel inside the row, and the scan skips the row's first
        // and last pixel lines.
        const QRgb background = img.pixel(0, y0 + 1);
        int first = -1;
        // Columns 0 to 59 are scanned. If a row has no ink there, first stays -1 and fails the
        // check; if the title starts at x=4, first is 4.
        for (int x = 0; x < 60 && first < 0; ++x)
            for (int y = y0 + 1; y < y0 + rowHeight - 1; ++y)
                if (img.pixel(x, y) != background) {
                    first = x;
                    break;
                }
        SCOPED_TRACE(row);
        EXPECT_GE(first, 2); // the list's text margin, not the cell's edge
    }
    w->Close();
}

TEST(WNDReportsTest, FirstRenderFollowsOpeningOnceAndLeavesTheTemplateUnchanged) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    // Opening arms the restart timer once (Mode 1) with a 1000 ms period. The first render thread
    // comes from that timer.
    EXPECT_EQ(w->TMRReDoScan->Mode(), 1);
    EXPECT_EQ(w->TMRReDoScan->Period(), 1000);
    ASSERT_TRUE(WaitFor([w] { return bool(w->ThreadUpdater); }));
    ASSERT_TRUE(Settled(w));
    EXPECT_FALSE(w->templateModified);
    // The first render writes a preview file whose name starts with tempreportpreview, and f
    // points at it. Because this render follows opening, templateModified stays false.
    ASSERT_TRUE(FileCommands::FileIsOK(w->LastTempFile));
    EXPECT_EQ(w->f, w->LastTempFile);
    EXPECT_EQ(w->LastTempFile.Name().str().rfind("tempreportpreview", 0), 0u);
    // The next change marks the template changed.
    w->AddNewReportText();
    ASSERT_TRUE(Settled(w));
    EXPECT_TRUE(w->templateModified);
}

TEST(WNDReportsTest, ChangesDuringARenderStopItAndExactlyOneRenderFollows) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    const fw::FolderItem first = w->LastTempFile;

    // Start a render and change the report three times while it runs.
    w->AddNewReportText();
    auto running = w->ThreadUpdater;
    ASSERT_TRUE(running);
    // Later changes during that render start no new thread; they set StopAndReCreate on the
    // running one.
    w->AddNewReportText();
    w->AddNewReportText();
    EXPECT_EQ(w->ThreadUpdater, running) << "no second render thread";
    EXPECT_TRUE(running->StopAndReCreate);
    ASSERT_TRUE(WaitFor([&] { return running->State() == fw::Thread::NotRunning; }));
    // When the stopped thread ends it re-arms the 1000 ms restart, so one more render follows
    // after that period, not one per change.
    EXPECT_EQ(w->TMRReDoScan->Mode(), 1) << "a stopped render re-arms the restart";
    EXPECT_EQ(w->TMRReDoScan->Period(), 1000);
    EXPECT_TRUE(first.Exists()) << "a stopped render writes nothing and deletes nothing";
    ASSERT_TRUE(Settled(w));
    EXPECT_NE(w->ThreadUpdater, running);
    EXPECT_FALSE(w->ThreadUpdater->StopAndReCreate);
    // The completed new render deletes the earlier preview, which the stopped render left in
    // place.
    EXPECT_FALSE(first.Exists()) << "the new preview replaced the old one";
    EXPECT_TRUE(w->LastTempFile.Exists());
}

TEST(WNDReportsTest, ClosingMidRenderLeavesNothingLocked) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    w->AddNewReportText();
    auto running = w->ThreadUpdater;
    ASSERT_TRUE(running);
    // Close once the render is under way.
    ASSERT_TRUE(WaitFor([&] { return w->SaveProgressIndicator1->Visible(); }));
    // The answer 2 is queued for the save prompt that closing a changed report raises.
    db.dialogs->answers.push_back(2); // "Don't Save"
    EXPECT_TRUE(w->Close());
    Flush();
    // After Close and Flush the render thread has ended, and a new window can render again.
    EXPECT_EQ(running->State(), fw::Thread::NotRunning);
    EXPECT_FALSE(WNDReports::IsOpen());
    EXPECT_FALSE(MGlobals::ReportsWindowVisible);
    // A new window renders again.
    WNDReports* again = WNDReports::Instance();
    again->ShowMe(db.site);
    ASSERT_TRUE(Settled(again));
    EXPECT_TRUE(again->LastTempFile.Exists());
}

TEST(WNDReportsTest, SectionsAreAddedDuplicatedRemovedAndRetitled) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    w->AddNewReportText();
    // A new text section is appended as row 2 with the placeholder title and an empty Where.
    ASSERT_EQ(w->LSTFilters->ListCount(), 3);
    EXPECT_EQ(w->LSTFilters->List(2).str(), "Press Return To Edit Title");
    EXPECT_TRUE(w->SectionOfRow(2)->Where.empty());

    // Row 0's date tag is set to 1, the older date. The duplicate still gets a null tag, so it
    // reports the newest check.
    w->LSTFilters->CellTag(0, 1, 1); // the older date
    w->DuplicateReport(0);
    ASSERT_EQ(w->LSTFilters->ListCount(), 4);
    EXPECT_EQ(w->LSTFilters->List(3).str(), "Top Ten");
    EXPECT_NE(w->SectionOfRow(3).get(), w->SectionOfRow(0).get());
    EXPECT_TRUE(w->LSTFilters->CellTag(3, 1).IsNull()) << "the duplicate reports the newest check";
    // An index of -1 makes DuplicateReport do nothing, and the count stays 4.
    w->DuplicateReport(-1);
    EXPECT_EQ(w->LSTFilters->ListCount(), 4);

    // Select the text section: the editor panel follows its kind.
    w->LSTFilters->ListIndex(2);
    EXPECT_FALSE(w->AQEditFilter->isEnabled());
    EXPECT_TRUE(w->AQEditDescription->isEnabled());
    EXPECT_TRUE(w->TBTable->Enabled());
    EXPECT_TRUE(w->TBTable->Value());
    EXPECT_FALSE(w->popStartDate->Enabled());

    // Graph and back keeps the table's settings.
    w->LSTFilters->ListIndex(0);
    // Graph sets ShowAsGraph and enables the start date. Table clears it, and the Where clause
    // survives the round trip.
    w->TBGraph_Action();
    EXPECT_TRUE(w->SectionOfRow(0)->ShowAsGraph);
    EXPECT_TRUE(w->popStartDate->Enabled());
    w->TBTable_Action();
    EXPECT_FALSE(w->SectionOfRow(0)->ShowAsGraph);
    EXPECT_EQ(w->SectionOfRow(0)->Where.str(), "rank <= 10");

    // Keyword ticks go into the selected section in row order.
    w->LSTKeywords->CellCheck(1, 0, true);
    w->LSTKeywords->CellCheck(0, 0, true);
    w->LSTKeywords_CellAction(0, 0);
    EXPECT_EQ(w->SectionOfRow(0)->selectedGraphKeywords,
              fw::Str(db.keywords[0]) + "," + fw::Str(db.keywords[1]) + ",");
    EXPECT_EQ(w->TMRReDoScan->Mode(), 1);

    // The remove half takes the selected row away and selects its successor.
    w->LSTFilters->ListIndex(1);
    w->AddRemoveButtons1_Remove();
    EXPECT_EQ(w->LSTFilters->ListCount(), 3);
    EXPECT_EQ(w->LSTFilters->List(1).str(), "Press Return To Edit Title");
    EXPECT_EQ(w->LSTFilters->ListIndex(), 1);

    // Ending a title edit renames the section.
    w->LSTFilters->List(1, "Notes for (%URL%)");
    w->LSTFilters_CellAction(1, 0);
    EXPECT_EQ(w->SectionOfRow(1)->FIltername.str(), "Notes for (%URL%)");
    // Returning true for a heading click keeps the sections in their own order.
    EXPECT_TRUE(w->LSTFilters_SortColumn(0)) << "headings never sort the sections";
}

TEST(WNDReportsTest, SavedFiltersAndAnalysesBecomeSectionsOfTheirOwn) {
    Site db;
    // The compare popup ends up with three entries, the named analysis at index 2. The dictionary
    // without MyName adds none.
    auto analyses = fw::New<TransportableArray>();
    auto analysis = fw::New<TransportableDictionary>();
    analysis->Value("MyName", fw::New<TransportableString>("Rivals"));
    analysis->Value("Title", fw::New<TransportableString>("Rivals compared"));
    analysis->Value("searchEngineID", fw::New<TransportableInt64>(2));
    analysis->Value("websiteIDs", fw::New<TransportableString>("1,2,"));
    analysis->Value("keywordIDs", fw::New<TransportableString>(fw::Str(db.keywords[0]) + ","));
    analyses->Append(analysis);
    analyses->Append(fw::New<TransportableDictionary>()); // no name: not offered
    Preferences::SetObjectValue("Competitor_Analysis_Templates", analyses);
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);

    // The same saved filter twice: two sections, neither the saved record.
    auto saved = TagObject<FilterDetails>(w->TBFilterList1->RowTag(1));
    ASSERT_TRUE(saved);
    for (int i = 0; i < 2; ++i) {
        w->TBFilterList1->ListIndex(1);
        w->TBFilterList1_UserChange();
        EXPECT_EQ(w->TBFilterList1->ListIndex(), 0);
    }
    ASSERT_EQ(w->LSTFilters->ListCount(), 4);
    // Changing row 2 leaves row 3 and the saved record at "rank <= 10", so each section is a
    // separate copy.
    w->SectionOfRow(2)->Where = "rank = 1";
    EXPECT_EQ(w->SectionOfRow(3)->Where.str(), "rank <= 10");
    EXPECT_EQ(saved->Where.str(), "rank <= 10");

    // A competitor analysis becomes a competitor graph section.
    ASSERT_EQ(w->popCompareGraphs->ListCount(), 3);
    EXPECT_EQ(w->popCompareGraphs->List(2).str(), "Rivals");
    // The chosen analysis becomes row 4, titled from Title rather than MyName, shown as a graph on
    // engine 2. The popup resets to 0.
    w->popCompareGraphs->ListIndex(2);
    w->popCompareGraphs_UserChange();
    EXPECT_EQ(w->popCompareGraphs->ListIndex(), 0);
    ASSERT_EQ(w->LSTFilters->ListCount(), 5);
    auto graph = w->SectionOfRow(4);
    EXPECT_EQ(w->LSTFilters->List(4).str(), "Rivals compared");
    EXPECT_TRUE(graph->ShowAsGraph);
    EXPECT_EQ(graph->GraphSearchEngineId, 2);
    // For a competitor graph the table toggle, keyword list and filter editor are off. The engine
    // popup stays on, showing engine 2 at index 1, and the analysis's keyword ids are kept.
    w->LSTFilters->ListIndex(4);
    EXPECT_FALSE(w->TBTable->Enabled());
    EXPECT_FALSE(w->LSTKeywords->Enabled());
    EXPECT_FALSE(w->AQEditFilter->isEnabled());
    EXPECT_TRUE(w->popSearchEngines->Enabled());
    EXPECT_EQ(w->popSearchEngines->ListIndex(), 1) << "the section's engine";
    EXPECT_EQ(graph->selectedGraphKeywords, fw::Str(db.keywords[0]) + ",") << "kept for a competitor graph";
    // db.unhandled collects errors raised during the test and must stay empty.
    EXPECT_TRUE(db.unhandled.empty()) << db.unhandled.front();
}

TEST(WNDReportsTest, HeaderEditorAndAppearanceReachTheReport) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));

    // Edit Header opens the report editor with a title containing "Edit Header"; the test closes
    // it straight away.
    w->TBEditHeader_Action();
    WNDReportEditor* editor = WNDReportEditor::OpenInstance();
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->Title().str().find("Edit Header"), std::string::npos) << editor->Title().str();
    editor->Close();
    Flush();

    // The header text holds the (%URL%) placeholder, and turning on chkUseHeader puts it into the
    // rendered report.
    auto header = fw::New<fw::StyledText>();
    header->Text("Weekly header for (%URL%)");
    w->UpdateHeader(header);
    w->chkUseHeader->Value(true);

    // The toolbar's Appearance opens the sheet for the current template; OK
    // writes the settings into it and renders again.
    QTimer::singleShot(100, [] {
        for (fw::Integer i = 0; i < fw::Window::WindowCount(); ++i)
            if (auto* sheet = dynamic_cast<WNDReportOptions*>(fw::Window::WindowAt(i)))
                sheet->PushButton1->Push();
    });
    w->TbReport1_Action(w->TbReport1->TBAppearance);
    // Pressing OK wrote the sheet's settings, including report-title, into the current template's
    // Properties.
    ASSERT_TRUE(w->CurrentReportTemplate->Properties->HasKey("report-title"));
    ASSERT_TRUE(Settled(w));

    const QString path = db.dir.path() + "/styled.pdf";
    // Rendering straight to a file lets pdftotext confirm that the placeholder became the host and
    // that the default report title appears.
    w->RenderTemplate(fw::FolderItem(fw::String(path.toStdString())));
    const std::string text = Tool("pdftotext", {path, "-"});
    EXPECT_NE(text.find("Weekly header for www.example.com"), std::string::npos) << text;
    EXPECT_NE(text.find("Brannic Rankvane Search Engine Rank Report"), std::string::npos) << text;
    EXPECT_TRUE(db.unhandled.empty()) << db.unhandled.front();
}

TEST(WNDReportsTest, UpdateFilterRendersOnlyForASectionStillInTheList) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    // A FilterDetails that is in no row triggers no render and leaves templateModified false. Row
    // 1's section does mark the template changed.
    auto stranger = fw::New<FilterDetails>();
    w->UpdateFilter(stranger);
    EXPECT_FALSE(w->ThreadUpdater->State() != fw::Thread::NotRunning);
    EXPECT_FALSE(w->templateModified);
    w->UpdateFilter(w->SectionOfRow(1));
    EXPECT_TRUE(w->templateModified);
}

// Answers the next save dialog with `path` (or cancels with an empty one);
// `look` sees the dialog first.
void AnswerSaveDialog(const QString& path, std::function<void(QFileDialog*)> look = {}) {
    // The dialog is checked for every 50 ms; if none is visible the function schedules itself
    // again. Only the first visible file dialog found is handled, then polling stops.
    QTimer::singleShot(50, [path, look] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible()) {
                if (look) look(d);
                if (path.isEmpty()) {
                    d->reject();
                } else {
                    testkit::ChooseInFileDialog(d, path);
                }
                return;
            }
        }
        AnswerSaveDialog(path, look);
    });
}

TEST(WNDReportsTest, CreateReportWritesTheHiddenTextWhereTheUserSaysAndOpensIt) {
    Site db;
    UrlCatcher opened;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    // The text includes non-ASCII bytes, so the byte-for-byte comparison below checks that writing
    // keeps the encoding.
    const std::string html = "<html><body>\n<p>Ranks of www.example.com \xc3\xa4</p>\n</body></html>";
    w->EditField1->Text(html);
    const QString target = db.dir.path() + "/Website Report.html";

    QStringList texts;
    QString name;
    // The first pass cancels but first records the visible labels and the file name field. That
    // checks the prompt and the default name "Website Report.html", and shows nothing is written
    // or opened.
    AnswerSaveDialog(QString(), [&](QFileDialog* d) {
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->isVisible()) texts << label->text();
        if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = field->text();
    });
    w->CreateReport();
    EXPECT_TRUE(texts.contains("Select a location to save your report too."))
        << texts.join('|').toStdString();
    EXPECT_EQ(name.toStdString(), "Website Report.html");
    EXPECT_FALSE(QFile::exists(target)) << "cancelled: nothing written";
    EXPECT_TRUE(opened.urls.empty());

    // Choosing the target writes EditField1's text as is. The URL catcher then sees exactly one
    // file URL and no message is shown.
    AnswerSaveDialog(target);
    w->CreateReport();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), html);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(target));
    EXPECT_TRUE(db.dialogs->shown.empty());
}

TEST(WNDReportsTest, ExportWritesTheWholeReportAlsoDuringAPreview) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    const QString target = db.dir.path() + "/Website Rank Report.pdf";

    // Cancelled: nothing written.
    AnswerSaveDialog(QString());
    w->ExportReport();
    EXPECT_FALSE(QFile::exists(target));

    // A preview is running and asked to stop when the export starts.
    w->AddNewReportText();
    auto running = w->ThreadUpdater;
    w->AddNewReportText();
    ASSERT_TRUE(running->StopAndReCreate);
    AnswerSaveDialog(target);
    w->ExportReport();
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_EQ(w->f.AbsolutePath().str(), target.toStdString());
    const std::string info = Tool("pdfinfo", {target});
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    const std::string text = Tool("pdftotext", {target, "-"});
    EXPECT_NE(text.find("Top Ten"), std::string::npos) << text;
    EXPECT_NE(text.find("Press Return To Edit Title"), std::string::npos) << "the whole report, flag or not";
    ASSERT_TRUE(Settled(w));
}

TEST(WNDReportsTest, AnExportThatCannotBeWrittenSaysSoAndKeepsTheEarlierFile) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    // A folder that is missing; and, where permissions hold (not as root), a
    // read-only folder holding an earlier file.
    const QString missing = db.dir.path() + "/missing/report.pdf";
    const QString folder = db.dir.path() + "/locked";
    const QString earlierPath = folder + "/report.pdf";
    ASSERT_TRUE(QDir().mkdir(folder));
    {
        QFile earlier(earlierPath);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    ::chmod(folder.toUtf8().constData(), 0500);
    std::vector<QString> targets{missing};
    if (::geteuid() != 0) targets.push_back(earlierPath);
    for (const QString& target : targets) {
        // The recorder is cleared for each target. Each failure must show the save error naming
        // the path and hide the progress indicator.
        db.dialogs->shown.clear();
        w->RenderTemplate(fw::FolderItem(fw::String(target.toStdString())));
        ASSERT_FALSE(db.dialogs->shown.empty()) << target.toStdString();
        EXPECT_EQ(db.dialogs->shown.back().Main.str(), "An error occurred while saving the PDF");
        EXPECT_NE(db.dialogs->shown.back().Informative.str().find(target.toStdString()), std::string::npos);
        EXPECT_FALSE(w->SaveProgressIndicator1->Visible());
    }
    ::chmod(folder.toUtf8().constData(), 0700);
    QFile earlier(earlierPath);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll().toStdString(), "earlier");
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(WNDReportsTest, GraphSectionsPlaceTheChartAndItsLegend) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    // Switching row 0 to a graph re-renders, so a new updater replaces the previous one.
    auto before = w->ThreadUpdater;
    w->LSTFilters->ListIndex(0);
    w->TBGraph_Action();
    ASSERT_TRUE(Settled(w));
    EXPECT_NE(w->ThreadUpdater, before);

    // Three ticks in a row give one render, one period after the last.
    std::vector<ReportUpdater*> renders;
    // track records each distinct updater it sees and returns false, so WaitFor always runs its
    // full timeout and serves as a sampled pause.
    auto track = [&] {
        if (w->ThreadUpdater && (renders.empty() || renders.back() != w->ThreadUpdater.get()))
            renders.push_back(w->ThreadUpdater.get());
        return false;
    };
    track();
    // Rows 0, 1 and 0 are toggled about 200 ms apart, each within the 1000 ms restart period, so
    // the timer keeps restarting. Row 0 is toggled twice, back to unticked, and row 1 once, so a
    // single render follows with only keyword 1.
    for (fw::Integer row : {0, 1, 0}) {
        w->LSTKeywords->CellCheck(row, 0, !w->LSTKeywords->CellCheck(row, 0));
        w->LSTKeywords_CellAction(row, 0);
        WaitFor(track, 200);
    }
    WaitFor(track, 1500);
    ASSERT_TRUE(Settled(w));
    track();
    EXPECT_EQ(renders.size(), 2u) << "the one before the ticks and one after them";
    EXPECT_EQ(w->SectionOfRow(0)->selectedGraphKeywords, fw::Str(db.keywords[1]) + ",");
    // The section's engine id was 0 and takes the engine shown, 1.
    EXPECT_EQ(w->SectionOfRow(0)->GraphSearchEngineId, 1) << "the engine shown when it was 0";

    const QString path = db.dir.path() + "/graph.pdf";
    w->RenderTemplate(fw::FolderItem(fw::String(path.toStdString())));
    const std::string all = Tool("pdftotext", {path, "-"});
    // The text between "Top Ten" and "All Ranks" isolates the graph section. Its legend lists the
    // ticked keyword and its URL, and never the unticked one.
    const size_t from = all.find("Top Ten"), to = all.find("All Ranks");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << all;
    const std::string text = all.substr(from, to - from);
    EXPECT_NE(text.find("red widgets\nhttp://www.example.com/b"), std::string::npos)
        << "legend of the ticked keyword\n"
        << text;
    EXPECT_EQ(text.find("blue widgets"), std::string::npos) << text;
    const std::string images = Tool("pdfimages", {"-list", path});
    // pdfimages -list prints width and height as columns, so " 585   380 " matches an image 585 by
    // 380.
    EXPECT_NE(images.find(" 585   380 "), std::string::npos) << "the chart at its own size\n" << images;
}

TEST(WNDReportsTest, PrintPrintsThePreviewAndNothingWithoutOne) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    // Right after opening nothing has been rendered yet.
    bool asked = false;
    // This presenter only records that it was asked. Before any render there is no preview, so
    // PrintReport shows the message and never asks.
    fw::PrinterSetup::SetDialogPresenter(
        [&](fw::PrinterSetup::DialogKind, QPrinter&) { return asked = true; });
    w->PrintReport();
    EXPECT_FALSE(asked);
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_EQ(db.dialogs->shown[0].Main.str(), "A report could not be generated for the selected website.");

    ASSERT_TRUE(Settled(w));
    ASSERT_TRUE(w->PDFViewer1->HasDocument());
    const QString out = db.dir.path() + "/printed.pdf";
    // The second presenter sends the printer's output to a PDF file, so page counts can be
    // compared with the preview.
    fw::PrinterSetup::SetDialogPresenter([&](fw::PrinterSetup::DialogKind, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    w->PrintReport();
    fw::PrinterSetup::SetDialogPresenter(nullptr);
    const std::string printed = Tool("pdfinfo", {out});
    const std::string shown = Tool("pdfinfo", {QString::fromStdString(w->LastTempFile.AbsolutePath().str())});
    // Reads the number after "Pages:" (six characters). It gives -1 when the tag is missing, which
    // then fails the page-count check above 1.
    auto pages = [](const std::string& info) {
        const size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    };
    EXPECT_GT(pages(shown), 1);
    EXPECT_EQ(pages(printed), pages(shown)) << "one sheet per page";
}

TEST(WNDReportsTest, PublishHandsTheLatestPreviewToTheUploadSheet) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    ASSERT_TRUE(Settled(w));
    fw::FolderItem uploaded;
    // The timer reads SiteFile from the open upload sheet and closes it, showing which file
    // PublishReport handed over.
    QTimer::singleShot(100, [&] {
        if (WNDFTPUpload* sheet = WNDFTPUpload::OpenInstance()) {
            uploaded = sheet->SiteFile;
            sheet->Close();
        }
    });
    w->PublishReport();
    EXPECT_EQ(uploaded, w->LastTempFile);

    // After an export the preview file is gone until the next change.
    const QString target = db.dir.path() + "/exported.pdf";
    // Rendering to an export target removes the preview file, so publishing reports "can't find
    // file" until the next change. The viewer then shows the exported file.
    w->RenderTemplate(fw::FolderItem(fw::String(target.toStdString())));
    db.dialogs->shown.clear();
    w->PublishReport();
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_EQ(db.dialogs->shown[0].Main.str(), "can't find file");
    ASSERT_TRUE(Settled(w));
    EXPECT_TRUE(w->PDFViewer1->HasDocument()) << "the viewer shows the exported file";
}

TEST(WNDReportsTest, PublishWithoutAPreviewFileSaysSo) {
    Site db;
    WNDReports* w = WNDReports::Instance();
    w->ShowMe(db.site);
    db.dialogs->shown.clear();
    // Right after opening no preview has been written yet, so publishing shows the same message.
    w->PublishReport();
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_EQ(db.dialogs->shown[0].Main.str(), "can't find file");
}

} // namespace
