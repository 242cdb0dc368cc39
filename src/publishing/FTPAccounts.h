#pragma once
// FTPAccounts: the list of FTP accounts kept under "FTP_Accounts".
#include "FTPAccountItem.h"

#include <vector>

class FTPAccounts : public TransportableItem {
public:
    FTPAccounts() = default;
    // Every child node becomes an account, whatever its name or kind.
    explicit FTPAccounts(const fw::XmlNode& node);
    explicit FTPAccounts(std::vector<fw::Ref<FTPAccountItem>> items) : AccountItems(std::move(items)) {}

    fw::Integer Type() const override { return kRecord; }
    fw::XmlNode AsXMLElement() const override;

    // Null outside 0 ... Count - 1.
    fw::Ref<FTPAccountItem> Item(fw::Integer index) const;
    fw::Integer Count() const { return static_cast<fw::Integer>(AccountItems.size()); }

    std::vector<fw::Ref<FTPAccountItem>> AccountItems;
};
