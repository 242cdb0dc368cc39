/*
 * Restores a FolderItem from Base64 save info in a "file" element; when the info is empty or does
 * not resolve, the original text is kept and written back unchanged.
 */
#include "preferences/TransportableFolderItem.h"

#include "framework/core/Base64.h"
#include "preferences/TransportManager.h"

TransportableFolderItem::TransportableFolderItem(const fw::XmlNode& node) {
    const fw::String content = TransportManager::ElementText(node);
    fw::String info = fw::DecodeBase64(content);
    if (!info.empty()) Value = fw::FolderItem::GetFolderItemFromSaveInfo(info);
    if (Value.IsNull()) {
        m_unreadable = true;
        m_content = content;
    }
}

fw::XmlNode TransportableFolderItem::AsXMLElement() const {
    // With no FolderItem and no kept text, the answer is nil and the entry is left out by its
    // container.
    if (Value.IsNull())
        return m_unreadable ? TransportManager::NewTextElement("file", m_content) : fw::XmlNode();
    return TransportManager::NewTextElement("file", fw::EncodeBase64(Value.GetSaveInfo(), 76));
}
