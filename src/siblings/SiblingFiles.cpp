/*
 * Finds a sibling product's file under the application-data folder and reads its rows without
 * messages. QuietSelect runs a query only on a connected database, and Text and Int64 read a named
 * column of the current row, falling back to empty defaults.
 */
#include "SiblingFiles.h"

#include "framework/db/SQLiteDatabase.h"
#include "framework/files/SpecialFolder.h"
#include "support/FileCommands.h"
#include "support/Localization.h"

namespace SiblingFiles {

// Each level is checked in turn: a missing product folder and a missing file both give Missing.
// The file argument is changed only on Found.
Lookup Locate(const fw::String& folderName, const fw::String& fileName, fw::FolderItem& file) {
    fw::FolderItem data = fw::SpecialFolder::ApplicationData();
    if (!FileCommands::FileIsOK(data)) return Lookup::NoDataFolder;
    fw::FolderItem folder = data.Child(folderName);
    if (!FileCommands::FileIsOK(folder)) return Lookup::Missing;
    fw::FolderItem candidate = folder.Child(fileName);
    if (!FileCommands::FileIsOK(candidate)) return Lookup::Missing;
    file = candidate;
    return Lookup::Found;
}

fw::String NoDataFolderMessage() {
    return Localization::kUnableToCreateDatabase() + fw::EndOfLine + fw::EndOfLine +
           Localization::kUnableToMakeDatabaseMSG();
}

// A null pointer or a disconnected database gives nil before any query runs.
fw::Ref<fw::RecordSet> QuietSelect(const std::shared_ptr<fw::SQLiteDatabase>& db, const fw::String& sql) {
    if (!db || !db->IsConnected()) return nullptr;
    return db->SQLSelectReadOnly(sql);
}

namespace {
fw::DatabaseField FieldOf(const fw::Ref<fw::RecordSet>& rs, const fw::String& column) {
    // Without a record set, or when positioned before the first row or past the last, this gives
    // an empty field, which Text and Int64 turn into "" or 0.
    if (!rs || rs->EOF_() || rs->BOF()) return fw::DatabaseField();
    return rs->Field(column);
}
} // namespace

fw::String Text(const fw::Ref<fw::RecordSet>& rs, const fw::String& column) {
    fw::DatabaseField f = FieldOf(rs, column);
    return f ? f.StringValue() : fw::String();
}

fw::Int64 Int64(const fw::Ref<fw::RecordSet>& rs, const fw::String& column) {
    fw::DatabaseField f = FieldOf(rs, column);
    return f ? f.Int64Value() : 0;
}

} // namespace SiblingFiles
