#pragma once
// The rows of one query, loaded whole before the query returns: RecordCount is
// exact from the start and no read stays open on the connection. Columns are
// counted from 1. Navigation never touches the database.
#include "DatabaseField.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace fw {

class RecordSet {
public:
    RecordSet() = default;
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // Steps `stmt` to its end, copying every row. Answers the SQLite result
    // code of the last step (SQLITE_DONE when all rows were read).
    int Load(sqlite3_stmt* stmt);

    Integer RecordCount() const { return m_rows; }
    Integer FieldCount() const { return static_cast<Integer>(m_names.size()); }
    // EOF: past the last row (at once for an empty result).
    Boolean EOF_() const { return m_current >= m_rows; }
    Boolean BOF() const { return m_current < 0; }
    void MoveNext() {
        if (m_current < m_rows) ++m_current;
    }
    void MovePrevious() {
        if (m_current >= 0) --m_current;
    }
    void MoveFirst() { m_current = 0; }
    void MoveLast() { m_current = m_rows > 0 ? m_rows - 1 : 0; }
    // Releases the rows; the set then reads as empty.
    void Close();

    // Column `index` (1-based) of the current row. Outside 1...FieldCount, or
    // with no current row, raises OutOfBoundsException.
    DatabaseField IdxField(Integer index) const;
    // The column of that name (case ignored) of the current row; nil when the
    // set has no such column.
    DatabaseField Field(const String& name) const;
    // Name of column `index` (1-based).
    String ColumnName(Integer index) const;

private:
    // Each row is stored as one run of bytes: per column a kind byte, then 8
    // bytes for a number, or a 4-byte length and the bytes of a text or blob.
    // Runs live in large blocks that never move and are recycled between
    // record sets, so loading copies each value once and rarely asks the
    // system for fresh memory.
    struct Block {
        char* data = nullptr;
        size_t size = 0;
        bool pooled = false;
    };
    char* Reserve(size_t bytes);
    void AddRowStart(const char* start);
    const char* RowStart(Integer row) const;
    DatabaseValue ValueAt(Integer row, Integer column) const;
    void ReleaseBlocks();

    std::vector<String> m_names;
    // Where each row starts, in pooled blocks of kRowsPerBlock entries.
    std::vector<const char**> m_rowIndex;
    std::vector<Block> m_blocks;
    char* m_next = nullptr;
    size_t m_left = 0;
    Integer m_rows = 0;
    Integer m_current = 0;
};

} // namespace fw
