/*
 * Implements the creation and upgrade side of the rank database, together with the engine look-ups
 * the upgrade needs. NewDB defers to cDB and then adds the two indexes. Event_CreateTables builds
 * the four tables and then runs every data step, while Event_VersionUpdated runs only the steps an
 * older file still needs before passing on to cDB. The data steps take engine rows from
 * BuiltInEngines by id range and then rewrite urls and parse codes by name prefix, so the order of
 * the steps decides which pattern a row ends with. Several steps commit only when LastErrorCode is
 * 0 after their statement.
 */
#include "RankDB.h"

#include "BuiltInEngines.h"

#include "framework/core/Beep.h"
#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "support/ProductInfo.h"
#include "support/StringUtils.h"

using fw::Boolean;
using fw::Int64;
using fw::Integer;
using fw::String;

namespace {

// Decimal text of an id for SQL built by concatenation, e.g. 42 gives "42".
String Num(Int64 n) {
    return String(std::to_string(n));
}
// Every text spliced between single quotes in this file passes through this first.
String Q(const String& text) {
    return StringUtils::SQLify(text);
}

} // namespace

RankDB::RankDB() = default;

// Runs cDB's EndOfLife when the object is destroyed, e.g. when the last owner, such as
// DBGlobals::MyDB, lets go of it.
RankDB::~RankDB() {
    EndOfLife();
}

void RankDB::SoundBeep() {
    fw::Beep();
}

void RankDB::NewDB(const String& name, const fw::FolderItem& folder) {
    cDB::NewDB(name, folder);
    // Indexes are made only after cDB::NewDB left no error; a failed open or create gets none.
    if (LastErrorCode == 0) ApplyIndexes();
}

void RankDB::ApplyIndexes() {
    // Needs a connected database; without one nothing is made.
    if (!LinksDb || !LinksDb->IsConnected()) return;
    // Without them every stored result and every history query scans the
    // whole `checks` table. Failing here costs speed only, so it stays quiet.
    const bool pending = LinksDb->InTransaction();
    LinksDb->SQLExecute(
        "CREATE INDEX IF NOT EXISTS checks_keyword_engine_date ON checks (keywordId, seId, dateChecked)");
    LinksDb->SQLExecute("CREATE INDEX IF NOT EXISTS checks_site_date ON checks (urlId, dateChecked)");
    // Commits only when no transaction was open beforehand, so a transaction the caller began is
    // left for the caller to finish.
    if (!pending) LinksDb->Commit();
}

// ---------------------------------------------------------------------------
// Events

void RankDB::Event_CreateTables() {
    // The schema of a new file; `checks` gets lastRank and change from V16Columns, which
    // AddAllTablesForNewVersions runs right after.
    static const char* const kTables[] = {
        "CREATE TABLE urls (id INTEGER PRIMARY KEY, url varchar)",
        "CREATE TABLE keywords (id INTEGER PRIMARY KEY, urlId integer, keyword varchar )",
        "CREATE TABLE checks (id INTEGER PRIMARY KEY, keywordId INTEGER, found smallint, urlId Integer, seId "
        "integer, rank smallInt, title varchar, foundurl varchar, dateChecked Timestamp )",
        "CREATE TABLE searchengines (id INTEGER PRIMARY KEY, name varchar, url varchar, country varchar, "
        "parsecode "
        "varchar )",
    };
    for (const char* sql : kTables) {
        LinksDb->SQLExecute(sql);
        // The first failing CREATE stops the loop with its error code kept, and then no data step
        // runs.
        LastErrorCode = LinksDb->ErrorCode();
        if (LastErrorCode != 0) return;
    }
    // A new file goes through every step in order, so it ends in the same state as an upgraded
    // file.
    AddAllTablesForNewVersions();
}

void RankDB::Event_SetFileType() {
    // Throws instead of setting a type and creator on a nil file.
    if (DataBaseFile.IsNull()) throw fw::NilObjectException("The database file is Nil.");
    DataBaseFile.MacType(kFileType);
    DataBaseFile.MacCreator(kCreator);
    cDB::Event_SetFileType();
}

void RankDB::Event_VersionUpdated() {
    const String version = RunningVersion();
    // The chain up to Version181Updates, shared by the later branches.
    auto upTo181 = [this] {
        V11InsertSearchEngines();
        V16Columns();
        Version17Update();
        Version18Updates();
        Version181Updates();
    };
    // Versions match as exact strings. Each branch runs the chain from V11InsertSearchEngines up
    // to the last step its version lacked, e.g. "1.7" runs V11InsertSearchEngines, V16Columns and
    // Version17Update. "1.0" and any version not named run none of these steps.
    if (version == "1.0") {
    } else if (version == "1.5") {
        V11InsertSearchEngines();
    } else if (version == "1.6") {
        V11InsertSearchEngines();
        V16Columns();
    } else if (version == "1.7") {
        V11InsertSearchEngines();
        V16Columns();
        Version17Update();
    } else if (version == "1.8") {
        V11InsertSearchEngines();
        V16Columns();
        Version17Update();
        Version18Updates();
    } else if (version == "1.8.1") {
        upTo181();
    } else if (version == "1.9" || version == "1.9.1") {
        upTo181();
        Version19Insert();
    } else if (version == "1.9.6") {
        upTo181();
        Version19Insert();
        Version20Update();
    } else if (version == "2.0" || version == "1.9.9" || version == "1.9.9.9.9" || version == "1.9.9.9.9.9" ||
               version == "2.0.1") {
        upTo181();
        Version19Insert();
    }
    // Runs after every branch, including unknown versions and branches that already ran it; cDB's
    // own handling comes last, once the data are current.
    Version20Update();
    cDB::Event_VersionUpdated();
}

// ---------------------------------------------------------------------------
// Data steps

void RankDB::AddAllTablesForNewVersions() {
    // The order matters. V16Columns adds the columns and the url that Version17Update rewrites,
    // and each later parse-code update overwrites the one before, so rows named "Google…" end with
    // kL.
    V1InsertSearchEngines();
    V11InsertSearchEngines();
    V16Columns();
    Version17Update();
    Version18Updates();
    Version181Updates();
    Version19Insert();
    Version20Update();
}

bool RankDB::EngineAlreadyPresent(const String& name) {
    // GetSearchEngineIDForName gives 0 when no row has the name.
    if (GetSearchEngineIDForName(name) >= 1) return true;
    // The MSN rows become Bing rows: a converted row counts as present too.
    if (fw::StrComp(fw::Left(name, 4), "MSN ", 0) == 0)
        return GetSearchEngineIDForName(fw::Replace(name, "MSN", "Bing")) >= 1;
    return false;
}

void RankDB::InsertEngines(int firstId, int lastId, bool nameTest) {
    for (const auto& e : BuiltInEngines::kEngines) {
        // Walks the whole table and keeps the rows whose id lies in firstId..lastId, both ends
        // included, e.g. (53, 64) covers twelve rows.
        if (e.id < firstId || e.id > lastId) continue;
        // With nameTest, a row is skipped when its name exists, or for "MSN " rows when the
        // renamed form exists; without nameTest, every run inserts again.
        if (nameTest && EngineAlreadyPresent(e.name)) continue;
        // Stores host and path joined as the url, e.g. row 9's url is kYahooAPI followed by a path
        // ending in "&region=ca". The new row's id is assigned by the table, not taken from e.id.
        SQLExecute(String("INSERT into searchengines (name, url,country,parsecode) VALUES('") + Q(e.name) +
                   "','" + Q(String(e.host) + e.path) + "','" + Q(e.country) + "','" + Q(e.pattern) + "')");
    }
}

void RankDB::V1InsertSearchEngines() {
    // Called only from AddAllTablesForNewVersions, right after the tables are created, so no name
    // can clash.
    InsertEngines(1, 44, false);
    SQLExecute("INSERT into urls (url) VALUES('" + Q(ProductInfo::WebSite()) + "')");
    // The sample keywords hang off the new site row through LastRowID, so no insert may come in
    // between.
    const Int64 siteId = LastRowID();
    for (const char* keyword :
         {"brannic software", "mac seo software", "mac web development software", "webdesign software"}) {
        SQLExecute("INSERT into keywords (urlid,keyword) VALUES(" + Num(siteId) + ",'" + Q(keyword) + "')");
        // Lets other threads run between rows.
        fw::Thread::YieldToNext();
    }
    LinksDb->Commit();
}

void RankDB::V11InsertSearchEngines() {
    // Adds rows 45 to 51 unless they are present, then gives every row named "MSN …" the kC
    // pattern.
    InsertEngines(45, 51, true);
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kC) +
               "' WHERE name LIKE 'MSN %'");
}

void RankDB::V16Columns() {
    // Each column is added only when it is missing, so repeating the step raises no ALTER error.
    if (!HasColumnForTable("checks", "lastRank")) SQLExecute("ALTER TABLE checks ADD lastRank Integer");
    if (!HasColumnForTable("checks", "change")) SQLExecute("ALTER TABLE checks ADD change Integer");
    InsertEngines(52, 52, true);
    // Sets the full "Google ES" url with num=[^1]; Version17Update later turns that part into
    // start=[^4].
    SQLExecute(
        "UPDATE searchengines SET url='http://www.google.es/search?num=[^1]&hl=es&q=[^0]&btnG=Buscar+con+"
        "Google' WHERE name='Google ES'");
    CommitDB();
}

void RankDB::RewriteURLs(const String& query, const std::function<String(const String&)>& rewrite) {
    // The row id comes along so that each url is written back to its own row.
    auto rs = SQLSelect(query);
    // The query must return the url first and the row id second; if it fails, there is a beep and
    // nothing changes.
    if (!rs) {
        SoundBeep();
        return;
    }
    for (; !rs->EOF_(); rs->MoveNext()) {
        // The values are bound rather than spliced, so the url needs no SQLify.
        LinksDb->SQLExecute("UPDATE searchengines SET url=? WHERE id=?",
                            {fw::DatabaseValue(rewrite(rs->IdxField(1).StringValue())),
                             fw::DatabaseValue(rs->IdxField(2).Int64Value())});
        fw::Thread::YieldToNext();
    }
}

void RankDB::Version17Update() {
    // Google rows get kG here; Version18Updates and later steps replace it.
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kG) +
               "' WHERE name LIKE 'Google%'");
    if (LastErrorCode == 0) CommitDB();
    auto appendOnce = [](const String& url, const String& tail) {
        // InStr gives 0 when the tail is absent; appending only then keeps a second run from
        // doubling the tail.
        return fw::InStr(url, tail) == 0 ? url + tail : url;
    };
    // Once num=[^1] is gone, Replace finds nothing, so this rewrite also repeats without effect.
    RewriteURLs("SELECT url,id FROM searchengines WHERE name LIKE 'Google%'",
                [](const String& url) { return fw::Replace(url, "num=[^1]", "start=[^4]"); });
    // Appends first, then renames [^1] to [^2]: "...&results=[^1]&region=ca" becomes
    // "...&results=[^2]&region=ca&start=[^3]", the same text RV_YAHOO18 builds for newer rows.
    RewriteURLs("SELECT url,id FROM searchengines WHERE name LIKE 'Yahoo%'", [&](const String& url) {
        return fw::Replace(appendOnce(url, "&start=[^3]"), "[^1]", "[^2]");
    });
    RewriteURLs("SELECT url,id FROM searchengines WHERE name LIKE 'MSN%'",
                [&](const String& url) { return appendOnce(url, "&first=[^3]"); });
    RewriteURLs("SELECT url,id FROM searchengines WHERE name LIKE 'Altavista%'",
                [](const String& url) { return fw::Replace(url, "nbq=[^1]", "stq=[^4]"); });
    RewriteURLs("SELECT url,id FROM searchengines WHERE name LIKE 'ASK %'",
                [&](const String& url) { return appendOnce(url, "&page=[^6]"); });
    CommitDB();
}

void RankDB::Version18Updates() {
    // Rows 53 to 64 are defined already in the rewritten form, with start=[^4] or RV_YAHOO18
    // paths, so no url rewrite follows for them.
    InsertEngines(53, 64, true);
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kH) +
               "' WHERE name LIKE 'Google%'");
    if (LastErrorCode == 0) CommitDB();
}

void RankDB::Version181Updates() {
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kI) +
               "' WHERE name LIKE 'Google%'");
    if (LastErrorCode == 0) CommitDB();
}

void RankDB::Version19Insert() {
    // Adds row 65, then moves every "Yahoo…" row to the lazy-title pattern kJ.
    InsertEngines(65, 65, true);
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kJ) +
               "' WHERE name LIKE 'Yahoo%'");
    if (LastErrorCode == 0) CommitDB();
}

void RankDB::Version20Update() {
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kK) +
               "' WHERE name LIKE 'Ask%'");
    SQLExecute(String("UPDATE searchengines SET parsecode='") + Q(BuiltInEngines::kL) +
               "' WHERE name LIKE 'Google%'");
    // Renames an older spelling to row 41's built-in name, so the name test of later runs matches
    // it.
    SQLExecute("UPDATE searchengines SET name='Altavista CA (French)', country='Canada' WHERE "
               "name='Altavista CA-FR'");
    // kM is spliced between double quotes because it contains single quotes itself.
    SQLExecute(String("UPDATE searchengines SET parsecode=\"") + BuiltInEngines::kM +
               "\" WHERE name LIKE 'Altavista%'");

    // Each "MSN …" row is renamed to "Bing …", given kN and, for a known market, a new url. A
    // renamed row no longer matches 'MSN%', so a later run finds nothing to convert.
    auto rs = SQLSelect("SELECT parsecode,name,url,id FROM searchengines WHERE name LIKE 'MSN%'");
    if (!rs) {
        SoundBeep();
    } else {
        for (; !rs->EOF_(); rs->MoveNext()) {
            const String name = fw::Replace(rs->IdxField(2).StringValue(), "MSN", "Bing");
            String url = rs->IdxField(3).StringValue();
            // For example, "Bing UK" gives "UK", which kBingMarkets maps to "en-GB"; the url
            // becomes kBingAPI + kBingSearch + "en-GB", filling the empty "market=" at its end.
            const String code = fw::NthField(name, " ", 2);
            const char* market = nullptr;
            for (const auto& m : BuiltInEngines::kBingMarkets)
                if (code == m.code) market = m.market;
            // An unknown code beeps and keeps the old url, but the row is still renamed and gets
            // kN.
            if (market)
                url = String(BuiltInEngines::kBingAPI) + BuiltInEngines::kBingSearch + market;
            else
                SoundBeep();
            LinksDb->SQLExecute("UPDATE searchengines SET name=?, parsecode=?, url=? WHERE id=?",
                                {fw::DatabaseValue(name), fw::DatabaseValue(BuiltInEngines::kN),
                                 fw::DatabaseValue(url), fw::DatabaseValue(rs->IdxField(4).Int64Value())});
            fw::Thread::YieldToNext();
        }
    }
    // Commits whatever succeeded above, even after a failed select.
    CommitDB();
}

// ---------------------------------------------------------------------------
// Engine look-ups

Int64 RankDB::GetSearchEngineIDForName(const String& name) {
    auto rs = SQLSelect("SELECT searchengines.id FROM searchengines WHERE name='" + Q(name) + "'");
    // Returns 0 for a failed query, an error or no matching row; when names repeat, it returns the
    // id of the first row returned.
    if (!rs || LastErrorCode != 0 || rs->EOF_()) return 0;
    return rs->IdxField(1).Int64Value();
}

Boolean RankDB::HasSearchEngine(const String& name) {
    // True only when a row exists; a failed query counts as absent.
    auto rs = SQLSelect("SELECT id FROM searchengines WHERE name='" + Q(name) + "' LIMIT 1");
    return rs && rs->RecordCount() > 0;
}
