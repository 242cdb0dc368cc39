// Web sites, keywords, check results, history and the engine and results queries.
#include "TestRankDB.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

// Copies an Array into a std::vector, keeping element order, so whole lists can be compared with
// EXPECT_EQ and printed on failure.
template <class T> std::vector<T> V(const Array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}

// Bundles a temporary folder with a database newly created in it. Each test builds one, so every
// test starts from the built-in engines and the sample site.
struct Opened {
    DBFolder f;
    TestRankDB db;
    Opened() { db.NewDB("Dari Vedudoz", f.Folder()); }
    // Reads the database file by path through the shared Rows helper, giving one bar-joined string
    // per row.
    std::vector<std::string> Rows(const std::string& sql) { return ::Rows(f.File(), sql.c_str()); }
};

TEST(RankDBSites, AddEditListAndDeleteWithTheirDependentRows) {
    Opened o;
    RankDB& db = o.db;
    // The apostrophe and percent signs must come back unchanged from GetURLForID.
    const Int64 site = db.AddURL("http://example.org/men's-shoes?q=100%_off");
    // Id 1 belongs to the sample site that every new file holds, so the first added site gets a
    // larger id.
    ASSERT_GT(site, 1);
    EXPECT_EQ(db.GetURLForID(site).str(), "http://example.org/men's-shoes?q=100%_off");
    const Int64 shoes = db.AddKeywordForURL("Shoes", site);
    const Int64 snow = db.AddKeywordForURL("snow shoe", site);
    const Int64 quote = db.AddKeywordForURL("men's shoes ✓ 🚀 ключ", site);
    db.AddKeywordForURL("boots", site);
    EXPECT_EQ(db.GetKeywordForId(quote).str(), "men's shoes ✓ 🚀 ключ");
    EXPECT_EQ(db.GetKeywordsCountForURL(site), 4);
    EXPECT_TRUE(db.URLHasKeyword(site, "men's shoes ✓ 🚀 ключ"));
    // False although Shoes exists and another keyword contains shoes, so the match is neither
    // case-insensitive nor partial.
    EXPECT_FALSE(db.URLHasKeyword(site, "shoes"));
    // An unknown site id gives zero and an empty URL rather than an error.
    EXPECT_EQ(db.GetKeywordsCountForURL(999), 0);
    EXPECT_EQ(db.GetURLForID(999).str(), "");

    // Lists append to what the arrays hold.
    Array<String> words{String("kept")};
    Array<Int64> ids{Int64(-5)};
    // The filter finds Shoes, so it ignores letter case, and it skips boots. Matches follow the
    // kept entries in the order the keywords were added.
    db.GetkeywordsForURL(site, words, ids, "shoe");
    EXPECT_EQ(V(words), (std::vector<String>{"kept", "Shoes", "snow shoe", "men's shoes ✓ 🚀 ключ"}));
    EXPECT_EQ(V(ids), (std::vector<Int64>{-5, shoes, snow, quote}));
    Array<String> quoted;
    Array<Int64> quotedIds;
    // A filter containing an apostrophe matches only the one keyword that contains it.
    db.GetkeywordsForURL(site, quoted, quotedIds, "n's");
    EXPECT_EQ(quoted.Count(), 1);
    Array<String> urls;
    Array<Int64> siteIds;
    db.GetURLS(urls, siteIds);
    // Sites come back in id order, starting with sample site 1.
    EXPECT_EQ(V(siteIds), (std::vector<Int64>{1, site}));

    db.EditURL(site, "http://example.org/");
    EXPECT_EQ(db.GetURLForID(site).str(), "http://example.org/");
    EXPECT_TRUE(db.EditKeyword(snow, "snow shoes"));
    EXPECT_EQ(db.GetKeywordForId(snow).str(), "snow shoes");

    // Results of the keywords, then the deletions with their cascades.
    QKeywords item;
    item.urlId = site;
    item.seId = 1;
    // One result row per keyword, all for engine 1 at the same date.
    for (Int64 kw : {shoes, snow, quote}) {
        item.keywordId = kw;
        ASSERT_TRUE(
            db.AddSearchResult(item, "http://example.org/", "t", 1, Date(2024, 1, 2, 3, 4, 5), true, ""));
    }
    // The adds are committed first, so the rollback below can only undo the deletion.
    db.CommitDB();
    EXPECT_TRUE(db.HasKeywordBeenChecked(static_cast<UInt64>(shoes)));
    EXPECT_TRUE(db.DeleteKeywordForURL(shoes, site));
    // Deleting the keyword also removed its check rows.
    EXPECT_FALSE(db.HasKeywordBeenChecked(static_cast<UInt64>(shoes)));
    EXPECT_EQ(o.Rows("SELECT count(*) FROM keywords WHERE id=" + std::to_string(shoes)).at(0), "0");

    // A deletion of results waits for the caller's commit or rollback.
    EXPECT_TRUE(db.DeleteChecksForKeywords(snow));
    // The rollback brings the checks back, showing that DeleteChecksForKeywords leaves its
    // transaction open.
    db.RollBackDB();
    EXPECT_TRUE(db.HasKeywordBeenChecked(static_cast<UInt64>(snow)));
    EXPECT_TRUE(db.DeleteChecksForKeywords(snow));
    EXPECT_TRUE(db.EditKeyword(snow, "snow shoe"));
    // After EditKeyword, the file itself shows no checks left for the keyword.
    EXPECT_EQ(o.Rows("SELECT count(*) FROM checks WHERE keywordId=" + std::to_string(snow)).at(0), "0");

    EXPECT_TRUE(db.DeleteURL(site));
    // Only the sample site and its four keywords remain. The deleted site's keywords and checks
    // went with it.
    EXPECT_EQ(
        o.Rows("SELECT (SELECT count(*) FROM urls), (SELECT count(*) FROM keywords), (SELECT count(*) FROM "
               "checks)"),
        std::vector<std::string>{"1|4|0"});
    // Deleting a site that does not exist still answers True.
    EXPECT_TRUE(db.DeleteURL(12345));
    // None of the calls above raised a user message.
    EXPECT_TRUE(o.f.Messages().empty());
}

TEST(RankDBSites, AFailedWriteRollsBackAndAnswersFailure) {
    Opened o;
    RankDB& db = o.db;
    // The check row added below belongs to this site, so deleting the site has to reach the checks
    // table.
    const Int64 site = db.AddURL("http://a.example/");
    QKeywords item;
    item.urlId = site;
    ASSERT_TRUE(db.AddSearchResult(item, "http://a.example/", "t", 1, Date(2024, 1, 1), true, ""));
    // A failing dependent delete undoes the deletions before it.
    db.SQLExecute(
        "CREATE TRIGGER no_check_delete BEFORE DELETE ON checks BEGIN SELECT RAISE(ABORT, 'kept'); END");
    db.CommitDB();
    EXPECT_FALSE(db.DeleteURL(site));
    EXPECT_EQ(db.GetURLForID(site).str(), "http://a.example/");
    // The failure was reported to the user exactly once.
    EXPECT_EQ(o.f.Messages().size(), 1u);

    db.SQLExecute(
        "CREATE TRIGGER no_keywords BEFORE INSERT ON keywords BEGIN SELECT RAISE(ABORT, 'no'); END");
    db.CommitDB();
    // -1 signals the failed insert, and no keyword row is left behind.
    EXPECT_EQ(db.AddKeywordForURL("x", site), -1);
    EXPECT_EQ(db.GetKeywordsCountForURL(site), 0);
}

TEST(RankDBResults, PreviousRankChangeAndNulls) {
    Opened o;
    RankDB& db = o.db;
    QKeywords item;
    item.urlId = 1;
    item.keywordId = 2;
    item.seId = 3;
    const Date first(2024, 3, 1, 9, 0, 0), second(2024, 3, 8, 9, 30, 0);
    // The first check's date. It is passed below as the previous date, so each second-check row
    // looks up its earlier rank from that check.
    const String prev = first.SQLDateTime();
    // First check: no previous date, no previous rank.
    ASSERT_TRUE(db.AddSearchResult(item, "http://mine.example/a", "A", 7, first, true, ""));
    ASSERT_TRUE(db.AddSearchResult(item, "http://other.example/'q'?50%", "Ö's title", 3, first, false, ""));
    // A stored rank of 0 is what yields NULL lastRank and change below, the same as for a URL
    // never seen before.
    ASSERT_TRUE(db.AddSearchResult(item, "http://zero.example/", "Z", 0, first, false, ""));
    ASSERT_TRUE(db.AddSearchResult(item, "http://twice.example/", "T1", 4, first, false, ""));
    // A second row for the same URL at the same date. The expected lastRank of 4 shows the rank 4
    // row is the one used, not rank 9.
    ASSERT_TRUE(db.AddSearchResult(item, "http://twice.example/", "T2", 9, first, false, ""));
    // Second check.
    struct Case {
        const char* url;
        int rank;
        bool found;
        // Expected text as read from the file, NULL where no previous rank applies.
        const char* lastRank;
        // Previous rank minus new rank: 7 then 3 gives 4, and 3 then 7 gives -4.
        const char* change;
    } cases[] = {
        {"http://mine.example/a", 3, true, "7", "4"},
        {"http://other.example/'q'?50%", 7, false, "3", "-4"},
        {"http://zero.example/", 2, false, "NULL", "NULL"},
        {"http://twice.example/", 5, false, "4", "-1"},
        {"http://mine.example/b", 1, true, "NULL", "NULL"},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(db.AddSearchResult(item, c.url, "x", c.rank, second, c.found, prev));
    db.CommitDB();
    const auto rows =
        o.Rows("SELECT foundurl, lastRank, change, found, dateChecked FROM checks WHERE dateChecked = "
               "'2024-03-08 09:30:00' ORDER BY id");
    ASSERT_EQ(rows.size(), 5u);
    // Rows come back in id order, which matches the order of cases, and found is stored as 1 or 0.
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(rows[i], std::string(c.url) + "|" + c.lastRank + "|" + c.change + "|" +
                               (c.found ? "1" : "0") + "|2024-03-08 09:30:00");
    }
    // The non-ASCII title with an apostrophe is stored as given.
    EXPECT_EQ(o.Rows("SELECT title FROM checks WHERE rank=3 AND found=0"),
              std::vector<std::string>{"Ö's title"});

    // A failing previous-rank query stores nothing, beeps and answers False.
    o.db.SQLExecute("ALTER TABLE checks RENAME COLUMN foundurl TO gone");
    EXPECT_FALSE(db.AddSearchResult(item, "u", "t", 1, second, true, prev));
    EXPECT_EQ(o.db.beeps, 1);
    db.RollBackDB();
}

TEST(RankDBResults, HistoryQueries) {
    Opened o;
    RankDB& db = o.db;
    const Int64 site = db.AddURL("http://s.example/");
    const Int64 other = db.AddURL("http://o.example/");
    const Int64 kw = db.AddKeywordForURL("k'1", site);
    const Int64 kw2 = db.AddKeywordForURL("k2", site);
    // Three check dates, deliberately not in date order, so the listing below must sort them
    // itself.
    const Date dates[] = {Date(2024, 1, 5, 10, 0, 0), Date(2024, 2, 5, 10, 0, 0),
                          Date(2023, 12, 31, 23, 59, 59)};
    EXPECT_EQ(db.GetAllDates(site).Count(), 0);
    EXPECT_EQ(db.GetMaxDateForUrl(site).str(), "");
    for (const Date& d : dates) {
        for (int rank = 1; rank <= 8; ++rank) {
            QKeywords item;
            item.urlId = site;
            // Odd ranks go to keyword k'1 on engine 1 and even ranks to k2 on engine 8; only rank
            // 2 is marked found.
            item.keywordId = rank % 2 ? kw : kw2;
            item.seId = rank % 2 ? 1 : 8;
            ASSERT_TRUE(db.AddSearchResult(item, String("http://r" + std::to_string(rank) + ".example/"), "t",
                                           rank, d, rank == 2, ""));
        }
        // One row per date for another site, which the per-site queries must not count.
        QKeywords elsewhere;
        elsewhere.urlId = other;
        elsewhere.keywordId = 99;
        elsewhere.seId = 2;
        db.AddSearchResult(elsewhere, "http://x/", "t", 9, d, false, "");
    }
    db.CommitDB();
    std::vector<std::string> seen;
    for (const Date& d : db.GetAllDates(site))
        seen.push_back(d.SQLDateTime().str());
    // Newest date first, regardless of the order the checks were added.
    EXPECT_EQ(seen, (std::vector<std::string>{"2024-02-05 10:00:00", "2024-01-05 10:00:00",
                                              "2023-12-31 23:59:59"}));
    EXPECT_EQ(db.GetMaxDateForUrl(site).str(), "2024-02-05 10:00:00");

    auto kws = V(db.GetKeywordsForDate("2024-01-05 10:00:00", site));
    // The keywords are sorted here, so the order they come back in is left unchecked.
    std::sort(kws.begin(), kws.end(), [](const String& a, const String& b) { return a.str() < b.str(); });
    EXPECT_EQ(kws, (std::vector<String>{"k'1", "k2"}));
    auto engines = V(db.GetSearchEnginesForDate("2024-01-05 10:00:00", site));
    // Engines 1 and 8, from the odd and even ranks.
    EXPECT_EQ(engines.size(), 2u);
    // A date with an injected condition matches nothing instead of widening the query.
    EXPECT_EQ(db.GetKeywordsForDate("2024-01-05 10:00:00' OR '1'='1", site).Count(), 0);

    Array<String> names;
    Array<Int64> ids;
    db.GetSearchEnginesForSite(site, names, ids);
    EXPECT_EQ(names.Count(), 2);
    // An unknown site adds nothing and keeps the two names already in the arrays.
    db.GetSearchEnginesForSite(12345, names, ids);
    EXPECT_EQ(names.Count(), 2);

    // Removing one check leaves the other site's rows of the same second.
    EXPECT_TRUE(db.RemoveAllForDate("2024-01-05 10:00:00", site));
    // Two of the three dates remain for the site.
    EXPECT_EQ(db.GetAllDates(site).Count(), 2);
    EXPECT_EQ(o.Rows("SELECT count(*) FROM checks WHERE dateChecked='2024-01-05 10:00:00'"),
              std::vector<std::string>{"1"});

    // Thinning keeps ranks up to the limit and every row of the user's site.
    db.RemoveTopResultsGreaterThan(5, site);
    // The two remaining dates times ranks 1 to 5 give 10 rows, with highest rank 5.
    EXPECT_EQ(o.Rows("SELECT count(*), max(rank) FROM checks WHERE urlId=" + std::to_string(site) + ""),
              std::vector<std::string>{"10|5"});
    // With -1 the thinning reaches every site. The other site's rank 9 rows go, leaving per date
    // rank 1 and the found rank 2 row.
    db.RemoveTopResultsGreaterThan(1, -1);
    EXPECT_EQ(o.Rows("SELECT urlId, rank, found FROM checks ORDER BY urlId, dateChecked, rank"),
              (std::vector<std::string>{std::to_string(site) + "|1|0", std::to_string(site) + "|2|1",
                                        std::to_string(site) + "|1|0", std::to_string(site) + "|2|1"}));
    EXPECT_TRUE(o.f.Messages().empty());
}

TEST(RankDBEngines, QueriesAndTheirExactStatements) {
    Opened o;
    TestRankDB& db = o.db;
    // Cleared so that back() below is the statement of the call just made.
    db.queries.clear();

    Array<String> names, countries;
    Array<Int64> ids;
    db.GetSearchEngines(names, ids, countries, "Canada", "country");
    // The exact text includes the double space before WHERE.
    EXPECT_EQ(db.queries.back(),
              "SELECT id,name,country FROM searchengines  WHERE country='Canada' Order BY country "
              "DESC");
    // Five built-in engines have Canada as their country.
    EXPECT_EQ(names.Count(), 5);
    for (const auto& c : countries)
        EXPECT_EQ(c.str(), "Canada");
    db.GetSearchEngines(names, ids, "", "country");
    EXPECT_EQ(db.queries.back(), "SELECT id,name,country FROM searchengines  Order BY country DESC");
    // The arrays are appended to: the five Canada rows plus all 65.
    EXPECT_EQ(names.Count(), 5 + 65);

    // A country with a quote is data, not SQL; an order column that is no column is refused.
    Array<String> none;
    Array<Int64> noIds;
    db.GetSearchEngines(none, noIds, "Cote d'Ivoire", "country");
    // The apostrophe is doubled inside the quoted literal.
    EXPECT_EQ(db.queries.back(),
              "SELECT id,name,country FROM searchengines  WHERE country='Cote d''Ivoire' Order BY "
              "country DESC");
    EXPECT_EQ(none.Count(), 0);
    const auto before = db.queries.size();
    db.GetSearchEngines(none, noIds, "", "country; DELETE FROM urls");
    // No statement ran at all, so the count of recorded queries is unchanged.
    EXPECT_EQ(db.queries.size(), before);

    Array<String> list;
    Array<Int64> perEngine;
    db.GetSearchEngineCountries(list, perEngine);
    // Two statements run: distinct countries, then distinct ids, both ordered by country
    // descending.
    EXPECT_EQ(db.queries[db.queries.size() - 2],
              "SELECT DISTINCT country FROM searchengines Order BY country DESC");
    EXPECT_EQ(db.queries.back(), "SELECT DISTINCT id FROM searchengines Order BY country DESC");
    // Descending order puts United States first among the 23 countries; perEngine gets one id for
    // each of the 65 engines.
    EXPECT_EQ(V(list).front().str(), "United States");
    EXPECT_EQ(list.Count(), 23);
    EXPECT_EQ(perEngine.Count(), 65);

    EXPECT_EQ(db.GetSEURLForId(8).str(), "http://search.yahooapis.com/WebSearchService/V1/"
                                         "webSearch?appid=[^YID]&query=[^0]&results=[^2]&start=[^3]");
    EXPECT_EQ(db.queries.back(), "SELECT url FROM searchengines WHERE id=8 LIMIT 1");
    // An unknown id answers an empty URL.
    EXPECT_EQ(db.GetSEURLForId(999).str(), "");

    db.GetSearchEnginesForSite(-1, names, ids);
    // The site id is written into the statement as given, -1 included.
    EXPECT_EQ(db.queries.back(), "SELECT DISTINCT name,searchengines.id FROM checks JOIN searchengines ON "
                                 "checks.seid=searchengines.id WHERE checks.urlId=-1");
    EXPECT_TRUE(o.f.Messages().empty());
}

TEST(RankDBEngines, ResultsQueryText) {
    Opened o;
    TestRankDB& db = o.db;
    const struct {
        std::vector<std::string> args; // select, keyword, search, filter, date, order, secondary, direction
        Int64 site;
        std::string sql;
    } cases[] = {
        {{"name,foundurl,rank,change,keyword,title", "", "", "", "2024-03-08 09:30:00", "name", ",keywordid",
          "ASC"},
         7,
         "SELECT name,foundurl,rank,change,keyword,title FROM checks JOIN searchengines ON "
         "checks.seId=searchengines.id JOIN keywords ON checks.keywordId=keywords.id WHERE checks.urlId=7  "
         "AND "
         "dateChecked=datetime('2024-03-08 09:30:00') ORDER BY name ASC ,keywordid"},
        {{"keyword,rank", " AND (checks.keywordid IN (3,15,7))", " AND title LIKE '%it''s%' ",
          " AND (rank<10)  AND Found=1 ", "2024-03-08 09:30:00", "keyword", ",rank", "DESC"},
         -1,
         "SELECT keyword,rank FROM checks JOIN searchengines ON checks.seId=searchengines.id JOIN keywords "
         "ON "
         "checks.keywordId=keywords.id WHERE checks.urlId=-1  AND (checks.keywordid IN (3,15,7)) AND title "
         "LIKE "
         "'%it''s%'  AND (rank<10)  AND Found=1  AND dateChecked=datetime('2024-03-08 09:30:00') ORDER BY "
         "keyword "
         "DESC ,rank"},
        {{"rank", "", "", "", "", "name", "", "ASC"},
         1,
         "SELECT rank FROM checks JOIN searchengines ON checks.seId=searchengines.id JOIN keywords ON "
         "checks.keywordId=keywords.id WHERE checks.urlId=1  AND dateChecked=datetime('') ORDER BY name "
         "ASC "},
    };
    for (const auto& c : cases) {
        const auto& a = c.args;
        // The text is built from the SELECT list and the fixed joins, then the site condition and
        // the keyword, search and filter pieces as given. Then come the quoted date and ORDER BY
        // with the order column, direction and secondary. Empty pieces keep the spaces around
        // them, hence the doubled spaces.
        const String sql = db.GetSQLToDisplayResults(a[0], c.site, a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        EXPECT_EQ(sql.str(), c.sql);
        auto rs = db.SQLSelectReadOnly(sql);
        // On a bad statement, the error code is printed with the failure.
        ASSERT_NE(rs, nullptr) << db.LastErrorCode;
        // A new file has no check rows, so each well-formed query returns nothing.
        EXPECT_EQ(rs->RecordCount(), 0);
    }
    // The date is quoted: a hostile one stays a (non-matching) date text.
    const String hostile =
        db.GetSQLToDisplayResults("rank", 1, "", "", "", "x') OR 1=1 --", "name", "", "ASC");
    auto rs = db.SQLSelectReadOnly(hostile);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 0);
}

} // namespace
