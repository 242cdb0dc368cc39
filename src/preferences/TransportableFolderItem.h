#pragma once
// A file reference: element "file", content Base64 (wrapped after 76
// characters) of the item's saved reference, its absolute path. A nil Value
// writes no element; a reference that no longer resolves reads back as an
// item that does not exist. Content that gives no reference at all (empty,
// or not Base64) is kept as it was and written back unchanged, so that a
// save never turns the user's entry into a key without a value.
#include "framework/files/FolderItem.h"
#include "preferences/TransportableItem.h"

class TransportableFolderItem : public TransportableItem {
public:
    fw::FolderItem Value;

    explicit TransportableFolderItem(const fw::FolderItem& value = fw::FolderItem()) : Value(value) {}
    explicit TransportableFolderItem(const fw::XmlNode& node);
    fw::Integer Type() const override { return kFolderItem; }
    fw::XmlNode AsXMLElement() const override;

private:
    bool m_unreadable = false; // read from a file, and Value could not be made from it
    fw::String m_content;      // the element's content as read, when unreadable
};
