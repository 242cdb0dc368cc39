#pragma once
// cDB: the reusable wrapper around one SQLite database file. It owns the
// connection, keeps the `options` table (key/value texts; "version" records the
// application version that last wrote the file), reports database errors in a
// message box while leaving the code in LastErrorCode for the caller to test,
// and raises three events for a subclass: CreateTables (new file),
// VersionUpdated (stored version differs) and SetFileType (after WriteDB).
//
// A database opened by file reference (another product's file) is opened
// read-only: its options are read, never written back.
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/db/SQLiteDatabase.h"
#include "framework/files/FolderItem.h"

#include <functional>
#include <memory>

class cDB {
public:
    cDB();
    // Writes the options back and closes the file.
    virtual ~cDB();
    cDB(const cDB&) = delete;
    cDB& operator=(const cDB&) = delete;

    static fw::String kDBError();

    // --- Properties ---
    std::shared_ptr<fw::SQLiteDatabase> LinksDb;
    fw::Integer LastErrorCode = 0;
    fw::FolderItem DataBaseFile;

    // --- Events (bound by an owner; a subclass overrides the Event_ hooks) ---
    std::function<void()> CreateTables;
    std::function<void()> VersionUpdated;
    std::function<void()> SetFileType;

    // --- Operations ---
    // Stores `value` under `key` when both are non-empty.
    virtual void AddOption(const fw::String& key, const fw::String& value);
    virtual void CloseDB();
    // Opens the file `name` in `folder`, creating it when missing.
    virtual void NewDB(const fw::String& name, const fw::FolderItem& folder);
    virtual void DBConnect();
    virtual void DisplayError(const fw::String& unused = fw::String());
    virtual fw::String GetOption(const fw::String& key);
    // Opens an existing file read-only; nothing when the file is missing.
    // Each statement on it is bounded by kForeignStatementSteps.
    virtual void NewDB(const fw::FolderItem& file);
    // The work one statement may do on a file opened read-only (another
    // product's), in SQLite virtual-machine steps: many times what the
    // readers' queries need on a file of a million rows.
    static constexpr fw::Int64 kForeignStatementSteps = 20'000'000;
    virtual void ReadOptionsFromDB();
    virtual void WriteOptionsToDB();
    virtual void SQLExecute(const fw::String& sql);
    virtual fw::Ref<fw::RecordSet> SQLSelect(const fw::String& sql);
    virtual void WriteDB();
    virtual void InsertRecord(const fw::String& table, const fw::DatabaseRecord& record);
    virtual fw::Int64 LastRowID();
    virtual void MSGError(const fw::String& title, const fw::String& message);
    virtual void SaveDB();
    virtual fw::Boolean DatabaseExists();
    virtual void CommitDB();
    virtual fw::FolderItem GetNewDBRef();
    virtual fw::Variant GetFieldFromTable(const fw::String& table, const fw::String& field,
                                          const fw::String& keyField, const fw::String& value);
    // Columns: column name to type text, in the dictionary's order.
    virtual fw::Boolean CreateTable(const fw::String& name, const fw::Dictionary& columns);
    virtual fw::Boolean HasTable(const fw::String& name);
    virtual fw::Boolean HasColumnForTable(const fw::String& table, const fw::String& column);
    virtual fw::String GetTableAsCSV(const fw::String& table);
    virtual void AddColumnToTable(const fw::String& table, const fw::String& column, const fw::String& type);
    virtual void BeginTransaction();
    virtual void RollBackDB();
    // Makes the folder `name` in the application-support folder and opens the
    // database in it. False, after the message, when the folder cannot be
    // made: the application must then quit.
    virtual fw::Boolean CreateSupportDB(const fw::String& name);

    // Bound-parameter forms of SQLExecute and SQLSelect: the same error
    // handling, with outside values kept out of the SQL text.
    void SQLExecute(const fw::String& sql, const fw::SQLiteDatabase::Params& params);
    fw::Ref<fw::RecordSet> SQLSelect(const fw::String& sql, const fw::SQLiteDatabase::Params& params);
    // For SQL that comes from stored settings: exactly one statement that only
    // reads, else refused with the error box.
    fw::Ref<fw::RecordSet> SQLSelectReadOnly(const fw::String& sql,
                                             const fw::SQLiteDatabase::Params& params = {});

    // True when the file was opened by reference: nothing is ever written.
    fw::Boolean IsReadOnly() const { return m_readOnly; }

protected:
    virtual void Event_CreateTables();
    virtual void Event_VersionUpdated();
    virtual void Event_SetFileType();
    // The running version; the application's long version text.
    virtual fw::String RunningVersion() const;
    // What destruction does: writes the options back and closes the file,
    // once. The most derived class calls it from its destructor, so that its
    // own SetFileType handler still runs.
    void EndOfLife();

private:
    fw::Ref<fw::Dictionary> SiteOptions;
    fw::SQLiteDatabase& Conn();
    bool m_readOnly = false;
    bool m_ended = false;
    bool m_opened = false; // a connection to the file has succeeded at least once
};
