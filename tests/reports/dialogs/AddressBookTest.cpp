// The contact picker over vCard files in the user's contacts folder: groups
// in name order, cards of a group in book order with their company, the
// search field's filter on first and last name, and the card count.
#include "reports/dialogs/WNDAddressBook.h"

#include "DialogsTestSupport.h"
#include "controls/lists/MegaListbox.h"
#include "framework/files/AddressBook.h"
#include "framework/gui/StaticText.h"
#include "platform/search/HISearchField.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Three cards with CRLF line endings: an ORG with an escaped comma and a second unit after ';', an
// N line with an item prefix and a CHARSET parameter, and a card with no VERSION line; categories
// work and clients, Family, and work.
const char* const kBook = "BEGIN:VCARD\r\n"
                          "VERSION:3.0\r\n"
                          "N:Smith;Anna;;;\r\n"
                          "ORG:Wholesale\\, Ltd;Sales\r\n"
                          "CATEGORIES:work,clients\r\n"
                          "END:VCARD\r\n"
                          "BEGIN:VCARD\r\n"
                          "VERSION:3.0\r\n"
                          "item1.N;CHARSET=UTF-8:Brown;Mitch;;;\r\n"
                          "ORG:Brown & Sons\r\n"
                          "CATEGORIES:Family\r\n"
                          "END:VCARD\r\n"
                          "BEGIN:VCARD\r\n"
                          "N:Jones;Carl\r\n"
                          "ORG:Smithfield\r\n"
                          "CATEGORIES:work\r\n"
                          "END:VCARD\r\n";

// A second file, read after the first: folded lines, a card with only a last
// name, one with only a first name, an unfinished card and noise.
const char* const kMore = "garbage line without colon\n"
                          "BEGIN:VCARD\n"
                          "N:Miller;;;\n"
                          "CATEGORIES:Clients\n"
                          "END:VCARD\n"
                          "BEGIN:VCARD\n"
                          "N:;Zoe\n"
                          "ORG:Zoe's Lon\n"
                          " g Company\n"
                          "END:VCARD\n"
                          "BEGIN:VCARD\n"
                          "N:Never;Ended\n";

// Each test starts and ends with the user's contacts folder removed, so the book and the picker
// see only the files that test writes.
class AddressBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is the same folder that fw::AddressBook and the picker read the cards from.
        folder = QString::fromStdString(fw::AddressBook::UserFolder().NativePath().str());
        QDir(folder).removeRecursively();
    }
    void TearDown() override {
        // Closes a picker that a test left open, then flushes pending events before the folder is
        // deleted.
        if (auto* w = WNDAddressBook::Instance(); w && !w->IsClosed()) w->CloseNow();
        reporttest::Flush();
        QDir(folder).removeRecursively();
    }
    void Write(const char* name, const char* text) {
        // The folder has to be created again because SetUp removed it.
        QDir().mkpath(folder);
        // Binary mode writes the CRLF and LF endings exactly as given.
        std::ofstream(QDir(folder).filePath(name).toStdString(), std::ios::binary) << text;
    }
    // Cell text of one column for every row, top to bottom.
    static std::vector<std::string> Column(MegaListbox* list, int column) {
        std::vector<std::string> out;
        for (fw::Integer r = 0; r < list->ListCount(); ++r)
            out.push_back(list->Cell(r, column).str());
        return out;
    }

    // The application with its menu bar, which the picker window needs while it is open.
    reporttest::ShellScope shell;
    QString folder;
};

TEST_F(AddressBookTest, BookReadsCardsGroupsAndEscapes) {
    Write("a.vcf", kBook);
    // The upper-case extension is still read as a card file.
    Write("b.VCF", kMore);
    // Same cards as a.vcf: the five contacts expected below show that this file is not read.
    Write("notes.txt", kBook); // not a card file
    fw::AddressBook book;
    std::vector<std::string> names, companies;
    for (const auto& c : book.Contacts()) {
        names.push_back(c->FirstName().str() + "|" + c->LastName().str());
        companies.push_back(c->CompanyName().str());
    }
    // Cards come in file order, a.vcf then b.VCF; the noise line and the card with no END:VCARD
    // add nothing.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Anna|Smith", "Mitch|Brown", "Carl|Jones", "|Miller", "Zoe|"}));
    // The escaped comma is unescaped and the ORG unit after ';' is dropped; the folded line's
    // leading space is removed and the rest joined, giving "Long".
    EXPECT_EQ(companies, (std::vector<std::string>{"Wholesale, Ltd", "Brown & Sons", "Smithfield", "",
                                                   "Zoe's Long Company"}));
    std::vector<std::string> groups;
    // Groups come in order of first appearance: Anna adds work and clients, and Mitch adds Family.
    for (const auto& g : book.Groups())
        groups.push_back(g->Name().str() + ":" + std::to_string(g->Contacts().size()));
    // "Clients" joins "clients" (case ignored).
    EXPECT_EQ(groups, (std::vector<std::string>{"work:2", "clients:2", "Family:1"}));

    // Removing the folder leaves a new book empty.
    QDir(folder).removeRecursively();
    EXPECT_TRUE(fw::AddressBook().Contacts().empty());
}

TEST_F(AddressBookTest, PickerListsGroupsThenTheCardsOfTheChosenOne) {
    Write("a.vcf", kBook);
    Write("b.vcf", kMore);
    WNDAddressBook* w = WNDAddressBook::Instance();
    // Unlike Groups(), the picker puts "All" first and then sorts the rest by name without regard
    // to case.
    EXPECT_EQ(Column(w->LSTGroups, 0), (std::vector<std::string>{"All", "clients", "Family", "work"}));
    EXPECT_EQ(w->LSTnames->ListCount(), 0);
    // With no group chosen the count label holds only the word, with no number.
    EXPECT_EQ(w->lblCount->Text().str(), "cards");

    w->LSTGroups->ListIndex(0);
    // Rows show first and last name joined by a space, so a missing part leaves a leading or
    // trailing space.
    EXPECT_EQ(Column(w->LSTnames, 0),
              (std::vector<std::string>{"Anna Smith", "Mitch Brown", "Carl Jones", " Miller", "Zoe "}));
    EXPECT_EQ(w->lblCount->Text().str(), "5 cards");
    // Each row's tag carries the contact object itself.
    ASSERT_TRUE(w->LSTnames->CellTag(0, 0).IsA<fw::AddressBookContact>());
    EXPECT_EQ(w->LSTnames->CellTag(0, 0).ObjectValue<fw::AddressBookContact>()->LastName().str(), "Smith");

    w->LSTGroups->ListIndex(2); // Family
    EXPECT_EQ(Column(w->LSTnames, 0), std::vector<std::string>{"Mitch Brown"});
    // A single card gives the singular "card".
    EXPECT_EQ(w->lblCount->Text().str(), "1 card");
}

TEST_F(AddressBookTest, SearchFiltersFirstAndLastNamesNotCompanies) {
    Write("a.vcf", kBook);
    WNDAddressBook* w = WNDAddressBook::Instance();
    // With no group selected the filter lists nothing.
    w->HISearchField1->Text("mit");
    EXPECT_EQ(w->LSTnames->ListCount(), 0);
    EXPECT_EQ(w->lblCount->Text().str(), "0 cards");

    w->LSTGroups->ListIndex(0);
    // Choosing a group empties the search field.
    EXPECT_EQ(w->HISearchField1->Text().str(), "");
    for (const char* filter : {"mit", "MIT"}) {
        w->HISearchField1->Text(filter);
        // Matching ignores case and looks only at first and last names: "mit" finds Smith and
        // Mitch but not Carl Jones, whose company is Smithfield.
        EXPECT_EQ(Column(w->LSTnames, 0), (std::vector<std::string>{"Anna Smith", "Mitch Brown"})) << filter;
        // Column 1 holds the company of each listed card.
        EXPECT_EQ(Column(w->LSTnames, 1), (std::vector<std::string>{"Wholesale, Ltd", "Brown & Sons"}));
        EXPECT_EQ(w->lblCount->Text().str(), "2 cards");
    }
    // The cancel button lists the group unfiltered; another group starts unfiltered.
    w->HISearchField1->Cancel();
    // All three cards of a.vcf come back.
    EXPECT_EQ(w->LSTnames->ListCount(), 3);
    w->HISearchField1->Text("carl");
    // Index 3 is work in the sorted list, and switching to it drops the "carl" filter.
    w->LSTGroups->ListIndex(3); // work
    EXPECT_EQ(w->HISearchField1->Text().str(), "");
    EXPECT_EQ(Column(w->LSTnames, 0), (std::vector<std::string>{"Anna Smith", "Carl Jones"}));
}

// SetUp removed the folder and nothing is written, so the only group is "All".
TEST_F(AddressBookTest, NoContactsFolderGivesOnlyAll) {
    WNDAddressBook* w = WNDAddressBook::Instance();
    EXPECT_EQ(Column(w->LSTGroups, 0), std::vector<std::string>{"All"});
    w->LSTGroups->ListIndex(0);
    EXPECT_EQ(w->lblCount->Text().str(), "0 cards");
}

} // namespace
