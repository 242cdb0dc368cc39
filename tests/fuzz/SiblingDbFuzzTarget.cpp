// Fuzz target: the readers of the sibling products' database files. The input
// is written as the file; both readers open it and run every query they have,
// as their windows do: the domain product's groups, each group's domains (a
// smart group's stored query included), the library and a domain's details;
// the keyword product's addresses and, for each, its keywords and their count.
// The file is the same, byte for byte, after every read and after the readers
// are released, and nothing is written beside it.
#include "FuzzCheck.h"
#include "FuzzSurroundings.h"

#include "siblings/LexmintDB.h"
#include "siblings/SiblingFiles.h"
#include "siblings/SiteloreDB.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The readers' windows never list more than this many groups or addresses here.
constexpr size_t kMaxVisits = 16;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        fuzz::EnsureSurroundings();
        return std::filesystem::path(fuzz::TemporaryFolder("sibling-db"));
    }();
    return folder;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A reader of a file in write-ahead-log mode takes part in SQLite's locking
// through the shared-memory file beside it, which may leave that file and an
// empty log behind; nothing may be written into either.
void CheckUntouched(const std::filesystem::path& file, const std::string& bytes) {
    FUZZ_CHECK(Contents(file) == bytes);
    for (const auto& e : std::filesystem::directory_iterator(Folder())) {
        const std::string name = e.path().filename().string();
        const std::string base = file.filename().string();
        FUZZ_CHECK(name == base || name == base + "-shm" || name == base + "-wal");
        if (name == base + "-wal") FUZZ_CHECK(std::filesystem::file_size(e.path()) == 0);
    }
}

// Reads every row's columns by name, as the windows do.
void ReadRows(const fw::Ref<fw::RecordSet>& rs, const std::vector<const char*>& columns) {
    if (!rs) return;
    for (; !rs->EOF_(); rs->MoveNext())
        for (const char* c : columns) {
            (void)SiblingFiles::Text(rs, c);
            (void)SiblingFiles::Int64(rs, c);
        }
}

void ReadDomainProduct(const std::filesystem::path& file, const std::string& bytes) {
    auto db = std::make_shared<SiteloreDB>();
    db->NewDB(fw::FolderItem(fw::String(file.string())));
    CheckUntouched(file, bytes);
    if (db->LastErrorCode == 0) {
        std::vector<DomainGroup> groups;
        db->GetGroupNames(groups);
        CheckUntouched(file, bytes);
        ReadRows(db->SQLSelect(SiteloreDB::kLibraryQuery), {"domainName"});
        for (size_t i = 0; i < groups.size() && i < kMaxVisits; ++i) {
            const DomainGroup& g = groups[i];
            const fw::String sql =
                g.SQL.empty() ? fw::String(SiteloreDB::kPlainGroupQuery) + fw::String(std::to_string(g.ID))
                              : g.SQL;
            ReadRows(db->SQLSelect(sql), {"domainName"});
            CheckUntouched(file, bytes);
        }
        for (const char* url : {"http://www.example.com/", "http://x_y%z'q.example.org/a"})
            ReadRows(db->GetDetailsForDomain(url),
                     {"Created", "currentPageRank", "currentAlexaRank", "totalTags", "totalLinks",
                      "thumbnail", "pageDescription"});
        CheckUntouched(file, bytes);
    }
    db.reset();
    CheckUntouched(file, bytes);
}

void ReadKeywordProduct(const std::filesystem::path& file, const std::string& bytes) {
    auto db = std::make_shared<LexmintDB>();
    db->NewDB(fw::FolderItem(fw::String(file.string())));
    CheckUntouched(file, bytes);
    if (db->LastErrorCode == 0) {
        fw::Array<fw::String> urls;
        fw::Array<fw::Int64> ids;
        db->GetUrls(urls, ids);
        FUZZ_CHECK(urls.Count() == ids.Count());
        CheckUntouched(file, bytes);
        for (fw::Integer i = 0; i < ids.Count() && i < static_cast<fw::Integer>(kMaxVisits); ++i) {
            fw::Array<fw::String> keywords;
            fw::Array<fw::Int64> keywordIds;
            db->GetSelectedKeywordsForUrlID(ids[i], keywords, keywordIds, "");
            FUZZ_CHECK(keywords.Count() == keywordIds.Count());
            (void)db->GetURLForId(ids[i]);
            (void)db->GetKeywordCountForURL(ids[i]);
        }
        CheckUntouched(file, bytes);
    }
    db.reset();
    CheckUntouched(file, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    const std::filesystem::path file = Folder() / "Sibling Database";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* side : {"-shm", "-wal"})
        std::filesystem::remove(file.string() + side);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ReadDomainProduct(file, bytes);
    ReadKeywordProduct(file, bytes);
    return 0;
}
