/*
 * Tests SQLiteDatabase on real database files in a temporary folder that each test gets fresh,
 * covering error reporting, opening modes, the lazy write transaction, bound parameters, record
 * inserts, schema queries, the read-only select and the per-statement step limit. Most tests start
 * from MakeTable, which leaves t.db with two committed rows, so row counts below start at 2. The
 * codes checked are SQLite's primary result codes and the messages are SQLite's own text. Every
 * successful call is expected to reset them to 0 and an empty message. Several tests open a second
 * connection, or change the file's mode, to see how one connection's state affects another.
 */
#include "framework/db/SQLiteDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

using namespace fw;

namespace {

// Makes file modes apply to this thread while it lives: takes the rights to
// override them (held by root) out of the thread's effective set, and puts
// them back at the end.
class FileModesApply {
public:
    FileModesApply() {
        syscall(SYS_capget, &m_header, m_saved);
        // All three capabilities are numbered below 32, so only the first data word needs
        // clearing. Only the effective set changes; they stay in the permitted set, so the
        // destructor can raise them again.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &m_header, lowered);
    }
    // Restores the sets read at construction, so later code on this thread runs with the rights it
    // started with.
    ~FileModesApply() { syscall(SYS_capset, &m_header, m_saved); }
    FileModesApply(const FileModesApply&) = delete;
    FileModesApply& operator=(const FileModesApply&) = delete;

private:
    // Version 3 of the interface uses two 32-bit data words, and a pid of 0 makes capget and
    // capset act on the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

class SQLiteDatabaseTest : public ::testing::Test {
protected:
    // Built anew for each test, so every test works in its own empty folder, which is removed
    // afterwards.
    QTemporaryDir dir;
    String Path(const char* name) const { return String(dir.filePath(name).toStdString()); }

    // A connected database with one table t(id, name) holding two rows, committed.
    void MakeTable(SQLiteDatabase& db) {
        db.DatabaseFile(Path("t.db"));
        // A failed ASSERT in this void helper only returns from the helper; the calling test keeps
        // running.
        ASSERT_TRUE(db.CreateDatabaseFile());
        db.SQLExecute("CREATE TABLE t (id INTEGER PRIMARY KEY, name varchar)");
        // Both statements in this one string run, giving row 1 'a' and row 2 'b'.
        db.SQLExecute("INSERT INTO t (name) VALUES ('a'); INSERT INTO t (name) VALUES ('b')");
        ASSERT_EQ(db.ErrorCode(), 0) << db.ErrorMessage().str();
        // Ends the lazy transaction the inserts opened, so each test starts with none open and
        // other connections can open the file.
        db.Commit();
    }
    static Int64 Count(SQLiteDatabase& db, const char* table = "t") {
        auto rs = db.SQLSelect(String("SELECT count(*) FROM ") + table);
        // Returns -1 when the query fails, so a count check fails instead of dereferencing null;
        // fields are numbered from 1.
        return rs ? rs->IdxField(1).Int64Value() : -1;
    }
};

TEST_F(SQLiteDatabaseTest, ErrorCodesAreSQLitesAndZeroAfterEverySuccess) {
    SQLiteDatabase db;
    MakeTable(db);

    // The misspelt keyword fails when the statement is prepared: SQLSelect returns null and
    // records code 1 with SQLite's message.
    auto bad = db.SQLSelect("SELEC * FROM t");
    EXPECT_EQ(bad, nullptr);
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(db.ErrorCode(), 1);
    EXPECT_EQ(db.ErrorMessage().str(), "near \"SELEC\": syntax error");

    // A query with rows and one without both leave 0 and "".
    auto rows = db.SQLSelect("SELECT * FROM t");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(db.ErrorCode(), 0);
    EXPECT_EQ(db.ErrorMessage().str(), "");
    // Puts the code back to 1, so the zero-row select below shows that a successful query with no
    // rows also clears it.
    db.SQLExecute("no such statement");
    EXPECT_EQ(db.ErrorCode(), 1);
    auto none = db.SQLSelect("SELECT * FROM t WHERE id = 99");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->RecordCount(), 0);
    // An empty result is a non-null recordset that starts at its end.
    EXPECT_TRUE(none->EOF_());
    EXPECT_FALSE(db.Error());

    db.SQLExecute("INSERT INTO missing VALUES (1)");
    EXPECT_EQ(db.ErrorCode(), 1);
    EXPECT_EQ(db.ErrorMessage().str(), "no such table: missing");
    // With this index in place, a second 'a' breaks a uniqueness constraint.
    db.SQLExecute("CREATE UNIQUE INDEX u ON t(name)");
    db.SQLExecute("INSERT INTO t (name) VALUES ('a')");
    EXPECT_EQ(db.ErrorCode(), 19); // constraint, primary code only
}

TEST_F(SQLiteDatabaseTest, OpeningFailuresReportAtConnect) {
    // Not a database: 26 at connect, not at the first query.
    std::ofstream(Path("text.db").str())
        << "This is plain text, long enough to fill a header of a database page.";
    // Connect has to read the file to find that it is not a database, so the failure shows here
    // and the object stays unconnected; a read-only open fails the same way.
    SQLiteDatabase notDb(Path("text.db"));
    EXPECT_FALSE(notDb.Connect());
    EXPECT_EQ(notDb.ErrorCode(), 26);
    EXPECT_EQ(notDb.ErrorMessage().str(), "file is not a database");
    EXPECT_FALSE(notDb.IsConnected());
    EXPECT_FALSE(notDb.OpenReadOnly());
    EXPECT_EQ(notDb.ErrorCode(), 26);

    // A missing file is not created by Connect.
    SQLiteDatabase missing(Path("missing.db"));
    // Connect does not create files: it reports the cannot-open code 14, and nothing appears on
    // disk.
    EXPECT_FALSE(missing.Connect());
    EXPECT_EQ(missing.ErrorCode(), 14);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.db")));

    // A folder that does not exist cannot hold a new file.
    SQLiteDatabase noFolder(Path("no/such/folder/x.db"));
    EXPECT_FALSE(noFolder.CreateDatabaseFile());
    EXPECT_EQ(noFolder.ErrorCode(), 14);

    // Statements on a closed connection fail instead of crashing.
    EXPECT_EQ(missing.SQLSelect("SELECT 1"), nullptr);
    EXPECT_TRUE(missing.Error());
}

TEST_F(SQLiteDatabaseTest, AFileAnotherConnectionIsWritingReportsLockedAtConnect) {
    SQLiteDatabase writer;
    MakeTable(writer);
    // The writer now holds an uncommitted write, which keeps the second connection from
    // connecting, with code 5, until it commits.
    writer.SQLExecute("INSERT INTO t (name) VALUES ('pending')"); // opens the lazy transaction
    ASSERT_TRUE(writer.InTransaction());

    SQLiteDatabase second(Path("t.db"));
    EXPECT_FALSE(second.Connect());
    EXPECT_EQ(second.ErrorCode(), 5);
    EXPECT_EQ(second.ErrorMessage().str(), "database is locked");

    // After the commit the second connection sees the pending row: 2 + 1 = 3.
    writer.Commit();
    EXPECT_TRUE(second.Connect());
    EXPECT_EQ(Count(second), 3);
}

TEST_F(SQLiteDatabaseTest, AWriteProtectedFileFailsToConnectReadWrite) {
    {
        // The inner scope destroys this connection, so the file is complete and closed before its
        // mode changes.
        SQLiteDatabase db;
        MakeTable(db);
    }
    QFile::setPermissions(dir.filePath("t.db"), QFile::ReadOwner | QFile::ReadGroup);
    FileModesApply modes; // also when the tests run as root
    // Checks the mode directly first: if a read-write open still succeeds, the Connect checks
    // would prove nothing, so the test stops. The descriptor is closed before the assert, so it is
    // released either way.
    const int fd = ::open(dir.filePath("t.db").toLocal8Bit().constData(), O_RDWR);
    if (fd >= 0) ::close(fd);
    ASSERT_LT(fd, 0) << "the file's mode does not keep this process from writing";
    SQLiteDatabase db(Path("t.db"));
    // A read-write connect to a write-protected file fails with 8 instead of falling back;
    // OpenReadOnly is the way to read such a file.
    EXPECT_FALSE(db.Connect());
    EXPECT_EQ(db.ErrorCode(), 8);
    EXPECT_EQ(db.ErrorMessage().str(), "attempt to write a readonly database");
    EXPECT_TRUE(db.OpenReadOnly());
    EXPECT_EQ(Count(db), 2);
}

TEST_F(SQLiteDatabaseTest, LazyTransactionCommitsAndRollsBackEverySinceTheLastCommit) {
    SQLiteDatabase db;
    MakeTable(db);
    // Not connected yet. It is used below to show that an open write transaction keeps other
    // connections out.
    SQLiteDatabase reader(Path("t.db"));

    EXPECT_FALSE(db.InTransaction());
    // The first write opens the lazy transaction, and both statements are held in it until Commit
    // or Rollback.
    db.SQLExecute("INSERT INTO t (name) VALUES ('c')");
    db.SQLExecute("DELETE FROM t WHERE name = 'a'");
    EXPECT_TRUE(db.InTransaction());
    // Undoes both the insert and the delete, which leaves 'a' and 'b': Count gives 2.
    db.Rollback();
    EXPECT_EQ(db.ErrorCode(), 0);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Count(db), 2);

    db.SQLExecute("INSERT INTO t (name) VALUES ('c')");
    EXPECT_FALSE(reader.Connect()); // the writer holds its transaction
    db.Commit();
    ASSERT_TRUE(reader.Connect());
    EXPECT_EQ(Count(reader), 3);

    // Commit and rollback without an open transaction succeed and do nothing.
    db.Commit();
    db.Rollback();
    EXPECT_EQ(db.ErrorCode(), 0);

    // An explicit BEGIN right after a commit runs; one inside the lazy transaction joins it.
    db.SQLExecute("BEGIN Transaction");
    EXPECT_EQ(db.ErrorCode(), 0);
    db.SQLExecute("INSERT INTO t (name) VALUES ('d')");
    db.SQLExecute("BEGIN Transaction");
    EXPECT_EQ(db.ErrorCode(), 0);
    // Discards 'd', which leaves a, b and the committed c: 3 rows.
    db.Rollback();
    EXPECT_EQ(Count(db), 3);

    // Queries never open a transaction; no read stays open across calls.
    auto rs = db.SQLSelect("SELECT * FROM t");
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(SQLiteDatabaseTest, BoundParametersCarryAnyTextUnchanged) {
    SQLiteDatabase db;
    MakeTable(db);
    // Apostrophes, LIKE wildcards, double quotes, comment markers, Cyrillic, emoji and an
    // injection-shaped string all go in through placeholders and must match byte for byte.
    const std::vector<std::string> texts = {
        "men's shoes",    "100% _cotton_", "\"quoted\" -- not a comment",
        "ключевое слово", "🚀 emoji ✓",     "'); DROP TABLE t; --",
    };
    for (const auto& text : texts) {
        db.SQLExecute("INSERT INTO t (name) VALUES (?)", String(text));
        ASSERT_EQ(db.ErrorCode(), 0) << text;
        // The new row's id is paired with the text in the select, so a single match shows that the
        // right row holds the unchanged text.
        Int64 id = db.LastRowID();
        auto rs = db.SQLSelect("SELECT name FROM t WHERE id = ? AND name = ?", id, String(text));
        ASSERT_NE(rs, nullptr);
        ASSERT_EQ(rs->RecordCount(), 1) << text;
        EXPECT_EQ(rs->IdxField(1).StringValue().str(), text);
    }
    // The two rows from MakeTable plus one per text.
    EXPECT_EQ(Count(db), 2 + static_cast<Int64>(texts.size()));

    // A parameter count that does not match the statement is refused.
    db.SQLExecute("INSERT INTO t (name) VALUES (?)", String("a"), String("b"));
    EXPECT_EQ(db.ErrorCode(), 25);
    // A bound statement is one statement only.
    db.SQLExecute("INSERT INTO t (name) VALUES (?); DELETE FROM t", String("x"));
    EXPECT_EQ(db.ErrorCode(), 1);
    EXPECT_EQ(Count(db), 2 + static_cast<Int64>(texts.size()));
}

TEST_F(SQLiteDatabaseTest, InsertRecordWritesTypedColumns) {
    SQLiteDatabase db;
    MakeTable(db);
    // In SQL this name is the identifier odd "name (a space, then a double quote). That raw form
    // is what InsertRecord receives, and InsertRecord has to quote it itself.
    db.SQLExecute(
        "CREATE TABLE \"odd \"\"name\" (id INTEGER PRIMARY KEY, i integer, big integer, d real, s varchar,"
        " b integer, n varchar, blob blob)");
    DatabaseRecord rec;
    rec.IntegerColumn("i", -7);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading it back exactly shows
    // it went in as a 64-bit integer.
    rec.Int64Column("big", 9007199254740993LL);
    rec.DoubleColumn("d", 2.5);
    rec.Column("s", "it's");
    rec.BooleanColumn("b", true);
    rec.NullColumn("n");
    rec.BlobColumn("blob", std::string("\0\1\2", 3));
    // Eight setter calls leave seven fields.
    rec.Column("s", "it's 2"); // set again: replaced in place
    EXPECT_EQ(rec.FieldCount(), 7);
    db.InsertRecord("odd \"name", rec);
    ASSERT_EQ(db.ErrorCode(), 0) << db.ErrorMessage().str();
    EXPECT_EQ(db.LastRowID(), 1);

    auto rs = db.SQLSelect("SELECT i, big, d, s, b, n, blob, typeof(d) FROM \"odd \"\"name\"");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->IdxField(1).IntegerValue(), -7);
    EXPECT_EQ(rs->IdxField(2).Int64Value(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(rs->IdxField(3).DoubleValue(), 2.5);
    EXPECT_EQ(rs->IdxField(4).StringValue().str(), "it's 2");
    EXPECT_TRUE(rs->IdxField(5).BooleanValue());
    EXPECT_TRUE(rs->IdxField(6).IsNull());
    // The blob holds a NUL byte, so the expected string is built with an explicit length of 3.
    EXPECT_EQ(rs->IdxField(7).StringValue().str(), std::string("\0\1\2", 3));
    // typeof(d) gives real, so DoubleColumn stored a floating-point value, not text.
    EXPECT_EQ(rs->IdxField(8).StringValue().str(), "real");

    // An insert into a missing table reports the generic code 1.
    db.InsertRecord("missing", rec);
    EXPECT_EQ(db.ErrorCode(), 1);
}

TEST_F(SQLiteDatabaseTest, SchemasHaveTheNameInColumnOne) {
    SQLiteDatabase db;
    MakeTable(db);
    // Declared types are kept as written, so Timestamp comes back with its capital.
    db.SQLExecute("CREATE TABLE second (a varchar, b Timestamp)");
    auto tables = db.TableSchema();
    ASSERT_NE(tables, nullptr);
    std::vector<std::string> names;
    for (; !tables->EOF_(); tables->MoveNext())
        names.push_back(tables->IdxField(1).StringValue().str());
    // Tables come back in the order they were created.
    EXPECT_EQ(names, (std::vector<std::string>{"t", "second"}));

    // The table was created as second and is looked up as SECOND, so the lookup ignores case.
    auto fields = db.FieldSchema("SECOND");
    ASSERT_NE(fields, nullptr);
    ASSERT_EQ(fields->RecordCount(), 2);
    EXPECT_EQ(fields->IdxField(1).StringValue().str(), "a");
    fields->MoveNext();
    EXPECT_EQ(fields->IdxField(1).StringValue().str(), "b");
    EXPECT_EQ(fields->Field("FieldType").StringValue().str(), "Timestamp");

    // An unknown table gives an empty recordset, not null.
    auto none = db.FieldSchema("nope");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(SQLiteDatabaseTest, ReadOnlySelectRunsOneReadingStatementAndRefusesTheRest) {
    SQLiteDatabase db;
    MakeTable(db);

    // A CTE with a bound parameter is one reading statement and returns both rows.
    auto ok = db.SQLSelectReadOnly("WITH x AS (SELECT name FROM t WHERE id > ?) SELECT upper(name) FROM x",
                                   {DatabaseValue(Int64(0))});
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->RecordCount(), 2);

    // Each of these writes, changes the connection or the schema, holds more than one statement,
    // or is empty. The RETURNING insert yields rows but still writes.
    const char* refused[] = {
        "DELETE FROM t",
        "SELECT 1; DELETE FROM t",
        "SELECT * FROM t WHERE (1=1); DROP TABLE t",
        "UPDATE t SET name = 'x'",
        "ATTACH DATABASE 'other.db' AS o",
        "PRAGMA writable_schema = 1",
        "BEGIN",
        "CREATE TABLE u (a)",
        "INSERT INTO t (name) SELECT name FROM t RETURNING id",
        "",
    };
    for (const char* sql : refused) {
        EXPECT_EQ(db.SQLSelectReadOnly(sql), nullptr) << sql;
        EXPECT_NE(db.ErrorCode(), 0) << sql;
    }
    // DELETE is refused with 23, SQLite's authorization code, not with a syntax or read-only
    // error.
    EXPECT_EQ(db.SQLSelectReadOnly("DELETE FROM t") == nullptr ? db.ErrorCode() : 0, 23);
    // None of the refused statements took effect: both rows remain, no transaction is open, u was
    // not created, and ATTACH made no file.
    EXPECT_EQ(Count(db), 2);
    EXPECT_FALSE(db.InTransaction());
    auto tables = db.TableSchema();
    EXPECT_EQ(tables->RecordCount(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("other.db")));
}

TEST_F(SQLiteDatabaseTest, ReadOnlyOpeningNeverWrites) {
    {
        SQLiteDatabase db;
        MakeTable(db);
    }
    // The baseline is taken after the writing connection has closed; the read-only session must
    // leave both values unchanged.
    QFileInfo before(dir.filePath("t.db"));
    const auto size = before.size();
    const auto modified = before.lastModified();

    SQLiteDatabase ro(Path("t.db"));
    ASSERT_TRUE(ro.OpenReadOnly());
    EXPECT_TRUE(ro.ReadOnly());
    // Writes on the read-only connection fail with 8 and open no transaction, so the Commit below
    // has nothing to write.
    ro.SQLExecute("INSERT INTO t (name) VALUES ('x')");
    EXPECT_EQ(ro.ErrorCode(), 8);
    ro.SQLExecute("DELETE FROM t");
    EXPECT_EQ(ro.ErrorCode(), 8);
    ro.Commit();
    EXPECT_EQ(Count(ro), 2);
    ro.Close();

    QFileInfo after(dir.filePath("t.db"));
    EXPECT_EQ(after.size(), size);
    EXPECT_EQ(after.lastModified(), modified);
}

TEST_F(SQLiteDatabaseTest, AStepLimitStopsEndlessStatementsAndEveryStatementStartsAfresh) {
    SQLiteDatabase db;
    MakeTable(db);
    // The limit applies to each statement on its own: 100000 steps is far more than any bounded
    // statement here needs, and far less than an endless one reaches.
    db.StatementStepLimit(100000);
    const char* endless[] = {
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT x FROM c",
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c",
    };
    for (const char* sql : endless) {
        // SQLSelect returns null even though the first statement yields rows at once, so it fails
        // on the limit instead of returning part of the result.
        EXPECT_EQ(db.SQLSelect(sql), nullptr) << sql;
        EXPECT_EQ(db.ErrorCode(), 9) << sql;
        EXPECT_EQ(db.SQLSelectReadOnly(sql), nullptr) << sql;
        EXPECT_EQ(db.ErrorCode(), 9) << sql;
    }
    // Read forward, the count has no first row to give before the limit.
    EXPECT_EQ(db.SQLSelectForward(endless[1]), nullptr);
    EXPECT_EQ(db.ErrorCode(), 9);
    // Many statements, each well within the limit, add up to far more than it.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(Count(db), 2);
    const char* bounded =
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 1000) SELECT count(*) FROM c";
    // A recursion capped at 1000 rows stays under the limit and returns its full count.
    auto rs = db.SQLSelect(bounded);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->IdxField(1).Int64Value(), 1000);

    // Set before opening, the limit holds from the first statement on.
    SQLiteDatabase ro(Path("t.db"));
    // Set before OpenReadOnly, the limit has to be applied when the connection opens.
    ro.StatementStepLimit(100000);
    ASSERT_TRUE(ro.OpenReadOnly());
    EXPECT_EQ(ro.SQLSelectReadOnly(endless[1]), nullptr);
    EXPECT_EQ(ro.ErrorCode(), 9);
}

TEST_F(SQLiteDatabaseTest, DoubleQuotedStringLiteralsStayAccepted) {
    SQLiteDatabase db;
    MakeTable(db);
    // The value is written in double quotes and matches no column, so it is taken as a string
    // literal, with its single quotes kept.
    db.SQLExecute("UPDATE t SET name=\"<br class='lb'>\" WHERE id = 1");
    ASSERT_EQ(db.ErrorCode(), 0) << db.ErrorMessage().str();
    auto rs = db.SQLSelect("SELECT name FROM t WHERE id = 1");
    EXPECT_EQ(rs->IdxField(1).StringValue().str(), "<br class='lb'>");
}

} // namespace
