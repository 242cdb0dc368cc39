/*
 * Loads every row of a statement into a compact byte encoding and decodes single values on demand.
 * For each row, Load measures its size, takes one contiguous run from Reserve, records the run's
 * start in a paged row index, and writes a kind byte plus payload for each column. ValueAt walks a
 * row's run column by column until it reaches the one asked for. Storage blocks and index pages
 * come from a process-wide pool of 1 MiB blocks. ReleaseBlocks returns them when the set is
 * closed, reloaded or destroyed.
 */
#include "RecordSet.h"

#include "framework/core/RuntimeException.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace fw {

namespace {

constexpr size_t kBlockSize = 1024 * 1024;
constexpr size_t kMaxPooledBlocks = 32;
// Each index page is one pool block of row-start pointers. With 8-byte pointers, that is 131072
// rows per page.
constexpr size_t kRowsPerBlock = kBlockSize / sizeof(const char*);

// Free storage blocks kept for the next record set: memory that has been
// touched once costs no page faults when it is filled again.
class BlockPool {
public:
    static char* Take() {
        std::lock_guard lock(mutex());
        auto& free = blocks();
        // An empty pool allocates a fresh block. Blocks are not zeroed, so callers write before
        // they read.
        if (free.empty()) return new char[kBlockSize];
        char* b = free.back();
        free.pop_back();
        return b;
    }
    static void Give(char* b) {
        std::lock_guard lock(mutex());
        auto& free = blocks();
        // At most 32 idle blocks (32 MiB) stay pooled; any further ones are freed.
        if (free.size() < kMaxPooledBlocks) {
            free.push_back(b);
            return;
        }
        delete[] b;
    }

private:
    // Never destroyed: the pool lives as long as the process (a record set
    // destroyed during exit still gives its blocks back), and the blocks it
    // keeps stay reachable, so they are not mistaken for leaks.
    static std::mutex& mutex() {
        static auto* m = new std::mutex;
        return *m;
    }
    static std::vector<char*>& blocks() {
        static auto* b = new std::vector<char*>;
        return *b;
    }
};

// Gives the bytes one encoded column takes. That is a kind byte plus 8 for an integer or real, or
// plus a 4-byte length and the bytes for text or blob, and the kind byte alone otherwise. For
// example, a row (42, 'abc', NULL) needs 9 + 8 + 1 = 18 bytes.
size_t EncodedSize(int kind, size_t length) {
    switch (kind) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1 + 8;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return 1 + 4 + length;
    default:
        return 1;
    }
}

} // namespace

RecordSet::~RecordSet() {
    ReleaseBlocks();
}

void RecordSet::ReleaseBlocks() {
    // Oversized blocks come from new[] outside the pool, so the pooled flag decides where each
    // block goes back.
    for (const Block& b : m_blocks) {
        if (b.pooled)
            BlockPool::Give(b.data);
        else
            delete[] b.data;
    }
    m_blocks.clear();
    // Index pages always come from the pool, taken in AddRowStart.
    for (const char** index : m_rowIndex)
        BlockPool::Give(reinterpret_cast<char*>(index));
    m_rowIndex.clear();
    // Clearing the cursor makes the next Reserve take a new block.
    m_next = nullptr;
    m_left = 0;
}

char* RecordSet::Reserve(size_t bytes) {
    if (bytes > m_left) {
        // A row over a quarter block (256 KiB) gets an exact-size block, and m_next and m_left
        // keep pointing into the current pooled block for later short rows. A smaller row that
        // does not fit abandons the unused tail of the current block.
        if (bytes > kBlockSize / 4) {
            // A long row gets a block of its own; the current block stays in use.
            m_blocks.push_back({new char[bytes], bytes, false});
            return m_blocks.back().data;
        }
        m_blocks.push_back({BlockPool::Take(), kBlockSize, true});
        m_next = m_blocks.back().data;
        m_left = kBlockSize;
    }
    char* p = m_next;
    m_next += bytes;
    m_left -= bytes;
    return p;
}

void RecordSet::AddRowStart(const char* start) {
    // Row n goes on page n / kRowsPerBlock at slot n % kRowsPerBlock. A new page is taken whenever
    // the slot is 0, which includes the first row. This must run before m_rows counts the row.
    const size_t slot = static_cast<size_t>(m_rows) % kRowsPerBlock;
    if (slot == 0) m_rowIndex.push_back(reinterpret_cast<const char**>(BlockPool::Take()));
    m_rowIndex.back()[slot] = start;
}

const char* RecordSet::RowStart(Integer row) const {
    const auto r = static_cast<size_t>(row);
    // No bounds check is made; callers keep row within 0...m_rows-1.
    return m_rowIndex[r / kRowsPerBlock][r % kRowsPerBlock];
}

int RecordSet::Load(sqlite3_stmt* stmt) {
    // Close drops any earlier rows and resets the counts, so the same set can be loaded again.
    Close();
    const int columns = sqlite3_column_count(stmt);
    m_names.clear();
    m_names.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const char* n = sqlite3_column_name(stmt, c);
        m_names.emplace_back(n ? n : "");
    }
    struct Pending {
        sqlite3_value* value;
        int kind;
        const void* bytes;
        size_t length;
    };
    // One Pending per column, reused for every row.
    std::vector<Pending> row(static_cast<size_t>(columns));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // First the row's size, so that it is stored in one run.
        size_t size = 0;
        for (int c = 0; c < columns; ++c) {
            Pending& v = row[c];
            // The text and blob pointers stay valid only until the statement steps again, so the
            // row is copied in the second loop, before the next sqlite3_step. The text pointer is
            // fetched before the byte count, so the count matches that text.
            v.value = sqlite3_column_value(stmt, c);
            v.kind = sqlite3_value_type(v.value);
            v.bytes = nullptr;
            v.length = 0;
            if (v.kind == SQLITE_TEXT) {
                v.bytes = sqlite3_value_text(v.value);
                v.length = static_cast<size_t>(sqlite3_value_bytes(v.value));
            } else if (v.kind == SQLITE_BLOB) {
                v.bytes = sqlite3_value_blob(v.value);
                v.length = static_cast<size_t>(sqlite3_value_bytes(v.value));
            }
            size += EncodedSize(v.kind, v.length);
        }
        char* p = Reserve(size);
        AddRowStart(p);
        for (int c = 0; c < columns; ++c) {
            const Pending& v = row[c];
            *p++ = static_cast<char>(v.kind);
            switch (v.kind) {
            case SQLITE_INTEGER: {
                const Int64 i = sqlite3_value_int64(v.value);
                std::memcpy(p, &i, 8);
                p += 8;
                break;
            }
            case SQLITE_FLOAT: {
                const Double d = sqlite3_value_double(v.value);
                std::memcpy(p, &d, 8);
                p += 8;
                break;
            }
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                // Stored as 32 bits; sqlite3_value_bytes answers an int, so the length fits.
                const auto n = static_cast<uint32_t>(v.length);
                std::memcpy(p, &n, 4);
                p += 4;
                if (n) std::memcpy(p, v.bytes, n);
                p += n;
                break;
            }
            // A NULL stores only its kind byte.
            default:
                break;
            }
        }
        ++m_rows;
    }
    // Rows read before a failing step remain in the set; the caller gets the failing code.
    return rc;
}

void RecordSet::Close() {
    ReleaseBlocks();
    m_rows = 0;
    m_current = 0;
}

DatabaseValue RecordSet::ValueAt(Integer row, Integer column) const {
    const char* p = RowStart(row);
    // Walks from the row start, skipping each earlier column by its encoded size, so cost grows
    // with the column's position and the texts before it. The loop needs no end test because both
    // callers pass a column below FieldCount.
    for (Integer c = 0;; ++c) {
        const int kind = static_cast<unsigned char>(*p++);
        uint32_t n = 0;
        // The length is read before the column test because both returning and skipping need it.
        if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) std::memcpy(&n, p, 4);
        if (c == column) {
            switch (kind) {
            case SQLITE_INTEGER: {
                Int64 i;
                std::memcpy(&i, p, 8);
                return DatabaseValue(i);
            }
            case SQLITE_FLOAT: {
                Double d;
                std::memcpy(&d, p, 8);
                return DatabaseValue(d);
            }
            case SQLITE_TEXT:
                // p + 4 skips the length word.
                return DatabaseValue(std::string(p + 4, n));
            case SQLITE_BLOB:
                return DatabaseValue::Blob(std::string(p + 4, n));
            default:
                return DatabaseValue();
            }
        }
        if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT)
            p += 8;
        else if (kind == SQLITE_TEXT || kind == SQLITE_BLOB)
            p += 4 + n;
    }
}

DatabaseField RecordSet::IdxField(Integer index) const {
    if (index < 1 || index > FieldCount())
        throw OutOfBoundsException("Field index " + String(std::to_string(index)) + " is out of bounds.");
    // m_current runs from -1 (BOF) to m_rows (EOF), and only 0...m_rows-1 holds a row. An empty
    // set fails here at once.
    if (m_current < 0 || m_current >= m_rows)
        throw OutOfBoundsException("The record set has no current row.");
    return DatabaseField(m_names[index - 1], ValueAt(m_current, index - 1));
}

DatabaseField RecordSet::Field(const String& name) const {
    for (Integer c = 0; c < FieldCount(); ++c) {
        if (m_names[c] == name) {
            // The row is checked only after a name matches, so an unknown name gives a nil field
            // even with no current row.
            if (m_current < 0 || m_current >= m_rows)
                throw OutOfBoundsException("The record set has no current row.");
            return DatabaseField(m_names[c], ValueAt(m_current, c));
        }
    }
    return DatabaseField();
}

String RecordSet::ColumnName(Integer index) const {
    if (index < 1 || index > FieldCount())
        throw OutOfBoundsException("Field index " + String(std::to_string(index)) + " is out of bounds.");
    return m_names[index - 1];
}

} // namespace fw
