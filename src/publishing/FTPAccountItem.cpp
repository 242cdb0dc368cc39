/*
 * Reads and writes an FTP account as an "AccountItem" element with six child elements, matched by
 * position rather than by name. Every field is Base64 text except "secure", which is a number. The
 * password is taken from and given to PasswordStore, and the "pass" element is written empty.
 * Register adds this kind and the "Accounts" container to TransportManager's registry, so saved
 * files can rebuild both.
 */
#include "FTPAccountItem.h"

#include "FTPAccounts.h"
#include "PasswordStore.h"
#include "framework/core/Base64.h"
#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"
#include "support/MGlobals.h"
#include "support/RuntimeExceptionPlus.h"

namespace {

// Text nodes made only of spaces, tabs and line breaks, such as indentation, are skipped so they
// do not shift positions.
bool WhitespaceText(const fw::XmlNode& n) {
    if (n.Type() != fw::XmlNode::kTextNode) return false;
    // Held here: a loop over Value().str() would walk a destroyed temporary.
    const fw::String value = n.Value();
    for (char c : value.str())
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

} // namespace

std::vector<fw::XmlNode> FTPAccountItem::ContentNodes(const fw::XmlNode& node) {
    std::vector<fw::XmlNode> out;
    for (fw::XmlNode c = node.FirstChild(); c; c = c.NextSibling())
        if (!WhitespaceText(c)) out.push_back(c);
    return out;
}

FTPAccountItem::FTPAccountItem(const fw::XmlNode& node) {
    if (!node) return;
    try {
        const std::vector<fw::XmlNode> children =
            node.Type() == fw::XmlNode::kTextNode ? std::vector<fw::XmlNode>() : ContentNodes(node);
        // Slots follow the written order directory, login, name, pass, secure, server. The fifth
        // slot is null because secure is read as a number below. The second content child fills
        // login whatever its name.
        fw::String* fields[6] = {&directory, &login, &Name, &password, nullptr, &server};
        for (size_t i = 0; i < 6 && i < children.size(); ++i) {
            const fw::XmlNode first = children[i].FirstChild();
            // An empty child leaves the field at its default.
            if (!first) continue;
            const fw::String text = first.Value();
            if (i == 4)
                secure = MGlobals::IntToBool(static_cast<fw::Integer>(TransportManager::ParseNumber(text)));
            else
                *fields[i] = fw::DecodeBase64(text);
        }
        // The password is kept in the store; an older file still carries it here.
        if (password.empty() && !(server.empty() && login.empty()))
            password = PasswordStore::Lookup(server, login);
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, "FTPAccountItem.Constructor");
    }
}

fw::XmlNode FTPAccountItem::AsXMLElement() const {
    try {
        fw::XmlNode e = TransportManager::NewXMLElement("AccountItem");
        auto add = [&](const char* name, const fw::String& text) {
            fw::XmlNode child = TransportManager::NewXMLElement(name);
            child.AppendChild(TransportManager::NewXMLText(text));
            e.AppendChild(child);
        };
        add("directory", fw::EncodeBase64(directory, 76));
        add("login", fw::EncodeBase64(login, 76));
        add("name", fw::EncodeBase64(Name, 76));
        // Written empty: the password goes to PasswordStore below, and reading looks it up there
        // when this element is empty.
        add("pass", fw::String());
        add("secure", fw::Str(MGlobals::BoolToInt(secure)));
        add("server", fw::EncodeBase64(server, 76));
        // Building the element also stores a non-empty password, keyed by server and login.
        if (!password.empty()) PasswordStore::Store(server, login, password);
        return e;
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, "FTPAccountItem.AsXMLElement");
    }
}

void FTPAccountItem::Register() {
    // Each factory is keyed by element name, so an "Accounts" element rebuilds as FTPAccounts and
    // an "AccountItem" element as this class.
    TransportManager::RegisterRecordKind("AccountItem", [](const fw::XmlNode& e) -> TransportableItemRef {
        return fw::New<FTPAccountItem>(e);
    });
    TransportManager::RegisterRecordKind(
        "Accounts", [](const fw::XmlNode& e) -> TransportableItemRef { return fw::New<FTPAccounts>(e); });
}
