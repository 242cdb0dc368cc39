// Fuzz target: the rank check's reading of a result page. The input is an
// engine's result pattern, a NUL, and the page; a pattern of one letter picks
// one of the built-in engines' patterns instead, so that mutated pages meet
// the real ones. Each page is parsed at a few paging settings. Whatever the
// page holds: no exception but the parse errors leaves the parser, the pages
// still expected never grow, at most one next page is queued, past the one
// parsed and below the maximum, and every stored result has a rank of this
// page, a URL that is valid UTF-8 and is either a top result or the site's.
#include "FuzzCheck.h"
#include "FuzzSurroundings.h"

#include "checking/RankCheck.h"
#include "database/BuiltInEngines.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "preferences/Preferences.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class Host : public RankCheckHost {
public:
    void AppendStatusLine(const fw::String&) override {}
    bool HasProgressBar() const override { return true; }
    void SetProgressMaximum(fw::Integer m) override { maximum = m; }
    fw::Integer ProgressMaximum() const override { return maximum; }
    void SetProgressValue(fw::Integer v) override { value = v; }
    void EnableCheckNow(bool) override {}
    void EnablePreferencesButton(bool) override {}
    void EnableEngineList(bool) override {}
    std::vector<fw::Int64> SelectedEngineIds() override { return {}; }
    void CloseCheckWindow() override {}
    fw::Integer maximum = 1000;
    fw::Integer value = 0;
};

struct Setup {
    fw::Int64 engine = 0;
    fw::Int64 keyword = 0;
    fw::Int64 site = 0;
};

const Setup& Once() {
    static const Setup setup = [] {
        fuzz::EnsureSurroundings();
        Preferences::TestSetup();
        auto db = std::make_shared<RankDB>();
        db->NewDB("Fuzz", fw::FolderItem(fw::String(
                              fuzz::TemporaryFolder("result-page", [] { DBGlobals::MyDB.reset(); }))));
        FUZZ_CHECK(db->LastErrorCode == 0);
        DBGlobals::MyDB = db;
        Setup s;
        s.site = db->AddURL("http://www.example.com/");
        s.keyword = db->AddKeywordForURL("red shoes", s.site);
        s.engine = db->GetSearchEngineIDForName("Google US");
        db->SQLExecute("DELETE FROM checks");
        return s;
    }();
    return setup;
}

const std::vector<const char*>& BuiltInPatterns() {
    using namespace BuiltInEngines;
    static const std::vector<const char*> p = {kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN};
    return p;
}

struct Stored {
    long long rank;
    bool found;
    std::string url;
};

std::vector<Stored> StoredResults() {
    std::vector<Stored> rows;
    auto rs = DBGlobals::MyDB->LinksDb->SQLSelect("SELECT rank, found, foundurl FROM checks");
    for (; rs && !rs->EOF_(); rs->MoveNext())
        rows.push_back({rs->IdxField(1).Int64Value(), rs->IdxField(2).Int64Value() != 0,
                        rs->IdxField(3).StringValue().str()});
    return rows;
}

struct Paging {
    int maxResults;
    int position;
    int store;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 18) return 0;
    const Setup& s = Once();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    std::string pattern = nul == std::string::npos ? std::string() : bytes.substr(0, nul);
    const std::string page = nul == std::string::npos ? bytes : bytes.substr(nul + 1);
    if (pattern.size() == 1) {
        // "A" to "N" name the built-in patterns; other bytes wrap around.
        const size_t n = BuiltInPatterns().size();
        pattern = BuiltInPatterns()[(static_cast<unsigned char>(pattern[0]) + n - 'A' % n) % n];
    }
    RankDB& db = *DBGlobals::MyDB;
    db.LinksDb->SQLExecute("UPDATE searchengines SET parsecode=? WHERE id=?",
                           {fw::DatabaseValue(fw::String(pattern)), fw::DatabaseValue(s.engine)});

    static const Paging pagings[] = {{50, 0, 5}, {10, 0, 10}, {100, 40, 3}};
    for (const Paging& p : pagings) {
        Preferences::SetIntegerValue("Max_Results", p.maxResults);
        Preferences::SetIntegerValue("Store_Results", p.store);
        Host host;
        RankCheck check(host);
        check.UrlToCheck = "http://www.example.com/";
        check.SetRegexForCurrentURL();
        const fw::Integer expected = 500;
        check.TotalChecksToProcess = expected;
        QKeywords item;
        item.seId = s.engine;
        item.keywordId = s.keyword;
        item.urlId = s.site;
        item.Position = p.position;
        item.Keyword = "red shoes";
        item.Content = fw::DefineEncoding(fw::String(page), fw::Encodings::UTF8());
        bool failed = false;
        try {
            check.ParsePage(item);
        } catch (const fw::RuntimeException&) {
            // A pattern that is empty or does not compile: the page is dropped.
            failed = true;
        }
        FUZZ_CHECK(check.TotalChecksToProcess <= expected);
        FUZZ_CHECK(check.keywordQueue.size() <= (failed ? 0u : 1u));
        if (!check.keywordQueue.empty()) {
            const QKeywords& next = *check.keywordQueue.back();
            FUZZ_CHECK(next.Position > p.position && next.Position < p.maxResults);
            FUZZ_CHECK(next.seId == s.engine && next.keywordId == s.keyword && next.Content.empty());
        }
        const std::vector<Stored> rows = StoredResults();
        for (const Stored& r : rows) {
            FUZZ_CHECK(r.rank > p.position);
            FUZZ_CHECK(r.found || r.rank <= p.store);
            FUZZ_CHECK(fw::IsValidUTF8(fw::String(r.url)));
        }
        if (failed) FUZZ_CHECK(rows.empty());
        db.LinksDb->SQLExecute("DELETE FROM checks");
    }
    return 0;
}
