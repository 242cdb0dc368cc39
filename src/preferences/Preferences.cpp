/*
 * Keeps one process-wide TransportableDictionary in g_dict, which Load fills from the XML
 * preferences file and Save writes back through TransportManager. Every typed getter and setter
 * first makes sure a store exists, so reading a key before Load leaves an empty store rather than
 * nil. Load keeps the current store when the file is missing or cannot be opened. It replaces the
 * store with the decoded dictionary on success, and drops it when the document names no known
 * kind. A malformed file or a root that is not a dictionary is renamed aside by SetAside, which
 * also drops the store.
 */
#include "preferences/Preferences.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/RuntimeException.h"
#include "framework/files/AtomicFile.h"
#include "framework/files/FileError.h"
#include "framework/files/SpecialFolder.h"
#include "framework/files/TextInputStream.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableBoolean.h"
#include "preferences/TransportableDouble.h"
#include "preferences/TransportableInteger.h"
#include "preferences/TransportableString.h"
#include "support/FileCommands.h"
#include "support/ProductInfo.h"
#include "support/RuntimeExceptionPlus.h"
#include "support/TextCatalog.h"

#include <sys/stat.h>

#include <cerrno>

namespace Preferences {

namespace {

// The one store shared by every function here; nil until TestSetup, a setter or a successful Load
// fills it, and nil again after Reset or SetAside.
fw::Ref<TransportableDictionary> g_dict;

// Placed between a heading message and the error text so the two stand as separate paragraphs in
// the message box.
const char* const kTwoLineEnds = "\r\r";

fw::String kCouldNotRead() {
    return TextCatalog::GetLocalizedString("Preferences.kCouldNotRead",
                                           "Error: Could not read preferences file.");
}

fw::String kCouldNotSave() {
    return TextCatalog::GetLocalizedString("Preferences.kCouldNotSave",
                                           "Error: Could not save preferences file.");
}

// In SetAside, ^0 becomes the new file name (or "-" when the rename failed) and ^1 the parser's
// message.
fw::String kDamagedFile() {
    return TextCatalog::GetLocalizedString(
        "Preferences.kDamagedFile",
        "The preferences file could not be read.\r\rIt was renamed to \"^0\" in the same folder and the "
        "application starts with default settings. (^1)");
}

// Answers nil both when the key is absent or holds nothing and when it holds another kind, since
// dynamic_cast of a null or mismatched pointer gives nullptr; the typed getters turn that into the
// caller's default.
template <class T> T* ItemOfKind(const fw::String& key) {
    TestSetup();
    return dynamic_cast<T*>(g_dict->Value(key).get());
}

// A name beside the damaged file that says what it is and replaces nothing.
fw::FolderItem DamagedName(const fw::FolderItem& file) {
    fw::FolderItem folder = file.Parent();
    fw::String base = fw::String(ProductInfo::kBundleIdentifier) + ".damaged";
    fw::FolderItem candidate = folder.Child(base + ".xml");
    // Counts up from 2 until a free name turns up: with "<id>.damaged.xml" taken the next try is
    // "<id>.damaged-2.xml", then "-3", and so on.
    for (int n = 2; candidate.Exists(); ++n)
        candidate = folder.Child(base + "-" + fw::String(std::to_string(n)) + ".xml");
    return candidate;
}

void SetAside(fw::FolderItem file, const fw::XmlException& e) {
    fw::FolderItem target = DamagedName(file);
    // Renames the file within its own folder; whether that worked is read afterwards from
    // LastErrorCode.
    file.Name(target.Name());
    fw::String detail = e.Message();
    if (e.Line() > 0) detail += ", line " + fw::String(std::to_string(e.Line()));
    fw::String text = kDamagedFile();
    text = fw::Replace(text, "^0", file.LastErrorCode() == 0 ? target.Name() : fw::String("-"));
    text = fw::Replace(text, "^1", detail);
    fw::MsgBox(text);
    // Dropped after the message so the application goes on with defaults; a later Save writes a
    // new file under the usual name.
    g_dict.reset();
}

} // namespace

void TestSetup() {
    if (!g_dict) g_dict = fw::New<TransportableDictionary>();
}

fw::Ref<TransportableDictionary> MyDict() {
    return g_dict;
}

void Reset() {
    g_dict.reset();
}

fw::String FileName() {
    return fw::String(ProductInfo::kBundleIdentifier) + "." + "xml";
}

fw::FolderItem GetPreferencesFile() {
    return fw::SpecialFolder::Preferences().Child(FileName());
}

void Load() {
    try {
        fw::FolderItem file = GetPreferencesFile();
        // No file leaves the store as it was, so values set before Load survive.
        if (!file.Exists()) return;
        auto in = file.OpenAsTextFile();
        if (!in) {
            fw::MsgBox(kCouldNotRead() + kTwoLineEnds +
                       FileCommands::GetFileSystemError(file.LastErrorCode()));
            return;
        }
        fw::String text = in->ReadAll(fw::String::kEncodingUTF8);
        in->Close();
        fw::XmlDocument doc;
        try {
            doc.LoadXml(text);
        } catch (const fw::XmlException& e) {
            SetAside(file, e);
            return;
        }
        TransportableItemRef item = TransportManager::DecodeTransportableItem(doc);
        // A well-formed document whose element names no known kind drops the store but leaves the
        // file in place.
        if (!item) {
            g_dict.reset();
            return;
        }
        // The decoded root may be any kind; only a dictionary can become the store.
        auto dict = std::dynamic_pointer_cast<TransportableDictionary>(item.shared());
        if (!dict) {
            SetAside(file, fw::XmlException("The document holds no dictionary", 0));
            return;
        }
        g_dict = fw::Ref<TransportableDictionary>(dict);
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, "Preferences.Load");
    }
}

bool Save() {
    // No store means nothing is written and no message is shown.
    if (!g_dict) return false;
    fw::FolderItem folder = fw::SpecialFolder::Preferences();
    fw::Integer error = 0;
    if (!folder.Exists()) {
        // The folder of a new account may not exist yet.
        std::string path;
        // Creates each ancestor in turn: for "/a/b" the split gives "", "a", "b"; the empty part
        // is skipped and mkdir runs on "/a" then "/a/b". An existing folder (EEXIST) is not an
        // error; any other errno stops the loop.
        for (const fw::String& part : fw::Split(folder.AbsolutePath(), "/")) {
            if (part.empty()) continue;
            path += "/" + part.str();
            if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
                error = fw::FileErrorFromErrno(errno);
                break;
            }
        }
    }
    if (error == 0) {
        // Written beside the file and renamed over it only when complete, and
        // streamed: the document text is never held whole in memory.
        fw::AtomicFile out;
        if (out.Open(GetPreferencesFile().AbsolutePath().str(), 0600)) {
            // The sink answers false when a piece cannot be written, which makes
            // TransportManager::Save answer false.
            const bool written =
                TransportManager::Save(*g_dict, [&out](std::string_view piece) { return out.Write(piece); });
            if (written && out.Commit()) return true;
            // A failed write or commit that left no error code is still reported with one, as
            // access denied.
            error = out.LastErrorCode() != 0 ? out.LastErrorCode() : fw::kFileErrorAccessDenied;
            // Drops the unfinished temporary file so that the existing preferences file is not
            // replaced.
            out.Discard();
        } else {
            error = out.LastErrorCode();
        }
    }
    // Reached after a failure to create the folder or to open, write or commit the file.
    fw::MsgBox(kCouldNotSave() + kTwoLineEnds + FileCommands::GetFileSystemError(error));
    return false;
}

// As with the other three getters, the default is answered and not stored when the key is missing,
// holds nil, or holds another kind, e.g. IntegerValue on a key holding a TransportableString.
fw::String StringValue(const fw::String& key, const fw::String& defaultValue) {
    auto* item = ItemOfKind<TransportableString>(key);
    return item ? item->Value : defaultValue;
}

fw::Integer IntegerValue(const fw::String& key, fw::Integer defaultValue) {
    auto* item = ItemOfKind<TransportableInteger>(key);
    return item ? item->Value : defaultValue;
}

fw::Double DoubleValue(const fw::String& key, fw::Double defaultValue) {
    auto* item = ItemOfKind<TransportableDouble>(key);
    return item ? item->Value : defaultValue;
}

fw::Boolean BooleanValue(const fw::String& key, fw::Boolean defaultValue) {
    auto* item = ItemOfKind<TransportableBoolean>(key);
    return item ? item->Value : defaultValue;
}

// Each setter wraps the value in a new item of its kind, replacing whatever the key held, even an
// item of another kind; a new key goes to the end of the store's order.
void SetStringValue(const fw::String& key, const fw::String& value) {
    TestSetup();
    g_dict->Value(key, fw::New<TransportableString>(value));
}

void SetIntegerValue(const fw::String& key, fw::Integer value) {
    TestSetup();
    g_dict->Value(key, fw::New<TransportableInteger>(value));
}

void SetDoubleValue(const fw::String& key, fw::Double value) {
    TestSetup();
    g_dict->Value(key, fw::New<TransportableDouble>(value));
}

void SetBooleanValue(const fw::String& key, fw::Boolean value) {
    TestSetup();
    g_dict->Value(key, fw::New<TransportableBoolean>(value));
}

TransportableItemRef ObjectValue(const fw::String& key) {
    TestSetup();
    return g_dict->Value(key);
}

void SetObjectValue(const fw::String& key, TransportableItemRef item) {
    TestSetup();
    g_dict->Value(key, std::move(item));
}

} // namespace Preferences
