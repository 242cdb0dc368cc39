#pragma once
// SiteloreDB: reader of the domain product's database (its groups, their
// domains and the details of one domain). The file is opened read-only and
// never written, also not at release; every query runs quietly as one
// statement that only reads, so a failing or writing query gives no rows and
// no message.
#include "DomainGroup.h"
#include "database/cDB.h"

#include <functional>
#include <memory>
#include <vector>

class SiteloreDB : public cDB {
public:
    SiteloreDB();
    ~SiteloreDB() override;

    static constexpr const char* kFolderName = "Sitelore";
    static constexpr const char* kFileName = "Sitelore Database";
    static constexpr const char* kGroupListQuery = "SELECT * FROM GROUPS ORDER BY sortOrder";
    static constexpr const char* kLibraryQuery = "SELECT * FROM Domains";
    // The members of a plain group: this text followed by the group's id.
    static constexpr const char* kPlainGroupQuery =
        "SELECT * from domains LEFT JOIN groupRelations ON domains.domainId = groupRelations.domainId "
        "JOIN groups ON groupRelations.groupId=groups.groupID  WHERE groups.groupID =";

    // The installed product's database, opened (a file that does not open has
    // shown the database's error and stays as it is); nil when the product is
    // not installed, after `notInstalled` ran (and, without an application-data
    // folder, after that folder's message).
    static std::shared_ptr<SiteloreDB> OpenInstalled(const std::function<void()>& notInstalled);

    // Nil when the query fails or is anything but one reading statement.
    fw::Ref<fw::RecordSet> SQLSelect(const fw::String& sql) override;
    using cDB::SQLSelect;

    // Appends one group per row of the group table, in sortOrder.
    virtual void GetGroupNames(std::vector<DomainGroup>& groups);
    // The details row of the first domain whose name contains the url's
    // domain (LIKE, so "_" matches any character); an empty set when none,
    // nil when the query fails.
    virtual fw::Ref<fw::RecordSet> GetDetailsForDomain(const fw::String& url);
    // Kept for the product's interface; they do nothing.
    virtual void GetPageRank(const fw::String& domain);
    virtual void GetIncommingLinks(const fw::String& domain);
    virtual void GetTotalTags(const fw::String& domain);
    virtual void GetAlexaRank(const fw::String& domain);
    virtual void GetPageDescription(const fw::String& domain);
};
