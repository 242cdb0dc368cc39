/*
 * Checks RecordSet from SQLiteDatabase::SQLSelect, which copies the whole result up front. That
 * gives an exact RecordCount, 1-based columns found by index or by case-insensitive name,
 * rewinding with MoveFirst, and rows that stay readable after the table changes. It also tabulates
 * how each SQLite storage class converts to text, Int64, Double and Boolean. Dates are stored as
 * SQL date-time text and read back as optional values.
 */
#include "framework/core/RuntimeException.h"
#include "framework/db/SQLiteDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace fw;

namespace {

// Each test gets its own database file, in a temporary directory removed along with it.
struct Memory {
    QTemporaryDir dir;
    SQLiteDatabase db;
    Memory() {
        db.DatabaseFile(String(dir.filePath("r.db").toStdString()));
        db.CreateDatabaseFile();
    }
};

TEST(RecordSet, LoadsWholeWithExactCountAndOneBasedColumns) {
    Memory m;
    m.db.SQLExecute("CREATE TABLE t (id INTEGER PRIMARY KEY, name varchar, rank smallint)");
    for (int i = 1; i <= 5; ++i)
        m.db.SQLExecute("INSERT INTO t (name, rank) VALUES (?, ?)", String("n" + std::to_string(i)), i * 10);
    auto rs = m.db.SQLSelect("SELECT id, name, rank FROM t ORDER BY id");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 5);
    EXPECT_EQ(rs->FieldCount(), 3);
    EXPECT_EQ(rs->ColumnName(2).str(), "name");

    int seen = 0;
    for (; !rs->EOF_(); rs->MoveNext()) {
        ++seen;
        EXPECT_EQ(rs->IdxField(1).Int64Value(), seen);
        EXPECT_EQ(rs->Field("NAME").StringValue().str(), "n" + std::to_string(seen));
        EXPECT_EQ(rs->Field("rank").IntegerValue(), seen * 10);
    }
    EXPECT_EQ(seen, 5);
    rs->MoveNext(); // stays at the end
    EXPECT_TRUE(rs->EOF_());
    rs->MoveFirst();
    EXPECT_EQ(rs->IdxField(2).Name().str(), "name");

    // A column the set does not have is nil; using it raises.
    auto missing = rs->Field("found");
    // A missing column converts to false and raises NilObjectException when read.
    EXPECT_FALSE(missing);
    EXPECT_THROW(missing.StringValue(), NilObjectException);
    // With three columns the valid indexes are 1 to 3, so 0 and 4 are out of bounds.
    EXPECT_THROW(rs->IdxField(0), OutOfBoundsException);
    EXPECT_THROW(rs->IdxField(4), OutOfBoundsException);

    // The rows stay readable after the table changes: they were copied.
    m.db.SQLExecute("DELETE FROM t");
    EXPECT_EQ(rs->IdxField(2).StringValue().str(), "n1");
    rs->Close();
    // Close discards the copied rows, leaving a count of 0 and the set at its end.
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(rs->EOF_());
}

TEST(RecordSet, TypedReadsOfEachStorageClass) {
    Memory m;
    struct Case {
        const char* expr;
        const char* text;
        Int64 int64;
        Double dbl;
        bool boolean;
    };
    // Text converts through its leading number even with surrounding spaces, so "12abc" gives 12
    // and "abc" gives 0. Reals truncate toward zero for Int64, as -7.9 gives -7. Boolean is true
    // for a nonzero number or the text "True". A blob reads as its bytes as text but as 0 and
    // false otherwise.
    const Case cases[] = {
        {"NULL", "", 0, 0, false},
        {"42", "42", 42, 42, true},
        {"-9223372036854775808", "-9223372036854775808", INT64_MIN, -9.2233720368547758e18, true},
        {"2.0", "2.0", 2, 2, true},
        {"0.1", "0.1", 0, 0.1, true},
        {"-7.9", "-7.9", -7, -7.9, true},
        {"'12abc'", "12abc", 12, 12, true},
        {"' 3336405502 '", " 3336405502 ", 3336405502LL, 3336405502.0, true},
        {"'abc'", "abc", 0, 0, false},
        {"'True'", "True", 0, 0, true},
        {"''", "", 0, 0, false},
        {"x'41'", "A", 0, 0, false},
    };
    for (const auto& c : cases) {
        auto rs = m.db.SQLSelect(String("SELECT ") + c.expr);
        ASSERT_NE(rs, nullptr) << c.expr;
        auto f = rs->IdxField(1);
        EXPECT_EQ(f.StringValue().str(), c.text) << c.expr;
        EXPECT_EQ(f.Int64Value(), c.int64) << c.expr;
        EXPECT_DOUBLE_EQ(f.DoubleValue(), c.dbl) << c.expr;
        EXPECT_EQ(f.BooleanValue(), c.boolean) << c.expr;
    }
    // A 32-bit read of a wider integer keeps the low 32 bits.
    auto rs = m.db.SQLSelect("SELECT 4294967297");
    // 4294967297 is 2^32 + 1, so its low 32 bits read as 1.
    EXPECT_EQ(rs->IdxField(1).IntegerValue(), 1);
}

TEST(RecordSet, DatesTravelAsSQLDateTimeText) {
    Memory m;
    m.db.SQLExecute("CREATE TABLE c (dateChecked Timestamp)");
    DatabaseRecord rec;
    // DateColumn stores the date as text of the form "YYYY-MM-DD HH:MM:SS", as typeof confirms
    // below.
    rec.DateColumn("dateChecked", Date(2009, 9, 21, 19, 18, 2));
    m.db.InsertRecord("c", rec);
    m.db.SQLExecute("INSERT INTO c VALUES ('not a date'), (NULL), ('2010-01-05')");
    auto rs = m.db.SQLSelect("SELECT dateChecked, typeof(dateChecked) FROM c");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->IdxField(1).StringValue().str(), "2009-09-21 19:18:02");
    EXPECT_EQ(rs->IdxField(2).StringValue().str(), "text");
    auto d = rs->IdxField(1).DateValue();
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, Date(2009, 9, 21, 19, 18, 2));
    rs->MoveNext();
    // Unreadable text and NULL give an empty optional rather than raising.
    EXPECT_FALSE(rs->IdxField(1).DateValue().has_value());
    rs->MoveNext();
    EXPECT_FALSE(rs->IdxField(1).DateValue().has_value());
    rs->MoveNext();
    // A date without a time reads as midnight.
    EXPECT_EQ(rs->IdxField(1).DateValue()->SQLDateTime().str(), "2010-01-05 00:00:00");
}

} // namespace
