// RankDB: check results, history, search-engine queries and the results query.
#include "RankDB.h"

#include "framework/core/Beep.h"
#include "framework/threads/Thread.h"
#include "support/MGlobals.h"
#include "support/StringUtils.h"

using fw::Boolean;
using fw::Int64;
using fw::Integer;
using fw::String;

namespace {

// Decimal text for ids spliced into SQL.
String Num(Int64 n) {
    return String(std::to_string(n));
}
String Q(const String& text) {
    return StringUtils::SQLify(text);
}

// rs must be non-null; reads the first column as text from the current row to the end.
fw::Array<String> FirstColumnTexts(const fw::Ref<fw::RecordSet>& rs) {
    fw::Array<String> texts;
    for (; !rs->EOF_(); rs->MoveNext()) {
        texts.Append(rs->IdxField(1).StringValue());
        fw::Thread::YieldToNext();
    }
    return texts;
}

} // namespace

// Inserts one `checks` row for item's three ids. An empty previousDate skips the look-up;
// otherwise a failed look-up beeps and returns false before inserting. change is previousRank -
// rank: 8 before and 3 now gives 5, a rise of five places.
Boolean RankDB::AddSearchResult(const QKeywords& item, const String& foundURL, const String& title,
                                Integer rank, const fw::Date& checkDate, Boolean found,
                                const String& previousDate) {
    Integer previousRank = 0;
    if (!previousDate.empty()) {
        // The same page for the same keyword and engine at the previous check.
        auto rs = SQLSelect(
            "SELECT rank FROM checks WHERE keywordid=? AND seid=? AND dateChecked=? AND foundurl =? "
            "LIMIT 1",
            {fw::DatabaseValue(item.keywordId), fw::DatabaseValue(item.seId), fw::DatabaseValue(previousDate),
             fw::DatabaseValue(foundURL)});
        if (LastErrorCode != 0) {
            SoundBeep();
            return false;
        }
        // With no row for that date and url, previousRank stays 0, and lastRank and change are
        // left unset.
        if (rs && rs->RecordCount() == 1) previousRank = rs->IdxField(1).IntegerValue();
    }
    fw::DatabaseRecord rec;
    rec.Int64Column("urlId", item.urlId);
    rec.Int64Column("keywordId", item.keywordId);
    rec.Int64Column("seId", item.seId);
    rec.IntegerColumn("rank", rank);
    rec.Column("title", title);
    rec.Column("foundurl", foundURL);
    // RemoveTopResultsGreaterThan deletes only rows where this value is 0.
    rec.IntegerColumn("found", MGlobals::BoolToInt(found));
    if (previousRank > 0) {
        rec.IntegerColumn("lastRank", previousRank);
        rec.IntegerColumn("change", previousRank - rank);
    }
    // The history queries match this text exactly, e.g. RemoveAllForDate compares dateChecked=?.
    rec.Column("dateChecked", checkDate.SQLDateTime());
    InsertRecord("checks", rec);
    return LastErrorCode == 0;
}

fw::Array<fw::Date> RankDB::GetAllDates(Int64 siteId) {
    fw::Array<fw::Date> dates;
    // The distinct dates, newest first, found by one index seek per date
    // rather than by reading every row of the site.
    auto rs =
        SQLSelect("WITH RECURSIVE d(x) AS (SELECT (SELECT Max(dateChecked) FROM checks WHERE urlId=?1) "
                  "UNION ALL SELECT (SELECT Max(dateChecked) FROM checks WHERE urlId=?1 AND dateChecked<d.x) "
                  "FROM d WHERE d.x IS NOT NULL) SELECT x FROM d WHERE x IS NOT NULL",
                  {fw::DatabaseValue(siteId)});
    // Returns an empty array when the query fails or the site has no checks.
    if (!rs) return dates;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Each step of the query takes the largest date below the last one, e.g. stored dates 5,
        // 3, 3, 1 give 5, 3, 1. Values DateValue cannot read are skipped.
        if (auto d = rs->IdxField(1).DateValue()) dates.Append(*d);
        fw::Thread::YieldToNext();
    }
    return dates;
}

String RankDB::GetMaxDateForUrl(Int64 siteId) {
    auto rs = SQLSelect("SELECT Max(dateChecked) FROM checks WHERE urlId=" + Num(siteId));
    if (!rs || rs->EOF_()) return String();
    return rs->IdxField(1).StringValue();
}

Boolean RankDB::RemoveAllForDate(const String& date, Int64 siteId) {
    SQLExecute("DELETE FROM checks WHERE dateChecked=? and urlId=?",
               {fw::DatabaseValue(date), fw::DatabaseValue(siteId)});
    // Returns WriteOrRollBack's outcome for the delete.
    return WriteOrRollBack();
}

fw::Array<String> RankDB::GetKeywordsForDate(const String& date, Int64 siteId) {
    auto rs =
        SQLSelect("SELECT DISTINCT keyword FROM checks JOIN keywords ON checks.keywordid=keywords.id WHERE "
                  "dateChecked=? and checks.urlId=?",
                  {fw::DatabaseValue(date), fw::DatabaseValue(siteId)});
    // Returns an empty array on a failed query or an error code.
    if (!rs || LastErrorCode != 0) return {};
    return FirstColumnTexts(rs);
}

fw::Array<String> RankDB::GetSearchEnginesForDate(const String& date, Int64 siteId) {
    auto rs =
        SQLSelect("SELECT DISTINCT name FROM checks JOIN searchengines ON checks.seid=searchengines.id WHERE "
                  "dateChecked=? and checks.urlId=?",
                  {fw::DatabaseValue(date), fw::DatabaseValue(siteId)});
    if (!rs || LastErrorCode != 0) return {};
    return FirstColumnTexts(rs);
}

// Deletes only rows recorded as not found that rank above highestRankToKeep, e.g. (10, 4) gives
// "DELETE FROM checks WHERE found=0 AND urlid=4 AND rank>10". A siteId of -1 or less covers every
// site.
void RankDB::RemoveTopResultsGreaterThan(Integer highestRankToKeep, Int64 siteId) {
    String sql = "DELETE FROM checks WHERE found=0";
    if (siteId > -1) sql += " AND urlid=" + Num(siteId);
    sql += " AND rank>" + Num(highestRankToKeep);
    SQLExecute(sql);
    if (LastErrorCode == 0) CommitDB();
}

// ---------------------------------------------------------------------------
// Search engines

void RankDB::GetSearchEngines(const fw::Array<String>& names, const fw::Array<Int64>& ids,
                              const fw::Array<String>& countries, const String& country,
                              const String& orderColumn) {
    // The order column is SQL: only a column of the table is accepted.
    bool known = false;
    // The five columns Event_CreateTables gives `searchengines`; "name" passes, but "name DESC"
    // does not, and then the arrays are left untouched.
    for (const char* column : {"id", "name", "url", "country", "parsecode"})
        if (orderColumn == column) known = true;
    if (!known) return;
    String sql = "SELECT id,name,country FROM searchengines ";
    // An empty country lists every engine.
    if (!country.empty()) sql += " WHERE country='" + Q(country) + "'";
    sql += " Order BY " + orderColumn + " DESC";
    auto rs = SQLSelect(sql);
    if (!rs) return;
    // The three arrays grow in step, so index i refers to the same engine in each.
    for (; !rs->EOF_(); rs->MoveNext()) {
        ids.Append(rs->IdxField(1).Int64Value());
        names.Append(rs->IdxField(2).StringValue());
        countries.Append(rs->IdxField(3).StringValue());
        fw::Thread::YieldToNext();
    }
}

void RankDB::GetSearchEngines(const fw::Array<String>& names, const fw::Array<Int64>& ids,
                              const String& country, const String& orderColumn) {
    // Countries go into a temporary array that is then dropped.
    GetSearchEngines(names, ids, fw::Array<String>(), country, orderColumn);
}

void RankDB::GetSearchEngineCountries(const fw::Array<String>& countries) {
    // One entry per distinct country, in descending order.
    auto rs = SQLSelect("SELECT DISTINCT country FROM searchengines Order BY country DESC");
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        countries.Append(rs->IdxField(1).StringValue());
        fw::Thread::YieldToNext();
    }
}

void RankDB::GetSearchEngineCountries(const fw::Array<String>& countries, const fw::Array<Int64>& ids) {
    GetSearchEngineCountries(countries);
    // The ids come from a separate query ordered by country, one per engine.
    auto rs = SQLSelect("SELECT DISTINCT id FROM searchengines Order BY country DESC");
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        ids.Append(rs->IdxField(1).Int64Value());
        fw::Thread::YieldToNext();
    }
}

// Returns "" when no row has the id; otherwise the stored url with its placeholders.
String RankDB::GetSEURLForId(Int64 engineId) {
    auto rs = SQLSelect("SELECT url FROM searchengines WHERE id=" + Num(engineId) + " LIMIT 1");
    if (!rs || rs->EOF_()) return String();
    return rs->IdxField(1).StringValue();
}

void RankDB::GetSearchEnginesForSite(Int64 siteId, const fw::Array<String>& names,
                                     const fw::Array<Int64>& ids) {
    // Lists only engines with at least one check for the site, each once; names and ids grow in
    // step.
    auto rs = SQLSelect("SELECT DISTINCT name,searchengines.id FROM checks JOIN searchengines ON "
                        "checks.seid=searchengines.id WHERE checks.urlId=" +
                        Num(siteId));
    if (!rs || LastErrorCode != 0) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        names.Append(rs->IdxField(1).StringValue());
        ids.Append(rs->IdxField(2).Int64Value());
        fw::Thread::YieldToNext();
    }
}

// ---------------------------------------------------------------------------
// Results query

String RankDB::GetSQLToDisplayResults(const String& selectList, Int64 siteId, const String& keywordCondition,
                                      const String& searchCondition, const String& filterCondition,
                                      const String& checkDate, const String& orderColumn,
                                      const String& secondaryOrder, const String& direction) {
    // The conditions are SQL by design (saved filters); the caller runs the
    // text as a single read-only statement. The date is quoted.
    return "SELECT " + selectList +
           " FROM checks JOIN searchengines ON checks.seId=searchengines.id JOIN keywords ON "
           "checks.keywordId=keywords.id WHERE checks.urlId=" +
           Num(siteId) + " " + keywordCondition + searchCondition + filterCondition +
           " AND dateChecked=datetime('" + Q(checkDate) + "') ORDER BY " + orderColumn + " " + direction +
           " " + secondaryOrder;
}
