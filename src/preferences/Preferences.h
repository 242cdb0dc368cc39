#pragma once
// Preferences: the process-wide settings store. One TransportableDictionary
// (MyDict) holds every setting and saved record under a text key; it is read
// from the preferences file at start-up and written back by Save.
// Typed getters answer the caller's default when the key is missing or holds
// another kind; a default is never stored. The setters of the framework's
// property style are spelled Set...Value here (C++ cannot tell a getter with
// a default from a setter with a value by their arguments).
#include "framework/files/FolderItem.h"
#include "preferences/TransportableDictionary.h"

namespace Preferences {

// Reads the preferences file into the store. No file: nothing changes. A file
// that cannot be read: a message, the store unchanged. A file that is not a
// preferences document (malformed XML, or a root item that is not a
// dictionary) is renamed beside itself with ".damaged" in its name, the user
// is told once, and the store starts empty: the user's file is never lost.
void Load();
// Writes the store (nothing when there is none) to the preferences file by
// way of a temporary file renamed into place, private to the user (0600).
// A failure is reported in a plain message box with the file error text;
// the previous file then stays as it was. Answers whether the file was written.
bool Save();

fw::String StringValue(const fw::String& key, const fw::String& defaultValue);
fw::Integer IntegerValue(const fw::String& key, fw::Integer defaultValue);
fw::Double DoubleValue(const fw::String& key, fw::Double defaultValue);
fw::Boolean BooleanValue(const fw::String& key, fw::Boolean defaultValue);
void SetStringValue(const fw::String& key, const fw::String& value);
void SetIntegerValue(const fw::String& key, fw::Integer value);
void SetDoubleValue(const fw::String& key, fw::Double value);
void SetBooleanValue(const fw::String& key, fw::Boolean value);
// The stored item itself (not a copy), of any kind; nil when absent or none.
TransportableItemRef ObjectValue(const fw::String& key);
// Stores the item itself under the key (nil keeps the key with no item).
void SetObjectValue(const fw::String& key, TransportableItemRef item);

// Creates an empty store when there is none.
void TestSetup();
// The store, or nil before first use.
fw::Ref<TransportableDictionary> MyDict();
// Drops the store (as before first use).
void Reset();

// "com.brannicware.rankvane.xml"
fw::String FileName();
// That file in the user's preferences folder, whether or not it exists.
fw::FolderItem GetPreferencesFile();

} // namespace Preferences
