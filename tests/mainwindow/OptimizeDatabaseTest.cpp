// The optimisation dialog: what it deletes and keeps for all sites or one,
// the stored field, an empty or non-numeric field, Cancel.
#include "ListsTestSupport.h"
#include "mainwindow/WNDOptimizeDatabase.h"

#include "framework/gui/PopupMenu.h"
#include "framework/gui/TextField.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>

namespace {

// Two sites, each with six checks for keyword 1 on engine 1. Rows with found=1 are the site's own
// results, and the others are other pages.
class OptimizeDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.db->SQLExecute("DELETE FROM urls");
        db.db->SQLExecute("INSERT INTO urls (id, url) VALUES (1, 'a.example'), (2, 'b.example')");
        // Per site: own results at ranks 1 and 50, others at 3, 5, 6 and 99.
        for (int site : {1, 2}) {
            for (auto [found, rank] : {std::pair{1, 1}, {1, 50}, {0, 3}, {0, 5}, {0, 6}, {0, 99}})
                db.db->SQLExecute(
                    "INSERT INTO checks (keywordId, found, urlId, seId, rank, dateChecked) VALUES "
                    "(1, " +
                    fw::Str(found) + ", " + fw::Str(site) + ", 1, " + fw::Str(rank) +
                    ", '2026-01-01 10:00:00')");
        }
        db.db->CommitDB();
    }
    // One site's remaining checks as "found:rank", ordered so that the other pages (0) come before
    // the own results (1).
    std::vector<std::string> Left(int site) {
        return db.Rows(("SELECT found || ':' || rank FROM checks WHERE urlId=" + std::to_string(site) +
                        " ORDER BY found, rank")
                           .c_str());
    }
    liststest::Database db;
};

// The field starts at "5" and the popup holds four entries with the first chosen. For entry 3 with
// 5 places, site 2 keeps the other pages at ranks 3 and 5 and drops those at 6 and 99. Its own
// results at 1 and 50 stay whatever their rank, and site 1 is untouched.
TEST_F(OptimizeDatabaseTest, KeepsTheTopPlacesAndOwnResultsInTheChosenScope) {
    auto* w = WNDOptimizeDatabase::Instance();
    EXPECT_EQ(w->EditField1->Text(), "5");
    ASSERT_EQ(w->PopupMenu1->ListCount(), 4);
    EXPECT_EQ(w->PopupMenu1->ListIndex(), 0);
    w->PopupMenu1->ListIndex(3); // b.example
    w->PushButton1_Action();
    const std::vector<std::string> untouched{"0:3", "0:5", "0:6", "0:99", "1:1", "1:50"};
    EXPECT_EQ(Left(1), untouched);
    EXPECT_EQ(Left(2), (std::vector<std::string>{"0:3", "0:5", "1:1", "1:50"}));

    // With 3 places and the first entry, site 1 keeps only the other page at rank 3 plus both own
    // results. The typed value is stored in the preferences and shown by the next dialog.
    w = WNDOptimizeDatabase::Instance();
    w->EditField1->Text("3");
    w->PushButton1_Action(); // All
    EXPECT_EQ(Left(1), (std::vector<std::string>{"0:3", "1:1", "1:50"}));
    EXPECT_EQ(Preferences::StringValue("Optimize_results", ""), "3");
    EXPECT_EQ(WNDOptimizeDatabase::Instance()->EditField1->Text(), "3");
}

// An empty or non-numeric field deletes nothing, yet the text is still stored as typed. Cancel
// with "0" deletes nothing either.
TEST_F(OptimizeDatabaseTest, EmptyOrNonNumericFieldDeletesNothing) {
    for (const char* typed : {"", "x"}) {
        auto* w = WNDOptimizeDatabase::Instance();
        w->EditField1->Text(typed);
        w->PushButton1_Action();
        EXPECT_EQ(Left(1).size(), 6u) << typed;
        EXPECT_EQ(Preferences::StringValue("Optimize_results", "?"), typed);
    }
    auto* w = WNDOptimizeDatabase::Instance();
    w->EditField1->Text("0");
    w->PushButton2_Action();
    EXPECT_EQ(Left(1).size(), 6u);
}

} // namespace
