// Enhanced list rows and exports: adding and removing rows with the selection
// they leave, finding rows and columns, checked rows, and the three exports
// read back (CSV by Python's csv module, XML by libxml2), with the error paths.
#include "MegaListTestSupport.h"
#include "framework/core/MessageDialog.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

using namespace fw;

namespace {

using Texts = std::vector<std::string>;

// Each test gets a fresh window whose list has five columns and is opened. The Change handler
// records the list index at every firing, so a test can compare the exact sequence of selection
// changes a call caused.
class MegaListboxRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = megatest::OpenWindow();
        list = w->list;
        list->ColumnCount(5);
        list->RaiseOpen();
        list->Change = [this] { changes.push_back(list->ListIndex()); };
    }
    void TearDown() override { megatest::CloseAll(); }

    // Column 0 gets "r<i>", column 1 gets "s<i>", and the other cells stay empty; Fill(3) gives
    // r0/s0, r1/s1, r2/s2.
    void Fill(int rows) {
        for (int i = 0; i < rows; ++i)
            list->AddRow("r" + std::to_string(i), "s" + std::to_string(i), {});
    }
    // Copies the column 0 texts into std::string so they compare directly against a Texts literal.
    Texts Column0() {
        Texts t;
        for (const String& s : list->GetColumnAsArray(0))
            t.push_back(s.str());
        return t;
    }

    megatest::ListWindow* w = nullptr;
    MegaListbox* list = nullptr;
    std::vector<Integer> changes;
};

TEST_F(MegaListboxRowsTest, AddRowFillsTheCellsInOrder) {
    list->AddRow("a", "b", {"c", "d", "e"});
    list->AddRow("f", "g", {});
    // Cell(row, -1) reads the whole row joined by tabs, so a row with five cells and three of them
    // empty still has four tabs.
    EXPECT_EQ(list->Cell(0, -1).str(), "a\tb\tc\td\te");
    EXPECT_EQ(list->Cell(1, -1).str(), "f\tg\t\t\t");
    // Two leading texts plus four extra make six cells for five columns, so the call throws.
    EXPECT_THROW(list->AddRow("x", "y", {"1", "2", "3", "4"}), OutOfBoundsException);
    list->AddArray({"one", "two"});
    // The count of 5 includes the row from the throwing call, so the second AddArray text lands at
    // index 4.
    EXPECT_EQ(list->ListCount(), 5);
    EXPECT_EQ(list->List(4).str(), "two");
}

TEST_F(MegaListboxRowsTest, RemoveSingleRowKeepsASensibleSelection) {
    // For selectedAfter, -1 expects no selection and -2 checks only that two rows stay selected.
    // changesAfter is the exact list of indexes the Change handler saw during the removal.
    struct Case {
        const char* name;
        std::vector<Integer> selected;
        Integer remove;
        Integer selectedAfter; // -1: none; -2: as before
        std::vector<Integer> changesAfter;
    };
    // With "last", removing row 4 of five moves the selection to the new last row, 3. With
    // "other", removing row 3 while row 1 is selected selects index 3. With "several", two
    // selected rows survive removing row 0 and no Change fires.
    const std::vector<Case> cases = {
        {"middle", {2}, 2, 2, {-1, -1, 2}}, // lost, cleared, reselected at the same index
        {"last", {4}, 4, 3, {-1, 3}},
        {"other", {1}, 3, 3, {-1, 3}},
        {"several", {1, 3}, 0, -2, {}},
    };
    for (const Case& c : cases) {
        list->DeleteAllRows();
        Fill(5);
        // Set on each round so Selected(r, true) adds rows to the selection instead of replacing
        // it.
        list->SelectionType(Listbox::SelectionMultiple);
        for (Integer r : c.selected)
            list->Selected(r, true);
        // Cleared after selecting, so only the Change firings from RemoveSingleRow are compared.
        changes.clear();
        list->RemoveSingleRow(c.remove);
        EXPECT_EQ(list->ListCount(), 4) << c.name;
        if (c.selectedAfter == -2)
            EXPECT_EQ(list->SelCount(), 2) << c.name;
        else {
            EXPECT_EQ(list->ListIndex(), c.selectedAfter) << c.name;
            EXPECT_EQ(list->SelCount(), 1) << c.name;
        }
        EXPECT_EQ(changes, c.changesAfter) << c.name;
    }
    // The only row.
    list->DeleteAllRows();
    Fill(1);
    list->ListIndex(0);
    list->RemoveSingleRow(0);
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(MegaListboxRowsTest, SelectedRowsAreRemovedAndReadFromTheBottomUp) {
    Fill(6);
    list->SelectionType(Listbox::SelectionMultiple);
    for (Integer r : {1, 4})
        list->Selected(r, true);
    std::vector<String> rows{"kept"};
    // Results go after what the vector already holds, so "kept" stays at index 0. The selected
    // rows' column 1 texts follow from the bottom up: s4, then s1.
    list->GetSelectedRows(1, rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].str(), "s4");
    EXPECT_EQ(rows[2].str(), "s1");
    list->Selected(5, true);
    // Rows 1, 4 and 5 are selected here, so r0, r2 and r3 remain.
    list->RemoveSelectedRows();
    EXPECT_EQ(Column0(), (Texts{"r0", "r2", "r3"}));
}

TEST_F(MegaListboxRowsTest, FindingIgnoresCaseAndTakesTheFirstMatch) {
    list->AddRow("Alpha", "", {});
    list->AddRow("beta", "", {});
    list->AddRow("ALPHA", "", {});
    list->Heading(0, "Keyword");
    list->Heading(3, "keyword");
    // The search ignores case and stops at the first match, so "alpha" finds "Alpha" at 0 rather
    // than "ALPHA" at 2.
    EXPECT_EQ(list->IndexOf("alpha"), 0);
    EXPECT_EQ(list->IndexOf("gamma"), -1);
    // Headings are also matched without case; column 0 wins over column 3's "keyword".
    EXPECT_EQ(list->GetColumnFromHeader("KEYWORD"), 0);
    EXPECT_EQ(list->GetColumnFromHeader("Rank"), -1);
    list->CellTag(1, 2, Variant(Integer(42)));
    // The tag set on row 1 of column 2 is read back from that column's tag array at index 1.
    EXPECT_EQ(list->GetColumnTagsAsArray(2)[1].IntegerValue(), 42);
}

TEST_F(MegaListboxRowsTest, CheckedRowsOfAColumn) {
    Fill(4);
    list->ColumnType(2, Listbox::TypeCheckbox);
    EXPECT_FALSE(list->HasACheckedRow(2));
    list->CellCheck(1, 2, true);
    list->CellCheck(3, 2, true);
    EXPECT_TRUE(list->HasACheckedRow(2));
    EXPECT_EQ(list->GetNumberOfCheckedRows(2), 2);
    // Clears every check in column 2; SelectAll(2, true) then checks all four rows.
    list->DeselectAllCheckedItems(2);
    EXPECT_EQ(list->GetNumberOfCheckedRows(2), 0);
    list->SelectAll(2, true);
    EXPECT_EQ(list->GetNumberOfCheckedRows(2), 4);
    // Column 7 lies beyond the five columns.
    EXPECT_THROW(list->HasACheckedRow(7), OutOfBoundsException);
}

// Hostile texts: separators, quotes, line ends, tabs, non-Latin text, emoji.
const std::vector<std::string> kHostile = {
    "plain", "a,b", "say \"hi\"", "two\nlines", "cr\rhere", "tab\there", "Ünïcödé ключ", "emoji 🚀", ""};

TEST_F(MegaListboxRowsTest, CsvRoundTripsThroughACsvReader) {
    list->ColumnCount(3);
    list->Heading(0, "Keyword");
    list->Heading(1, "Found, URL");
    list->Heading(2, "Title");
    for (size_t i = 0; i < kHostile.size(); ++i)
        list->AddRow(kHostile[i], std::to_string(i), {kHostile[kHostile.size() - 1 - i]});
    const std::string csv = list->AsCSV().str();
    // Only the heading containing a comma is quoted. Lines end in LF, never CRLF, and the last
    // line also ends with one.
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "Keyword,\"Found, URL\",Title\n");
    EXPECT_EQ(csv.back(), '\n');
    EXPECT_EQ(csv.find("\r\n"), std::string::npos);

    QTemporaryDir dir;
    const std::string path = dir.filePath("export.csv").toStdString();
    // Written in binary so no newline translation alters the bytes under test.
    std::ofstream(path, std::ios::binary) << csv;
    QProcess py;
    // newline='' lets the csv reader keep CR and LF that sit inside quoted fields; the parsed rows
    // are printed as JSON.
    py.start("python3", {"-c",
                         "import csv,sys,json\n"
                         "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8')))\n"
                         "print(json.dumps(rows))",
                         QString::fromStdString(path)});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QByteArray out = py.readAllStandardOutput();
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // Rebuild the expected rows as JSON the same way.
    QProcess expected;
    std::string table = "[[\"Keyword\",\"Found, URL\",\"Title\"]";
    // Escapes quote, backslash, LF, CR and tab; every other byte, UTF-8 included, is copied as is,
    // which JSON accepts.
    auto json = [](const std::string& s) {
        std::string j = "\"";
        for (unsigned char c : s) {
            if (c == '"' || c == '\\')
                j += '\\', j += static_cast<char>(c);
            else if (c == '\n')
                j += "\\n";
            else if (c == '\r')
                j += "\\r";
            else if (c == '\t')
                j += "\\t";
            else
                j += static_cast<char>(c);
        }
        return j + "\"";
    };
    for (size_t i = 0; i < kHostile.size(); ++i)
        table += ",[" + json(kHostile[i]) + "," + json(std::to_string(i)) + "," +
                 json(kHostile[kHostile.size() - 1 - i]) + "]";
    table += "]";
    expected.start("python3", {"-c", "import json,sys\nprint(json.dumps(json.loads(sys.argv[1])))",
                               QString::fromStdString(table)});
    ASSERT_TRUE(expected.waitForFinished(30000));
    EXPECT_EQ(out.toStdString(), expected.readAllStandardOutput().toStdString());
}

TEST_F(MegaListboxRowsTest, TabDelimitedIsTheHeadingsThenTheWholeTable) {
    list->ColumnCount(2);
    list->Heading(0, "Keyword");
    list->Heading(1, "Rank");
    list->AddRow("a,b", "1", {});
    // The heading line, a newline, then the whole table as Cell(-1, -1) gives it, with no quoting,
    // so "a,b" stays bare.
    EXPECT_EQ(list->AsTabDelimited().str(), "Keyword\tRank\n" + list->Cell(-1, -1).str());
    EXPECT_EQ(list->AsTabDelimited().str(), "Keyword\tRank\na,b\t1");
}

TEST_F(MegaListboxRowsTest, XmlRoundTripsThroughLibxml2) {
    list->ColumnCount(3);
    list->Heading(0, "Keyword");
    list->Heading(1, "Found URL");
    list->Heading(2, "Search Engine");
    for (const auto& t : kHostile)
        list->AddRow(t, "<b>&amp;</b>", {"x"});
    // An empty optional means the export failed.
    std::optional<XmlDocument> doc = list->AsXML();
    ASSERT_TRUE(doc);
    // Parsing the serialized text checks the escaping that was written, not the in-memory tree.
    // Keeping whitespace lets texts with line ends and tabs compare exactly.
    XmlDocument parsed(doc->ToString()); // libxml2 reads what was written
    parsed.PreserveWhitespace(true);
    XmlNode root = parsed.DocumentElement();
    EXPECT_EQ(root.Name().str(), "results");
    // The root holds the three headers, then one result per row.
    ASSERT_EQ(root.ChildCount(), 3 + static_cast<Integer>(kHostile.size()));
    EXPECT_EQ(root.Child(1).Name().str(), "header");
    // Header values drop spaces, and each result's child element names are the lower-cased
    // headings without spaces.
    EXPECT_EQ(root.Child(1).Value().str(), "FoundURL");
    EXPECT_EQ(root.Child(2).Value().str(), "SearchEngine");
    for (size_t i = 0; i < kHostile.size(); ++i) {
        XmlNode result = root.Child(3 + static_cast<Integer>(i));
        EXPECT_EQ(result.Name().str(), "result");
        EXPECT_TRUE(result.Child(0).Name().ExactEquals("keyword"));
        EXPECT_TRUE(result.Child(1).Name().ExactEquals("foundurl"));
        EXPECT_TRUE(result.Child(2).Name().ExactEquals("searchengine"));
        EXPECT_EQ(result.Child(0).Value().str(), kHostile[i]) << i; // CR is written as &#13;
        // Text that looks like markup comes back literally, so it was escaped when written.
        EXPECT_EQ(result.Child(1).Value().str(), "<b>&amp;</b>");
    }
}

TEST_F(MegaListboxRowsTest, XmlOwnerRowsAndErrorPaths) {
    list->ColumnCount(2);
    list->Heading(0, "Keyword");
    list->Heading(1, "Rank");
    Fill(2);
    // The owner writes every row itself, into a parent of its own.
    list->AddRowToXML = [](Integer row, XmlNode& parent, XmlDocument& doc, XmlNode& current) {
        if (current.IsNull()) {
            current = parent.AppendChild(doc.CreateElement("group"));
            parent = current;
        }
        parent.AppendChild(doc.CreateElement("row" + std::to_string(row)));
        return true;
    };
    auto doc = list->AsXML();
    ASSERT_TRUE(doc);
    EXPECT_EQ(
        doc->DocumentElement().ToString().str(),
        "<results><header>Keyword</header><header>Rank</header><group><row0/><row1/></group></results>");
    list->AddRowToXML = nullptr;

    // While the scope lives, dialogs are recorded in shown; each failed export here adds one whose
    // main text starts with "Query Error ".
    ScriptedDialogs::Scope dialogs;
    list->Heading(1, "1st Rank"); // not an XML name
    EXPECT_FALSE(list->AsXML());
    list->Heading(1, "Rank");
    // A control character and the byte 0xFF cannot appear in XML text, so the export fails.
    list->Cell(1, 0, std::string("bell\x07") + "\xFF");
    EXPECT_FALSE(list->AsXML());
    ASSERT_EQ(dialogs->shown.size(), 2u);
    for (const auto& shown : dialogs->shown)
        EXPECT_EQ(shown.Main.str().rfind("Query Error ", 0), 0u) << shown.Main.str();

    // An XML failure that is not a DOM failure shows the node, line and message.
    list->AddRowToXML = [](Integer, XmlNode&, XmlDocument&, XmlNode&) -> Boolean {
        throw XmlException("broken", 7, "result");
    };
    EXPECT_FALSE(list->AsXML());
    ASSERT_EQ(dialogs->shown.size(), 3u);
    // The main text is the node, the line and the message from XmlException, each on its own line.
    EXPECT_EQ(dialogs->shown[2].Main.str(), "XML Error result\n7\nbroken");
}

} // namespace
