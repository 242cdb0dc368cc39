/*
 * Reads the keyword product's tables through SQLSelect, which hands each query to
 * SiblingFiles::QuietSelect on the inherited LinksDb connection. When a query gives nil, every
 * reader returns early, either leaving its arrays as they were or giving its default value.
 */
#include "LexmintDB.h"

#include "SiblingFiles.h"
#include "framework/threads/Thread.h"

#include <string>

namespace {
// Formats an id as decimal text so it can be spliced into a query.
fw::String Num(fw::Int64 n) {
    return fw::String(std::to_string(n));
}
} // namespace

LexmintDB::LexmintDB() = default;

LexmintDB::~LexmintDB() {
    EndOfLife();
}

fw::Ref<fw::RecordSet> LexmintDB::SQLSelect(const fw::String& sql) {
    return SiblingFiles::QuietSelect(LinksDb, sql);
}

void LexmintDB::GetUrls(const fw::Array<fw::String>& urls, const fw::Array<fw::Int64>& ids) {
    auto rs = SQLSelect("SELECT url,id FROM urls");
    if (!rs) return;
    // Columns are read by position, with 1 as the first selected column. The two arrays grow
    // together, one entry each per row, so index i of one matches index i of the other.
    for (; !rs->EOF_(); rs->MoveNext()) {
        urls.Append(rs->IdxField(1).StringValue());
        ids.Append(rs->IdxField(2).Int64Value());
        // Yields to other threads after each row so that a long list does not hold them up.
        fw::Thread::YieldToNext();
    }
}

void LexmintDB::GetSelectedKeywordsForUrlID(fw::Int64 urlid, const fw::Array<fw::String>& keywords,
                                            const fw::Array<fw::Int64>& ids, const fw::String& filter) {
    fw::String sql = "SELECT keyword,id FROM suggested WHERE export=1 AND urlid=" + Num(urlid);
    // The filter is wrapped in parentheses so that an OR inside it stays within the AND.
    if (!filter.empty()) sql += " AND (" + filter + ")";
    auto rs = SQLSelect(sql);
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        keywords.Append(rs->IdxField(1).StringValue());
        ids.Append(rs->IdxField(2).Int64Value());
        fw::Thread::YieldToNext();
    }
}

fw::String LexmintDB::GetURLForId(fw::Int64 id) {
    auto rs = SQLSelect("SELECT url FROM urls WHERE id=" + Num(id));
    // An empty result means there is no such id, which gives "".
    if (!rs || rs->EOF_()) return fw::String();
    return rs->IdxField(1).StringValue();
}

fw::Int64 LexmintDB::GetKeywordCountForURL(fw::Int64 urlid) {
    auto rs = SQLSelect("SELECT Count(id) FROM suggested WHERE export=1 AND urlid=" + Num(urlid));
    // A COUNT query always gives one row; the EOF test only guards the nil or empty case.
    if (!rs || rs->EOF_()) return 0;
    return rs->IdxField(1).Int64Value();
}
