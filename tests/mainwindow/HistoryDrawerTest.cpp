// The check-history drawer: its rows, the silent first selection, the
// details page, Remove Search (confirmed, cancelled, failing), the stored
// position and the open flag.
#include "ListsTestSupport.h"
#include "SideWindowsTestSupport.h"
#include "mainwindow/DRWHistory.h"

#include "controls/cScroller.h"
#include "framework/core/Date.h"
#include "framework/gui/PagePanel.h"
#include "platform/buttons/FWPushbutton.h"
#include "platform/lists/FWListbox.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"

#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Three check times in ascending order; the drawer lists them newest first.
const char* const kDates[] = {"2026-03-01 09:15:00", "2026-03-08 10:30:45", "2026-03-15 18:05:10"};

class HistoryDrawerTest : public ::testing::Test {
protected:
    // The tables are wiped and refilled for each test. Site 1 gets four check rows on three
    // distinct dates, the newest with two engines and two keywords, and site 2 has one check at
    // that same newest date.
    void SetUp() override {
        db.db->SQLExecute("DELETE FROM urls");
        db.db->SQLExecute("DELETE FROM searchengines");
        db.db->SQLExecute("DELETE FROM keywords");
        db.db->SQLExecute("DELETE FROM checks");
        db.db->SQLExecute(
            "INSERT INTO urls (id, url) VALUES (1, 'a.example'), (2, 'b.example'), (3, 'c.example')");
        db.db->SQLExecute(
            "INSERT INTO searchengines (id, name) VALUES (7, 'Engine Seven'), (8, 'Engine Eight')");
        db.db->SQLExecute("INSERT INTO keywords (id, urlId, keyword) VALUES (1, 1, 'red'), (2, 1, 'blue'), "
                          "(3, 2, 'green')");
        // Site 1: three checks; the newest covers two engines and two keywords.
        for (const char* date : kDates)
            Check(1, 1, 7, date);
        Check(1, 2, 8, kDates[2]);
        // Site 2 shares a time stamp with site 1; its rows are never touched.
        Check(2, 3, 7, kDates[2]);
        db.db->CommitDB();
        // Both positions are overwritten on every run so a place stored by the closing test does
        // not carry into others.
        Preferences::SetIntegerValue("History_left", -10000);
        Preferences::SetIntegerValue("History_top", -10000);
        // The drawer takes the site to show from the fake main window.
        main.site = 1;
    }
    void TearDown() override {
        // Peek answers the open drawer or nullptr. Closing it and flushing events makes the next
        // test's Instance build a new drawer.
        if (auto* d = DRWHistory::Peek()) d->CloseNow();
        liststest::Flush();
    }
    // Inserts one check row with found 0 and rank 3; the date text goes into the SQL as given.
    void Check(int site, int keyword, int engine, const char* date) {
        db.db->SQLExecute("INSERT INTO checks (keywordId, found, urlId, seId, rank, dateChecked) VALUES (" +
                          fw::Str(keyword) + ", 0, " + fw::Str(site) + ", " + fw::Str(engine) + ", 3, '" +
                          date + "')");
    }
    // Column 0's tag holds the SQL date-time the row stands for.
    static std::vector<std::string> Tags(FWListbox* list) {
        std::vector<std::string> tags;
        for (int r = 0; r < list->ListCount(); ++r)
            tags.push_back(list->CellTag(r, 0).StringValue().str());
        return tags;
    }
    static std::vector<std::string> Texts(FWListbox* list) {
        std::vector<std::string> texts;
        for (int r = 0; r < list->ListCount(); ++r)
            texts.push_back(list->Cell(r, 0).str());
        return texts;
    }
    // Formats a SQL date-time as the drawer's second column shows it: long date, a space, then
    // short time.
    static std::string Display(const char* sql) {
        fw::Date d;
        d.SQLDateTime(sql);
        return (d.LongDate() + " " + d.ShortTime()).str();
    }
    // Distinct dates of the site's checks in ascending order, each followed by ";": site 2 gives
    // kDates[2] + ";", and a site without checks gives "".
    std::string CheckDates(int site) {
        std::string all;
        for (const auto& row : db.Rows(("SELECT DISTINCT dateChecked FROM checks WHERE urlId=" +
                                        std::to_string(site) + " ORDER BY dateChecked")
                                           .c_str()))
            all += row + ";";
        return all;
    }

    liststest::Database db;
    liststest::FakeMainWindow main;
};

TEST_F(HistoryDrawerTest, OpensWithTheChecksNewestFirstAndTheNewestSelectedSilently) {
    // Opening sets the open flag. The four site-1 check rows give three list rows, one per
    // distinct date; column 0 shows no text and column 1 the formatted date.
    DRWHistory* d = DRWHistory::Instance();
    EXPECT_TRUE(MGlobals::HistoryWindowOpened);
    EXPECT_EQ(d->Title(), "Rank Check History");
    EXPECT_EQ(d->Width(), 298);
    EXPECT_EQ(d->Height(), 327);
    ASSERT_EQ(d->LSTHistory->ListCount(), 3);
    EXPECT_EQ(Tags(d->LSTHistory), (std::vector<std::string>{kDates[2], kDates[1], kDates[0]}));
    EXPECT_EQ(d->LSTHistory->Cell(0, 0), "");
    EXPECT_EQ(d->LSTHistory->Cell(0, 1).str(), Display(kDates[2]));
    // The newest row comes up selected without the main window being told.
    EXPECT_EQ(d->LSTHistory->ListIndex(), 0);
    EXPECT_EQ(main.showResults, 0); // the main window is not told
    EXPECT_TRUE(d->FWPRemove->Enabled());
    EXPECT_TRUE(d->FWPDetails->Enabled());
    // The details page already describes the newest check.
    EXPECT_EQ(Texts(d->FWLEngines).size(), 2u);
    EXPECT_EQ(Texts(d->FWKeywords).size(), 2u);
    EXPECT_EQ(d->PagePanel1->Value(), 0);
    EXPECT_EQ(d->FWPDetails->Caption(), "Details");
    // Asking again brings the same drawer forward without refilling it.
    d->LSTHistory->ListIndex(2);
    EXPECT_EQ(DRWHistory::Instance(), d);
    EXPECT_EQ(d->LSTHistory->ListIndex(), 2);
}

TEST_F(HistoryDrawerTest, NoSiteOrNoChecksLeavesItEmptyWithButtonsDisabled) {
    // Site -1 (none) and site 3 (no checks) give an empty drawer with disabled buttons and a
    // scroller height of -1. Each pass closes and flushes so the next Instance starts fresh.
    for (fw::Int64 site : {fw::Int64(-1), fw::Int64(3)}) {
        main.site = site;
        DRWHistory* d = DRWHistory::Instance();
        EXPECT_EQ(d->LSTHistory->ListCount(), 0) << site;
        EXPECT_FALSE(d->FWPRemove->Enabled());
        EXPECT_FALSE(d->FWPDetails->Enabled());
        EXPECT_EQ(d->FWLEngines->ListCount(), 0);
        EXPECT_EQ(d->cScrollHistory->WidgetHeight, -1); // nothing to scroll
        d->CloseNow();
        liststest::Flush();
    }
}

TEST_F(HistoryDrawerTest, SelectingACheckToldToTheMainWindowAndButtonsFollow) {
    DRWHistory* d = DRWHistory::Instance();
    std::string seen;
    // The callback reads the selection when called, so it shows the new index is already set when
    // the main window is told.
    main.onShowResults = [&] {
        const int row = d->LSTHistory->ListIndex();
        seen = row < 0 ? "none" : d->LSTHistory->CellTag(row, 0).StringValue().str();
    };
    d->LSTHistory->ListIndex(1);
    EXPECT_EQ(main.showResults, 1);
    EXPECT_EQ(seen, kDates[1]);
    // Deselecting tells the main window too, with no row, and disables both buttons.
    d->LSTHistory->ListIndex(-1);
    EXPECT_EQ(seen, "none");
    EXPECT_FALSE(d->FWPRemove->Enabled());
    EXPECT_FALSE(d->FWPDetails->Enabled());
    d->LSTHistory->ListIndex(2);
    EXPECT_TRUE(d->FWPRemove->Enabled());
    // A refill of the same drawer (site change) leaves no row selected; one
    // that finds no checks disables the buttons but keeps the details.
    main.site = 3;
    d->ShowHistory();
    EXPECT_EQ(d->LSTHistory->ListCount(), 0);
    EXPECT_FALSE(d->FWPDetails->Enabled());
    // The engine list still holds the newest check's two engines from opening; rows 1 and 2 each
    // have one engine, so neither those selections nor the empty refill reloaded it.
    EXPECT_EQ(d->FWLEngines->ListCount(), 2);
}

TEST_F(HistoryDrawerTest, RemoveSearchDeletesOnlyThatCheckAndMovesTheSelection) {
    DRWHistory* d = DRWHistory::Instance();
    // Cancel: nothing changes.
    d->LSTHistory->ListIndex(1);
    // Each pushed answer is taken by the next dialog: 1 cancels the removal and 0 confirms it.
    db.dialogs->answers.push_back(1);
    d->FWPRemove_Action();
    ASSERT_EQ(db.dialogs->shown.size(), 1u);
    EXPECT_EQ(db.dialogs->shown[0].Main, "Are you sure you want to delete this search?");
    EXPECT_EQ(d->LSTHistory->ListCount(), 3);
    EXPECT_EQ(CheckDates(1), std::string(kDates[0]) + ";" + kDates[1] + ";" + kDates[2] + ";");

    // The middle row: the next older check is selected and shown.
    const int before = main.showResults;
    // Removing row 1 selects the row now at index 1, the next older check, and shows it. Site 2's
    // check with the same time and the keywords table stay untouched.
    db.dialogs->answers.push_back(0);
    d->FWPRemove_Action();
    EXPECT_EQ(Tags(d->LSTHistory), (std::vector<std::string>{kDates[2], kDates[0]}));
    EXPECT_EQ(d->LSTHistory->ListIndex(), 1);
    EXPECT_GT(main.showResults, before);
    EXPECT_EQ(CheckDates(1), std::string(kDates[0]) + ";" + kDates[2] + ";");
    EXPECT_EQ(CheckDates(2), std::string(kDates[2]) + ";");
    EXPECT_EQ(db.Rows("SELECT Count(*) FROM keywords"), (std::vector<std::string>{"3"}));

    // The last row: the new last row is selected.
    db.dialogs->answers.push_back(0);
    d->FWPRemove_Action();
    EXPECT_EQ(Tags(d->LSTHistory), (std::vector<std::string>{kDates[2]}));
    EXPECT_EQ(d->LSTHistory->ListIndex(), 0);

    // The only row: the list is empty and the buttons are off.
    db.dialogs->answers.push_back(0);
    // The last row's date has two site-1 check rows, and both go, while site 2 keeps its row at
    // that time, so deletion matches on site and date together.
    d->FWPRemove_Action();
    EXPECT_EQ(d->LSTHistory->ListCount(), 0);
    EXPECT_FALSE(d->FWPRemove->Enabled());
    EXPECT_EQ(CheckDates(1), "");
    EXPECT_EQ(CheckDates(2), std::string(kDates[2]) + ";");
}

TEST_F(HistoryDrawerTest, BackspaceTakesTheRowOutOfTheListOnly) {
    DRWHistory* d = DRWHistory::Instance();
    d->LSTHistory->ListIndex(1);
    const int before = main.showResults;
    // Backspace takes the row out of the list and reselects index 1 as Remove does, but the
    // database keeps all three dates.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    QApplication::sendEvent(d->LSTHistory->Widget(), &backspace);
    EXPECT_EQ(Tags(d->LSTHistory), (std::vector<std::string>{kDates[2], kDates[0]}));
    EXPECT_EQ(d->LSTHistory->ListIndex(), 1);
    EXPECT_GT(main.showResults, before);
    EXPECT_EQ(CheckDates(1), std::string(kDates[0]) + ";" + kDates[1] + ";" + kDates[2] + ";");
    d->ShowHistory(); // the next refill lists it again
    EXPECT_EQ(d->LSTHistory->ListCount(), 3);
}

TEST_F(HistoryDrawerTest, FailedRemovalIsRolledBackAndKeepsTheList) {
    // The trigger aborts every delete from checks. After the confirmation the drawer shows the
    // database's error and keeps all three rows and the selection.
    db.db->SQLExecute(
        "CREATE TRIGGER refuse_delete BEFORE DELETE ON checks BEGIN SELECT RAISE(ABORT, 'refused'); END");
    db.db->CommitDB();
    DRWHistory* d = DRWHistory::Instance();
    db.dialogs->answers.push_back(0);
    d->FWPRemove_Action();
    EXPECT_GE(db.dialogs->shown.size(), 2u); // the confirmation, then the database's error
    EXPECT_EQ(d->LSTHistory->ListCount(), 3);
    EXPECT_EQ(d->LSTHistory->ListIndex(), 0);
    EXPECT_EQ(CheckDates(1), std::string(kDates[0]) + ";" + kDates[1] + ";" + kDates[2] + ";");
}

TEST_F(HistoryDrawerTest, DetailsTurnsToTheEnginesAndKeywordsOfTheSelectedCheckAndBack) {
    DRWHistory* d = DRWHistory::Instance();
    d->LSTHistory->ListIndex(2); // the oldest: one engine, one keyword
    // Details turns to page 1, captions the button List, hides Remove and loads the selected
    // check's engines and keywords; the second call turns back.
    d->FWPDetails_Action();
    EXPECT_EQ(d->PagePanel1->Value(), 1);
    EXPECT_EQ(d->FWPDetails->Caption(), "List");
    EXPECT_FALSE(d->FWPRemove->Visible());
    EXPECT_EQ(Texts(d->FWLEngines), (std::vector<std::string>{"Engine Seven"}));
    EXPECT_EQ(Texts(d->FWKeywords), (std::vector<std::string>{"red"}));
    d->FWPDetails_Action();
    EXPECT_EQ(d->PagePanel1->Value(), 0);
    EXPECT_EQ(d->FWPDetails->Caption(), "Details");
    EXPECT_TRUE(d->FWPRemove->Visible());
    // Without a selection the page turns without reloading.
    d->LSTHistory->ListIndex(-1);
    d->FWPDetails_Action();
    EXPECT_EQ(d->PagePanel1->Value(), 1);
    EXPECT_EQ(Texts(d->FWKeywords), (std::vector<std::string>{"red"}));
}

TEST_F(HistoryDrawerTest, WheelScrollsOnlyTheListUnderIt) {
    // Thirty more dates in January 2025 with the day padded to two digits: i=0 gives 2025-01-01
    // 08:00:00, and i=9 gives 2025-01-10.
    for (int i = 0; i < 30; ++i)
        Check(1, 1, 7,
              ("2025-01-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + " 08:00:00").c_str());
    db.db->CommitDB();
    DRWHistory* d = DRWHistory::Instance();
    ASSERT_EQ(d->LSTHistory->ListCount(), 33);
    EXPECT_GE(d->cScrollHistory->WidgetHeight, 20);
    // A wheel turn over the list returns true and scrolls only that list; the engine list stays at
    // 0.
    EXPECT_TRUE(d->LSTHistory->MouseWheel(10, 10, 0, 60));
    EXPECT_GT(d->LSTHistory->ScrollPosition(), 0);
    EXPECT_EQ(d->FWLEngines->ScrollPosition(), 0);
}

TEST_F(HistoryDrawerTest, KeepsItsPlaceAndTheOpenFlagAcrossClosing) {
    DRWHistory* d = DRWHistory::Instance();
    // Close stores Left and Top in the preferences and clears the open flag. The next Instance
    // opens there, and _FileClose_Action returns true and clears the flag again.
    d->Left(140);
    d->Top(170);
    d->Close();
    liststest::Flush();
    EXPECT_FALSE(MGlobals::HistoryWindowOpened);
    EXPECT_EQ(DRWHistory::Peek(), nullptr);
    EXPECT_EQ(Preferences::IntegerValue("History_left", 0), 140);
    EXPECT_EQ(Preferences::IntegerValue("History_top", 0), 170);
    d = DRWHistory::Instance();
    EXPECT_EQ(d->Left(), 140);
    EXPECT_EQ(d->Top(), 170);
    EXPECT_TRUE(d->_FileClose_Action());
    EXPECT_FALSE(MGlobals::HistoryWindowOpened);
}

} // namespace
