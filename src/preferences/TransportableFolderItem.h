#pragma once
// A file reference: element "file", content Base64 (wrapped after 76
// characters) of the item's saved reference, its absolute path. A nil Value
// writes no element; a reference that no longer resolves reads back as an
// item that does not exist.
#include "framework/files/FolderItem.h"
#include "preferences/TransportableItem.h"

class TransportableFolderItem : public TransportableItem {
public:
    fw::FolderItem Value;

    explicit TransportableFolderItem(const fw::FolderItem& value = fw::FolderItem()) : Value(value) {}
    explicit TransportableFolderItem(const fw::XmlNode& node);
    fw::Integer Type() const override { return kFolderItem; }
    fw::XmlNode AsXMLElement() const override;
};
