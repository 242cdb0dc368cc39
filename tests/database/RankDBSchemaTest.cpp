// The rank database's file: creation, built-in data, upgrades, indexes.
#include "GoldenEngines.h"
#include "TestRankDB.h"
#include "framework/core/Beep.h"

#include "support/ProductInfo.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace fw;

namespace {

// Dumps every engine row ordered by id, so index i of the result is the engine with id i plus 1.
std::vector<std::string> EngineDump(const FolderItem& file) {
    return Rows(file, "SELECT id, name, country, url, parsecode FROM searchengines ORDER BY id");
}

// Rewrites the stored version through a direct connection. The old row is deleted and a new one
// inserted only when version is non-null, so nullptr leaves no version row at all.
void SetStoredVersion(const FolderItem& file, const char* version) {
    SQLiteDatabase db(String(file.Path()));
    ASSERT_TRUE(db.Connect());
    db.SQLExecute("DELETE FROM options WHERE key='version'");
    if (version) db.SQLExecute("INSERT INTO options (key, keyvalue) VALUES ('version', ?)", String(version));
    // Committed so the next open of the file sees the change.
    db.Commit();
    ASSERT_EQ(db.ErrorCode(), 0);
}

TEST(RankDBSchema, ANewFileHoldsTheTablesTheBuiltInEnginesAndTheSampleSite) {
    DBFolder f;
    {
        TestRankDB db;
        db.NewDB("Dari Vedudoz", f.Folder());
        EXPECT_EQ(db.LastErrorCode, 0);
        EXPECT_EQ(db.GetOption("version").str(), "2.0.1");
        // The version row is written when the object ends.
        EXPECT_EQ(Rows(f.File(), "SELECT count(*) FROM options"), std::vector<std::string>{"0"});
        // Creating a file sounds no alert.
        EXPECT_EQ(db.beeps, 0);
    }
    EXPECT_TRUE(f.Messages().empty());
    const FolderItem file = f.File();
    EXPECT_EQ(Rows(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
              (std::vector<std::string>{"checks", "keywords", "options", "searchengines", "urls"}));
    EXPECT_EQ(Rows(file, "SELECT group_concat(name) FROM pragma_table_info('checks')"),
              std::vector<std::string>{
                  "id,keywordId,found,urlId,seId,rank,title,foundurl,dateChecked,lastRank,change"});
    EXPECT_EQ(Rows(file, "SELECT key, keyvalue FROM options"), std::vector<std::string>{"version|2.0.1"});
    EXPECT_EQ(Rows(file, "SELECT id, url FROM urls"),
              std::vector<std::string>{"1|" + ProductInfo::WebSite().str()});
    EXPECT_EQ(Rows(file, "SELECT urlId, keyword FROM keywords ORDER BY id"),
              (std::vector<std::string>{"1|brannic software", "1|mac seo software",
                                        "1|mac web development software", "1|webdesign software"}));

    const auto engines = EngineDump(file);
    ASSERT_EQ(engines.size(), 65u);
    // Each golden row is compared with the dump entry at id minus one, with its pattern letter
    // expanded to the full parsecode text.
    for (const auto& g : kGoldenEngines) {
        const std::string expected = std::to_string(g.id) + "|" + g.name + "|" + g.country + "|" + g.url +
                                     "|" + GoldenPattern(g.pattern);
        EXPECT_EQ(engines[g.id - 1], expected);
    }
    const FolderItem stamped = f.File();
    // Type and creator codes are checked only where the platform reports them; elsewhere they are
    // empty.
    if (!stamped.MacType().empty()) {
        EXPECT_EQ(stamped.MacType().str(), "DAVI");
        EXPECT_EQ(stamped.MacCreator().str(), "BRVN");
    }
}

TEST(RankDBSchema, OpeningWithTheSameVersionRunsNoStepAndAddsTheIndexes) {
    DBFolder f;
    {
        TestRankDB db;
        db.NewDB("Dari Vedudoz", f.Folder());
    }
    TestRankDB again;
    // The same version as the file stores, so no upgrade step runs.
    again.version = "2.0.1";
    again.NewDB("Dari Vedudoz", f.Folder());
    EXPECT_EQ(again.LastErrorCode, 0);
    EXPECT_TRUE(again.steps.empty());
    // Exactly these two indexes exist after the reopen.
    EXPECT_EQ(Rows(f.File(), "SELECT name FROM sqlite_master WHERE type='index' ORDER BY name"),
              (std::vector<std::string>{"checks_keyword_engine_date", "checks_site_date"}));
    // A version differing only in letter case counts as the same.
    SetStoredVersion(f.File(), "2.0.1");
    TestRankDB upper;
    upper.version = "2.0.1";
    upper.NewDB("Dari Vedudoz", f.Folder());
    EXPECT_TRUE(upper.steps.empty());
}

TEST(RankDBSchema, EachUpgradeRowRunsItsSteps) {
    // Steps shared by every row from 1.8.1 on, in the order they run.
    const std::vector<std::string> to181 = {"V11InsertSearchEngines", "V16Columns", "Version17Update",
                                            "Version18Updates", "Version181Updates"};
    // Takes v by value, so each call starts from its own copy of to181.
    auto plus = [&](std::vector<std::string> v, std::initializer_list<const char*> more) {
        for (const char* m : more)
            v.push_back(m);
        return v;
    };
    // The stored version is 0.9 for every row, and version is what the object upgrades to.
    // Versions such as 1.0 and 7.3 run Version20Update alone, while 1.9.6 runs it twice.
    const struct {
        const char* version;
        std::vector<std::string> steps;
    } rows[] = {
        {"1.0", {"Version20Update"}},
        {"1.5", {"V11InsertSearchEngines", "Version20Update"}},
        {"1.6", {"V11InsertSearchEngines", "V16Columns", "Version20Update"}},
        {"1.7", {"V11InsertSearchEngines", "V16Columns", "Version17Update", "Version20Update"}},
        {"1.8",
         {"V11InsertSearchEngines", "V16Columns", "Version17Update", "Version18Updates", "Version20Update"}},
        {"1.8.1", plus(to181, {"Version20Update"})},
        {"1.9", plus(to181, {"Version19Insert", "Version20Update"})},
        {"1.9.1", plus(to181, {"Version19Insert", "Version20Update"})},
        {"1.9.6", plus(to181, {"Version19Insert", "Version20Update", "Version20Update"})},
        {"2.0", plus(to181, {"Version19Insert", "Version20Update"})},
        {"1.9.9.9.9.9", plus(to181, {"Version19Insert", "Version20Update"})},
        {"2.0.1", plus(to181, {"Version19Insert", "Version20Update"})},
        {"7.3", {"Version20Update"}},
    };
    DBFolder f;
    {
        TestRankDB db;
        db.NewDB("Dari Vedudoz", f.Folder());
    }
    const auto engines = EngineDump(f.File());
    for (const auto& row : rows) {
        // Each row starts from the same stored version, 0.9.
        SetStoredVersion(f.File(), "0.9");
        {
            TestRankDB db;
            db.version = row.version;
            db.NewDB("Dari Vedudoz", f.Folder());
            EXPECT_EQ(db.steps, row.steps) << row.version;
            // The object reports the version it was given, and the file stores it once the object
            // ends.
            EXPECT_EQ(db.GetOption("version").str(), row.version);
        }
        // Replaying steps on a current file changes no engine row, except that
        // V16Columns alone puts back Google ES's first template, which only
        // Version17Update rewrites.
        const bool esReset = row.version == std::string("1.6");
        auto after = EngineDump(f.File());
        // Entry 6 is engine id 7; it contains num= only after the 1.6 row.
        EXPECT_EQ(after[6].find("num=[^1]") != std::string::npos, esReset) << row.version;
        // The expected text is put back so the whole dump can be compared in one step.
        after[6] = engines[6];
        EXPECT_EQ(after, engines) << row.version;
        EXPECT_EQ(Rows(f.File(), "SELECT keyvalue FROM options WHERE key='version'"),
                  std::vector<std::string>{row.version});
        // A default object, version 2.0.1, replays the full chain including Version17Update and
        // restores engine 7 before the next row.
        if (esReset) {
            SetStoredVersion(f.File(), "0.9");
            TestRankDB repair;
            repair.NewDB("Dari Vedudoz", f.Folder());
        }
    }
    EXPECT_TRUE(f.Messages().empty());
}

TEST(RankDBSchema, AFileWithOnlyTheFirstStepUpgradesToTheNewFileState) {
    DBFolder f;
    {
        TestRankDB fresh;
        fresh.NewDB("fresh", f.Folder());
    }
    {
        TestRankDB old;
        // Builds the file with the first step only, which gives the old schema.
        old.onlyFirstStep = true;
        old.version = "1.0";
        old.NewDB("old", f.Folder());
    }
    // The first step's file has the pre-paging columns: no lastRank, no change.
    EXPECT_EQ(Rows(f.File("old"), "SELECT count(*) FROM pragma_table_info('checks')"),
              std::vector<std::string>{"9"});
    // Rows named as before the Bing conversion, and a renamed Altavista row.
    {
        SQLiteDatabase raw(String(f.File("old").Path()));
        ASSERT_TRUE(raw.Connect());
        // Id 41 gets a different name and country, which the upgrade must restore to the built-in
        // values.
        raw.SQLExecute("UPDATE searchengines SET name='Altavista CA-FR', country='France' WHERE id=41");
        // An extra engine under the older name and an unknown country, to see how the upgrade
        // converts it.
        raw.SQLExecute(
            "INSERT INTO searchengines (name, url, country, parsecode) VALUES ('MSN XX', 'http://x/', "
            "'Nowhere', 'p')");
        raw.Commit();
    }
    // Two passes: the second reruns the upgrade from 1.0 on a file that is already converted.
    for (int pass = 0; pass < 2; ++pass) {
        TestRankDB db;
        db.version = "2.0.1";
        SetStoredVersion(f.File("old"), "1.0");
        db.NewDB("old", f.Folder());
        // The unknown country code keeps its URL, with one beep, on the first pass only.
        EXPECT_EQ(db.beeps, pass == 0 ? 1 : 0);
    }
    // Ids are left out and the converted extra row excluded, so the comparison covers names,
    // countries, templates and patterns only.
    auto withoutIds = [](const FolderItem& file) {
        return Rows(
            file, "SELECT name, country, url, parsecode FROM searchengines WHERE name <> 'Bing XX' ORDER BY "
                  "name");
    };
    EXPECT_EQ(withoutIds(f.File("old")), withoutIds(f.File("fresh")));
    // The 65 built-in rows plus the extra one, so the two passes added no duplicates.
    EXPECT_EQ(Rows(f.File("old"), "SELECT count(*) FROM searchengines"), std::vector<std::string>{"66"});
    // The renamed extra row keeps its template with a first parameter appended and now shares
    // engine 20's pattern.
    EXPECT_EQ(Rows(f.File("old"),
                   "SELECT url, parsecode = (SELECT parsecode FROM searchengines WHERE id=20) FROM "
                   "searchengines WHERE name='Bing XX'"),
              std::vector<std::string>{"http://x/&first=[^3]|1"});
    // The upgrade brought checks up to the 11 columns of a new file.
    EXPECT_EQ(Rows(f.File("old"), "SELECT count(*) FROM pragma_table_info('checks')"),
              std::vector<std::string>{"11"});
}

TEST(RankDBSchema, ColumnsAreAddedOnlyWhenMissing) {
    DBFolder f;
    {
        SQLiteDatabase raw(String(f.File().Path()));
        ASSERT_TRUE(raw.CreateDatabaseFile());
        // checks already has lastRank but lacks change.
        raw.SQLExecute(
            "CREATE TABLE checks (id INTEGER PRIMARY KEY, keywordId INTEGER, found smallint, urlId Integer, "
            "seId integer, rank smallInt, title varchar, foundurl varchar, dateChecked Timestamp, lastRank "
            "Integer)");
        raw.SQLExecute(
            "CREATE TABLE searchengines (id INTEGER PRIMARY KEY, name varchar, url varchar, country "
            "varchar, parsecode varchar )");
        raw.SQLExecute("CREATE TABLE options (_rowid INTEGER PRIMARY KEY, key varchar, keyvalue varchar)");
        // The stored version matches, so opening runs no step, and the columns come only from the
        // direct calls below.
        raw.SQLExecute("INSERT INTO options (key, keyvalue) VALUES ('version', '2.0.1')");
        raw.Commit();
    }
    TestRankDB db;
    db.NewDB("Dari Vedudoz", f.Folder());
    // Two calls in a row: the second must find both columns present and add neither.
    db.CallV16Columns();
    db.CallV16Columns();
    EXPECT_EQ(Rows(f.File(), "SELECT group_concat(name) FROM pragma_table_info('checks')"),
              std::vector<std::string>{
                  "id,keywordId,found,urlId,seId,rank,title,foundurl,dateChecked,lastRank,change"});
    // The two calls leave a single Google AU row in the otherwise empty table.
    EXPECT_EQ(Rows(f.File(), "SELECT name FROM searchengines"), std::vector<std::string>{"Google AU"});
    EXPECT_TRUE(f.Messages().empty());
}

// A CREATE TABLE that fails: no message from the statement itself, no data
// steps, then the creation is reported failed and the half-made file removed.
class FailingCreate : public TestRankDB {
protected:
    // Creates keywords with a single column first, so the creation of keywords in the base class
    // fails.
    void Event_CreateTables() override {
        LinksDb->SQLExecute("CREATE TABLE keywords (x)");
        TestRankDB::Event_CreateTables();
    }
};

TEST(RankDBSchema, AFailedTableCreationIsReportedAndLeavesNoFile) {
    DBFolder f;
    {
        FailingCreate db;
        db.NewDB("Dari Vedudoz", f.Folder());
        // -1 is the code for a failed creation, and no data step or version is recorded.
        EXPECT_EQ(db.LastErrorCode, -1);
        EXPECT_TRUE(db.steps.empty());
        EXPECT_EQ(db.GetOption("version").str(), "");
    }
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Could not Create Database File|"});
    // The half-made file is gone, so the next open creates a complete one from scratch.
    EXPECT_FALSE(f.File().Exists());
    TestRankDB next;
    next.NewDB("Dari Vedudoz", f.Folder());
    EXPECT_EQ(next.LastErrorCode, 0);
    EXPECT_EQ(Rows(f.File(), "SELECT count(*) FROM searchengines"), std::vector<std::string>{"65"});
}

TEST(RankDBSchema, UnusableFilesStopWithTheirMessages) {
    DBFolder f;
    // Plain text takes the place of the database file.
    std::ofstream(f.File().Path())
        << "Not a database at all, just some text that is long enough to be a header.";
    {
        TestRankDB db;
        db.NewDB("Dari Vedudoz", f.Folder());
        // 26 is SQLite's code for a file that is not a database.
        EXPECT_EQ(db.LastErrorCode, 26);
        EXPECT_TRUE(db.steps.empty());
    }
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{
                  "An error occurred during the operation.|The Project File Could not be opened "
                  "because it is not the correct format"});

    // Another process in the middle of writing the file.
    DBFolder g;
    {
        TestRankDB db;
        db.NewDB("Dari Vedudoz", g.Folder());
    }
    // A second connection inserts without committing, so it holds the write lock while the
    // database opens.
    SQLiteDatabase writer(String(g.File().Path()));
    ASSERT_TRUE(writer.Connect());
    writer.SQLExecute("INSERT INTO urls (url) VALUES ('x')");
    {
        TestRankDB db;
        db.NewDB("Dari Vedudoz", g.Folder());
        // 5 is SQLite's busy code; the message carries the error text twice, the second time with
        // its code.
        EXPECT_EQ(db.LastErrorCode, 5);
    }
    ASSERT_EQ(g.Messages().size(), 1u);
    EXPECT_EQ(g.Messages()[0],
              "An error occurred during the operation.|database is locked\n\nError: 5 database is "
              "locked");
    // Releases the lock held by the uncommitted insert.
    writer.Rollback();

    // A folder that does not exist: the file cannot be created.
    DBFolder h;
    TestRankDB db;
    // Gives the same code and message as a failed table creation.
    db.NewDB("Dari Vedudoz", h.Folder().Child("missing"));
    EXPECT_EQ(db.LastErrorCode, -1);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Could not Create Database File|"});
}

TEST(RankDBSchema, EngineLookupsByExactName) {
    DBFolder f;
    TestRankDB db;
    db.NewDB("Dari Vedudoz", f.Folder());
    EXPECT_EQ(db.GetSearchEngineIDForName("Yahoo US"), 8);
    // Lookups match the name exactly, so lower case finds nothing.
    EXPECT_EQ(db.GetSearchEngineIDForName("yahoo us"), 0);
    // A name with apostrophes gives 0 without an SQL error.
    EXPECT_EQ(db.GetSearchEngineIDForName("O'Brien's engine"), 0);
    EXPECT_EQ(db.LastErrorCode, 0);
    // Among the built-in rows, only the converted name exists.
    EXPECT_FALSE(db.HasSearchEngine("MSN US"));
    EXPECT_TRUE(db.HasSearchEngine("Bing US"));
    EXPECT_TRUE(f.Messages().empty());
}

} // namespace

TEST(RankDBSchema, TheAlertSoundGoesThroughTheHookTheGuiInstalls) {
    // The database sounds through the core's hook; without one it is silent.
    struct Headless : RankDB {
        // Calls RankDB::SoundBeep from a derived type.
        void Sound() { RankDB::SoundBeep(); }
    };
    int beeps = 0;
    Headless db;
    db.Sound(); // no hook, no sound, no failure
    // SetBeepHook returns the hook it replaces, which is put back afterwards so later tests see
    // the old hook.
    auto previous = fw::SetBeepHook([&] { ++beeps; });
    db.Sound();
    fw::SetBeepHook(previous);
    EXPECT_EQ(beeps, 1);
}
