/*
 * Keeps the shared rank database object and two column lists, SQL names and captions, matched by
 * position. SetColumns must run before the look-ups, which otherwise find nothing.
 */
#include "DBGlobals.h"

namespace DBGlobals {

std::shared_ptr<RankDB> MyDB;
fw::Array<fw::String> DBColumns;
fw::Array<fw::String> HeaderColumns;

namespace {

fw::Array<fw::String> SplitToArray(const fw::String& text) {
    fw::Array<fw::String> a;
    for (const auto& part : fw::Split(text, ","))
        a.Append(part);
    return a;
}

// Finds value in `from` and returns the entry of `to` at the same index, e.g. "Last Rank" gives
// "lastRank"; returns "" when the value is absent or lies past the shorter list.
fw::String Lookup(const fw::Array<fw::String>& from, const fw::Array<fw::String>& to,
                  const fw::String& value) {
    for (fw::Integer i = 0; i < from.Count() && i < to.Count(); ++i)
        if (from[i] == value) return to[i];
    return fw::String();
}

} // namespace

void SetColumns() {
    DBColumns = SplitToArray("keyword,foundurl,title,rank,lastRank,change,name");
    HeaderColumns = SplitToArray("Keyword,Found URL,Title,Rank,Last Rank,Change,Search Engine");
}

fw::String GetDBColumnForHeader(const fw::String& caption) {
    return Lookup(HeaderColumns, DBColumns, caption);
}

fw::String GetHeaderForDBColumn(const fw::String& column) {
    return Lookup(DBColumns, HeaderColumns, column);
}

void Release() {
    MyDB.reset();
    DBColumns = fw::Array<fw::String>();
    HeaderColumns = fw::Array<fw::String>();
}

} // namespace DBGlobals
