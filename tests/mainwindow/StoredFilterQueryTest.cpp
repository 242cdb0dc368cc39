// Conditions from stored filters are spliced into the results query and run
// read-only: a second statement or a write, also behind a comment, is refused
// and nothing changes; an ordinary condition (apostrophes, "%", " AND ") runs.
#include "ListsTestSupport.h"

#include <gtest/gtest.h>

namespace {

fw::String ResultsQuery(const fw::String& where) {
    return "SELECT keyword, rank, name FROM checks JOIN keywords ON checks.keywordid=keywords.id "
           "JOIN searchengines ON checks.seid=searchengines.id WHERE checks.urlid=1 AND (" +
           where + ") ";
}

TEST(StoredFilterQueryTest, HostileConditionsAreRefusedAndChangeNothing) {
    liststest::Database db;
    const auto before = db.Rows("SELECT count(*) FROM urls");
    for (const char* where : {"1=1); DELETE FROM urls; --", "1=1) ; DROP TABLE urls; SELECT (1",
                              "1=1) --\n; DELETE FROM urls; --"}) {
        db.dialogs->shown.clear();
        auto rs = db.db->SQLSelectReadOnly(ResultsQuery(where));
        EXPECT_FALSE(rs) << where;
        EXPECT_FALSE(db.dialogs->shown.empty()) << where;
    }
    EXPECT_EQ(db.Rows("SELECT count(*) FROM urls"), before);
    // A comment that swallows the closing text can only narrow a read.
    EXPECT_TRUE(db.db->SQLSelectReadOnly(ResultsQuery("rank < 5) --")));
    EXPECT_EQ(db.Rows("SELECT count(*) FROM urls"), before);
    for (const char* where :
         {"keyword  LIKE '%it''s%'", "name  LIKE '%US'", "rank  > 1 AND rank  < 5", "title  LIKE '%50%%'"}) {
        db.dialogs->shown.clear();
        EXPECT_TRUE(db.db->SQLSelectReadOnly(ResultsQuery(where))) << where;
        EXPECT_TRUE(db.dialogs->shown.empty()) << where;
    }
}

} // namespace
