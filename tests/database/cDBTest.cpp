// The database wrapper: options, errors, schema helpers, read-only files.
#include "TestRankDB.h"

#include "database/cDB.h"
#include "framework/files/SpecialFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

using namespace fw;

namespace {

// A plain wrapper that counts SetFileType.
class Plain : public cDB {
public:
    // Counts Event_SetFileType calls, so the tests can tell which writes stamp the file and which
    // do not.
    int stamped = 0;
    // Running version the wrapper reports; a test changes it before NewDB so it differs from the
    // version stored in the file.
    std::string version = "2.0.1";
    ~Plain() override { EndOfLife(); }

protected:
    void Event_SetFileType() override { ++stamped; }
    String RunningVersion() const override { return String(version); }
};

// Answers the options rows in insertion order through a separate read-only connection, so they
// show only what has been committed to disk.
std::vector<std::string> OptionRows(const FolderItem& file) {
    return Rows(file, "SELECT key, keyvalue FROM options ORDER BY _rowid");
}

TEST(cDB, OptionsAreKeptInMemoryAndRewrittenAsAWhole) {
    DBFolder f;
    {
        Plain db;
        db.NewDB("opts", f.Folder());
        ASSERT_EQ(db.LastErrorCode, 0);
        db.AddOption("note", "it's \"quoted\" 100% _x_ ✓");
        db.AddOption("note", ""); // an empty value changes nothing
        // An empty key is dropped as well: the rows written below hold only the version and the
        // note.
        db.AddOption("", "x");
        EXPECT_EQ(db.GetOption("missing").str(), "");
        // Nothing is on disk yet, because AddOption only keeps options in memory until
        // WriteOptionsToDB runs.
        EXPECT_EQ(OptionRows(f.File("opts")), std::vector<std::string>{});
        // The rewrite puts the running version first, then the added option, and stamps the file
        // once.
        db.WriteOptionsToDB();
        EXPECT_EQ(db.stamped, 1);
        EXPECT_EQ(OptionRows(f.File("opts")),
                  (std::vector<std::string>{"version|2.0.1", "note|it's \"quoted\" 100% _x_ ✓"}));
        // CommitDB never stamps the file; WriteDB always does.
        db.CommitDB();
        EXPECT_EQ(db.stamped, 1);
        db.WriteDB();
        EXPECT_EQ(db.stamped, 2);
    }
    {
        Plain db;
        db.NewDB("opts", f.Folder());
        // Option keys match without regard to case, since the note was stored under a lower-case
        // key.
        EXPECT_EQ(db.GetOption("NOTE").str(), "it's \"quoted\" 100% _x_ ✓");
        EXPECT_EQ(db.stamped, 0); // same version: nothing raised
    }
    EXPECT_TRUE(f.Messages().empty());
}

TEST(cDB, AFailedOptionsRewriteKeepsTheOldRows) {
    DBFolder f;
    Plain db;
    db.NewDB("opts", f.Folder());
    db.WriteOptionsToDB();
    db.SQLExecute(
        "CREATE TRIGGER refuse BEFORE INSERT ON options WHEN NEW.key = 'bad' BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    // Commits the first rewrite and the trigger, so the later failure has committed rows to fall
    // back on.
    db.CommitDB();
    db.AddOption("bad", "value");
    db.WriteOptionsToDB();
    // The trigger's abort surfaces as the error code and as exactly one message box; after the
    // commit below, the options table still holds only the version row.
    EXPECT_EQ(db.LastErrorCode, 19);
    ASSERT_EQ(f.Messages().size(), 1u);
    // Message layout: the generic main text, then the engine's message, a blank line and "Error: "
    // followed by the code and the message again.
    EXPECT_EQ(f.Messages()[0], "An error occurred during the operation.|refused\n\nError: 19 refused");
    db.CommitDB();
    EXPECT_EQ(OptionRows(f.File("opts")), std::vector<std::string>{"version|2.0.1"});
}

TEST(cDB, StoredVersionDecidesWhetherVersionUpdatedIsRaised) {
    DBFolder f;
    {
        Plain db;
        db.NewDB("v", f.Folder());
    }
    // Shared by both later opens; the bare file below adds only one more raise.
    int raised = 0;
    {
        Plain db;
        // A running version newer than the stored one makes NewDB raise VersionUpdated once, stamp
        // the file once and store the new version in place of the old.
        db.version = "2.0.2";
        db.VersionUpdated = [&] {
            ++raised;
            EXPECT_EQ(db.GetOption("version").str(), "2.0.1"); // still the stored one
        };
        db.NewDB("v", f.Folder());
        EXPECT_EQ(db.stamped, 1);
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(OptionRows(f.File("v")), std::vector<std::string>{"version|2.0.2"});

    // A file without an options table: both the read and the write-back fail.
    {
        // Builds a file that has a table but no options table, without going through the wrapper.
        SQLiteDatabase raw(String(f.File("bare").Path()));
        ASSERT_TRUE(raw.CreateDatabaseFile());
        raw.SQLExecute("CREATE TABLE t (a)");
        raw.Commit();
    }
    {
        Plain db;
        db.VersionUpdated = [&] { ++raised; };
        // With no options table the version read fails, so VersionUpdated is raised here as well.
        db.NewDB("bare", f.Folder());
    }
    // The read, the write that follows it and the write-back at the end.
    EXPECT_EQ(raised, 2);
    ASSERT_EQ(f.Messages().size(), 3u);
    EXPECT_EQ(
        f.Messages()[0],
        "An error occurred during the operation.|no such table: options\n\nError: 1 no such table: options");
}

TEST(cDB, AnotherProductsFileIsOnlyRead) {
    DBFolder f;
    {
        SQLiteDatabase raw(String(f.File("Zederevi").Path()));
        ASSERT_TRUE(raw.CreateDatabaseFile());
        raw.SQLExecute("CREATE TABLE options (_rowid INTEGER PRIMARY KEY, key varchar, keyvalue varchar)");
        raw.SQLExecute("INSERT INTO options (key, keyvalue) VALUES ('version', '3.1'), ('owner', 'O''Neil')");
        raw.Commit();
    }
    // Time and size are taken before opening, so the test can show that the open leaves the file
    // untouched.
    QFileInfo before(QString::fromStdString(f.File("Zederevi").Path()));
    const auto modified = before.lastModified();
    const auto size = before.size();
    {
        Plain db;
        // This file opens read-only, yet its options can still be read; neither the AddOption nor
        // the failing DELETE below reaches the disk.
        db.NewDB(f.File("Zederevi"));
        EXPECT_EQ(db.LastErrorCode, 0);
        EXPECT_TRUE(db.IsReadOnly());
        EXPECT_EQ(db.GetOption("owner").str(), "O'Neil");
        db.AddOption("version", "2.0.1");
        db.SQLExecute("DELETE FROM options");
        EXPECT_EQ(db.LastErrorCode, 8);
    }
    QFileInfo after(QString::fromStdString(f.File("Zederevi").Path()));
    EXPECT_EQ(after.lastModified(), modified);
    EXPECT_EQ(after.size(), size);
    EXPECT_EQ(OptionRows(f.File("Zederevi")), (std::vector<std::string>{"version|3.1", "owner|O'Neil"}));

    // A missing file: no connection object, the error code untouched.
    Plain missing;
    // A non-zero code set beforehand shows that NewDB on a missing file leaves the code as it was.
    missing.LastErrorCode = 7;
    missing.NewDB(f.File("nothing"));
    EXPECT_FALSE(missing.DatabaseExists());
    EXPECT_EQ(missing.LastErrorCode, 7);
}

TEST(cDB, StatementsReportErrorsAndZeroAfterSuccess) {
    DBFolder f;
    Plain db;
    db.NewDB("s", f.Folder());
    // A malformed statement answers null, sets the code and shows one box.
    EXPECT_EQ(db.SQLSelect("SELEC 1"), nullptr);
    EXPECT_EQ(db.LastErrorCode, 1);
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_EQ(f.Messages()[0],
              "An error occurred during the operation.|near \"SELEC\": syntax error\n\nError: 1 near "
              "\"SELEC\": syntax error");
    // A valid query with no rows still answers a record set and resets the code to zero.
    auto none = db.SQLSelect("SELECT * FROM options WHERE 0");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(db.LastErrorCode, 0);

    // The read-only select refuses anything that writes, with the same box.
    EXPECT_EQ(db.SQLSelectReadOnly("DELETE FROM options"), nullptr);
    EXPECT_EQ(db.LastErrorCode, 23);
    EXPECT_EQ(f.Messages().size(), 2u);

    // MSGError reports only while an error is set.
    db.LastErrorCode = 0;
    // With the code at zero nothing is shown, so the count stays at two.
    db.MSGError("Title", "");
    EXPECT_EQ(f.Messages().size(), 2u);
}

TEST(cDB, SchemaHelpers) {
    DBFolder f;
    Plain db;
    db.NewDB("s", f.Folder());
    Dictionary columns;
    // An empty column set is refused, and so, below, is an empty table name.
    EXPECT_FALSE(db.CreateTable("t", columns));
    columns.Value("id", "INTEGER PRIMARY KEY");
    columns.Value("url", "varchar");
    EXPECT_FALSE(db.CreateTable("", columns));
    EXPECT_TRUE(db.CreateTable("t", columns));
    db.CommitDB();
    // Column definitions are joined with a comma and no space, in the order they were added to the
    // dictionary.
    EXPECT_EQ(Rows(f.File("s"), "SELECT sql FROM sqlite_master WHERE name='t'"),
              std::vector<std::string>{"CREATE TABLE t (id INTEGER PRIMARY KEY,url varchar)"});
    // Table and column names match without regard to case; an unknown table answers false rather
    // than failing.
    EXPECT_TRUE(db.HasTable("T"));
    EXPECT_TRUE(db.HasColumnForTable("t", "URL"));
    EXPECT_FALSE(db.HasColumnForTable("t", "other"));
    EXPECT_FALSE(db.HasColumnForTable("nope", "url"));

    db.SQLExecute("INSERT INTO t (url) VALUES ('a;b'), ('O''Brien')");
    // A header line of column names comes first, then one line per row with fields joined by ';'
    // as stored, and there is no trailing newline.
    EXPECT_EQ(db.GetTableAsCSV("t").str(), "id;url\n1;a;b\n2;O'Brien");
    // A value holding a single quote still finds its row; when nothing matches, a null variant is
    // answered.
    EXPECT_EQ(db.GetFieldFromTable("t", "id", "url", "O'Brien").Int64Value(), 2);
    EXPECT_TRUE(db.GetFieldFromTable("t", "id", "url", "none").IsNull());
    EXPECT_TRUE(f.Messages().empty());
    // A missing table gives an empty text and one box naming the table.
    EXPECT_EQ(db.GetTableAsCSV("nope").str(), "");
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{"The table does not exist in the database|The table nope does "
                                       "not exist in the database."});

    db.AddColumnToTable("t", "extra", "Integer");
    EXPECT_TRUE(db.HasColumnForTable("t", "extra"));
    db.BeginTransaction();
    EXPECT_EQ(db.LastErrorCode, 0);
}

TEST(cDB, SupportFolderIsMadeOrTheFailureIsReported) {
    DBFolder f;
    const FolderItem support = SpecialFolder::ApplicationSupport();
    {
        Plain db;
        // Makes a folder of that name under the application support folder and a database file of
        // the same name inside it.
        EXPECT_TRUE(db.CreateSupportDB("Dari Vedudoz"));
        EXPECT_EQ(db.LastErrorCode, 0);
    }
    EXPECT_TRUE(support.Child("Dari Vedudoz").Child("Dari Vedudoz").Exists());

    // A name that cannot be a folder: the message with the file-system error.
    Plain db;
    // A name with a slash cannot be made as one folder; the box text holds "Unable" and no
    // database is left open.
    EXPECT_FALSE(db.CreateSupportDB("a/b"));
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_NE(f.Messages()[0].find("Unable"), std::string::npos) << f.Messages()[0];
    EXPECT_FALSE(db.DatabaseExists());
}

} // namespace
