/*
 * Small file utilities built on one usable-reference test, FileIsOK, which the extension and
 * reveal helpers call before touching the item. Size formatting relies on Trunc, which cuts the
 * decimal text instead of rounding it. Error texts come from a code-to-text switch whose messages
 * are looked up in the text catalogue under keys starting "FileCommands.". DisplayError shows only
 * codes 100 to 105.
 */
#include "FileCommands.h"

#include "TextCatalog.h"
#include "macos/AppleEvent.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"

namespace FileCommands {

using fw::Integer;
using fw::String;

fw::Boolean FileIsOK(const fw::FolderItem& f) {
    return !f.IsNull() && f.Exists();
}

String ExtractExtension(const String& name) {
    std::vector<String> fields = fw::Split(name, ".");
    // A single field means the name has no point, as in "README". For "archive.tar.gz" the last
    // field gives "gz".
    if (fields.size() < 2) return String();
    const String& last = fields.back();
    // Len counts characters, so "a.verylongext" has an 11-character last field and yields "".
    return fw::Len(last) >= 10 ? String() : last;
}

String ExtractExtension(const fw::FolderItem& f) {
    return FileIsOK(f) ? ExtractExtension(f.Name()) : String();
}

String Trunc(fw::Double value, Integer decimals) {
    String text = fw::Str(value);
    Integer point = fw::InStrB(text, ".");
    // Position 0 means the text has no point, as for a whole value. Below, the position is treated
    // as 1-based.
    if (point == 0) return text;
    // Keeps the point plus `decimals` digits. For 1.171875 with 2 decimals the point is at 2, so
    // LeftB takes 4 bytes and gives "1.17". With 0 decimals only the part before the point is
    // kept.
    return decimals <= 0 ? fw::LeftB(text, point - 1) : fw::LeftB(text, point + decimals);
}

String FormatFileSize(fw::Double bytes) {
    if (bytes < 1024.0) return fw::Str(bytes) + " b";
    // For example, 1536 bytes give 1.5, which is cut to "1", so the result is "1 K".
    if (bytes < 1048576.0) return Trunc(bytes / 1024.0, 0) + " K";
    if (bytes < 1073741824.0) return Trunc(bytes / 1048576.0, 2) + " MB";
    return Trunc(bytes / 1073741824.0, 2) + " GB";
}

void RevealInFinder(const fw::FolderItem& f) {
    if (!FileIsOK(f)) return;
    auto select = macos::NewAppleEvent("misc", "slct", "MACS");
    select->FolderItemParam("----", f);
    // The second event is sent only when the first one was sent successfully.
    if (!select->Send()) return;
    macos::NewAppleEvent("misc", "actv", "MACS")->Send();
}

String GetFileSystemError(Integer code) {
    switch (code) {
    case 100:
        return kFileError_DestDoesNotExist();
    case 101:
    // Several codes share a text: 101 and -35, 103 and -41, and 105 and -37.
    case -35:
        return kFileError_FileNotFound();
    case 102:
        return kFileError_AccessDenied();
    case 103:
    case -41:
        return kFileError_NotEnoughMemory();
    case 104:
        return kFileError_FileInUse();
    case 105:
    case -37:
        return kFileError_InvalidName();
    case -10:
        // This text is returned as written, without a catalogue lookup.
        return "Make sure the folder you are copying the files to is on the same volume as the source "
               "folder.";
    default:
        return String();
    }
}

void DisplayError(Integer code, const String& detail) {
    // Only 100 to 105 get past this check, so the negative codes mapped above never reach the
    // message box from here.
    if (code < 100 || code > 105) return;
    String text = GetFileSystemError(code);
    fw::MsgBox(detail.empty() ? text : detail + "\r\r" + text);
}

namespace {
String Lookup(const char* key, const char* english) {
    return TextCatalog::GetLocalizedString(key, english);
}
} // namespace

String kFileError_DestDoesNotExist() {
    return Lookup("FileCommands.kFileError_DestDoesNotExist", "The destination item could not be found");
}
String kFileError_FileNotFound() {
    return Lookup("FileCommands.kFileError_FileNotFound", "The file or folder could not be found");
}
String kFileError_AccessDenied() {
    return Lookup("FileCommands.kFileError_AccessDenied",
                  "You do not have permission to perform this action on the current file");
}
String kFileError_NotEnoughMemory() {
    return Lookup("FileCommands.kFileError_NotEnoughMemory",
                  "The action could not be performed because there is not enough memory");
}
String kFileError_FileInUse() {
    return Lookup("FileCommands.kFileError_FileInUse", "The file is currently in use by another process");
}
String kFileError_InvalidName() {
    return Lookup(
        "FileCommands.kFileError_InvalidName",
        "The name provided is invalid. The name may be in use by another file in the same directory or "
        "contain invalid characters. Please specify a different name.");
}

} // namespace FileCommands
