// Fuzz target: the engine definitions feed and the version-check reply, both
// given the same bytes.
// Feed: any text ends in False, with the engine table exactly as it was, or in
// True, with every applied definition in the table as the feed gave it (the
// last of a name counts) and no row lost.
// Version reply: the result is one of the reply codes; 3 exactly when there is
// no XML declaration or the status is 404; 5 exactly when the version read is
// newer than the running one; the version order never calls two versions each
// newer than the other, nor a version newer than itself.
#include "FuzzCheck.h"
#include "FuzzSurroundings.h"

#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "updates/MacPADVersionCheckSocket.h"
#include "updates/SEXMLParser.h"

#include "framework/core/Encodings.h"
#include "framework/db/SQLiteDatabase.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kColumns = "id, name, url, country, parsecode";

std::vector<std::vector<std::string>> EngineRows() {
    std::vector<std::vector<std::string>> rows;
    auto rs = DBGlobals::MyDB->LinksDb->SQLSelect(std::string("SELECT ") + kColumns +
                                                  " FROM searchengines ORDER BY id");
    FUZZ_CHECK(rs);
    for (; !rs->EOF_(); rs->MoveNext()) {
        std::vector<std::string> row;
        for (int c = 1; c <= 5; ++c)
            row.push_back(rs->IdxField(c).StringValue().str());
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<std::vector<std::string>>& Baseline() {
    static const std::vector<std::vector<std::string>> rows = [] {
        fuzz::EnsureSurroundings();
        auto db = std::make_shared<RankDB>();
        db->NewDB("Fuzz",
                  fw::FolderItem(fw::String(fuzz::TemporaryFolder("feed", [] { DBGlobals::MyDB.reset(); }))));
        FUZZ_CHECK(db->LastErrorCode == 0);
        DBGlobals::MyDB = db;
        db->LinksDb->Commit();
        return EngineRows();
    }();
    return rows;
}

// Puts the engine table back as it was before the first input.
void Restore() {
    fw::SQLiteDatabase& conn = *DBGlobals::MyDB->LinksDb;
    conn.SQLExecute("DELETE FROM searchengines");
    for (const auto& r : Baseline())
        conn.SQLExecute(std::string("INSERT INTO searchengines (") + kColumns + ") VALUES (?,?,?,?,?)",
                        {fw::DatabaseValue(static_cast<fw::Int64>(std::stoll(r[0]))),
                         fw::DatabaseValue(fw::String(r[1])), fw::DatabaseValue(fw::String(r[2])),
                         fw::DatabaseValue(fw::String(r[3])), fw::DatabaseValue(fw::String(r[4]))});
    conn.Commit();
    FUZZ_CHECK(EngineRows() == Baseline());
}

void Feed(const fw::String& text) {
    const auto& before = Baseline();
    SEXMLParser parser;
    parser.GetSEType = [] { return fw::String("keyword"); };
    const bool applied = parser.ParseXML(text);
    const auto after = EngineRows();
    if (!applied) {
        FUZZ_CHECK(after == before);
        return;
    }
    // The last applied definition of each name.
    std::map<std::string, const SEItem*> last;
    for (const SEItem& item : parser.Items)
        if (fw::Lowercase(item.Type).str() == "keyword") last[item.Name.str()] = &item;
    for (const auto& [name, item] : last) {
        auto found =
            std::find_if(after.begin(), after.end(), [&name = name](const auto& r) { return r[1] == name; });
        FUZZ_CHECK(found != after.end());
        FUZZ_CHECK((*found)[2] == item->URL.str());
        FUZZ_CHECK((*found)[3] == item->Country.str());
        FUZZ_CHECK((*found)[4] == item->ParseCode.str());
    }
    FUZZ_CHECK(after.size() >= before.size());
    for (size_t i = 0; i < before.size(); ++i)
        FUZZ_CHECK(after[i][0] == before[i][0] && after[i][1] == before[i][1]);
    if (after != before) Restore();
}

class VersionProbe : public MacPADVersionCheckSocket {
public:
    using MacPADVersionCheckSocket::compareVersion;
    using MacPADVersionCheckSocket::ReadReply;
    explicit VersionProbe(const fw::String& running) { pCurrentVersion = running; }
};

bool HasDeclaration(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s.find("<?xml") != std::string::npos;
}

void VersionReply(const fw::String& text) {
    for (const char* running : {"1.0", "2.0b1"}) {
        VersionProbe probe(running);
        fw::String message;
        const fw::Integer code = probe.ReadReply(200, text, message);
        FUZZ_CHECK(code == 0 || code == 3 || code == 4 || code == 5);
        FUZZ_CHECK(!message.empty());
        FUZZ_CHECK((code == 3) == !HasDeclaration(text.str()));
        FUZZ_CHECK(probe.DownloadURL(probe.DownloadURLCount()).empty() && probe.DownloadURL(-1).empty());
        if (code == 0 || code == 5) {
            const fw::String served = probe.NewVersion();
            FUZZ_CHECK((code == 5) == bool(VersionProbe::compareVersion(served, running)));
            FUZZ_CHECK(!(VersionProbe::compareVersion(served, running) &&
                         VersionProbe::compareVersion(running, served)));
            FUZZ_CHECK(!VersionProbe::compareVersion(served, served));
        }
        FUZZ_CHECK(probe.ReadReply(404, text, message) == 3);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    Baseline();
    const fw::String text = fw::DefineEncoding(
        fw::String(std::string(reinterpret_cast<const char*>(data), size)), fw::Encodings::UTF8());
    Feed(text);
    VersionReply(text);
    return 0;
}
