#include "preferences/TransportableFolderItem.h"

#include "framework/core/Base64.h"
#include "preferences/TransportManager.h"

TransportableFolderItem::TransportableFolderItem(const fw::XmlNode& node) {
    fw::String info = fw::DecodeBase64(TransportManager::ElementText(node));
    if (!info.empty()) Value = fw::FolderItem::GetFolderItemFromSaveInfo(info);
}

fw::XmlNode TransportableFolderItem::AsXMLElement() const {
    if (Value.IsNull()) return fw::XmlNode();
    return TransportManager::NewTextElement("file", fw::EncodeBase64(Value.GetSaveInfo(), 76));
}
