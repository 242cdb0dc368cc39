/*
 * Builds the account list from an XML node, one item per content child, and writes it back as an
 * "Accounts" element holding the element of each non-null item in list order.
 */
#include "FTPAccounts.h"

#include "preferences/TransportManager.h"

FTPAccounts::FTPAccounts(const fw::XmlNode& node) {
    // A null node leaves the list empty.
    if (!node) return;
    for (const fw::XmlNode& child : FTPAccountItem::ContentNodes(node))
        AccountItems.push_back(fw::New<FTPAccountItem>(child));
}

fw::XmlNode FTPAccounts::AsXMLElement() const {
    fw::XmlNode e = TransportManager::NewXMLElement("Accounts");
    for (const auto& item : AccountItems)
        if (item) e.AppendChild(item->AsXMLElement());
    return e;
}

fw::Ref<FTPAccountItem> FTPAccounts::Item(fw::Integer index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return AccountItems[static_cast<size_t>(index)];
}
