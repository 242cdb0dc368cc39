#pragma once
// ForwardRecordSet: the rows of one query, read forward only straight from the
// statement (SQLiteDatabase::SQLSelectForward). Nothing is read ahead: a
// reader that stops early never pays for the rows it leaves. The statement
// stays open on the connection until the set reaches its end, is closed or is
// destroyed. Columns are counted from 1.
//
// A step that fails ends the set: EOF_ turns true and Failed tells it, with
// SQLite's code and message. While the set is open (e.g. while its reader
// yields to other threads):
// - writes on the same connection do not disturb it: every row is read as it
//   stands when the set reaches it, in the statement's order, at most once;
//   rows written behind the set's position are not seen;
// - a rollback on the connection ends it as failed (4, "abort due to
//   ROLLBACK"), at once, even for the current row: rows already read may
//   have come from the transaction that was undone;
// - closing the connection ends it as failed (21).
#include "DatabaseField.h"

#include <vector>

struct sqlite3_stmt;

namespace fw {

class SQLiteDatabase;

class ForwardRecordSet {
public:
    ~ForwardRecordSet();
    ForwardRecordSet(const ForwardRecordSet&) = delete;
    ForwardRecordSet& operator=(const ForwardRecordSet&) = delete;

    // Past the last row, closed or failed.
    Boolean EOF_() const { return m_stmt == nullptr || m_aborted; }
    // Steps to the next row; does nothing once EOF_.
    void MoveNext();
    // Releases the statement; the set then reads as ended (not failed).
    void Close();

    Boolean Failed() const { return m_errorCode != 0; }
    Integer ErrorCode() const { return m_errorCode; }
    const String& ErrorMessage() const { return m_errorMessage; }

    Integer FieldCount() const { return static_cast<Integer>(m_names.size()); }
    // Name of column `index` (1-based); OutOfBoundsException outside.
    String ColumnName(Integer index) const;
    // Index (1-based) of the first column of that name, case ignored; 0 when
    // there is none. Resolving once and reading by index saves the name look-up.
    Integer FieldIndex(const String& name) const;
    // Column `index` of the current row. Outside 1...FieldCount, or at EOF_,
    // raises OutOfBoundsException.
    DatabaseField IdxField(Integer index) const;
    // The column of that name of the current row; nil when there is none.
    DatabaseField Field(const String& name) const;

private:
    friend class SQLiteDatabase;
    // Takes `stmt`, already stepped once.
    ForwardRecordSet(SQLiteDatabase* db, sqlite3_stmt* stmt);
    // Called by the connection (from its rollback hook, or when it closes).
    void Abort(int code, const char* message);
    void Finish();

    SQLiteDatabase* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_aborted = false;
    std::vector<String> m_names;
    Integer m_errorCode = 0;
    String m_errorMessage;
};

} // namespace fw
