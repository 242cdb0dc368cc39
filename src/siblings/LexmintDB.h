#pragma once
// LexmintDB: reader of the keyword product's database: its researched web
// addresses and the keywords it suggested for them, of which only those
// marked for export are read. The file is opened read-only and never
// written; failing queries give nothing and show no message. Arrays passed in
// are appended to, never cleared.
#include "database/cDB.h"
#include "framework/core/Array.h"

class LexmintDB : public cDB {
public:
    LexmintDB();
    ~LexmintDB() override;

    static constexpr const char* kFolderName = "Zederevi";
    static constexpr const char* kFileName = "Zederevi";

    // Nil when the query fails or is anything but one reading statement.
    fw::Ref<fw::RecordSet> SQLSelect(const fw::String& sql) override;
    using cDB::SQLSelect;

    virtual void GetUrls(const fw::Array<fw::String>& urls, const fw::Array<fw::Int64>& ids);
    // `filter` is an SQL condition on the suggested keywords, for this
    // class's own use; callers pass "".
    virtual void GetSelectedKeywordsForUrlID(fw::Int64 urlid, const fw::Array<fw::String>& keywords,
                                             const fw::Array<fw::Int64>& ids, const fw::String& filter);
    // "" when there is no such address or the query fails.
    virtual fw::String GetURLForId(fw::Int64 id);
    // 0 when the query fails.
    virtual fw::Int64 GetKeywordCountForURL(fw::Int64 urlid);
};
