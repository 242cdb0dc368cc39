/*
 * Opens the installed domain product's file and reads from it. OpenInstalled locates the file and
 * hands it to NewDB, and each reader then goes through SQLSelect, which passes its query to
 * SiblingFiles::QuietSelect on the inherited connection.
 */
#include "SiteloreDB.h"

#include "SiblingFiles.h"
#include "framework/core/MessageDialog.h"
#include "framework/threads/Thread.h"
#include "support/StringUtils.h"
#include "support/mURLs.h"

std::shared_ptr<SiteloreDB> SiteloreDB::OpenInstalled(const std::function<void()>& notInstalled) {
    fw::FolderItem file;
    // Both not-found outcomes run notInstalled. Only the missing application-data folder also
    // shows a message first.
    switch (SiblingFiles::Locate(kFolderName, kFileName, file)) {
    case SiblingFiles::Lookup::NoDataFolder:
        fw::MsgBox(SiblingFiles::NoDataFolderMessage());
        notInstalled();
        return nullptr;
    case SiblingFiles::Lookup::Missing:
        notInstalled();
        return nullptr;
    case SiblingFiles::Lookup::Found:
        break;
    }
    auto db = std::make_shared<SiteloreDB>();
    db->NewDB(file);
    return db;
}

SiteloreDB::SiteloreDB() = default;

SiteloreDB::~SiteloreDB() {
    EndOfLife();
}

fw::Ref<fw::RecordSet> SiteloreDB::SQLSelect(const fw::String& sql) {
    return SiblingFiles::QuietSelect(LinksDb, sql);
}

void SiteloreDB::GetGroupNames(std::vector<DomainGroup>& groups) {
    auto rs = SQLSelect(kGroupListQuery);
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // The false flag leaves Type at 0 for every group, so a plain group and a smart group
        // differ only in whether groupSql is empty.
        DomainGroup group(SiblingFiles::Text(rs, "groupName"), false, SiblingFiles::Text(rs, "groupSql"));
        // The id column is read as 64 bits and narrowed to Integer.
        group.ID = static_cast<fw::Integer>(SiblingFiles::Int64(rs, "groupid"));
        groups.push_back(group);
        fw::Thread::YieldToNext();
    }
}

fw::Ref<fw::RecordSet> SiteloreDB::GetDetailsForDomain(const fw::String& url) {
    const fw::String domain = StringUtils::SQLify(mURLs::GetDomainNoSubDomain(url));
    return SQLSelect("SELECT Created, currentPageRank,currentAlexaRank,totalTags,totalLinks,diggStories,"
                     "blogRank,thumbnail,pageDescription FROM domains WHERE domainName LIKE'%" +
                     domain + "%' LIMIT 1");
}

void SiteloreDB::GetPageRank(const fw::String&) {}
void SiteloreDB::GetIncommingLinks(const fw::String&) {}
void SiteloreDB::GetTotalTags(const fw::String&) {}
void SiteloreDB::GetAlexaRank(const fw::String&) {}
void SiteloreDB::GetPageDescription(const fw::String&) {}
