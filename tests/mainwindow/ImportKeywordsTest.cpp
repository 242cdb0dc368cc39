// The keyword import panel: each keyword file to its rows, the tri-state
// boxes, what Import hands to the main window, appending a second file,
// unreadable and large files, and the stored position.
#include "ListsTestSupport.h"
#include "SideWindowsTestSupport.h"
#include "mainwindow/WNDImportKeywords.h"

#include "framework/gui/StaticText.h"
#include "platform/lists/MixedStateListbox.h"
#include "preferences/Preferences.h"

#include <QFile>
#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

namespace {

// Fixture files are found under RANKVANE_SOURCE_DIR, or under "." when it is unset, so the tests
// then need to run from the source root.
fw::FolderItem Fixture(const std::string& name) {
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    return fw::FolderItem(
        fw::String(std::string(source ? source : ".") + "/tests/fixtures/keywords/" + name));
}

class ImportKeywordsTest : public ::testing::Test {
protected:
    // Stored positions are reset for each test so the closing test's saved place does not carry
    // over.
    void SetUp() override {
        Preferences::SetIntegerValue("Keywords_left", -10000);
        Preferences::SetIntegerValue("Keywords_top", -10000);
    }
    void TearDown() override {
        // Closing and flushing makes the next test's Instance build a new panel.
        if (auto* w = WNDImportKeywords::Peek()) w->CloseNow();
        liststest::Flush();
    }
    static std::vector<std::string> Rows(WNDImportKeywords* w) {
        std::vector<std::string> rows;
        for (int r = 0; r < w->ListBox1->ListCount(); ++r)
            rows.push_back(w->ListBox1->Cell(r, 0).str());
        return rows;
    }
    liststest::Database db;
    liststest::FakeMainWindow main;
};

TEST_F(ImportKeywordsTest, EachKeywordFileGivesItsTickedRows) {
    // Comma, tab, LF, CRLF and CR files give the same three rows, and the two empty files give
    // none. In the first-line-decides file, "second,third" stays one row.
    const std::vector<std::string> three{"seo tools", "rank tracker", "keyword research"};
    const struct {
        const char* file;
        std::vector<std::string> rows;
    } cases[] = {
        {"comma.txt", three},
        {"tab.txt", three},
        {"lines-lf.txt", three},
        {"lines-crlf.txt", three},
        {"lines-cr.txt", three},
        {"empty.txt", {}},
        {"only-line-ends.txt", {}},
        {"repeats-mixed.txt", {"Rank Tracker", "seo tools", "keyword research"}},
        {"first-line-decides.txt", {"first line", "second,third", "fourth"}},
        {"windows-1252.txt", {"caf\xC3\xA9 cr\xC3\xA8me", "na\xC3\xAFve\xE2\x80\x99s guide"}},
        {"apostrophe-emoji.txt", {"it's", "caf\xC3\xA9 \xF0\x9F\x98\x80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The panel is hidden until LoadFile shows it. Every row comes ticked (1), and the status
        // gives the row count.
        WNDImportKeywords* w = WNDImportKeywords::Instance();
        EXPECT_FALSE(w->Widget()->isVisible());
        w->LoadFile(Fixture(c.file), &main);
        EXPECT_TRUE(w->Widget()->isVisible());
        EXPECT_EQ(Rows(w), c.rows);
        for (int r = 0; r < w->ListBox1->ListCount(); ++r)
            EXPECT_EQ(w->ListBox1->CheckboxValue(r, 0), 1);
        EXPECT_EQ(w->StaticText1->Text().str(), "Importing " + std::to_string(c.rows.size()) + " keyword(s)");
        // Each case closes and flushes so the next one gets a new, empty panel.
        w->CloseNow();
        liststest::Flush();
    }
}

TEST_F(ImportKeywordsTest, ImportHandsOnlyTickedNamesOnceAndClosesWhenTheMainWindowTookThem) {
    WNDImportKeywords* w = WNDImportKeywords::Instance();
    w->LoadFile(Fixture("lines-lf.txt"), &main);
    // The second file's rows are appended to the first file's, giving six rows, yet the status
    // still reports 3.
    w->LoadFile(Fixture("repeats-mixed.txt"), &main); // appended below, all ticked
    ASSERT_EQ(Rows(w), (std::vector<std::string>{"seo tools", "rank tracker", "keyword research",
                                                 "Rank Tracker", "seo tools", "keyword research"}));
    EXPECT_EQ(w->StaticText1->Text(), "Importing 3 keyword(s)");
    w->ListBox1->CheckboxValue(0, 0, 0); // unticked
    w->ListBox1->CheckboxValue(1, 0, 2); // mixed
    // Double-click: 1 -> 0, 0 -> 1, 2 -> 1.
    w->ListBox1->ListIndex(2);
    w->ListBox1_DoubleClick();
    EXPECT_EQ(w->ListBox1->CheckboxValue(2, 0), 0);
    w->ListBox1_DoubleClick();
    EXPECT_EQ(w->ListBox1->CheckboxValue(2, 0), 1);
    w->ListBox1->ListIndex(1);
    w->ListBox1_DoubleClick();
    EXPECT_EQ(w->ListBox1->CheckboxValue(1, 0), 1);
    w->ListBox1->CheckboxValue(1, 0, 2);

    // The main window says no site is selected: the panel stays as it is.
    main.loadAnswer = false;
    // With row 0 unticked and row 1 mixed, Import hands on keyword research, Rank Tracker and seo
    // tools, each once, with site -1. When the main window refuses, the panel stays open with its
    // rows and box states.
    w->FWPushbutton1_Action();
    ASSERT_EQ(main.loads.size(), 1u);
    EXPECT_EQ(main.loadSites[0], -1);
    EXPECT_EQ(main.loads[0], (std::vector<fw::String>{"keyword research", "Rank Tracker", "seo tools"}));
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(w->ListBox1->ListCount(), 6);
    EXPECT_EQ(w->ListBox1->CheckboxValue(1, 0), 2);

    main.loadAnswer = true;
    // When the main window takes the names, the panel closes.
    w->FWPushbutton1_Action();
    EXPECT_EQ(main.loads.size(), 2u);
    EXPECT_TRUE(w->IsClosed());
}

TEST_F(ImportKeywordsTest, UnreadableFileShowsThePanelWithoutRows) {
    WNDImportKeywords* w = WNDImportKeywords::Instance();
    // A file that cannot be read still shows the panel, with no rows, the plain status text and no
    // dialog.
    w->LoadFile(Fixture("no-such-file.txt"), &main);
    EXPECT_TRUE(w->Widget()->isVisible());
    EXPECT_EQ(w->ListBox1->ListCount(), 0);
    EXPECT_EQ(w->StaticText1->Text(), "Importing keywords");
    EXPECT_TRUE(db.dialogs->shown.empty());
    // With nothing listed Import hands an empty list on.
    w->FWPushbutton1_Action();
    ASSERT_EQ(main.loads.size(), 1u);
    EXPECT_TRUE(main.loads[0].empty());
}

TEST_F(ImportKeywordsTest, LargeAndBinaryFilesAreListedWithoutEmptyOrRepeatedRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The fixed seed 7 gives the same 10 MiB of bytes on each run.
        std::mt19937 random(7);
        std::string bytes(10 * 1024 * 1024, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    WNDImportKeywords* w = WNDImportKeywords::Instance();
    w->LoadFile(fw::FolderItem(fw::String(path.toStdString())), &main);
    const int rows = w->ListBox1->ListCount();
    EXPECT_GT(rows, 1000);
    // Every listed name must be non-empty and appear only once.
    std::unordered_set<fw::String> seen;
    for (int r = 0; r < rows; ++r) {
        const fw::String name = w->ListBox1->Cell(r, 0);
        ASSERT_FALSE(name.str().empty());
        ASSERT_TRUE(seen.insert(name).second) << r;
    }
}

TEST_F(ImportKeywordsTest, OpensWhereItWasClosed) {
    WNDImportKeywords* w = WNDImportKeywords::Instance();
    w->LoadFile(Fixture("comma.txt"), &main);
    w->Left(210);
    w->Top(230);
    // The close action stores the position. The next Instance is a new panel with no rows, opened
    // at the stored place.
    w->CNVCloseWindow_Action();
    liststest::Flush();
    EXPECT_EQ(WNDImportKeywords::Peek(), nullptr);
    EXPECT_EQ(Preferences::IntegerValue("Keywords_left", 0), 210);
    EXPECT_EQ(Preferences::IntegerValue("Keywords_top", 0), 230);
    w = WNDImportKeywords::Instance();
    EXPECT_EQ(w->ListBox1->ListCount(), 0); // a new, empty panel
    EXPECT_EQ(w->Left(), 210);
    EXPECT_EQ(w->Top(), 230);
}

} // namespace
