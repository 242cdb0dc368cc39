// The report writer on a model source: section queries, tables cut to the
// page, variables, the HTML form, stop requests, and whole files read back
// with qpdf and poppler's tools.
#include "../ReportsTestSupport.h"
#include "ModelSource.h"

#include "reports/render/EditFieldExtensions.h"
#include "reports/render/ReportHTML.h"
#include "reports/render/ReportRenderer.h"

#include "pdf/content/PDFOval.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFText.h"
#include "preferences/TransportableString.h"

#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "pdf/page/PDFPage.h"

#include "framework/files/SpecialFolder.h"

#include <QFile>

#include <cmath>
#include <regex>
#include <set>
#include <sstream>

using namespace reportstest;

namespace {

// A site checked on one date: `n` results of one engine, keyword i at rank i.
struct Results : ReportDatabase {
    // The single check time of the fixture; it is also the only entry of source.dates, so a date
    // tag of 0 selects it.
    fw::Date when{2024, 3, 8, 10, 0, 0};
    ModelSource source;
    explicit Results(int n, const char* title = "") {
        source.siteId = site;
        source.dates.Append(when);
        for (int i = 1; i <= n; ++i) {
            const fw::Int64 k = AddKeyword(("keyword " + std::to_string(i)).c_str());
            // Engine 1, keyword i at rank i, found, with a change of (i % 3) - 1: for i = 1, 2, 3
            // that gives 0, +1, -1, then repeats; every row shares the same title.
            AddCheck(when, {k, 1, i, "http://www.example.com/", title, true, i + 1, (i % 3) - 1});
        }
    }
};

// Walks the cell's items from last to first, so it returns the text of the last PDFText item in
// the cell, or an empty string when there is none.
std::string TextOf(const fw::Ref<PDFTable>& t, int row, int column) {
    auto cell = t->Cell(row, column);
    for (fw::Integer i = cell->Count() - 1; i >= 0; --i)
        if (auto text = fw::RefCast<PDFText>(cell->Item(i))) return text->Text.str();
    return "";
}

// GetSQLForFilter builds the query of a section row and writes the group column and the shown
// columns into its two out-parameters.
TEST(ReportRendererTest, SectionQueriesFollowTheSectionAndItsDate) {
    Results db(1);
    // A second date so that a date tag of 1 picks 2024-03-01 09:30 in the second case.
    db.source.dates.Append(fw::Date(2024, 3, 1, 9, 30, 0));
    ReportRenderer r(db.source);
    const std::string head =
        "SELECT name,keyword,rank FROM checks JOIN searchengines ON "
        "checks.seId=searchengines.id JOIN keywords ON checks.keywordId=keywords.id WHERE "
        "checks.urlId=" +
        std::to_string(db.site) + " ";
    // Showing all results adds the found column, drops Found=1 and orders by keywordid instead of
    // rank; a keyword list "3,7," becomes an OR of its ids, its trailing comma giving keywordid=0.
    struct Case {
        bool showAll;
        const char* keywords;
        int dateIndex;
        std::string expected;
    } cases[] = {
        {false, "", 0,
         head + " AND (rank < 5)  AND Found=1  AND dateChecked=datetime('2024-03-08 10:00:00') ORDER BY name "
                "ASC ,rank"},
        {true, "", 1,
         "SELECT name,keyword,rank,found" + head.substr(std::string("SELECT name,keyword,rank").size()) +
             " AND (rank < 5)  AND dateChecked=datetime('2024-03-01 09:30:00') ORDER BY name ASC ,keywordid"},
        {false, "3,7,", 0,
         head + " AND (checks.keywordid=3 OR checks.keywordid=7 OR checks.keywordid=0) AND (rank < 5)  AND "
                "Found=1  AND "
                "dateChecked=datetime('2024-03-08 10:00:00') ORDER BY name ASC ,rank"},
    };
    for (const Case& c : cases) {
        auto s = Filter("F", "rank < 5", "keyword,rank", "name");
        s->ShowAllResults = c.showAll;
        s->selectedGraphKeywords = c.keywords;
        db.source.sections = {{s, "F", "", fw::Variant(c.dateIndex)}};
        // Both start as "in" so the test can see whether the call overwrites them.
        fw::String groupBy = "in", columns = "in";
        EXPECT_EQ(r.GetSQLForFilter(0, groupBy, columns).str(), c.expected);
        EXPECT_EQ(groupBy.str(), "name");
        EXPECT_EQ(columns.str(), "keyword,rank") << "never the group column or found";
    }
    // No query: a text section, a row without a section, a row past the end.
    db.source.sections = {{Filter("Text", "", "keyword", "name"), "Text", "", fw::Variant()},
                          {nullptr, "None", "", fw::Variant()}};
    // Row 0 is a section with no condition, row 1 has no section and row 5 is past the end; each
    // gives no query, leaves the out-parameters untouched and is reported as text with no tables.
    for (int row : {0, 1, 5}) {
        fw::String groupBy = "in", columns = "in";
        EXPECT_TRUE(r.GetSQLForFilter(row, groupBy, columns).empty());
        EXPECT_EQ(groupBy.str(), "in");
        fw::Boolean isText = false;
        EXPECT_EQ(r.GetPDFDataForFilter(row, 0, isText).Count(), 0);
        EXPECT_TRUE(isText);
    }
}

// Each condition closes the parenthesis the query puts round it and appends further statements;
// the section must come back empty, count as a query section rather than text, leave the urls and
// checks counts as they were and show no dialog.
TEST(ReportRendererTest, AStoredConditionThatWritesGivesAnEmptySectionAndChangesNothing) {
    Results db(3);
    ReportRenderer r(db.source);
    r.VisiblePageHeight = 700;
    const fw::Int64 sites = db.Count("SELECT count(*) FROM urls");
    const fw::Int64 checks = db.Count("SELECT count(*) FROM checks");
    for (const char* where :
         {"1=1); DELETE FROM checks; --", "1=1) ; DROP TABLE urls; SELECT (1",
          "1=1) UNION SELECT 1,2,3 FROM sqlite_master; ATTACH DATABASE '/tmp/x.db' AS x; --"}) {
        db.source.sections = {{Filter("Bad", where, "keyword,rank", "name"), "Bad", "", fw::Variant()}};
        fw::Boolean isText = true;
        EXPECT_EQ(r.GetPDFDataForFilter(0, 0, isText).Count(), 0) << where;
        EXPECT_FALSE(isText);
    }
    EXPECT_EQ(db.Count("SELECT count(*) FROM urls"), sites);
    EXPECT_EQ(db.Count("SELECT count(*) FROM checks"), checks);
    EXPECT_TRUE(db.dialogs->shown.empty()) << "no message for a refused section";
}

TEST(ReportRendererTest, TablesAreCutToThePageWithoutAnEmptyLastPiece) {
    // Page height 125: the first piece (header at top 0) holds 4 data rows,
    // every later piece (top 10) 5; no group rows (the titles are empty).
    struct Case {
        int records;
        std::vector<int> rows; // rows per piece, header included in the first
    } cases[] = {
        {3, {4}}, {4, {5}}, {5, {5, 1}}, {9, {5, 5}}, {10, {5, 5, 1}},
    };
    // For 10 records the first piece takes the header and records 1 to 4, the second records 5 to
    // 9 and the third record 10; with 9 records the second piece ends full and no third piece
    // follows.
    for (const Case& c : cases) {
        Results db(c.records);
        // Grouped by title, which every Results row leaves empty, so the pieces hold no group
        // rows.
        db.source.Add(Filter("T", "rank > 0", "keyword,rank", "title"));
        ReportRenderer r(db.source);
        r.VisiblePageHeight = 125;
        fw::Boolean isText = true;
        auto pieces = r.GetPDFDataForFilter(0, 0, isText);
        ASSERT_EQ(pieces.Count(), static_cast<fw::Integer>(c.rows.size())) << c.records;
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(pieces(i)->RowCount(), c.rows[i]) << c.records << " records, piece " << i;
        EXPECT_EQ(TextOf(pieces(0), 0, 0), "Keyword");
        EXPECT_EQ(TextOf(pieces(0), 1, 0), "keyword 1");
        // The second piece starts at the first record the first piece could not hold and has no
        // header row of its own.
        if (pieces.Count() > 1) {
            EXPECT_EQ(TextOf(pieces(1), 0, 0), "keyword 5") << "no header, no repeat";
        }
    }
}

// Rows are grouped by engine: alpha and beta under engine 1, alpha again under engine 2, giving a
// header, two group rows and three data rows.
TEST(ReportRendererTest, GroupRowsChangeSignsAndColumnWidths) {
    Results db(0);
    const fw::Int64 k1 = db.AddKeyword("alpha"), k2 = db.AddKeyword("beta");
    db.AddCheck(db.when, {k1, 1, 3, "http://www.example.com/", "", true, 5, 2});
    db.AddCheck(db.when, {k2, 1, 4, "http://www.example.com/", "", true, 4, 0});
    db.AddCheck(db.when, {k1, 2, 1, "http://www.example.com/", "", true, 0, -3});
    auto s = Filter("G", "rank > 0", "keyword,rank,change,title", "name");
    db.source.Add(s);
    ReportRenderer r(db.source);
    r.VisiblePageHeight = 700;
    fw::Boolean isText = true;
    auto pieces = r.GetPDFDataForFilter(0, 0, isText);
    ASSERT_EQ(pieces.Count(), 1);
    auto t = pieces(0);
    // Header, group "Google", two rows, group of the second engine, one row.
    ASSERT_EQ(t->RowCount(), 6);
    EXPECT_FALSE(TextOf(t, 1, 0).empty()) << "the group row shows the engine";
    EXPECT_EQ(TextOf(t, 2, 0), "alpha");
    // Column 2 is change: a positive value gets a plus sign, while zero and negative values are
    // shown as they are.
    EXPECT_EQ(TextOf(t, 2, 2), "+2");
    EXPECT_EQ(TextOf(t, 3, 2), "0");
    EXPECT_EQ(TextOf(t, 5, 2), "-3");
    // The border flag is set only on the group rows, 1 and 4.
    EXPECT_TRUE(t->RowBorder(1)) << "a white line over each group row";
    EXPECT_FALSE(t->RowBorder(2));
    EXPECT_TRUE(t->RowBorder(4));
    // Default widths follow the column: 225 for keyword and title, 40 for rank and 60 for change.
    EXPECT_EQ(t->ColumnWidth(0), 225);
    EXPECT_EQ(t->ColumnWidth(1), 40);
    EXPECT_EQ(t->ColumnWidth(2), 60);
    EXPECT_EQ(t->ColumnWidth(3), 225);

    // A stored list sets widths by position: 0 keeps column 0 at its default 225, 120 replaces the
    // rank column's 40, and columns past the list keep their defaults.
    s->ColumnWidths = "0,120";
    pieces = r.GetPDFDataForFilter(0, 0, isText);
    EXPECT_EQ(pieces(0)->ColumnWidth(0), 225);
    EXPECT_EQ(pieces(0)->ColumnWidth(1), 120);
    EXPECT_EQ(pieces(0)->ColumnWidth(2), 60);
}

// TruncStringForPDF gives the longest prefix of the block's text that, followed by "...", measures
// under the limit in the block's font, size and weight, or the text itself when it already fits.
TEST(ReportRendererTest, TruncStringForPDFShortensInTheBlocksOwnFaceAndSize) {
    const std::string url = "http://www.example.com/a/long/path/to/a/page/with/many/segments.html";
    auto block = [](const std::string& text, double size, bool bold = false) {
        auto t = fw::New<PDFText>(fw::String(text), "Arial", size, 25, 12);
        t->Bold = bold;
        t->Width = 100; // a wrapping width never lets a long line pass as narrow
        return t;
    };
    // Measures a string with the font, size and bold flag of the given block but no wrapping
    // width.
    auto width = [](const fw::Ref<PDFText>& like, const std::string& text) {
        auto t = fw::New<PDFText>(fw::String(text), like->Font, like->Size, 0, 0);
        t->Bold = like->Bold;
        return t->CalculateActualWidth();
    };
    struct Case {
        double size;
        bool bold;
        int limit;
    } cases[] = {{10, false, 150}, {10, true, 150}, {20, false, 150}, {9, false, 60}};
    std::vector<std::string> results;
    for (const Case& c : cases) {
        auto t = block(url, c.size, c.bold);
        const std::string got = ReportRenderer::TruncStringForPDF(t, c.limit).str();
        ASSERT_GT(got.size(), 3u) << c.size;
        EXPECT_EQ(got.substr(got.size() - 3), "...");
        const std::string kept = got.substr(0, got.size() - 3);
        EXPECT_EQ(url.rfind(kept, 0), 0u) << got;
        EXPECT_LT(width(t, got), c.limit) << got;
        // One more kept character would reach the limit, so the cut is as late as it can be.
        EXPECT_GE(width(t, url.substr(0, kept.size() + 1) + "..."), c.limit)
            << "the longest that fits: " << got;
        EXPECT_EQ(t->Text.str(), url) << "the block is left as it was";
        results.push_back(got);
    }
    EXPECT_LT(results[1].size(), results[0].size()) << "bold is wider";
    EXPECT_LT(results[2].size(), results[0].size()) << "measured at the block's own size";

    EXPECT_EQ(ReportRenderer::TruncStringForPDF(block("keyword 1", 10), 150).str(), "keyword 1");
    EXPECT_EQ(ReportRenderer::TruncStringForPDF(block("", 10), 150).str(), "");
    // When the limit leaves no room even for "..." alone, the result is empty rather than a bare
    // ellipsis.
    for (int limit : {0, 3, -5})
        EXPECT_EQ(ReportRenderer::TruncStringForPDF(block(url, 10), limit).str(), "")
            << "not even \"...\" fits";
    EXPECT_EQ(ReportRenderer::TruncStringForPDF(block("W", 40), 10).str(), "") << "one character too wide";
}

// A word of a page as pdftotext -bbox reports it, in points from the top left.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// Runs pdftotext with -bbox on just the given page, writing to standard output, and parses each
// word element into a Word with its box and text.
std::vector<Word> WordsOnPage(const QString& pdf, int page) {
    const std::string out =
        Tool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (std::sregex_iterator it(out.begin(), out.end(), word), end; it != end; ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
                         (*it)[5].str()});
    return words;
}

TEST(ReportRendererTest, LongValuesStayOnOneLineInsideTheirCells) {
    // Found URLs without blanks and titles of many words, far wider than their
    // columns (Keyword, Found URL and Title share 490 points: 163 each).
    Results db(0);
    const std::string vocabulary[] = {"lorem", "ipsum",  "dolor",  "sit",        "amet",  "consectetur",
                                      "elit",  "tempor", "labore", "incididunt", "magna", "aliqua"};
    std::string title;
    for (int i = 0; i < 4; ++i)
        for (const std::string& w : vocabulary)
            title += (title.empty() ? "" : " ") + w;
    std::string path = "http://www.example.com/";
    for (int i = 0; i < 12; ++i)
        path += "segment-" + std::to_string(i) + "/";
    const char* keywords[] = {"alpha widgets", "beta widgets", "gamma widgets"};
    for (int i = 0; i < 3; ++i) {
        const fw::Int64 k = db.AddKeyword(keywords[i]);
        const std::string url = path + std::to_string(i);
        // A line end inside a value does not start a second line either.
        const std::string shown = i == 1 ? "lorem ipsum\r\n" + title : title;
        db.AddCheck(db.when, {k, 1, i + 1, url.c_str(), shown.c_str(), true, i + 2, i - 1});
    }
    db.source.Add(Filter("Long values", "rank > 0", "keyword,foundurl,title,change", "name"));
    ReportRenderer r(db.source);
    const QString pdf = db.dir.path() + "/long.pdf";
    ASSERT_EQ(r.RenderTemplate(fw::FolderItem(fw::String(pdf.toStdString()))),
              ReportRenderer::Outcome::Written);

    // The table stands at the page's left margin (20) plus its own left (10).
    const double edges[] = {30, 30 + 163, 30 + 2 * 163, 30 + 3 * 163, 30 + 3 * 163 + 60};
    // Returns the column whose span holds x, a word on an edge counting for the column to its
    // right, or -1 outside the table.
    auto columnOf = [&](double x) {
        for (int c = 0; c < 4; ++c)
            if (x >= edges[c] && x < edges[c + 1]) return c;
        return -1;
    };
    // Accepts any prefix of a vocabulary word after dropping a trailing "...", so a title cut
    // inside a word, such as "consec...", still counts.
    auto inVocabulary = [&](std::string w) {
        if (w.size() > 3 && w.compare(w.size() - 3, 3, "...") == 0) w.resize(w.size() - 3);
        for (const std::string& v : vocabulary)
            if (!w.empty() && v.rfind(w, 0) == 0) return true;
        return false;
    };
    std::set<double> lines;
    int urls = 0, shortenedTitles = 0;
    // Words are sorted by text: URLs belong in Found URL and must end in "...", keyword words in
    // Keyword, title words or a bare "..." in Title; anything else, such as headings and change
    // values, is not checked.
    for (const Word& w : WordsOnPage(pdf, 2)) {
        int expected = -1;
        if (w.text.rfind("http://", 0) == 0) {
            expected = 1;
            ++urls;
            EXPECT_EQ(w.text.substr(w.text.size() - 3), "...") << w.text;
        } else if (w.text == "alpha" || w.text == "beta" || w.text == "gamma" || w.text == "widgets") {
            expected = 0;
        } else if (w.text == "..." || inVocabulary(w.text)) {
            expected = 2;
            if (w.text.size() >= 3 && w.text.compare(w.text.size() - 3, 3, "...") == 0) ++shortenedTitles;
        } else {
            continue;
        }
        EXPECT_EQ(columnOf(w.xMin), expected) << w.text;
        EXPECT_LE(w.xMax, edges[expected + 1]) << w.text << " runs out of its cell";
        // yMin is rounded to a tenth of a point so words on the same line count once in the set.
        lines.insert(std::round(w.yMin * 10) / 10);
    }
    EXPECT_EQ(urls, 3);
    EXPECT_EQ(shortenedTitles, 3) << "every title ends in \"...\"";
    EXPECT_EQ(lines.size(), 3u) << "one line per row, every value on it";
}

// Names match without regard to case, numbers become text, a value is inserted once without
// expanding names inside it, an empty value removes its name, and the empty name is never matched.
TEST(ReportRendererTest, VariablesAreReplacedInPlainAndStyledText) {
    ModelSource source;
    source.variables.Value("(%URL%)", "www.example.com");
    source.variables.Value("(%DAY%)", 5);
    source.variables.Value("(%MONTH%)", 3);
    source.variables.Value("(%-SELF%)", "x(%-SELF%)x");
    source.variables.Value("(%-EMPTY%)", "");
    source.variables.Value("", "never");
    ReportRenderer r(source);
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"(%URL%) and (%url%)", "www.example.com and www.example.com"},
        {"(%DAY%).(%MONTH%)", "5.3"},
        {"a(%-SELF%)b", "ax(%-SELF%)xb"},
        {"gone(%-EMPTY%)", "gone"},
        {"nothing here", "nothing here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.ReplaceVariables(fw::String(c.in)).str(), c.out);

    // Styled: the value takes the style of what it replaces.
    auto st = fw::New<fw::StyledText>();
    st->Text("Report for (%URL%) today");
    // Bolds the seven characters of (%URL%), indexes 11 to 17.
    st->Bold(11, 7, true);
    auto out = r.ReplaceVariables(st);
    ASSERT_NE(out.get(), st.get()) << "the caller's text stays as it was";
    // The 15-character value fills indexes 11 to 25, all bold; index 26 is the space after it and
    // index 27 the plain t of today.
    EXPECT_EQ(out->Text().str(), "Report for www.example.com today");
    EXPECT_FALSE(out->StyleAt(5).Bold);
    EXPECT_TRUE(out->StyleAt(11).Bold);
    EXPECT_TRUE(out->StyleAt(25).Bold);
    EXPECT_FALSE(out->StyleAt(27).Bold);
    auto empty = fw::New<fw::StyledText>();
    // Text with nothing in it comes back as the same object rather than a copy.
    EXPECT_EQ(r.ReplaceVariables(empty).get(), empty.get());
    fw::StyledText plain;
    plain.Text("abc");
    // An empty search string matches nothing, so the text stays as it was.
    EditFieldExtensions::ReplaceAll(plain, "", "x");
    EXPECT_EQ(plain.Text().str(), "abc");
}

// HTMLRenderTemplate escapes <, >, & and double quotes in section titles and values, alternates
// the row1 and row2 classes, and gives a text section its heading and date line.
TEST(ReportRendererTest, HtmlSectionsEscapeWhatTheyInsert) {
    Results db(0);
    const fw::Int64 k1 = db.AddKeyword("a<b & \"c\""), k2 = db.AddKeyword("plain");
    db.AddCheck(db.when, {k1, 1, 1, "http://www.example.com/", "", true, 0, 0});
    db.AddCheck(db.when, {k2, 1, 2, "http://www.example.com/", "", true, 0, 0});
    db.AddCheck(db.when, {k1, 2, 3, "http://www.example.com/", "", true, 0, 0});
    db.source.Add(Filter("Ranks <all>", "rank > 0", "keyword,rank", "name"));
    db.source.Add(Filter("Text", "", "", ""));
    ReportRenderer r(db.source);
    const std::string html = r.HTMLRenderTemplate().str();
    EXPECT_NE(html.find("<h2>Ranks &lt;all&gt;</h2>"), std::string::npos) << html;
    EXPECT_NE(html.find("<th>Keyword</th><th>Rank</th>"), std::string::npos);
    EXPECT_NE(html.find("<td class=row1>a&lt;b &amp; &quot;c&quot;</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td class=row2>plain</td>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Text</h2><div class='date_checked'>Date Checked: "), std::string::npos);
    // Three checks over engines 1 and 2 must give exactly two group rows, one per engine.
    const size_t first = html.find("class='group'"), second = html.find("class='group'", first + 1);
    EXPECT_NE(second, std::string::npos) << "two engines, two group rows";
    EXPECT_EQ(html.find("class='group'", second + 1), std::string::npos);
}

TEST(ReportRendererTest, AStoppedPreviewWritesNothing) {
    Results db(30);
    db.source.Add(Filter("T", "rank > 0", "keyword,rank", "name"));
    db.source.lastPreview = fw::GetTemporaryFolderItem();
    db.source.stop = true;
    ReportRenderer r(db.source);
    // An empty FolderItem asks for a preview, which honours the stop flag; a real file is an
    // export.
    EXPECT_EQ(r.RenderTemplate(fw::FolderItem()), ReportRenderer::Outcome::Stopped);
    EXPECT_EQ(db.source.written, 0);
    EXPECT_EQ(db.source.stopped, 1);
    EXPECT_EQ(db.source.closed, 0);
    EXPECT_TRUE(db.source.lastPreview.Exists()) << "the previous preview stays";
    // An export ignores the flag and writes the whole file.
    const fw::FolderItem out(fw::String(db.dir.path().toStdString() + "/export.pdf"));
    EXPECT_EQ(r.RenderTemplate(out), ReportRenderer::Outcome::Written);
    EXPECT_TRUE(out.Exists());
    // After the export the earlier preview file is gone and ClosePreviewDocument was called once.
    EXPECT_FALSE(db.source.lastPreview.Exists()) << "the preview file is closed and deleted";
    EXPECT_EQ(db.source.closed, 1);
}

TEST(ReportRendererTest, AWrittenReportReadsBack) {
    // The title mixes parentheses and a backslash, which PDF literal strings must escape, with
    // UTF-8 umlauts that must be encoded.
    Results db(60, "Title with (parentheses) \\ and \xc3\xa4\xc3\xb6\xc3\xbc");
    db.source.variables.Value("(%URL%)", "www.example.com");
    // The section title and the header hold a variable that must appear replaced in the extracted
    // text.
    db.source.Add(Filter("Ranks of (%URL%)", "rank > 0", "keyword,title,rank,change", "name"));
    auto text = Filter("Notes", "", "", "");
    text->Description = "A description of the notes.";
    db.source.Add(text);
    db.source.useHeader = db.source.useFooter = true;
    db.source.header = fw::New<fw::StyledText>();
    db.source.header->Text("Header of (%URL%)");
    db.source.footer = fw::New<fw::StyledText>();
    db.source.footer->Text("Footer (%URL%)");
    db.source.appearance->Value("report-title", fw::New<TransportableString>("Rank Report \"Q1\""));
    ReportRenderer r(db.source);
    const QString path = db.dir.path() + "/report.pdf";
    ASSERT_EQ(r.RenderTemplate(fw::FolderItem(fw::String(path.toStdString()))),
              ReportRenderer::Outcome::Written);

    // qpdf --check validates the file's syntax and streams; pdfinfo then gives the page size and
    // the page count.
    const std::string check = Tool("qpdf", {"--check", path});
    EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
    const std::string info = Tool("pdfinfo", {path});
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // stoi skips the blanks between "Pages:" and the number.
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_GE(pages, 4) << "cover, the table over at least two pages, the notes";
    const std::string text_ = Tool("pdftotext", {"-layout", path, "-"});
    for (const char* expected :
         {"Rank Report \"Q1\"", "Ranks of www.example.com", "Header of www.example.com", "Footer (%URL%)",
          "keyword 1", "Date Checked: 3/8/24; 10:00 AM", "Notes", "A description of the notes.", "+1",
          "www.example.com", "Created with Rankvane from Brannic Software"})
        EXPECT_NE(text_.find(expected), std::string::npos) << expected << "\n" << text_;
    const std::string fonts = Tool("pdffonts", {path});
    // The "emb" column, fifth from the right, says yes for every font.
    std::istringstream lines(fonts);
    std::string line;
    int listed = 0;
    while (std::getline(lines, line)) {
        // Skips blank lines, the heading line starting with "name" and the dashed rule under it.
        if (line.empty() || line.rfind("name", 0) == 0 || line[0] == '-') continue;
        std::vector<std::string> fields;
        std::istringstream words(line);
        // Counting from the right is needed because a type such as Type 1 or CID TrueType is more
        // than one word; from the end come the object number and generation, uni and sub, then
        // emb.
        for (std::string w; words >> w;)
            fields.push_back(w);
        ASSERT_GE(fields.size(), 5u) << line;
        EXPECT_EQ(fields[fields.size() - 5], "yes") << line;
        ++listed;
    }
    EXPECT_GT(listed, 0) << fonts;
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
}

// UpdateProgress sets the bar to maximum times fraction, truncated: 100 x 0.999 gives 99 and 3 x
// 0.5 gives 1, and a maximum of 0 stays 0. It returns false each time, so the write is never
// cancelled.
TEST(ReportRendererTest, SaveProgressFollowsTheWriteAndNeverCancelsIt) {
    EnsureApp();
    fw::ScriptedDialogs::Scope dialogs;
    auto* window = fw::Window::New<fw::Window>();
    auto* bar = new SaveProgressIndicator(window);
    struct Case {
        int maximum;
        double fraction;
        int value;
    } cases[] = {{100, 0.5, 50}, {100, 0.999, 99}, {0, 0.7, 0}, {7, 1.0, 7}, {3, 0.5, 1}};
    for (const Case& c : cases) {
        bar->Maximum(c.maximum);
        EXPECT_FALSE(bar->UpdateProgress(c.fraction));
        EXPECT_EQ(bar->Value(), c.value) << c.maximum << " x " << c.fraction;
    }
    // An error shows the exception's message in exactly one dialog, recorded by the scripted
    // dialogs scope.
    bar->ErrorOccurred(PDFDocumentException("The disk is full", 28));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "The disk is full");
    window->CloseNow();
    Flush();
}

TEST(ReportRendererTest, TheLegendFillsColumnsDownTheGivenHeight) {
    EnsureApp();
    ModelSource source;
    ReportRenderer r(source);
    chart::cRedarEda chart;
    // Seven curves with the third hidden, so six entries are laid out.
    for (int i = 1; i <= 7; ++i) {
        chart.AddCurve(fw::String("keyword " + std::to_string(i) + " - http://www.example.com/"));
        chart.Curve(i)->Visible = i != 3; // a hidden curve takes no place
        chart.Curve(i)->goForeColor = fw::Color(0x102030 * i);
    }
    auto page = ReportRenderer::NewReportPage();
    r.GetLegendPic(&chart, page, 400, 592, 100);
    std::vector<std::pair<double, double>> dots;
    std::vector<std::string> names;
    for (fw::Integer i = 0; i < page->Count(); ++i) {
        if (auto oval = fw::RefCast<PDFOval>(page->Item(i))) dots.emplace_back(oval->Left, oval->Top);
        if (auto text = fw::RefCast<PDFText>(page->Item(i))) names.push_back(text->Text.str());
    }
    // The first column holds four entries, 30 apart from top 400; the remaining two go to a second
    // column at left 180.
    const std::vector<std::pair<double, double>> expected{{5, 400}, {5, 430},   {5, 460},
                                                          {5, 490}, {180, 405}, {180, 430}};
    EXPECT_EQ(dots, expected);
    ASSERT_EQ(names.size(), 6u);
    // Each curve name is split at " - " into two lines; the third entry is keyword 4, since
    // keyword 3 takes no place.
    EXPECT_EQ(names[0], "keyword 1\nhttp://www.example.com/");
    EXPECT_EQ(names[2], "keyword 4\nhttp://www.example.com/");
}

} // namespace
