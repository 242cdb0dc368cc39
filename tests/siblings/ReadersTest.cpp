// The readers of the sibling products' files: what they read, how failures
// come out, and that the files are never written.
#include "SiblingTestSupport.h"

#include "siblings/LexmintDB.h"
#include "siblings/SiteloreDB.h"

using namespace siblingtest;

namespace {

// Writes each group as "name#id" with "*" when it has a query, so a smart group with id 2 reads
// "Dot com#2*".
std::vector<std::string> Names(const std::vector<DomainGroup>& groups) {
    std::vector<std::string> names;
    for (const auto& g : groups)
        names.push_back(g.Name.str() + "#" + std::to_string(g.ID) + (g.SQL.empty() ? "" : "*"));
    return names;
}

std::vector<std::string> Column(fw::Ref<fw::RecordSet> rs, const char* name) {
    std::vector<std::string> out;
    // A null record set gives {"nil"}, so a failed query differs from one that returned no rows.
    if (!rs) return {"nil"};
    for (; !rs->EOF_(); rs->MoveNext())
        out.push_back(rs->Field(name).StringValue().str());
    return out;
}

// A sibling product's reader on a fresh copy of its file; the file must come
// out of every test unchanged and no message may have been shown.
template <class DB> class SiblingReaderTest : public ::testing::Test {
protected:
    virtual std::string MakeFile() = 0;
    void SetUp() override {
        // The snapshot is taken before the reader opens the file, so any write by the reader shows
        // at teardown.
        path = MakeFile();
        before = FileSnapshot::Of(path);
        db->NewDB(fw::FolderItem(fw::String(path)));
        ASSERT_EQ(db->LastErrorCode, 0);
    }
    void TearDown() override {
        // The reader is released first so it lets go of the file before the snapshot is compared.
        db.reset();
        EXPECT_TRUE(dialogs->shown.empty());
        EXPECT_TRUE(FileSnapshot::Of(path) == before) << "the sibling product's file was changed";
    }
    DataHome home;
    fw::ScriptedDialogs::Scope dialogs;
    std::string path;
    FileSnapshot before;
    std::shared_ptr<DB> db = std::make_shared<DB>();
};

class SiteloreReaderTest : public SiblingReaderTest<SiteloreDB> {
    std::string MakeFile() override { return home.MakeSitelore(); }
};

TEST_F(SiteloreReaderTest, GroupsComeInSortOrderAndAreAppended) {
    // Starts non-empty to show that groups are appended: "kept" stays first.
    std::vector<DomainGroup> groups{DomainGroup("kept", false, "")};
    db->GetGroupNames(groups);
    // Equal sortOrder (Clients, Parked) keeps SQLite's order; a NULL query reads as "".
    EXPECT_EQ(Names(groups),
              (std::vector<std::string>{"kept#0", "Dot com#2*", "Clients#1", "Parked#3", "Nothing#4*"}));
    EXPECT_EQ(groups[1].Type, 0);
    EXPECT_EQ(groups[1].SortOrder, 0);
    // Groups read from the file have Type 0; the constructor with true gives 1.
    EXPECT_EQ(DomainGroup("x", true, "").Type, 1);
}

TEST_F(SiteloreReaderTest, LibraryPlainAndSmartGroupQueries) {
    // The library query returns all five domains; the plain-group query takes the group id
    // appended to its text.
    EXPECT_EQ(Column(db->SQLSelect(SiteloreDB::kLibraryQuery), "domainName").size(), 5u);
    EXPECT_EQ(Column(db->SQLSelect(fw::String(SiteloreDB::kPlainGroupQuery) + "1"), "domainName"),
              (std::vector<std::string>{"example.com", "myXsite.info"}));
    std::vector<DomainGroup> groups;
    db->GetGroupNames(groups);
    EXPECT_EQ(Column(db->SQLSelect(groups[0].SQL), "domainName"), (std::vector<std::string>{"example.com"}));
    // groups[3] has a query, but it matches no domain.
    EXPECT_TRUE(Column(db->SQLSelect(groups[3].SQL), "domainName").empty());
}

TEST_F(SiteloreReaderTest, DetailsMatchTheDomainAnywhereInTheName) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"http://www.blog.example.com/some/page.html", "Example pages"}, // sub-domain dropped
        {"widgets.org", ""},                                             // stored in capitals
        {"example.net", "Shop"},                                         // inside shopexample.net
        {"my_site.info", "Underscore"},                                  // "_" matches any letter
        {"o'brien.ie", "Quoted"},                                        // quote doubled, no error
    };
    for (auto [url, description] : cases) {
        auto rs = db->GetDetailsForDomain(url);
        ASSERT_TRUE(rs) << url;
        // Each case matches exactly one record with nine fields.
        ASSERT_EQ(rs->RecordCount(), 1) << url;
        EXPECT_EQ(rs->FieldCount(), 9) << url;
        EXPECT_EQ(rs->Field("pageDescription").StringValue().str(), description) << url;
    }
    // No match gives an empty record set, not a null one.
    auto none = db->GetDetailsForDomain("nowhere.example");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(SiteloreReaderTest, WritingAttachingChainedOrEndlessGroupQueriesAreRefusedSilently) {
    const std::string attach = "ATTACH DATABASE " + Quote(home.Path() + "/other.db") + " AS other";
    for (const std::string sql :
         {"DELETE FROM domains", "DROP TABLE domains", attach.c_str(),
          "SELECT * FROM domains; DELETE FROM domains", "UPDATE options SET keyvalue='x'",
          "PRAGMA user_version=7", "SELECT * FROM nosuchtable", "INSERT INTO groups VALUES (9,'x','',1)",
          // Endless: stopped by the step limit instead of holding the window.
          "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT x AS domainName FROM c",
          "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c"}) {
        // Each statement is refused by SQLSelect returning null while LastErrorCode stays 0;
        // together with the teardown check this means no message is shown.
        EXPECT_FALSE(db->SQLSelect(fw::String(sql))) << sql;
        EXPECT_EQ(db->LastErrorCode, 0) << sql;
    }
    // After every attempt the file still reads five domains, and the ATTACH created no file.
    EXPECT_EQ(Column(db->SQLSelect(SiteloreDB::kLibraryQuery), "domainName").size(), 5u);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home.Path() + "/other.db")));
}

TEST(SiteloreReaderFailures, BadFilesShowTheDatabaseErrorAndQueryNothing) {
    DataHome home;
    const std::string plain = home.Path() + "/plain";
    DataHome::WriteFile(plain, "this is not a database, only some text that is long enough to matter");
    const std::string empty = home.Path() + "/empty";
    DataHome::WriteFile(empty, "");
    const std::string noOptions = home.Path() + "/no-options";
    MakeDatabase(noOptions, "CREATE TABLE groups (groupName TEXT)");
    const std::string truncated = home.Path() + "/truncated";
    {
        // Built with a picture and then cut to its first half.
        const std::string full = home.MakeSitelore(JpegBase64(300, 200));
        std::ifstream in(full, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        DataHome::WriteFile(truncated, bytes.substr(0, bytes.size() / 2));
    }
    for (const std::string& path : {plain, empty, noOptions, truncated}) {
        const FileSnapshot before = FileSnapshot::Of(path);
        fw::ScriptedDialogs::Scope dialogs;
        {
            auto db = std::make_shared<SiteloreDB>();
            db->NewDB(fw::FolderItem(fw::String(path)));
            std::vector<DomainGroup> groups;
            db->GetGroupNames(groups);
            // The truncated file is only required to stay unchanged; the other three must set an
            // error, show one message and give no groups.
            if (path != truncated) {
                EXPECT_NE(db->LastErrorCode, 0) << path;
                EXPECT_EQ(dialogs->shown.size(), 1u) << path;
                EXPECT_TRUE(groups.empty()) << path;
            }
            // For the other three files the details query must give null; the condition is always
            // false for the truncated one.
            EXPECT_FALSE(db->GetDetailsForDomain("example.com") && path != truncated) << path;
        }
        EXPECT_TRUE(FileSnapshot::Of(path) == before) << path;
    }
}

TEST(SiteloreReaderFailures, FileLockedByAWriterShowsTheError) {
    DataHome home;
    const std::string path = home.MakeSitelore();
    fw::SQLiteDatabase writer{fw::String(path)};
    ASSERT_TRUE(writer.Connect());
    // The writer holds an exclusive transaction with a pending update while the reader opens the
    // file.
    writer.SQLExecute("BEGIN EXCLUSIVE");
    writer.SQLExecute("UPDATE domains SET totalTags = 1");
    fw::ScriptedDialogs::Scope dialogs;
    {
        SiteloreDB db;
        db.NewDB(fw::FolderItem(fw::String(path)));
        EXPECT_EQ(db.LastErrorCode, 5);
        EXPECT_EQ(dialogs->shown.size(), 1u);
    }
    // Rolled back, so the file keeps its contents.
    writer.Rollback();
    writer.Close();
}

TEST(SiteloreReaderFailures, MissingColumnsReadAsEmpty) {
    DataHome home;
    QDir().mkpath(QString::fromStdString(home.Path() + "/Sitelore"));
    MakeDatabase(home.SitelorePath(),
                 "CREATE TABLE groups (groupName TEXT); INSERT INTO groups VALUES ('Bare');"
                 "CREATE TABLE domains (domainName TEXT); INSERT INTO domains VALUES ('example.com');"
                 "CREATE TABLE options (key TEXT, keyvalue TEXT);");
    fw::ScriptedDialogs::Scope dialogs;
    SiteloreDB db;
    db.NewDB(fw::FolderItem(fw::String(home.SitelorePath())));
    ASSERT_EQ(db.LastErrorCode, 0);
    std::vector<DomainGroup> groups;
    // Opening succeeds and the failed group query shows no message, unlike a file that cannot be
    // opened.
    db.GetGroupNames(groups); // the query orders by a missing column: it fails
    EXPECT_TRUE(groups.empty());
    EXPECT_FALSE(db.GetDetailsForDomain("example.com"));
    EXPECT_TRUE(dialogs->shown.empty());
}

class LexmintReaderTest : public SiblingReaderTest<LexmintDB> {
    std::string MakeFile() override { return home.MakeLexmint(); }
};

TEST_F(LexmintReaderTest, AddressesCountsAndExportedKeywords) {
    fw::Array<fw::String> urls{"kept"};
    fw::Array<fw::Int64> ids{7};
    // Appended after "kept" and 7, so ids[3] is the third id read from the file.
    db->GetUrls(urls, ids);
    ASSERT_EQ(urls.Count(), 4);
    EXPECT_EQ(urls[1].str(), "http://lex-one.example");
    EXPECT_EQ(ids[3], 30);

    // An unknown id gives 0 keywords and, from GetURLForId, an empty address.
    EXPECT_EQ(db->GetKeywordCountForURL(10), 4);
    EXPECT_EQ(db->GetKeywordCountForURL(30), 0); // only a keyword not marked for export
    EXPECT_EQ(db->GetKeywordCountForURL(99), 0);
    EXPECT_EQ(db->GetURLForId(20).str(), "http://lex-two.example");
    EXPECT_EQ(db->GetURLForId(99).str(), "");

    fw::Array<fw::String> keywords;
    fw::Array<fw::Int64> keywordIds;
    db->GetSelectedKeywordsForUrlID(20, keywords, keywordIds, "");
    // Results of the calls are appended: two keywords for id 20, four for id 10, none for 99;
    // keywordIds[2] is the first id for 10.
    db->GetSelectedKeywordsForUrlID(10, keywords, keywordIds, "");
    db->GetSelectedKeywordsForUrlID(99, keywords, keywordIds, "");
    std::vector<std::string> texts;
    for (const auto& k : keywords)
        texts.push_back(k.str());
    EXPECT_EQ(texts, (std::vector<std::string>{"blue widgets", "green widgets", "blue widgets",
                                               "Blue Widgets", "bob's widgets", " blue widgets"}));
    EXPECT_EQ(keywordIds.Count(), 6);
    EXPECT_EQ(keywordIds[2], 1);

    keywords.Clear();
    keywordIds.Clear();
    // The extra condition keeps "blue widgets" and "Blue Widgets" of id 10 but not the one with a
    // leading space.
    db->GetSelectedKeywordsForUrlID(10, keywords, keywordIds, "keyword LIKE 'blue%'");
    EXPECT_EQ(keywords.Count(), 2);
}

TEST(LexmintReaderFailures, MissingTablesGiveNothingWithoutMessages) {
    DataHome home;
    QDir().mkpath(QString::fromStdString(home.Path() + "/Zederevi"));
    // The file has no keyword tables, and its one address has text where the id should be.
    MakeDatabase(home.LexmintPath(), "CREATE TABLE options (key TEXT, keyvalue TEXT);"
                                     "CREATE TABLE urls (id INTEGER, url TEXT);"
                                     "INSERT INTO urls VALUES ('seven', 'text id');");
    const FileSnapshot before = FileSnapshot::Of(home.LexmintPath());
    fw::ScriptedDialogs::Scope dialogs;
    {
        LexmintDB db;
        db.NewDB(fw::FolderItem(fw::String(home.LexmintPath())));
        fw::Array<fw::String> urls, keywords;
        fw::Array<fw::Int64> ids, keywordIds;
        db.GetUrls(urls, ids);
        ASSERT_EQ(ids.Count(), 1);
        EXPECT_EQ(ids[0], 0); // text in a number column reads as 0
        db.GetSelectedKeywordsForUrlID(1, keywords, keywordIds, "");
        EXPECT_EQ(keywords.Count(), 0);
        EXPECT_EQ(db.GetKeywordCountForURL(1), 0);
        EXPECT_TRUE(dialogs->shown.empty());
    }
    EXPECT_TRUE(FileSnapshot::Of(home.LexmintPath()) == before);
}

} // namespace
