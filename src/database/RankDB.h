#pragma once
// RankDB: the rank database. Gives a new file its tables, the built-in search
// engines and a sample web site; brings an older file up to date by data steps
// that can run again without harm; and answers the queries on web sites,
// keywords, check results and search engines.
//
// Besides the stored format the file gets two indexes, made when any file is
// opened, for the check-result lookups by keyword, engine and date and by site
// and date.
#include "QKeywords.h"
#include "cDB.h"

#include "framework/core/Array.h"
#include "framework/core/Date.h"

class RankDB : public cDB {
public:
    RankDB();
    ~RankDB() override;

    static constexpr const char* kFileType = "DAVI";
    static constexpr const char* kCreator = "BRVN";

    // Opens or creates the file, then makes sure the indexes exist.
    void NewDB(const fw::String& name, const fw::FolderItem& folder) override;
    using cDB::NewDB;

    // --- Web sites and keywords ---
    fw::Int64 AddURL(const fw::String& url);
    fw::Int64 AddKeywordForURL(const fw::String& keyword, fw::Int64 siteId);
    fw::Boolean DeleteURL(fw::Int64 siteId);
    fw::Boolean DeleteKeywordForURL(fw::Int64 keywordId, fw::Int64 siteId);
    void GetURLS(const fw::Array<fw::String>& urls, const fw::Array<fw::Int64>& ids);
    void EditURL(fw::Int64 siteId, const fw::String& url);
    fw::Boolean EditKeyword(fw::Int64 keywordId, const fw::String& keyword);
    void GetkeywordsForURL(fw::Int64 siteId, const fw::Array<fw::String>& keywords,
                           const fw::Array<fw::Int64>& ids, const fw::String& filter);
    fw::String GetKeywordForId(fw::Int64 keywordId);
    fw::String GetURLForID(fw::Int64 siteId);
    fw::Integer GetKeywordsCountForURL(fw::Int64 siteId);
    fw::Boolean DeleteChecksForKeywords(fw::Int64 keywordId);
    fw::Boolean HasKeywordBeenChecked(fw::UInt64 keywordId);
    fw::Boolean URLHasKeyword(fw::Int64 siteId, const fw::String& keyword);

    // --- Check results and history ---
    fw::Boolean AddSearchResult(const QKeywords& item, const fw::String& foundURL, const fw::String& title,
                                fw::Integer rank, const fw::Date& checkDate, fw::Boolean found,
                                const fw::String& previousDate);
    // Newest first.
    fw::Array<fw::Date> GetAllDates(fw::Int64 siteId);
    fw::String GetMaxDateForUrl(fw::Int64 siteId);
    fw::Boolean RemoveAllForDate(const fw::String& date, fw::Int64 siteId);
    fw::Array<fw::String> GetKeywordsForDate(const fw::String& date, fw::Int64 siteId);
    fw::Array<fw::String> GetSearchEnginesForDate(const fw::String& date, fw::Int64 siteId);
    void RemoveTopResultsGreaterThan(fw::Integer highestRankToKeep, fw::Int64 siteId);

    // --- Search engines ---
    // The order column must be a column of `searchengines`; anything else is
    // refused (nothing is queried).
    void GetSearchEngines(const fw::Array<fw::String>& names, const fw::Array<fw::Int64>& ids,
                          const fw::Array<fw::String>& countries, const fw::String& country,
                          const fw::String& orderColumn);
    void GetSearchEngines(const fw::Array<fw::String>& names, const fw::Array<fw::Int64>& ids,
                          const fw::String& country, const fw::String& orderColumn);
    void GetSearchEngineCountries(const fw::Array<fw::String>& countries);
    void GetSearchEngineCountries(const fw::Array<fw::String>& countries, const fw::Array<fw::Int64>& ids);
    fw::String GetSEURLForId(fw::Int64 engineId);
    void GetSearchEnginesForSite(fw::Int64 siteId, const fw::Array<fw::String>& names,
                                 const fw::Array<fw::Int64>& ids);
    fw::Int64 GetSearchEngineIDForName(const fw::String& name);
    fw::Boolean HasSearchEngine(const fw::String& name);

    // --- Results query ---
    fw::String GetSQLToDisplayResults(const fw::String& selectList, fw::Int64 siteId,
                                      const fw::String& keywordCondition, const fw::String& searchCondition,
                                      const fw::String& filterCondition, const fw::String& checkDate,
                                      const fw::String& orderColumn, const fw::String& secondaryOrder,
                                      const fw::String& direction);

protected:
    void Event_CreateTables() override;
    void Event_SetFileType() override;
    void Event_VersionUpdated() override;
    // The alert sound of the failure paths that have no message.
    virtual void SoundBeep();

    // The data steps, in their fixed order.
    virtual void AddAllTablesForNewVersions();
    virtual void V1InsertSearchEngines();
    virtual void V11InsertSearchEngines();
    virtual void V16Columns();
    virtual void Version17Update();
    virtual void Version18Updates();
    virtual void Version181Updates();
    virtual void Version19Insert();
    virtual void Version20Update();

private:
    void InsertEngines(int firstId, int lastId, bool nameTest);
    bool EngineAlreadyPresent(const fw::String& name);
    void RewriteURLs(const fw::String& query, const std::function<fw::String(const fw::String&)>& rewrite);
    bool WriteOrRollBack();
    void ApplyIndexes();
};
