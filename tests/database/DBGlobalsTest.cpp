/*
 * Checks the two-way lookup between seven database column names and their display captions: an
 * empty answer before SetColumns, no growth from a second SetColumns, case-insensitive matching
 * both ways, empty answers for unknown names, and a null MyDB after Release.
 */
#include "database/DBGlobals.h"

#include <gtest/gtest.h>

namespace {

TEST(DBGlobals, ColumnsAndCaptionsByPositionIgnoringCase) {
    EXPECT_EQ(DBGlobals::GetHeaderForDBColumn("rank").str(), ""); // before SetColumns
    DBGlobals::SetColumns();
    // A second call must not append, so both counts stay at seven.
    DBGlobals::SetColumns();
    EXPECT_EQ(DBGlobals::DBColumns.Count(), 7);
    EXPECT_EQ(DBGlobals::HeaderColumns.Count(), 7);
    const struct {
        const char* column;
        const char* caption;
    } pairs[] = {{"keyword", "Keyword"},   {"foundurl", "Found URL"}, {"title", "Title"},
                 {"rank", "Rank"},         {"lastRank", "Last Rank"}, {"change", "Change"},
                 {"name", "Search Engine"}};
    for (const auto& p : pairs) {
        EXPECT_EQ(DBGlobals::GetHeaderForDBColumn(p.column).str(), p.caption);
        EXPECT_EQ(DBGlobals::GetDBColumnForHeader(p.caption).str(), p.column);
    }
    EXPECT_EQ(DBGlobals::GetHeaderForDBColumn("lastrank").str(), "Last Rank");
    EXPECT_EQ(DBGlobals::GetDBColumnForHeader("found url").str(), "foundurl");
    // Names outside the seven pairs answer an empty string.
    EXPECT_EQ(DBGlobals::GetHeaderForDBColumn("id").str(), "");
    EXPECT_EQ(DBGlobals::GetDBColumnForHeader("Date").str(), "");
    DBGlobals::Release();
    EXPECT_EQ(DBGlobals::MyDB, nullptr);
}

} // namespace
