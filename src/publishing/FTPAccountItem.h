#pragma once
// FTPAccountItem: one FTP server account kept in the preferences. Its XML
// element "AccountItem" holds six children read by position. The password
// never goes into the file: "pass" is written empty and the password lives
// in the PasswordStore under (server, login); a non-empty "pass" from an
// older file is taken as the password and moved to the store.
#include "preferences/TransportableItem.h"

#include <vector>

class FTPAccountItem : public TransportableItem {
public:
    FTPAccountItem() = default;
    explicit FTPAccountItem(const fw::XmlNode& node);

    fw::Integer Type() const override { return kRecord; }
    // Also puts the password into the store.
    fw::XmlNode AsXMLElement() const override;

    // Registers "AccountItem" and "Accounts" with the preferences' reader.
    static void Register();

    // The child nodes read by position; whitespace-only text between
    // elements (a hand-edited file) is not counted.
    static std::vector<fw::XmlNode> ContentNodes(const fw::XmlNode& node);

    fw::String Name;
    fw::String server;
    fw::String password;
    fw::String login;
    fw::Boolean secure = false;
    fw::String directory;
};
