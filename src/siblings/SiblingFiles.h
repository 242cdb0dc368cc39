#pragma once
// Where the sibling products keep their database files: a folder of their own
// in the user's application-data folder. The files belong to those products;
// this application only ever reads them.
#include "framework/core/Ref.h"
#include "framework/db/RecordSet.h"
#include "framework/files/FolderItem.h"

#include <memory>

namespace fw {
class SQLiteDatabase;
}

namespace SiblingFiles {

enum class Lookup { Found, NoDataFolder, Missing };

// Looks for `fileName` in the folder `folderName` of the application-data
// folder; `file` is set when found.
Lookup Locate(const fw::String& folderName, const fw::String& fileName, fw::FolderItem& file);

// The message shown when the application-data folder is missing.
fw::String NoDataFolderMessage();

// Runs one query on a sibling's connection without any message: nil when the
// query fails, when it is not a single statement that only reads (a write,
// ATTACH, PRAGMA or a second statement is refused), or without a connection.
fw::Ref<fw::RecordSet> QuietSelect(const std::shared_ptr<fw::SQLiteDatabase>& db, const fw::String& sql);

// Column values of the current row by name; a missing column or no current
// row reads as "" or 0.
fw::String Text(const fw::Ref<fw::RecordSet>& rs, const fw::String& column);
fw::Int64 Int64(const fw::Ref<fw::RecordSet>& rs, const fw::String& column);

} // namespace SiblingFiles
