/*
 * Implements the forward-only record set. The constructor records the column names and registers
 * the set with its SQLiteDatabase; MoveNext steps the statement; Finish finalizes the statement
 * and unregisters the set. The connection reaches the set through m_forwardSets and calls Abort
 * from its rollback hook. An aborted set therefore only records its error, and releases the
 * statement at its next MoveNext or on destruction. Field values are read from the statement's
 * current row on every call and copied into a DatabaseField.
 */
#include "ForwardRecordSet.h"

#include "SQLiteDatabase.h"
#include "framework/core/RuntimeException.h"

#include <sqlite3.h>

#include <string>

namespace fw {

namespace {

DatabaseValue ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return DatabaseValue(static_cast<Int64>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return DatabaseValue(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // sqlite3_column_bytes is called after sqlite3_column_text, so the length is that of the
        // UTF-8 text just produced. Embedded NUL bytes are kept in the copy.
        return DatabaseValue(
            std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column))));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        // A zero-length blob can yield a null pointer. The empty literal is used instead, and the
        // length of 0 means nothing is read from it.
        return DatabaseValue::Blob(
            std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column))));
    }
    default:
        return DatabaseValue();
    }
}

} // namespace

ForwardRecordSet::ForwardRecordSet(SQLiteDatabase* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {
    const int columns = sqlite3_column_count(m_stmt);
    m_names.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const char* n = sqlite3_column_name(m_stmt, c);
        m_names.emplace_back(n ? n : "");
    }
    // Registration lets the connection abort or close this set; Finish removes it again.
    m_db->m_forwardSets.push_back(this);
}

ForwardRecordSet::~ForwardRecordSet() {
    Finish();
}

void ForwardRecordSet::Finish() {
    if (!m_stmt) return;
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    // m_db is null when the connection is closing and has already taken the list, so the erase is
    // skipped.
    if (m_db) std::erase(m_db->m_forwardSets, this);
    m_db = nullptr;
}

void ForwardRecordSet::Abort(int code, const char* message) {
    if (!m_stmt || m_aborted) return;
    m_aborted = true;
    // Only the primary result code (the low byte) is kept: SQLITE_ABORT_ROLLBACK (516) becomes 4.
    // The first abort wins, and the statement is not finalized here.
    m_errorCode = code & 0xff;
    m_errorMessage = String(message ? message : "");
}

void ForwardRecordSet::MoveNext() {
    if (!m_stmt) return;
    // An aborted set is released at its next move, without stepping again.
    if (m_aborted) return Finish();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return;
    // SQLITE_DONE ends the set without an error. Any other code is recorded first, because the
    // message comes from the statement's connection and Finish discards the statement.
    if (rc != SQLITE_DONE) {
        m_errorCode = rc & 0xff;
        m_errorMessage = String(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    }
    Finish();
}

void ForwardRecordSet::Close() {
    Finish();
}

String ForwardRecordSet::ColumnName(Integer index) const {
    if (index < 1 || index > FieldCount())
        throw OutOfBoundsException("Field index " + String(std::to_string(index)) + " is out of bounds.");
    return m_names[static_cast<size_t>(index - 1)];
}

Integer ForwardRecordSet::FieldIndex(const String& name) const {
    for (Integer c = 0; c < FieldCount(); ++c)
        if (m_names[static_cast<size_t>(c)] == name) return c + 1;
    return 0;
}

DatabaseField ForwardRecordSet::IdxField(Integer index) const {
    if (index < 1 || index > FieldCount())
        throw OutOfBoundsException("Field index " + String(std::to_string(index)) + " is out of bounds.");
    // The index is checked before the row, so a bad index is reported even at EOF_.
    if (EOF_()) throw OutOfBoundsException("The record set has no current row.");
    return DatabaseField(m_names[static_cast<size_t>(index - 1)],
                         ColumnValue(m_stmt, static_cast<int>(index - 1)));
}

DatabaseField ForwardRecordSet::Field(const String& name) const {
    const Integer index = FieldIndex(name);
    return index > 0 ? IdxField(index) : DatabaseField();
}

} // namespace fw
