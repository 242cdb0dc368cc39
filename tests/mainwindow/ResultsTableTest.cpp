// The results table against a small rank database: the rows for a table of
// window states (views, keyword selection, check date, filter, header sort,
// search), refused and failing filters, and the three exports.
#include "MainWindowTestSupport.h"
#include "filters/FilterDetails.h"
#include "framework/files/FolderItem.h"
#include "platform/search/HISearchField.h"

#include <QFile>

#include <fstream>
#include <sstream>

namespace {

using mwtest::WindowTest;
using Rows = std::vector<std::string>;

// Expected rows as the Table helper gives them: one field per heading, in heading order, joined by
// "|"; group rows carry an "H:" prefix instead. kA's title holds a comma and double quotes, so the
// CSV export below has to quote that field and double its quotes.
const std::string kA = "https://www.mysite.example/a|3|2|seo tools|A, \"quoted\" title";
const std::string kB = "https://www.mysite.example/b|7|-2|it's|B";
const std::string kC = "https://www.mysite.example/c|12|0|rank|C";
const std::string kOther = "https://other.example/x|1|0|it's|Other";

// Builds a saved filter from its four parts; the strings go into the FilterDetails fields
// unchanged, including the column list that later becomes the table's headings.
std::shared_ptr<FilterDetails> Filter(const char* name, const char* columns, const char* where,
                                      const char* group) {
    auto f = std::make_shared<FilterDetails>();
    f->FIltername = name;
    f->Columns = columns;
    f->Where = where;
    f->GroupBy = group;
    return f;
}

// Reads the whole file in binary mode so the byte comparisons see line endings exactly, including
// the tab export's missing final newline.
std::string ReadAll(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using ResultsTableTest = WindowTest;

TEST_F(ResultsTableTest, RowsForWindowStates) {
    SelectSite(0);
    EXPECT_EQ(Headings(), (Rows{"Found URL", "Rank", "Change", "Keyword", "Title"}));
    // Newest check, own pages only, grouped by engine and ordered by rank.
    EXPECT_EQ(Table(), (Rows{"H:Google CA", kB, "H:Google US", kA, kC}));

    // The Search view adds rows from other sites such as kOther and marks the own-site rows with
    // "*"; switching back to Ranking gives the first table again.
    PressView("Search");
    EXPECT_EQ(Table(), (Rows{"H:Google CA", "*" + kB, "H:Google US", "*" + kA, kOther, "*" + kC}));
    PressView("Ranking");
    EXPECT_EQ(Table(), (Rows{"H:Google CA", kB, "H:Google US", kA, kC}));

    // The keyword selection narrows the table; none selected shows all.
    w->LSTKeyWORDS->Selected(KeywordRow("seo tools"), true);
    // Selections add up: with "seo tools" only its Google US row remains, and also selecting
    // "it's" brings back kB under its own engine heading.
    EXPECT_EQ(Table(), (Rows{"H:Google US", kA}));
    w->LSTKeyWORDS->Selected(KeywordRow("it's"), true);
    EXPECT_EQ(Table(), (Rows{"H:Google CA", kB, "H:Google US", kA}));
    // ListIndex(-1) clears the selection; the five rows are the two engine headings plus kA, kB
    // and kC.
    w->LSTKeyWORDS->ListIndex(-1);
    EXPECT_EQ(Table().size(), 5u);

    // A chosen check date sticks until the site changes.
    w->dateToSearch = kOlder;
    // Against kOlder the table shows kA's older check, rank 5 and change 0, and no rows for kB or
    // kC.
    w->ShowResults();
    EXPECT_EQ(Table(), (Rows{"H:Google US", "https://www.mysite.example/a|5|0|seo tools|A"}));
    SelectSite(1);
    EXPECT_TRUE(Table().empty()); // a site without checks
    SelectSite(0);
    EXPECT_EQ(w->dateToSearch, kNewest);

    // A header sort groups by that column; direction 1 reads as descending.
    w->LSTResults->SortedColumn(3);
    w->LSTResults->ColumnSortDirection(3, -1);
    w->ShowResults();
    EXPECT_EQ(Table(), (Rows{"H:it's", kB, "H:rank", kC, "H:seo tools", kA}));
    w->LSTResults->ColumnSortDirection(3, 1);
    w->ShowResults();
    EXPECT_EQ(Table(), (Rows{"H:seo tools", kA, "H:rank", kC, "H:it's", kB}));
}

TEST_F(ResultsTableTest, SavedFilterShapesColumnsConditionAndGrouping) {
    SelectSite(0);
    // The condition rank < 10 drops kC (rank 12), the rows group by keyword, and the headings
    // follow the column list, with name shown as "Search Engine".
    w->AddFilterToPopup(Filter("Mine", "keyword,rank,name", "rank < 10", "keyword"));
    w->popFilters->ListIndex(1);
    w->ShowResults();
    EXPECT_EQ(Headings(), (Rows{"Keyword", "Rank", "Search Engine"}));
    EXPECT_EQ(Table(), (Rows{"H:it's", "it's|7|Google CA", "H:seo tools", "seo tools|3|Google US"}));
    // The search menu follows the new headings.
    auto menu = w->HISearchField1->Menu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Count(), 3);
    // Menu item n names heading n counting from 1, so item 3 is the third heading; for the same
    // reason the Keyword item in the focus test below is item 4.
    EXPECT_EQ(menu->Text(3).str(), "Search Engine");
}

TEST_F(ResultsTableTest, HostileOrBrokenFiltersLeaveTheTableEmptyAndChangeNothing) {
    SelectSite(0);
    // The urls row count taken before the cases lets the end of the test prove that none of the
    // conditions wrote to the database.
    const auto before = db.Rows("SELECT count(*) FROM urls");
    struct Case {
        const char* what;
        const char* columns;
        const char* where;
        bool message;
    };
    const Case cases[] = {
        {"second statement", "foundurl,rank", "1=1); DELETE FROM urls; --", true},
        {"write behind a comment", "foundurl,rank", "1=1) --\n; DROP TABLE urls; SELECT (1", true},
        {"unknown column", "foundurl,bogus", "1=1", true},
    };
    for (const Case& c : cases) {
        db.dialogs->shown.clear();
        w->AddFilterToPopup(Filter(c.what, c.columns, c.where, "name"));
        // ListCount() - 3 is where the test expects the filter it just added, so each case runs
        // its own filter rather than an earlier one.
        w->popFilters->ListIndex(w->popFilters->ListCount() - 3);
        w->ShowResults();
        EXPECT_TRUE(Table().empty()) << c.what;
        // Clearing shown at the top of each pass keeps one case's dialog from counting for the
        // next.
        EXPECT_EQ(!db.dialogs->shown.empty(), c.message) << c.what;
    }
    EXPECT_EQ(db.Rows("SELECT count(*) FROM urls"), before);
    // The headings come from the last case's column list even though its query failed.
    EXPECT_EQ(Headings(), (Rows{"Found URL", ""})); // the unknown column has no heading
}

TEST_F(ResultsTableTest, OnlyTheFirst29SelectedKeywordsNarrowTheTable) {
    // Adds 30 keywords, ids 100 to 129 and names kw10 to kw39, on url 1, each with a check dated
    // kNewest; together with the fixture's three keywords the list holds 33.
    for (int i = 0; i < 30; ++i) {
        Exec("INSERT INTO keywords (id, urlId, keyword) VALUES (" + std::to_string(100 + i) + ", 1, 'kw" +
             std::to_string(10 + i) + "')");
        Check(100 + i, 1, 20 + i, 1, "https://www.mysite.example/k", "K", 0, 0, kNewest);
    }
    db.db->CommitDB();
    SelectSite(0);
    ASSERT_EQ(w->LSTKeyWORDS->ListCount(), 33);
    for (int r = 0; r < 33; ++r)
        w->LSTKeyWORDS->Selected(r, true);
    int results = 0;
    for (const std::string& row : Table())
        if (row.rfind("H:", 0) != 0) ++results;
    EXPECT_EQ(results, 29);
}

TEST_F(ResultsTableTest, ColumnSearchWhileTheFieldHasTheFocus) {
    SelectSite(0);
    w->Show();
    QApplication::setActiveWindow(w->Widget());
    liststest::Flush();
    // A click at (5, 5) inside the field gives it the focus; Flush lets the focus change be
    // processed before it is checked.
    w->HISearchField1->HandleClick(5, 5); // the insertion point into the field
    liststest::Flush();
    ASSERT_TRUE(w->HISearchField1->HasFocus());
    auto menu = w->HISearchField1->Menu();
    w->HISearchField1_MenuItemSelected(menu, 4); // "Keyword"
    // Choosing a column item makes that column's heading the field's placeholder text.
    EXPECT_EQ(w->HISearchField1->DescriptiveText().str(), "Keyword");
    // With the Keyword column chosen, "it's" matches only kB under Google CA, apostrophe and all.
    w->HISearchField1->Text("it's");
    EXPECT_EQ(Table(), (Rows{"H:Google CA", kB}));
    w->HISearchField1->Text("%");
    EXPECT_EQ(Table().size(), 5u);
    // Text that appears in no keyword leaves the table empty.
    w->HISearchField1->Text("\xF0\x9F\x98\x80");
    EXPECT_TRUE(Table().empty());
    // Any other rebuild drops the search text.
    w->LSTWebSites->SetFocus();
    liststest::Flush();
    w->ShowResults();
    EXPECT_EQ(w->HISearchField1->Text().str(), "");
    EXPECT_EQ(Table().size(), 5u);
}

TEST_F(ResultsTableTest, ExportsWriteTheTableAsShown) {
    SelectSite(0);
    std::string suggested;
    const QString dir = home.path();
    // The save dialog is replaced: the lambda records the suggested name and answers a file of
    // that name in the temporary home folder, where ReadAll then looks.
    WNDMain::ChooseSaveFile = [&](WNDMain*, const fw::String& name) {
        suggested = name.str();
        return fw::FolderItem(fw::String((dir + "/" + QString::fromStdString(name.str())).toStdString()));
    };
    w->_ExportExportTableAsCSV_Action();
    EXPECT_EQ(suggested, "mysite.example-ranking.csv");
    // In CSV each group heading becomes a row with the engine name and four empty fields, and kA's
    // title is quoted with its inner quotes doubled.
    EXPECT_EQ(ReadAll(dir + "/mysite.example-ranking.csv"),
              "Found URL,Rank,Change,Keyword,Title\n"
              "Google CA,,,,\n"
              "https://www.mysite.example/b,7,-2,it's,B\n"
              "Google US,,,,\n"
              "https://www.mysite.example/a,3,2,seo tools,\"A, \"\"quoted\"\" title\"\n"
              "https://www.mysite.example/c,12,0,rank,C\n");
    w->_ExportExportTableAsTabDelimited_Action();
    EXPECT_EQ(suggested, "mysite.example-ranking.txt");
    // The tab export leaves quotes and commas as they are and ends without a final newline.
    EXPECT_EQ(ReadAll(dir + "/mysite.example-ranking.txt"),
              "Found URL\tRank\tChange\tKeyword\tTitle\n"
              "Google CA\t\t\t\t\n"
              "https://www.mysite.example/b\t7\t-2\tit's\tB\n"
              "Google US\t\t\t\t\n"
              "https://www.mysite.example/a\t3\t2\tseo tools\tA, \"quoted\" title\n"
              "https://www.mysite.example/c\t12\t0\trank\tC");
    w->_FileExportAsXML_Action();
    EXPECT_EQ(suggested, "mysite.example-ranking.xml");
    // The header elements carry the headings without spaces (FoundURL), each result's elements are
    // named after the lowercase column names, and each group nests its results under its engine
    // name.
    EXPECT_EQ(ReadAll(dir + "/mysite.example-ranking.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<results>\n"
              "  <header>FoundURL</header>\n"
              "  <header>Rank</header>\n"
              "  <header>Change</header>\n"
              "  <header>Keyword</header>\n"
              "  <header>Title</header>\n"
              "  <group>\n"
              "    <name>Google CA</name>\n"
              "    <result>\n"
              "      <foundurl>https://www.mysite.example/b</foundurl>\n"
              "      <rank>7</rank>\n"
              "      <change>-2</change>\n"
              "      <keyword>it's</keyword>\n"
              "      <title>B</title>\n"
              "    </result>\n"
              "  </group>\n"
              "  <group>\n"
              "    <name>Google US</name>\n"
              "    <result>\n"
              "      <foundurl>https://www.mysite.example/a</foundurl>\n"
              "      <rank>3</rank>\n"
              "      <change>2</change>\n"
              "      <keyword>seo tools</keyword>\n"
              "      <title>A, \"quoted\" title</title>\n"
              "    </result>\n"
              "    <result>\n"
              "      <foundurl>https://www.mysite.example/c</foundurl>\n"
              "      <rank>12</rank>\n"
              "      <change>0</change>\n"
              "      <keyword>rank</keyword>\n"
              "      <title>C</title>\n"
              "    </result>\n"
              "  </group>\n"
              "</results>\n");
    EXPECT_TRUE(db.dialogs->shown.empty());
}

TEST_F(ResultsTableTest, AFailedExportSaysWhyAndLeavesNoFile) {
    SelectSite(0);
    // The target lies in folders that do not exist, so the write fails; the test expects exactly
    // one dialog and no file left behind.
    const QString target = home.path() + "/missing/folder/out.csv";
    WNDMain::ChooseSaveFile = [&](WNDMain*, const fw::String&) {
        return fw::FolderItem(fw::String(target.toStdString()));
    };
    w->_ExportExportTableAsCSV_Action();
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(target));
    // A cancelled dialog writes nothing and says nothing.
    db.dialogs->shown.clear();
    // An empty FolderItem answers the export as a cancelled dialog.
    WNDMain::ChooseSaveFile = [](WNDMain*, const fw::String&) { return fw::FolderItem(); };
    w->_ExportExportTableAsCSV_Action();
    EXPECT_TRUE(db.dialogs->shown.empty());
}

} // namespace
