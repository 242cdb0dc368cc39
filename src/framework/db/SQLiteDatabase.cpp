/*
 * Wraps one SQLite connection: it opens it with checks, runs statements, loads results into a
 * RecordSet or streams them through a ForwardRecordSet, and keeps the last error in m_errorCode
 * and m_errorMessage. On a writable connection, a write starts a transaction implicitly through
 * BeginIfNeeded, and that transaction stays open until Commit or Rollback; an explicit BEGIN
 * inside it is absorbed. Parameterized statements are prepared once, kept in a bounded cache and
 * reset after each use, while unparameterized ones are prepared per call. A rollback hook and
 * Close notify every open forward set, and a progress handler enforces an optional per-statement
 * step limit.
 */
#include "SQLiteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <utility>

namespace fw {

namespace {

// Each connection waits up to 250 ms on a locked database before a call fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 250;
constexpr size_t kMaxCachedStatements = 64;
const char* const kNotConnected = "the database is not connected";
const char* const kOneStatementOnly = "only one statement is allowed";
const char* const kNotAStatement = "not an SQL statement";

// True when the statement's text starts with the keyword BEGIN.
bool IsBegin(const char* sql) {
    if (!sql) return false;
    while (*sql && std::isspace(static_cast<unsigned char>(*sql)))
        ++sql;
    // The keyword must be followed by a non-identifier character, so "BEGINS" or "BEGIN_x" do not
    // match. Leading whitespace is skipped, but comments are not.
    return sqlite3_strnicmp(sql, "BEGIN", 5) == 0 && !std::isalnum(static_cast<unsigned char>(sql[5])) &&
           sql[5] != '_';
}

// Authorizer for SQLSelectReadOnly: reading is all that is allowed.
int ReadOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// Prepares the first statement of `sql`; `more` tells whether another
// statement follows it.
int PrepareOne(sqlite3* db, const std::string& sql, sqlite3_stmt** stmt, bool* more) {
    const char* tail = nullptr;
    // With SQLITE_OK, *stmt is null when sql holds only blanks or comments; the callers handle
    // that case separately.
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), stmt, &tail);
    *more = false;
    if (rc != SQLITE_OK || !*stmt) return rc;
    const char* end = sql.data() + sql.size();
    if (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        // Preparing the rest only tells whether it holds a statement; it is never run.
        int rc2 = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, nullptr);
        *more = rc2 != SQLITE_OK || next != nullptr;
        sqlite3_finalize(next);
    }
    return SQLITE_OK;
}

// Finalizes a prepared statement when it goes out of scope.
struct StatementGuard {
    sqlite3_stmt* stmt = nullptr;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

// Resets a cached statement and clears its bindings when it goes out of scope.
struct ResetGuard {
    sqlite3_stmt* stmt = nullptr;
    ~ResetGuard() {
        if (stmt) {
            // The reset makes the cached statement reusable and ends its read. Clearing the
            // bindings keeps one call's values out of the next.
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
};

} // namespace

SQLiteDatabase::~SQLiteDatabase() {
    Close();
}

void SQLiteDatabase::SetOK() {
    m_errorCode = 0;
    m_errorMessage = String();
}

void SQLiteDatabase::SetError(int code) {
    SetError(code, sqlite3_errstr(code));
}

void SQLiteDatabase::SetError(int code, const char* message) {
    // Only the primary code (the low byte) is kept: SQLITE_BUSY_SNAPSHOT (517) becomes 5.
    m_errorCode = code & 0xff;
    m_errorMessage = String(message ? message : "");
}

void SQLiteDatabase::FailFromDb(int rc) {
    // Uses the connection's message, which can name the table or column, and falls back to the
    // code's generic text.
    SetError(rc, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
}

Boolean SQLiteDatabase::CreateDatabaseFile() {
    return Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Boolean SQLiteDatabase::Connect() {
    return Open(SQLITE_OPEN_READWRITE);
}

Boolean SQLiteDatabase::OpenReadOnly() {
    return Open(SQLITE_OPEN_READONLY);
}

Boolean SQLiteDatabase::Open(int flags) {
    // An open connection answers success whatever the flags are, so a read-only connection stays
    // read-only.
    if (m_db) {
        SetOK();
        return true;
    }
    if (m_path.empty()) {
        SetError(SQLITE_CANTOPEN);
        return false;
    }
    sqlite3* db = nullptr;
    // One connection is used by one OS thread only (framework threads are
    // fibers), so SQLite's per-call locking is not needed.
    int rc = sqlite3_open_v2(m_path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int code) {
        SetError(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        // The handle can be set even when the open fails, so it is closed here. Closing a null
        // handle does nothing.
        sqlite3_close_v2(db);
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc);

    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Double-quoted string literals stay accepted in DML and DDL. Defensive mode blocks statements
    // that could corrupt the file, such as direct writes to sqlite_master.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

    // sqlite3_open_v2 accepts any file; reading the schema tells whether it is a database.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (writable) {
        // SQLite silently falls back to reading a write-protected file.
        if (sqlite3_db_readonly(db, "main") == 1) {
            SetError(SQLITE_READONLY);
            sqlite3_close_v2(db);
            return false;
        }
        // Another connection in the middle of writing: report it now, not at the first write.
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        // Only the lock check is wanted, so the transaction is dropped at once. The rollback hook
        // is not installed yet, so no forward set is notified.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        // query_only makes SQLite refuse any statement that would change the file.
        sqlite3_exec(db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    }
    // Installed only after the checks above, so their ROLLBACK reaches no sets. The hook holds
    // this pointer for OnRollback.
    sqlite3_rollback_hook(db, &SQLiteDatabase::OnRollback, this);
    m_db = db;
    m_readOnly = !writable;
    // Reapplies a step limit that was set before connecting.
    InstallStepLimit();
    SetOK();
    return true;
}

void SQLiteDatabase::FinalizeCache() {
    for (auto& [sql, stmt] : m_cache)
        sqlite3_finalize(stmt);
    m_cache.clear();
}

void SQLiteDatabase::OnRollback(void* self) {
    // Inside the rollback no statement may be finalized: the sets only
    // take note and release their statements when next moved or destroyed.
    for (ForwardRecordSet* set : static_cast<SQLiteDatabase*>(self)->m_forwardSets)
        set->Abort(SQLITE_ABORT_ROLLBACK, sqlite3_errstr(SQLITE_ABORT_ROLLBACK));
}

void SQLiteDatabase::Close() {
    // The list is moved out first because Finish would erase from m_forwardSets. Clearing each
    // set's m_db makes Finish skip that erase as well.
    const std::vector<ForwardRecordSet*> open = std::move(m_forwardSets);
    m_forwardSets.clear();
    for (ForwardRecordSet* set : open) {
        set->m_db = nullptr;
        // Abort must come before Finish, since Abort ignores a set whose statement is already
        // released. SQLITE_MISUSE is 21.
        set->Abort(SQLITE_MISUSE, "the database was closed");
        set->Finish();
    }
    // Cached statements are finalized first; otherwise sqlite3_close_v2 would defer the real close
    // until they are.
    FinalizeCache();
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_readOnly = false;
    SetOK();
}

Boolean SQLiteDatabase::InTransaction() const {
    // Autocommit off means a transaction is open, whether it was begun implicitly here or by an
    // explicit BEGIN.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

bool SQLiteDatabase::BeginIfNeeded(sqlite3_stmt* stmt) {
    // No BEGIN is issued on a read-only connection, for a statement that reads, or when a
    // transaction is already open. Any other write outside a transaction starts one that only
    // Commit or Rollback ends.
    if (m_readOnly || sqlite3_stmt_readonly(stmt) || !sqlite3_get_autocommit(m_db)) return true;
    int rc = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        FailFromDb(rc);
        return false;
    }
    return true;
}

// The progress handler runs once per this many virtual-machine steps.
constexpr int kStepsPerProgressCall = 1000;

void SQLiteDatabase::StatementStepLimit(Int64 steps) {
    // Zero or a negative value turns the limit off.
    m_stepLimit = steps > 0 ? steps : 0;
    InstallStepLimit();
}

void SQLiteDatabase::InstallStepLimit() {
    if (!m_db) return;
    // With the limit on, SQLite calls OnProgress every 1000 steps; otherwise the handler is
    // removed.
    if (m_stepLimit > 0)
        sqlite3_progress_handler(m_db, kStepsPerProgressCall, &SQLiteDatabase::OnProgress, this);
    else
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

int SQLiteDatabase::OnProgress(void* self) {
    auto* db = static_cast<SQLiteDatabase*>(self);
    db->m_stepsUsed += kStepsPerProgressCall;
    // Steps are counted in whole chunks of 1000, so the limit rounds up. With a limit of 2500, the
    // third call (3000 steps) interrupts the statement. Returning 1 makes the step fail with
    // SQLITE_INTERRUPT.
    return db->m_stepsUsed > db->m_stepLimit ? 1 : 0;
}

bool SQLiteDatabase::Run(sqlite3_stmt* stmt, const char* sqlStart, RecordSet* rows) {
    // Each statement starts a fresh count for the step limit.
    m_stepsUsed = 0;
    // Returning before stepping keeps the BEGIN unrun; SQLite would refuse it inside an open
    // transaction.
    if (IsBegin(sqlStart) && InTransaction()) {
        // The lazy transaction is already open: the explicit one joins it.
        SetOK();
        return true;
    }
    if (!BeginIfNeeded(stmt)) return false;
    int rc;
    if (rows) {
        rc = rows->Load(stmt);
    } else {
        // A statement run for its effect is stepped through, and its rows are discarded.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
    }
    if (rc != SQLITE_DONE) {
        FailFromDb(rc);
        // A transaction begun by BeginIfNeeded stays open after this failure and is left to Commit
        // or Rollback.
        sqlite3_reset(stmt);
        return false;
    }
    SetOK();
    return true;
}

sqlite3_stmt* SQLiteDatabase::PrepareSingle(const std::string& sql) {
    StatementGuard g;
    bool more = false;
    const int rc = PrepareOne(m_db, sql, &g.stmt, &more);
    if (rc != SQLITE_OK) {
        FailFromDb(rc);
        return nullptr;
    }
    // SQLITE_OK with no statement means only blanks or comments were given.
    if (!g.stmt) {
        SetError(SQLITE_MISUSE, kNotAStatement);
        return nullptr;
    }
    if (more) {
        SetError(SQLITE_ERROR, kOneStatementOnly);
        return nullptr;
    }
    // Hands ownership from the guard to the caller.
    return std::exchange(g.stmt, nullptr);
}

sqlite3_stmt* SQLiteDatabase::CachedStatement(const std::string& sql) {
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) return it->second;
    sqlite3_stmt* stmt = PrepareSingle(sql);
    if (!stmt) return nullptr;
    // At 64 entries the whole cache is finalized and refilled from empty, rather than evicting one
    // entry.
    if (m_cache.size() >= kMaxCachedStatements) FinalizeCache();
    m_cache.emplace(sql, stmt);
    return stmt;
}

bool SQLiteDatabase::Bind(sqlite3_stmt* stmt, const Params& params) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    // The counts must match exactly. With numbered parameters such as ?3, the count is the largest
    // index, and values are matched by position 1...count.
    if (expected != static_cast<int>(params.size())) {
        SetError(SQLITE_RANGE, "the number of values does not match the statement's parameters");
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        const DatabaseValue& v = params[i];
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case DatabaseValue::Null:
            rc = sqlite3_bind_null(stmt, i + 1);
            break;
        case DatabaseValue::IntegerKind:
            rc = sqlite3_bind_int64(stmt, i + 1, v.IntegerPart());
            break;
        case DatabaseValue::DoubleKind:
            rc = sqlite3_bind_double(stmt, i + 1, v.DoublePart());
            break;
        case DatabaseValue::TextKind:
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so params need not outlive the
            // statement. The text is declared as UTF-8.
            rc = sqlite3_bind_text64(stmt, i + 1, v.Bytes().data(), v.Bytes().size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        case DatabaseValue::BlobKind:
            rc = sqlite3_bind_blob64(stmt, i + 1, v.Bytes().data(), v.Bytes().size(), SQLITE_TRANSIENT);
            break;
        }
        if (rc != SQLITE_OK) {
            FailFromDb(rc);
            return false;
        }
    }
    return true;
}

void SQLiteDatabase::SQLExecute(const String& sql) {
    if (!m_db) return SetError(SQLITE_MISUSE, kNotConnected);
    // Runs each statement of sql in turn and stops at the first that fails; earlier statements
    // keep their effect.
    const char* p = sql.data();
    const char* end = p + sql.size();
    SetOK();
    while (p < end) {
        StatementGuard g;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(m_db, p, static_cast<int>(end - p), &g.stmt, &tail);
        if (rc != SQLITE_OK) return FailFromDb(rc);
        if (!g.stmt) break; // only blanks or comments remain
        // p is the start of this statement, so Run can recognise a BEGIN there.
        if (!Run(g.stmt, p, nullptr)) return;
        p = tail;
    }
    SetOK();
}

void SQLiteDatabase::SQLExecute(const String& sql, const Params& params) {
    if (!m_db) return SetError(SQLITE_MISUSE, kNotConnected);
    // The cache is keyed by the exact SQL text, so texts that differ only in spacing are prepared
    // separately.
    sqlite3_stmt* stmt = CachedStatement(sql.str());
    if (!stmt) return;
    ResetGuard g{stmt};
    if (!Bind(stmt, params)) return;
    // The full text is passed for the BEGIN test; the cached statement is the only statement in
    // it.
    Run(stmt, sql.c_str(), nullptr);
}

Ref<RecordSet> SQLiteDatabase::SQLSelect(const String& sql) {
    if (!m_db) {
        SetError(SQLITE_MISUSE, kNotConnected);
        return nullptr;
    }
    // A one-shot statement, finalized by the guard once the rows are copied.
    StatementGuard g{PrepareSingle(sql.str())};
    if (!g.stmt) return nullptr;
    auto rows = std::make_shared<RecordSet>();
    // A failing step drops the partly loaded rows and returns null, with the error recorded on the
    // connection.
    if (!Run(g.stmt, sql.c_str(), rows.get())) return nullptr;
    return rows;
}

Ref<RecordSet> SQLiteDatabase::SQLSelect(const String& sql, const Params& params) {
    if (!m_db) {
        SetError(SQLITE_MISUSE, kNotConnected);
        return nullptr;
    }
    sqlite3_stmt* stmt = CachedStatement(sql.str());
    if (!stmt) return nullptr;
    ResetGuard g{stmt};
    if (!Bind(stmt, params)) return nullptr;
    auto rows = std::make_shared<RecordSet>();
    if (!Run(stmt, sql.c_str(), rows.get())) return nullptr;
    return rows;
}

Ref<ForwardRecordSet> SQLiteDatabase::SQLSelectForward(const String& sql) {
    if (!m_db) {
        SetError(SQLITE_MISUSE, kNotConnected);
        return nullptr;
    }
    StatementGuard g{PrepareSingle(sql.str())};
    if (!g.stmt) return nullptr;
    // Transaction statements count as reading for SQLite but answer no columns.
    if (!sqlite3_stmt_readonly(g.stmt) || sqlite3_column_count(g.stmt) == 0) {
        SetError(SQLITE_MISUSE, "only a statement that reads can be read forward");
        return nullptr;
    }
    // The step limit counts the whole forward read as one statement.
    m_stepsUsed = 0;
    // The first step runs here, so an error before the first row fails this call. The set receives
    // the statement already positioned on its first row, as its constructor expects.
    const int rc = sqlite3_step(g.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        FailFromDb(rc);
        return nullptr;
    }
    SetOK();
    // The constructor is private, so std::make_shared cannot reach it.
    auto rows = std::shared_ptr<ForwardRecordSet>(new ForwardRecordSet(this, g.stmt));
    g.stmt = nullptr;
    // An empty result gives a set that is already ended, not failed.
    if (rc == SQLITE_DONE) rows->Close();
    return rows;
}

Ref<RecordSet> SQLiteDatabase::SQLSelectReadOnly(const String& sql, const Params& params) {
    if (!m_db) {
        SetError(SQLITE_MISUSE, kNotConnected);
        return nullptr;
    }
    StatementGuard g;
    bool more = false;
    // The authorizer is active only for this prepare and removed right after, so other statements
    // on the connection are unaffected.
    sqlite3_set_authorizer(m_db, ReadOnlyAuthorizer, nullptr);
    int rc = PrepareOne(m_db, sql.str(), &g.stmt, &more);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        FailFromDb(rc);
        return nullptr;
    }
    if (!g.stmt) {
        SetError(SQLITE_MISUSE, kNotAStatement);
        return nullptr;
    }
    if (more) {
        SetError(SQLITE_ERROR, kOneStatementOnly);
        return nullptr;
    }
    // A BEGIN is also refused, because sqlite3_stmt_readonly reports it as reading.
    if (!sqlite3_stmt_readonly(g.stmt) || IsBegin(sql.c_str())) {
        SetError(SQLITE_READONLY);
        return nullptr;
    }
    // Not cached: the statement was prepared under the authorizer and is finalized by the guard.
    if (!Bind(g.stmt, params)) return nullptr;
    auto rows = std::make_shared<RecordSet>();
    if (!Run(g.stmt, sql.c_str(), rows.get())) return nullptr;
    return rows;
}

namespace {

std::string QuoteIdentifier(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        // Embedded double quotes are doubled, so my"tab becomes "my""tab".
        if (c == '"') q += '"';
        q += c;
    }
    q += '"';
    return q;
}

} // namespace

void SQLiteDatabase::InsertRecord(const String& table, const DatabaseRecord& record) {
    if (!m_db) return SetError(SQLITE_MISUSE, kNotConnected);
    std::string sql = "INSERT INTO " + QuoteIdentifier(table.str());
    Params params;
    if (record.Columns().empty()) {
        // A record with no columns inserts a row of default values.
        sql += " DEFAULT VALUES";
    } else {
        std::string names, marks;
        params.reserve(record.Columns().size());
        for (const auto& [name, value] : record.Columns()) {
            if (!names.empty()) {
                names += ',';
                marks += ',';
            }
            names += QuoteIdentifier(name.str());
            marks += '?';
            params.push_back(value);
        }
        // For example, columns a and b give INSERT INTO "t" ("a","b") VALUES (?,?), with the two
        // values bound in order.
        sql += " (" + names + ") VALUES (" + marks + ")";
    }
    // Goes through the statement cache, so records with the same table and column list reuse one
    // prepared statement.
    SQLExecute(String(sql), params);
}

Int64 SQLiteDatabase::LastRowID() const {
    // Reads 0 when not connected; otherwise gives the rowid of the latest successful insert on
    // this connection.
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

Ref<RecordSet> SQLiteDatabase::TableSchema() {
    // Internal sqlite_ tables are skipped. The ! escapes the underscore, which LIKE would
    // otherwise match as any single character.
    return SQLSelect(
        "SELECT name AS TableName FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite!_%' "
        "ESCAPE '!'");
}

Ref<RecordSet> SQLiteDatabase::FieldSchema(const String& table) {
    return SQLSelect(
        "SELECT name AS ColumnName, type AS FieldType, pk AS IsPrimary, \"notnull\" AS \"NotNull\", "
        "dflt_value AS DefaultValue FROM pragma_table_info(?)",
        table);
}

void SQLiteDatabase::Commit() {
    // With no transaction open, this succeeds and does nothing; Rollback behaves the same way.
    if (!InTransaction()) return SetOK();
    int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailFromDb(rc);
    SetOK();
}

void SQLiteDatabase::Rollback() {
    if (!InTransaction()) return SetOK();
    // A successful ROLLBACK fires OnRollback, which ends every open forward set as failed.
    int rc = sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailFromDb(rc);
    SetOK();
}

} // namespace fw
