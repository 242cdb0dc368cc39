#pragma once
// The user's address book, read only: the vCard files (*.vcf, any number of
// cards each) of the "contacts" folder in the application data folder
// ($XDG_DATA_HOME/contacts). Cards are in file-name order, then in file
// order; a group is a category (CATEGORIES) that some card carries. A missing
// folder, unreadable files and malformed cards give no cards.
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "framework/files/FolderItem.h"

#include <vector>

namespace fw {

class AddressBookContact {
public:
    // Single values; "" when the card has none.
    String FirstName() const { return m_first; }
    String LastName() const { return m_last; }
    String CompanyName() const { return m_company; }
    const std::vector<String>& Categories() const { return m_categories; }

private:
    friend class AddressBook;
    String m_first, m_last, m_company;
    std::vector<String> m_categories;
};

class AddressBookGroup {
public:
    String Name() const { return m_name; }
    // The members, in address-book order.
    std::vector<Ref<AddressBookContact>> Contacts() const { return m_members; }

private:
    friend class AddressBook;
    String m_name;
    std::vector<Ref<AddressBookContact>> m_members;
};

class AddressBook {
public:
    // Reads the user's address book now.
    AddressBook();
    // Reads the vCard files of `folder` (tests and other books).
    explicit AddressBook(const FolderItem& folder);

    // Every group once (names compared without regard to case), in the order
    // they first appear.
    std::vector<Ref<AddressBookGroup>> Groups() const { return m_groups; }
    std::vector<Ref<AddressBookContact>> Contacts() const { return m_contacts; }

    // The folder the user's address book is read from.
    static FolderItem UserFolder();

private:
    void Read(const FolderItem& folder);
    void ReadCards(const std::string& data);
    std::vector<Ref<AddressBookContact>> m_contacts;
    std::vector<Ref<AddressBookGroup>> m_groups;
};

} // namespace fw
