/*
 * Wraps one SQLite database file for the application through an fw::SQLiteDatabase held in
 * LinksDb. NewDB either creates the file, fires CreateTables and adds the options table, or opens
 * an existing file, fires VersionUpdated when the stored version differs, and loads the options.
 * Every SQL wrapper runs its statement through Conn() and then calls DisplayError, so
 * LastErrorCode always describes the most recent statement and any failure is shown in a message
 * box. The options dictionary lives in memory between opening and WriteOptionsToDB, which replaces
 * the table's rows inside a savepoint. NewDB must run before the other calls, and EndOfLife writes
 * and closes only once.
 */
#include "cDB.h"

#include "framework/core/MessageDialog.h"
#include "framework/files/SpecialFolder.h"
#include "framework/threads/Thread.h"
#include "support/FileCommands.h"
#include "support/Localization.h"
#include "support/ProductInfo.h"
#include "support/StringUtils.h"
#include "support/TextCatalog.h"

using fw::Boolean;
using fw::Integer;
using fw::String;

namespace {

// A blank line between the parts of a message.
const String kBlankLine = fw::EndOfLine + fw::EndOfLine;

String Num(fw::Int64 n) {
    return String(std::to_string(n));
}

// Maps the field's storage kind to a Variant: integer and double keep their type, text and blob
// both become a String of the bytes, and any other kind, such as a null value, gives an empty
// Variant.
fw::Variant ToVariant(const fw::DatabaseField& f) {
    const fw::DatabaseValue& v = f.Value();
    switch (v.kind()) {
    case fw::DatabaseValue::IntegerKind:
        return fw::Variant(v.IntegerPart());
    case fw::DatabaseValue::DoubleKind:
        return fw::Variant(v.DoublePart());
    case fw::DatabaseValue::TextKind:
    case fw::DatabaseValue::BlobKind:
        return fw::Variant(String(v.Bytes()));
    default:
        return fw::Variant();
    }
}

} // namespace

String cDB::kDBError() {
    return TextCatalog::GetLocalizedString("cDB.kDBError", "An error occurred during the operation.");
}

cDB::cDB() = default;

// The m_ended flag makes this call do nothing when a derived destructor has already called
// EndOfLife.
cDB::~cDB() {
    EndOfLife();
}

void cDB::EndOfLife() {
    if (m_ended) return;
    m_ended = true;
    WriteOptionsToDB();
    CloseDB();
}

// The fallback object is static, so it is shared by every cDB instance that has no LinksDb.
fw::SQLiteDatabase& cDB::Conn() {
    // Without a connection object every call fails as on a closed connection.
    static fw::SQLiteDatabase unconnected;
    return LinksDb ? *LinksDb : unconnected;
}

String cDB::RunningVersion() const {
    return ProductInfo::kLongVersion;
}

void cDB::Event_CreateTables() {
    if (CreateTables) CreateTables();
}

void cDB::Event_VersionUpdated() {
    if (VersionUpdated) VersionUpdated();
}

void cDB::Event_SetFileType() {
    if (SetFileType) SetFileType();
}

// The dictionary is made even when nothing is stored. An empty key or value is ignored, so an
// option cannot be cleared this way and its old value stays.
void cDB::AddOption(const String& key, const String& value) {
    if (!SiteOptions) SiteOptions = fw::New<fw::Dictionary>();
    if (key.empty() || value.empty()) return;
    SiteOptions->Value(fw::Variant(key), fw::Variant(value));
}

// A missing key, or no dictionary yet, gives an empty string.
String cDB::GetOption(const String& key) {
    if (!SiteOptions) return String();
    return SiteOptions->Lookup(fw::Variant(key), fw::Variant(String())).StringValue();
}

// Commits before closing. LinksDb stays set, so DatabaseExists still returns true afterwards.
void cDB::CloseDB() {
    if (!LinksDb) return;
    LinksDb->Commit();
    LinksDb->Close();
}

void cDB::NewDB(const String& name, const fw::FolderItem& folder) {
    LinksDb = std::make_shared<fw::SQLiteDatabase>();
    m_readOnly = false;
    m_opened = false;
    DataBaseFile = folder.Child(name);
    LinksDb->DatabaseFile(String(DataBaseFile.Path()));

    if (DataBaseFile.Exists()) {
        DBConnect();
        if (LastErrorCode != 0) return;
        ReadOptionsFromDB();
        // For example, on the first open of a file written by another version, the stored
        // "version" differs, so VersionUpdated runs while GetOption still returns the old value.
        // The running version is stored only after the handler returns.
        if (!(GetOption("version") == RunningVersion())) {
            Event_VersionUpdated();
            AddOption("version", RunningVersion());
            WriteOptionsToDB();
        }
        return;
    }

    if (!LinksDb->CreateDatabaseFile()) {
        fw::MsgBox("Could not Create Database File");
        LastErrorCode = -1;
        return;
    }
    // Reset so that only failures from the CreateTables handler's own statements stop the
    // creation.
    LastErrorCode = 0;
    Event_CreateTables();
    if (LastErrorCode != 0) {
        // The tables could not be made: remove the half-made file, so that the
        // next start creates it again instead of keeping it for good.
        fw::MsgBox("Could not Create Database File");
        LinksDb->Rollback();
        LinksDb->Close();
        DataBaseFile.Delete();
        LastErrorCode = -1;
        return;
    }
    LinksDb->SQLExecute("CREATE TABLE options (_rowid INTEGER PRIMARY KEY, key varchar, keyvalue varchar)");
    LastErrorCode = LinksDb->ErrorCode();
    if (LastErrorCode != 0) return;
    // The table is made permanent at once; the version row follows at the
    // next write of the options.
    LinksDb->Commit();
    AddOption("version", RunningVersion());
    // For a new file, this connect is what sets m_opened, which WriteOptionsToDB needs before it
    // will write the version row added above.
    DBConnect();
}

void cDB::NewDB(const fw::FolderItem& file) {
    // When the file is not accepted, nothing changes: an earlier LinksDb and DataBaseFile stay as
    // they were.
    if (!FileCommands::FileIsOK(file)) return;
    LinksDb = std::make_shared<fw::SQLiteDatabase>();
    m_readOnly = true;
    m_opened = false;
    DataBaseFile = file;
    LinksDb->DatabaseFile(String(file.Path()));
    // Another product's file: a table or stored query of it that never ends
    // (an endless view or recursive query) fails instead of holding the
    // application.
    LinksDb->StatementStepLimit(kForeignStatementSteps);
    DBConnect();
    if (LastErrorCode == 0) ReadOptionsFromDB();
}

void cDB::DBConnect() {
    const Boolean ok = m_readOnly ? Conn().OpenReadOnly() : Conn().Connect();
    if (ok) {
        LastErrorCode = 0;
        m_opened = true;
        return;
    }
    LastErrorCode = Conn().ErrorCode();
    // Error code 26 gets its own format message instead of the generic error box.
    if (LastErrorCode == 26) {
        fw::MsgBox(kDBError() + kBlankLine +
                   "The Project File Could not be opened because it is not the correct format");
        return;
    }
    DisplayError();
}

// Always copies the connection's current error code into LastErrorCode, including zero after a
// success, which is how each wrapper clears an earlier error. The parameter is ignored.
void cDB::DisplayError(const String&) {
    fw::SQLiteDatabase& db = Conn();
    LastErrorCode = db.ErrorCode();
    if (!db.Error()) return;
    fw::MsgBox(kDBError() + kBlankLine + db.ErrorMessage() + kBlankLine + "Error: " + Num(db.ErrorCode()) +
               " " + db.ErrorMessage());
}

// Rows are merged into any dictionary that already exists, so a key read later overwrites the same
// key from an earlier row or from AddOption.
void cDB::ReadOptionsFromDB() {
    auto rs = Conn().SQLSelect("SELECT key,keyvalue FROM options");
    if (Conn().Error()) {
        DisplayError();
        return;
    }
    if (!rs) return;
    if (!SiteOptions) SiteOptions = fw::New<fw::Dictionary>();
    for (; !rs->EOF_(); rs->MoveNext()) {
        SiteOptions->Value(fw::Variant(rs->IdxField(1).StringValue()),
                           fw::Variant(rs->IdxField(2).StringValue()));
        fw::Thread::YieldToNext();
    }
    LastErrorCode = 0;
}

void cDB::WriteOptionsToDB() {
    // Another product's file is only read; a wrapper whose file never opened
    // or that holds no options has nothing to write.
    if (m_readOnly || !LinksDb || !m_opened) return;
    // Connects again first, so the write also works after CloseDB.
    DBConnect();
    if (LastErrorCode != 0) return;
    if (!SiteOptions) {
        WriteDB();
        return;
    }
    // The rewrite is one unit: after a failure the old rows stay. No yield
    // inside it, so no other thread's writes share the unit.
    fw::SQLiteDatabase& db = *LinksDb;
    db.SQLExecute("SAVEPOINT options_rewrite");
    if (db.Error()) {
        DisplayError();
        return;
    }
    db.SQLExecute("DELETE FROM options");
    if (!db.Error()) {
        for (Integer i = 0; i < SiteOptions->Count(); ++i) {
            const String key = SiteOptions->Key(i).StringValue();
            // Entries with an empty key are skipped, and the loop stops at the first insert that
            // fails.
            if (key.empty()) continue;
            db.SQLExecute("INSERT INTO options (key, keyvalue) VALUES (?, ?)", key,
                          SiteOptions->ValueAt(i).StringValue());
            if (db.Error()) break;
        }
    }
    if (db.Error()) {
        DisplayError();
        // Rolling back to the savepoint and then releasing it keeps the rows as they were before
        // DELETE, and nothing is committed.
        db.SQLExecute("ROLLBACK TO options_rewrite");
        db.SQLExecute("RELEASE options_rewrite");
        return;
    }
    db.SQLExecute("RELEASE options_rewrite");
    WriteDB();
}

// Each wrapper calls DisplayError right after its statement, so a caller tests LastErrorCode
// immediately, before the next statement replaces it.
void cDB::SQLExecute(const String& sql) {
    Conn().SQLExecute(sql);
    DisplayError();
}

void cDB::SQLExecute(const String& sql, const fw::SQLiteDatabase::Params& params) {
    Conn().SQLExecute(sql, params);
    DisplayError();
}

fw::Ref<fw::RecordSet> cDB::SQLSelect(const String& sql) {
    auto rs = Conn().SQLSelect(sql);
    DisplayError();
    return rs;
}

fw::Ref<fw::RecordSet> cDB::SQLSelect(const String& sql, const fw::SQLiteDatabase::Params& params) {
    auto rs = Conn().SQLSelect(sql, params);
    DisplayError();
    return rs;
}

fw::Ref<fw::RecordSet> cDB::SQLSelectReadOnly(const String& sql, const fw::SQLiteDatabase::Params& params) {
    auto rs = Conn().SQLSelectReadOnly(sql, params);
    DisplayError();
    return rs;
}

void cDB::WriteDB() {
    Conn().Commit();
    Event_SetFileType();
}

void cDB::InsertRecord(const String& table, const fw::DatabaseRecord& record) {
    Conn().InsertRecord(table, record);
    DisplayError();
}

fw::Int64 cDB::LastRowID() {
    return Conn().LastRowID();
}

// Shows a box only while LastErrorCode is non-zero. An empty message falls back to the
// connection's own error text.
void cDB::MSGError(const String& title, const String& message) {
    if (LastErrorCode == 0) return;
    fw::MsgBox(title + kBlankLine + (message.empty() ? Conn().ErrorMessage() : message));
}

void cDB::SaveDB() {
    // A successful WriteOptionsToDB already commits through WriteDB, so in that case SetFileType
    // fires twice here.
    WriteOptionsToDB();
    WriteDB();
    CloseDB();
}

// True as soon as NewDB has made a connection object, even when opening failed or after CloseDB.
Boolean cDB::DatabaseExists() {
    return LinksDb != nullptr;
}

void cDB::CommitDB() {
    // A commit that fails is reported like any other database error.
    Conn().Commit();
    DisplayError();
}

fw::FolderItem cDB::GetNewDBRef() {
    return DataBaseFile;
}

fw::Variant cDB::GetFieldFromTable(const String& table, const String& field, const String& keyField,
                                   const String& value) {
    // Only the value is passed through SQLify and quoted. The table, field and key names are
    // placed into the SQL as given.
    auto rs = SQLSelect("SELECT " + field + " FROM " + table + " WHERE " + keyField + "='" +
                        StringUtils::SQLify(value) + "' LIMIT 1");
    if (!rs || rs->EOF_() || rs->FieldCount() < 1) return fw::Variant();
    return ToVariant(rs->IdxField(1));
}

// For example, columns {"id": "INTEGER", "name": "TEXT"} for table t build "CREATE TABLE t (id
// INTEGER,name TEXT)". An empty name or an empty dictionary returns false without running
// anything.
Boolean cDB::CreateTable(const String& name, const fw::Dictionary& columns) {
    if (name.empty() || columns.Count() == 0) return false;
    String list;
    for (Integer i = 0; i < columns.Count(); ++i) {
        if (i > 0) list += ",";
        list += columns.Key(i).StringValue() + " " + columns.ValueAt(i).StringValue();
        fw::Thread::YieldToNext();
    }
    SQLExecute("CREATE TABLE " + name + " (" + list + ")");
    return LastErrorCode == 0;
}

Boolean cDB::HasTable(const String& name) {
    auto rs = Conn().TableSchema();
    if (!rs) return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Uses fw::String equality, which ignores case.
        if (rs->IdxField(1).StringValue() == name) return true;
        fw::Thread::YieldToNext();
    }
    return false;
}

Boolean cDB::HasColumnForTable(const String& table, const String& column) {
    if (!HasTable(table)) return false;
    auto rs = Conn().FieldSchema(table);
    if (!rs) return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        if (rs->IdxField(1).StringValue() == column) return true;
        fw::Thread::YieldToNext();
    }
    return false;
}

// Header and rows are joined with ";" and the lines with "\n", with no trailing newline and no
// quoting of values. For example, columns id and name with one row 1, a give "id;name\n1;a".
String cDB::GetTableAsCSV(const String& table) {
    if (!HasTable(table)) {
        fw::MsgBox("The table does not exist in the database" + kBlankLine + "The table " + table +
                   " does not exist in the database.");
        return String();
    }
    auto schema = Conn().FieldSchema(table);
    if (!schema) return String();
    std::vector<String> lines;
    String header;
    for (bool first = true; !schema->EOF_(); schema->MoveNext(), first = false) {
        if (!first) header += ";";
        header += schema->IdxField(1).StringValue();
        fw::Thread::YieldToNext();
    }
    lines.push_back(header);
    auto rows = SQLSelect("SELECT * FROM " + table);
    if (rows) {
        for (; !rows->EOF_(); rows->MoveNext()) {
            String line;
            for (Integer c = 1; c <= rows->FieldCount(); ++c) {
                if (c > 1) line += ";";
                line += rows->IdxField(c).StringValue();
                fw::Thread::YieldToNext();
            }
            lines.push_back(line);
            fw::Thread::YieldToNext();
        }
    }
    return fw::Join(lines, String("\n"));
}

void cDB::AddColumnToTable(const String& table, const String& column, const String& type) {
    SQLExecute("ALTER TABLE " + table + " ADD " + column + " " + type);
}

void cDB::BeginTransaction() {
    SQLExecute("BEGIN Transaction");
}

void cDB::RollBackDB() {
    if (LinksDb) LinksDb->Rollback();
}

// Creates the support folder and at most one missing parent, then the folder name inside it, and
// opens the file also called name within that folder. It returns true even when NewDB fails, so
// the caller still has to test LastErrorCode.
Boolean cDB::CreateSupportDB(const String& name) {
    const String cannotMake =
        Localization::kUnableToCreateDatabase() + kBlankLine + Localization::kUnableToMakeDatabaseMSG();
    fw::FolderItem support = fw::SpecialFolder::ApplicationSupport();
    // A fresh account may not have the folder yet: it is made like the child below.
    if (!support.IsNull() && !support.Exists()) {
        fw::FolderItem parent = support.Parent();
        if (!parent.IsNull() && !parent.Exists()) parent.CreateAsFolder();
        support.CreateAsFolder();
    }
    if (support.IsNull() || !support.Exists()) {
        fw::MsgBox(cannotMake);
        return false;
    }
    fw::FolderItem folder = support.Child(name);
    if (!folder.Exists()) {
        folder.CreateAsFolder();
        if (folder.LastErrorCode() != 0) {
            fw::MsgBox(cannotMake + kBlankLine + FileCommands::GetFileSystemError(folder.LastErrorCode()));
            return false;
        }
    }
    if (!folder.Exists()) {
        fw::MsgBox(cannotMake);
        return false;
    }
    NewDB(name, folder);
    return true;
}
