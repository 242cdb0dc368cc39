// RankDB: web sites and keywords.
#include "RankDB.h"

#include "framework/threads/Thread.h"
#include "support/StringUtils.h"

using fw::Boolean;
using fw::Int64;
using fw::Integer;
using fw::String;

namespace {

// Decimal text for ids placed directly into the SQL statements below.
String Num(Int64 n) {
    return String(std::to_string(n));
}
// Texts pass through StringUtils::SQLify before being placed between single quotes.
String Q(const String& text) {
    return StringUtils::SQLify(text);
}

} // namespace

// LastErrorCode reflects only the last statement, because each cDB wrapper resets it. On an error
// the open transaction is rolled back. Otherwise it commits, and a failed commit is reported by
// CommitDB but still returns true here.
bool RankDB::WriteOrRollBack() {
    if (LastErrorCode != 0) {
        RollBackDB();
        return false;
    }
    CommitDB();
    return true;
}

Int64 RankDB::AddURL(const String& url) {
    SQLExecute("INSERT INTO urls (url) VALUES('" + Q(url) + "')");
    // The new row's id is read after the commit, or -1 when the insert failed.
    return WriteOrRollBack() ? LastRowID() : -1;
}

void RankDB::EditURL(Int64 siteId, const String& url) {
    SQLExecute("UPDATE urls SET url ='" + Q(url) + "' WHERE id =" + Num(siteId));
    WriteOrRollBack();
}

Boolean RankDB::DeleteURL(Int64 siteId) {
    SQLExecute("DELETE FROM urls WHERE id=" + Num(siteId));
    // Each later delete runs only if the one before it succeeded, so the site's URL, keywords and
    // checks are committed together or rolled back together.
    if (LastErrorCode == 0) SQLExecute("DELETE FROM keywords WHERE urlid=" + Num(siteId));
    if (LastErrorCode == 0) SQLExecute("DELETE FROM checks WHERE urlid=" + Num(siteId));
    return WriteOrRollBack();
}

void RankDB::GetURLS(const fw::Array<String>& urls, const fw::Array<Int64>& ids) {
    auto rs = SQLSelect("SELECT * FROM urls");
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Column 2 of urls is read as the address and column 1 as the id, so this depends on the
        // table's column order. Both arrays are appended to in parallel and never cleared.
        urls.Append(rs->IdxField(2).StringValue());
        ids.Append(rs->IdxField(1).Int64Value());
        fw::Thread::YieldToNext();
    }
}

String RankDB::GetURLForID(Int64 siteId) {
    auto rs = SQLSelect("SELECT url FROM urls WHERE id=" + Num(siteId) + " LIMIT 1");
    // A failed select or a missing id gives an empty string.
    if (!rs || rs->EOF_()) return String();
    return rs->IdxField(1).StringValue();
}

Int64 RankDB::AddKeywordForURL(const String& keyword, Int64 siteId) {
    SQLExecute("INSERT INTO keywords (urlid,keyword) VALUES(" + Num(siteId) + ", '" + Q(keyword) + "')");
    return WriteOrRollBack() ? LastRowID() : -1;
}

Boolean RankDB::EditKeyword(Int64 keywordId, const String& keyword) {
    SQLExecute("UPDATE keywords SET keyword ='" + Q(keyword) + "' WHERE id =" + Num(keywordId));
    return WriteOrRollBack();
}

Boolean RankDB::DeleteKeywordForURL(Int64 keywordId, Int64 siteId) {
    SQLExecute("DELETE FROM keywords WHERE id=" + Num(keywordId) + " AND urlid=" + Num(siteId));
    if (LastErrorCode != 0) {
        RollBackDB();
        return false;
    }
    // The checks are removed by keyword id even when no keyword row matched the pair.
    // DeleteChecksForKeywords rolls back by itself on failure, so none is needed here.
    if (!DeleteChecksForKeywords(keywordId)) return false;
    CommitDB();
    return true;
}

void RankDB::GetkeywordsForURL(Int64 siteId, const fw::Array<String>& keywords, const fw::Array<Int64>& ids,
                               const String& filter) {
    String sql = "SELECT id,keyword FROM keywords WHERE urlid=" + Num(siteId);
    // % and _ in the filter stay wildcards; quotes are doubled.
    if (!filter.empty()) sql += " AND keyword LIKE '%" + Q(filter) + "%'";
    auto rs = SQLSelect(sql);
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        keywords.Append(rs->IdxField(2).StringValue());
        ids.Append(rs->IdxField(1).Int64Value());
        fw::Thread::YieldToNext();
    }
}

String RankDB::GetKeywordForId(Int64 keywordId) {
    auto rs = SQLSelect("SELECT keyword FROM keywords WHERE id=" + Num(keywordId) + " LIMIT 1");
    if (!rs || rs->EOF_()) return String();
    return rs->IdxField(1).StringValue();
}

Integer RankDB::GetKeywordsCountForURL(Int64 siteId) {
    auto rs = SQLSelect("SELECT Count(id) FROM keywords WHERE urlid=" + Num(siteId));
    if (!rs || rs->EOF_()) return 0;
    // Zero when no keywords exist or the select failed.
    return rs->IdxField(1).IntegerValue();
}

Boolean RankDB::URLHasKeyword(Int64 siteId, const String& keyword) {
    auto rs = SQLSelect("SELECT Count(id) FROM keywords WHERE urlid=" + Num(siteId) + " AND keyword='" +
                        Q(keyword) + "' LIMIT 1");
    if (!rs || rs->EOF_()) return false;
    return rs->IdxField(1).IntegerValue() > 0;
}

Boolean RankDB::DeleteChecksForKeywords(Int64 keywordId) {
    SQLExecute("DELETE FROM checks WHERE keywordId=" + Num(keywordId));
    if (LastErrorCode != 0) {
        RollBackDB();
        return false;
    }
    // Left to the caller's next commit or rollback.
    return true;
}

Boolean RankDB::HasKeywordBeenChecked(fw::UInt64 keywordId) {
    auto rs =
        SQLSelect("SELECT id FROM checks WHERE keywordid=" + String(std::to_string(keywordId)) + " LIMIT 1");
    // A failed select counts as not checked.
    if (LastErrorCode != 0) return false;
    return rs && rs->RecordCount() > 0;
}
