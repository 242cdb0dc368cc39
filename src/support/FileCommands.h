#pragma once
// File helpers: usable-reference test, extensions, human-readable sizes,
// showing a file in its folder, and texts for file-system error codes.
#include "framework/files/FolderItem.h"

namespace FileCommands {

// True when `f` is not nil and the item (file or folder) exists now.
fw::Boolean FileIsOK(const fw::FolderItem& f);
// The extension without its point: the text after the last "." when it has
// fewer than 10 characters, else "". "" for a name without a point.
fw::String ExtractExtension(const fw::String& name);
fw::String ExtractExtension(const fw::FolderItem& f);
// "1023 b", "1 K", "1.17 MB", "1 GB": decimals cut, never rounded.
fw::String FormatFileSize(fw::Double bytes);
// The value's default decimal text cut after `decimals` decimals.
fw::String Trunc(fw::Double value, fw::Integer decimals);
// Shows the item selected in its folder; nothing for a nil or missing item.
void RevealInFinder(const fw::FolderItem& f);
// Text for a file error code; "" for an unknown one.
fw::String GetFileSystemError(fw::Integer code);
// Shows the text of a file error code 100-105 in the plain message box; a
// detail text, when given, comes first as the message's title.
void DisplayError(fw::Integer code, const fw::String& detail = fw::String());

fw::String kFileError_DestDoesNotExist();
fw::String kFileError_FileNotFound();
fw::String kFileError_AccessDenied();
fw::String kFileError_NotEnoughMemory();
fw::String kFileError_FileInUse();
fw::String kFileError_InvalidName();

} // namespace FileCommands
