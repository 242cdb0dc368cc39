/*
 * Checks ForwardRecordSet from SQLiteDatabase::SQLSelectForward, which keeps its prepared
 * statement open and steps it one row at a time. The fixture fills a fresh database file with five
 * committed rows. OpenStatements counts live SELECT statements through sqlite3_next_stmt, which
 * shows when a set releases its statement: at the end, on Close, or when its last Ref goes.
 * Refused statements must return nil with the connection's error code, and a failure later in the
 * read ends the set as failed. Threads that switch at every YieldToNext let writes, a rollback or
 * a close happen between rows.
 */
#include "framework/db/SQLiteDatabase.h"
#include "framework/threads/Thread.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace fw;

namespace {

class ForwardRecordSetTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SQLiteDatabase db;

    // t(id, name) with the rows 1 "r1" ... `rows` "r<rows>", committed.
    void SetUp() override {
        // QTemporaryDir removes the directory, and the file with it, when the fixture is
        // destroyed.
        db.DatabaseFile(String(dir.filePath("f.db").toStdString()));
        ASSERT_TRUE(db.CreateDatabaseFile());
        db.SQLExecute("CREATE TABLE t (id INTEGER PRIMARY KEY, name varchar)");
        for (int i = 1; i <= 5; ++i)
            db.SQLExecute("INSERT INTO t (id, name) VALUES (?, ?)", Int64(i),
                          String("r" + std::to_string(i)));
        // The rows are committed so that a rollback in a later test cannot undo them.
        db.Commit();
        ASSERT_EQ(db.ErrorCode(), 0) << db.ErrorMessage().str();
    }
    // Queries prepared on the connection and not yet finalized (the
    // connection keeps its INSERT prepared).
    int OpenStatements() {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(db.Handle(), nullptr); s;
             s = sqlite3_next_stmt(db.Handle(), s))
            n += std::string(sqlite3_sql(s)).starts_with("SELECT") ? 1 : 0;
        return n;
    }
    // The ids a set reads, yielding after each row as the chart's loop does.
    static std::vector<Int64> ReadIds(ForwardRecordSet& rs) {
        std::vector<Int64> ids;
        // MoveNext runs before the yield, so another thread runs after the next row is fetched and
        // before its fields are read.
        for (; !rs.EOF_(); rs.MoveNext(), Thread::YieldToNext())
            ids.push_back(rs.Field("ID").Int64Value());
        return ids;
    }
};

// Every yield switches to the other thread.
struct SwitchAtEveryYield {
    // A zero threshold makes every YieldToNext switch threads; the destructor sets 1 ms back.
    SwitchAtEveryYield() { Thread::SwitchThreshold(std::chrono::nanoseconds(0)); }
    ~SwitchAtEveryYield() { Thread::SwitchThreshold(std::chrono::milliseconds(1)); }
};

TEST_F(ForwardRecordSetTest, ReadsRowsInOrderAndReleasesTheStatementAtTheEnd) {
    auto rs = db.SQLSelectForward("SELECT id, name, NULL AS empty FROM t ORDER BY id DESC");
    ASSERT_NE(rs, nullptr) << db.ErrorMessage().str();
    EXPECT_EQ(db.ErrorCode(), 0);
    EXPECT_EQ(rs->FieldCount(), 3);
    // Column numbers start at 1, so column 2 is name; FieldIndex ignores case and returns 0 for an
    // unknown column.
    EXPECT_EQ(rs->ColumnName(2).str(), "name");
    EXPECT_EQ(rs->FieldIndex("NAME"), 2);
    EXPECT_EQ(rs->FieldIndex("missing"), 0);
    // A missing column gives a nil value, whereas a NULL column gives a null one.
    EXPECT_TRUE(rs->Field("missing").IsNil());
    EXPECT_TRUE(rs->Field("empty").IsNull());
    std::vector<std::string> names;
    for (; !rs->EOF_(); rs->MoveNext())
        names.push_back(rs->IdxField(2).StringValue().str());
    EXPECT_EQ(names, (std::vector<std::string>{"r5", "r4", "r3", "r2", "r1"}));
    EXPECT_FALSE(rs->Failed());
    // Reaching the end has already finalized the statement while rs is still alive.
    EXPECT_EQ(OpenStatements(), 0);
    EXPECT_THROW(rs->IdxField(1), OutOfBoundsException);
    rs->MoveNext(); // past the end: nothing happens
    EXPECT_TRUE(rs->EOF_());

    auto none = db.SQLSelectForward("SELECT * FROM t WHERE id > 99");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->EOF_());
    EXPECT_FALSE(none->Failed());
    // An empty result still reports its columns, and its statement is released at once.
    EXPECT_EQ(none->FieldCount(), 2);
    EXPECT_EQ(OpenStatements(), 0);
}

TEST_F(ForwardRecordSetTest, StoppingEarlyReleasesTheStatement) {
    const std::vector<std::function<void(Ref<ForwardRecordSet>&)>> stops = {
        [](Ref<ForwardRecordSet>& rs) { rs->Close(); },
        [](Ref<ForwardRecordSet>& rs) { rs = nullptr; },
    };
    for (const auto& stop : stops) {
        auto rs = db.SQLSelectForward("SELECT * FROM t");
        ASSERT_NE(rs, nullptr);
        rs->MoveNext();
        EXPECT_EQ(OpenStatements(), 1);
        stop(rs);
        EXPECT_EQ(OpenStatements(), 0);
        if (rs) {
            EXPECT_TRUE(rs->EOF_());
            EXPECT_FALSE(rs->Failed());
        }
    }
    // DROP TABLE fails while a statement still reads the table, so its success confirms that both
    // stops released theirs.
    db.SQLExecute("DROP TABLE t");
    EXPECT_EQ(db.ErrorCode(), 0);
}

TEST_F(ForwardRecordSetTest, FailuresReadAsSQLSelectsOrEndTheSetAsFailed) {
    struct Case {
        const char* sql;
        int code;
        bool selectFails; // SQLSelect fails alike (it runs the others)
    };
    // Each of these returns no set. Syntax errors, a missing table, two statements in one text and
    // blank text are refused. So is abs of the smallest 64-bit integer: its positive value does
    // not fit, so it fails on the first row. DELETE and BEGIN are not queries and are refused with
    // SQLITE_MISUSE before they run, which is why no transaction is open and the count stays 5.
    const Case refused[] = {
        {"SELEC * FROM t", SQLITE_ERROR, true},
        {"SELECT * FROM missing", SQLITE_ERROR, true},
        {"SELECT 1; SELECT 2", SQLITE_ERROR, true},
        {"  ", SQLITE_MISUSE, true},
        {"SELECT abs(-9223372036854775807 - 1)", SQLITE_ERROR, true}, // fails at its first row
        {"DELETE FROM t", SQLITE_MISUSE, false},
        {"BEGIN", SQLITE_MISUSE, false},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(db.SQLSelectForward(c.sql), nullptr);
        EXPECT_EQ(db.ErrorCode(), c.code);
        EXPECT_FALSE(db.InTransaction());
        if (c.selectFails) {
            EXPECT_EQ(db.SQLSelect(c.sql), nullptr);
        }
        EXPECT_EQ(OpenStatements(), 0);
    }
    EXPECT_EQ(db.SQLSelect("SELECT count(*) FROM t")->IdxField(1).Int64Value(), 5) << "nothing deleted";

    // A row that fails after the first ends the set as failed.
    auto rs = db.SQLSelectForward(
        "SELECT CASE WHEN id < 3 THEN id ELSE abs(-9223372036854775807 - 1) END AS v FROM t ORDER BY id");
    ASSERT_NE(rs, nullptr);
    std::vector<Int64> read;
    for (; !rs->EOF_(); rs->MoveNext())
        read.push_back(rs->Field("v").Int64Value());
    EXPECT_EQ(read, (std::vector<Int64>{1, 2}));
    EXPECT_TRUE(rs->Failed());
    EXPECT_EQ(rs->ErrorCode(), SQLITE_ERROR);
    EXPECT_EQ(rs->ErrorMessage().str(), "integer overflow");
    EXPECT_EQ(OpenStatements(), 0);

    // A database that was never connected has nothing to prepare on and returns nil.
    EXPECT_EQ(SQLiteDatabase().SQLSelectForward("SELECT 1"), nullptr);
}

TEST_F(ForwardRecordSetTest, WritesOfAnotherThreadDuringTheYieldsLeaveTheReadGoing) {
    SwitchAtEveryYield every;
    auto rs = db.SQLSelectForward("SELECT id FROM t ORDER BY id");
    ASSERT_NE(rs, nullptr);
    Thread writer;
    Integer writeError = -1, commitError = -1;
    // Deleting id 1, changing id 4 and adding id 10 while the read is open must neither fail nor
    // stop it. Id 10 may or may not be read, so the checks ask only for rising ids that include 2
    // to 5.
    writer.RunEvent = [&] {
        Thread::YieldToNext(); // the reader is past its first row
        db.SQLExecute("DELETE FROM t WHERE id = 1");
        db.SQLExecute("UPDATE t SET name = 'changed' WHERE id = 4");
        db.SQLExecute("INSERT INTO t (id, name) VALUES (10, 'r10')");
        writeError = db.ErrorCode();
        db.Commit();
        commitError = db.ErrorCode();
    };
    writer.Run();
    const std::vector<Int64> ids = ReadIds(*rs);
    // The writer must have finished by the time the read ends.
    EXPECT_EQ(writer.State(), Thread::NotRunning);
    EXPECT_EQ(writeError, 0);
    EXPECT_EQ(commitError, 0);
    EXPECT_FALSE(rs->Failed());
    // In order, each row once; the rows the write left are all read.
    ASSERT_GE(ids.size(), 4u);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1], ids[i]);
    for (Int64 id : {2, 3, 4, 5})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    EXPECT_EQ(OpenStatements(), 0);
}

TEST_F(ForwardRecordSetTest, ARollbackOrACloseDuringTheYieldsEndsTheReadAsFailed) {
    struct Case {
        const char* name;
        std::function<void()> during;
        int code;
        const char* message;
    };
    // A rollback while the statement is open aborts it with SQLITE_ABORT; closing the connection
    // ends it with SQLITE_MISUSE and the message shown.
    const std::vector<Case> cases = {
        {"rollback of another thread's write",
         [&] {
             db.SQLExecute("INSERT INTO t (id, name) VALUES (10, 'r10')");
             db.Rollback();
         },
         SQLITE_ABORT, "abort due to ROLLBACK"},
        {"closing the connection", [&] { db.Close(); }, SQLITE_MISUSE, "the database was closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchAtEveryYield every;
        // Connecting at the top of each case gives every case an open connection, since the close
        // case leaves it closed.
        ASSERT_TRUE(db.Connect());
        auto rs = db.SQLSelectForward("SELECT id FROM t ORDER BY id");
        ASSERT_NE(rs, nullptr);
        Thread other;
        other.RunEvent = [&] {
            Thread::YieldToNext();
            c.during();
        };
        other.Run();
        const std::vector<Int64> ids = ReadIds(*rs);
        EXPECT_EQ(other.State(), Thread::NotRunning);
        // Fewer than five ids show the read stopped early; afterwards the set reads as ended and
        // failed, and MoveNext does nothing.
        EXPECT_LT(ids.size(), 5u);
        EXPECT_TRUE(rs->EOF_());
        EXPECT_TRUE(rs->Failed());
        EXPECT_EQ(rs->ErrorCode(), c.code);
        EXPECT_EQ(rs->ErrorMessage().str(), c.message);
        EXPECT_THROW(rs->IdxField(1), OutOfBoundsException);
        rs->MoveNext();
        // After Close there is no connection handle to walk, so statements are counted only while
        // connected.
        if (db.IsConnected()) {
            EXPECT_EQ(OpenStatements(), 0);
        }
    }
}

} // namespace
