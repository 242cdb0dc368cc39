#pragma once
// The framework's SQLite connection.
//
// Errors: after every call ErrorCode() is 0 and ErrorMessage() "" on success
// (also when a query yields rows or none); otherwise the primary SQLite result
// code and SQLite's message. Nothing here raises an exception for a database
// error, and nothing shows a message.
//
// Transactions are lazy: a BEGIN is issued before the first writing statement
// after a commit or rollback; Commit and Rollback act on that transaction and
// do nothing when none is open. "BEGIN ..." executed while one is open joins
// it. Queries are loaded whole before SQLSelect returns, so no read stays open;
// SQLSelectForward instead leaves its statement open and reads row by row.
//
// Safety: the bound-parameter variants keep outside text out of SQL;
// SQLSelectReadOnly runs exactly one statement that reads only; OpenReadOnly
// opens a file that is never written.
#include "DatabaseRecord.h"
#include "ForwardRecordSet.h"
#include "RecordSet.h"
#include "framework/core/Ref.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

class SQLiteDatabase {
public:
    using Params = std::vector<DatabaseValue>;

    SQLiteDatabase() = default;
    explicit SQLiteDatabase(const String& path) : m_path(path) {}
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    // Path of the database file.
    const String& DatabaseFile() const { return m_path; }
    void DatabaseFile(const String& path) { m_path = path; }

    // Creates the file when missing and opens it read-write; False when the
    // file cannot be made (e.g. a read-only folder) or opened.
    Boolean CreateDatabaseFile();
    // Opens the existing file read-write. A file that is not a database fails
    // with 26, a write-protected one with 8, one that another connection is
    // writing with 5. True at once when already open.
    Boolean Connect();
    // Opens the existing file for reading only; every write fails with 8.
    Boolean OpenReadOnly();
    Boolean IsConnected() const { return m_db != nullptr; }
    // Bounds the work of every statement on this connection, counted in steps
    // of SQLite's virtual machine (0, the default: no bound). A statement that
    // goes past it stops and fails with 9 (interrupted). For files whose
    // tables or stored queries are not ours.
    void StatementStepLimit(Int64 steps);
    Boolean ReadOnly() const { return m_readOnly; }
    // Closes the connection; an open transaction is rolled back.
    void Close();

    // Runs every statement of `sql` in order, stopping at the first error.
    void SQLExecute(const String& sql);
    // Runs one statement with `?` parameters bound to `params`.
    void SQLExecute(const String& sql, const Params& params);
    template <typename... Args>
    requires(sizeof...(Args) > 0) void SQLExecute(const String& sql, const Args&... args) {
        SQLExecute(sql, Params{DatabaseValue(args)...});
    }

    // Runs one statement and answers its rows; nullptr on failure.
    Ref<RecordSet> SQLSelect(const String& sql);
    Ref<RecordSet> SQLSelect(const String& sql, const Params& params);
    template <typename... Args>
    requires(sizeof...(Args) > 0) Ref<RecordSet> SQLSelect(const String& sql, const Args&... args) {
        return SQLSelect(sql, Params{DatabaseValue(args)...});
    }
    // Runs one statement that reads and answers its rows forward only, the
    // first already read; nullptr when preparing or reading the first row
    // fails, or for a statement that writes (21), as SQLSelect fails.
    Ref<ForwardRecordSet> SQLSelectForward(const String& sql);
    // Runs `sql` only when it is exactly one statement that reads and nothing
    // else (no writes, transactions, ATTACH or PRAGMA); otherwise it is not run
    // and the call fails (23 "not authorized", 8, or 1 for a second statement).
    Ref<RecordSet> SQLSelectReadOnly(const String& sql, const Params& params = {});

    // Inserts one row; the table and column names are quoted as identifiers.
    void InsertRecord(const String& table, const DatabaseRecord& record);
    Int64 LastRowID() const;

    // Column 1 of each row is a table's name (SQLite's own tables excluded).
    Ref<RecordSet> TableSchema();
    // Column 1 of each row is a column's name, then its declared type, primary
    // key flag, not-null flag and default. No rows for a missing table.
    Ref<RecordSet> FieldSchema(const String& table);

    void Commit();
    void Rollback();
    // True while a transaction is open (writes not yet committed).
    Boolean InTransaction() const;

    Boolean Error() const { return m_errorCode != 0; }
    Integer ErrorCode() const { return m_errorCode; }
    const String& ErrorMessage() const { return m_errorMessage; }

    // The raw connection (nullptr when closed), for benchmarks and diagnostics.
    sqlite3* Handle() const { return m_db; }

private:
    friend class ForwardRecordSet;
    static void OnRollback(void* self);
    static int OnProgress(void* self);
    void InstallStepLimit();
    Boolean Open(int flags);
    void SetOK();
    void SetError(int code);
    void SetError(int code, const char* message);
    void FailFromDb(int rc);
    bool Run(sqlite3_stmt* stmt, const char* sqlStart, RecordSet* rows);
    bool BeginIfNeeded(sqlite3_stmt* stmt);
    // Prepares `sql` as exactly one statement; nullptr (error set) otherwise.
    sqlite3_stmt* PrepareSingle(const std::string& sql);
    sqlite3_stmt* CachedStatement(const std::string& sql);
    bool Bind(sqlite3_stmt* stmt, const Params& params);
    void FinalizeCache();

    String m_path;
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    Int64 m_stepLimit = 0;
    Int64 m_stepsUsed = 0;
    Integer m_errorCode = 0;
    String m_errorMessage;
    std::unordered_map<std::string, sqlite3_stmt*> m_cache;
    // Forward-only sets whose statement is open on this connection.
    std::vector<ForwardRecordSet*> m_forwardSets;
};

} // namespace fw
