// The FTP Details sheet driven through its controls without a server: the
// enabling rules, adding, renaming, selecting and removing accounts, and the
// accounts stored on close; the progress sheet's byte texts and reset; the
// path and size helpers.
#include "PublishingTestSupport.h"

#include "controls/AddRemoveButtons.h"
#include "controls/lists/MegaListbox.h"
#include "publishing/FTPAccounts.h"
#include "publishing/FTPModule.h"
#include "publishing/ProgressWin.h"
#include "publishing/SessionWin.h"
#include "publishing/WNDFTPUpload.h"

#include "framework/gui/BevelButton.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextField.h"
#include "publishing/PasswordStore.h"

#include <QLocale>
#include <QTemporaryFile>
#include <QTimer>
#include <gtest/gtest.h>

using pubtest::Settle;

namespace {

// Builds one account from its fields; the password goes through the password store like any other.
fw::Ref<FTPAccountItem> Account(const char* name, const char* server, const char* login, const char* pass,
                                const char* dir, bool secure) {
    auto a = fw::New<FTPAccountItem>();
    a->Name = name;
    a->server = server;
    a->login = login;
    a->password = pass;
    a->directory = dir;
    a->secure = secure;
    return a;
}

// Replaces the stored account list; a sheet made after this call lists these accounts.
void StoreAccounts(std::vector<fw::Ref<FTPAccountItem>> items) {
    Preferences::SetObjectValue("FTP_Accounts", fw::New<FTPAccounts>(std::move(items)));
}

// The stored list as accounts; it may be empty, so tests that depend on it check it first.
fw::Ref<FTPAccounts> Stored() {
    return fw::RefCast<FTPAccounts>(Preferences::ObjectValue("FTP_Accounts"));
}

// The account names in list order, for comparing a whole list at once.
std::vector<std::string> Names(const fw::Ref<FTPAccounts>& list) {
    std::vector<std::string> out;
    for (fw::Integer i = 0; i < list->Count(); ++i)
        out.push_back(list->Item(i)->Name.str());
    return out;
}

// Each test gets its own Shell, which brings an empty preferences store and passwords kept off the
// secret service; its destructor closes every window, the sheet included.
class UploadSheetTest : public ::testing::Test {
protected:
    pubtest::Shell shell;
};

} // namespace

// Shell stored an empty account list, so the fresh sheet shows no accounts.
TEST_F(UploadSheetTest, FreshSheetAndEnablingRules) {
    WNDFTPUpload* w = WNDFTPUpload::Instance();
    EXPECT_EQ(w->Title().str(), "FTP Details");
    EXPECT_EQ(w->Height(), 397);
    EXPECT_EQ(w->LSTAccounts->ListCount(), 0);
    EXPECT_FALSE(w->AddRemoveButtons1->RemoveEnabled());
    EXPECT_EQ(w->txtfileName->Text().str(), "report.pdf");
    EXPECT_FALSE(w->BTNUpload->Enabled());
    EXPECT_FALSE(w->BBFTPDir->Enabled());
    EXPECT_FALSE(w->BTNStop->Enabled());

    // Upload needs both a server and a file name; the folder button needs only the server.
    w->TXTServer->Text("ftp.brannic.example");
    EXPECT_TRUE(w->BTNUpload->Enabled());
    EXPECT_TRUE(w->BBFTPDir->Enabled());
    w->txtfileName->Text("");
    EXPECT_FALSE(w->BTNUpload->Enabled());
    EXPECT_TRUE(w->BBFTPDir->Enabled());
    w->txtfileName->Text("r.pdf");
    w->TXTServer->Text("");
    EXPECT_FALSE(w->BTNUpload->Enabled());
    EXPECT_FALSE(w->BBFTPDir->Enabled());
}

TEST_F(UploadSheetTest, AddRenameSelectAndRemoveAccounts) {
    StoreAccounts({Account("One", "one.example", "ann", "pw1", "/www", true),
                   Account("Two", "two.example", "bob", "pw2", "public_html", false)});
    WNDFTPUpload* w = WNDFTPUpload::Instance();
    MegaListbox& list = *w->LSTAccounts;
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0).str(), "One");
    // Loading the accounts selects no row.
    EXPECT_EQ(list.ListIndex(), -1);

    // Choosing a row fills every field from that account, the secure box included.
    list.ListIndex(1);
    EXPECT_TRUE(w->AddRemoveButtons1->RemoveEnabled());
    EXPECT_EQ(w->TXTServer->Text().str(), "two.example");
    EXPECT_EQ(w->TXTName->Text().str(), "bob");
    EXPECT_EQ(w->TXTPass->Text().str(), "pw2");
    EXPECT_EQ(w->TXTDir->Text().str(), "public_html");
    EXPECT_FALSE(w->chkSecure->Value());
    list.ListIndex(0);
    EXPECT_TRUE(w->chkSecure->Value());
    EXPECT_TRUE(w->BTNUpload->Enabled());

    // Add takes the fields as shown, names the account and edits its cell;
    // the selection stays where it was.
    w->AddRemoveButtons1->PushAdd();
    // The new row goes at the end, holding the fields of row 0 as they were shown.
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(2).str(), "New Account");
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_NE(list.ActiveCell(), nullptr);

    // Renaming: an empty text shows the old name again; blanks are a name.
    struct Rename {
        const char* typed;
        const char* shown;
    };
    // Each case types a name into the new cell and leaves it: an empty text brings back New
    // Account, two blanks are kept as the name, and Three replaces it.
    for (const Rename& r : {Rename{"", "New Account"}, Rename{"  ", "  "}, Rename{"Three", "Three"}}) {
        list.Cell(2, 0, r.typed);
        list.CellLostFocus(2, 0);
        EXPECT_EQ(list.Cell(2, 0).str(), r.shown) << "typed '" << r.typed << "'";
    }

    // Removing the selected last row selects the row above and fills the fields.
    list.ListIndex(2);
    EXPECT_EQ(w->TXTServer->Text().str(), "one.example");
    // An edit not yet taken by the account; after the removal the fields come from row 1 instead.
    w->TXTServer->Text("other.example");
    w->AddRemoveButtons1->PushRemove();
    ASSERT_EQ(list.ListCount(), 2);
    // Removing the last of three rows selects the new last row, 1.
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(w->TXTServer->Text().str(), "two.example");
    list.ListIndex(0);
    // Row 0 is removed twice; the first removal leaves one row at index 0 for the second.
    w->AddRemoveButtons1->PushRemove();
    w->AddRemoveButtons1->PushRemove();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_FALSE(w->AddRemoveButtons1->RemoveEnabled());
    EXPECT_EQ(w->TXTServer->Text().str(), "two.example"); // the fields keep their texts
}

TEST_F(UploadSheetTest, FieldEditsReachTheSelectedAccountAndAreStoredOnClose) {
    StoreAccounts({Account("One", "one.example", "ann", "pw1", "/www", false),
                   Account("Two", "two.example", "bob", "pw2", "", false)});
    WNDFTPUpload* w = WNDFTPUpload::Instance();
    w->Show();
    MegaListbox& list = *w->LSTAccounts;
    list.ListIndex(0);
    // Focus, then loss of focus, is what hands a typed value to the selected account.
    w->TXTName->SetFocus();
    Settle();
    w->TXTName->Text("carol");
    w->ClearFocus(); // as a click elsewhere would
    Settle();
    list.ListIndex(1);
    EXPECT_EQ(w->TXTName->Text().str(), "bob");
    w->chkSecure->Value(true);  // a click stores at once
    // The folder field keeps focus, so the account's folder stays empty, as checked below.
    w->TXTDir->Text("changed"); // typing alone stores nothing
    w->txtfileName->Text("other.pdf");
    // The result only records that the heading click was handled.
    EXPECT_TRUE(list.SortColumn(0)); // heading clicks never sort

    // The stored list is untouched until the sheet closes.
    EXPECT_EQ(Stored()->Item(0)->login.str(), "ann");
    // Closing the sheet writes the edited accounts back to the preferences.
    w->PushButton2->Push();
    Settle();
    EXPECT_EQ(WNDFTPUpload::OpenInstance(), nullptr);
    const fw::Ref<FTPAccounts> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(Names(stored), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(stored->Item(0)->login.str(), "carol");
    EXPECT_TRUE(stored->Item(1)->secure);
    EXPECT_EQ(stored->Item(1)->directory.str(), "");
    // The password moved with the login; the old entry is gone.
    EXPECT_EQ(PasswordStore::Lookup("one.example", "carol").str(), "pw1");
    EXPECT_EQ(PasswordStore::Lookup("one.example", "ann").str(), "");
    EXPECT_EQ(PasswordStore::Lookup("two.example", "bob").str(), "pw2");

    // The next sheet starts afresh from the stored list.
    WNDFTPUpload* again = WNDFTPUpload::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->LSTAccounts->ListCount(), 2);
    EXPECT_EQ(again->txtfileName->Text().str(), "report.pdf");
}

TEST_F(UploadSheetTest, PasswordsOfRemovedOrClearedAccountsLeaveTheStore) {
    StoreAccounts({Account("Kept", "kept.example", "ann", "pw1", "", false),
                   Account("Gone", "gone.example", "bob", "pw2", "", false),
                   Account("Cleared", "cleared.example", "cy", "pw3", "", false)});
    WNDFTPUpload* w = WNDFTPUpload::Instance();
    w->Show();
    MegaListbox& list = *w->LSTAccounts;
    list.ListIndex(1);
    w->AddRemoveButtons1->PushRemove();
    // After removing Gone, row 1 is the Cleared account.
    list.ListIndex(1);
    ASSERT_EQ(w->TXTName->Text().str(), "cy");
    w->TXTPass->SetFocus();
    Settle();
    // An empty password, taken on loss of focus, removes that account's entry from the store on
    // close.
    w->TXTPass->Text("");
    w->ClearFocus();
    Settle();
    w->PushButton2->Push();
    Settle();
    EXPECT_EQ(PasswordStore::Lookup("kept.example", "ann").str(), "pw1");
    EXPECT_EQ(PasswordStore::Lookup("gone.example", "bob").str(), "");
    EXPECT_EQ(PasswordStore::Lookup("cleared.example", "cy").str(), "");
}

// The file does not exist, so the upload stops at a beep: the sheet keeps its height of 397, the
// response text stays at its default and no connection is made.
TEST_F(UploadSheetTest, UploadOfAMissingFileOnlyBeeps) {
    WNDFTPUpload* w = WNDFTPUpload::Instance();
    w->SiteFile = fw::FolderItem("/nonexistent/report.pdf");
    w->TXTServer->Text("127.0.0.1");
    w->BTNUpload->Push();
    EXPECT_EQ(w->BeepCount(), 1);
    EXPECT_EQ(w->Height(), 397);
    EXPECT_EQ(w->TXTResponse->Text().str(), ":");
    EXPECT_TRUE(w->BTNUpload->Enabled());
    EXPECT_FALSE(w->FTPupload->IsConnected());
}

// ShowMe returns only when the sheet closes, so the check runs from a timer inside its loop, waits
// up to 5 s for the sheet to show, reads it, then closes it.
TEST_F(UploadSheetTest, ShowMeRunsModallyUntilTheSheetCloses) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(QByteArray(3000, 'x'));
    file.flush();
    auto* parent = fw::Window::New<SessionWin>(); // any window
    parent->Show();
    WNDFTPUpload* w = WNDFTPUpload::Instance();
    fw::Integer maximum = -1;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        pubtest::WaitFor([&] { return w->Visible(); }, 5000);
        shown = w->Visible();
        maximum = w->PBBytesSent->Maximum();
        w->PushButton2->Push();
    });
    w->ShowMe(fw::FolderItem(file.fileName().toStdString()), parent);
    EXPECT_TRUE(shown);
    // The byte bar's maximum is the size of the chosen file, 3000 bytes.
    EXPECT_EQ(maximum, 3000);
    EXPECT_EQ(WNDFTPUpload::OpenInstance(), nullptr);
    EXPECT_TRUE(Stored()); // stored on every close
}

// Below 1024 the bytes are written out with the locale's group separator, as in 1,000B; from 1024
// they are shown in whole K, rounded, so 1536 gives 2K; MB and GB have one decimal, as in
// 2684354560 = 2.5 × 1024³ giving 2.5GB.
TEST(FTPModule, FormatBytes) {
    const QString group = QLocale().groupSeparator();
    struct Case {
        double bytes;
        std::string text;
    };
    const Case cases[] = {{0, "0B"},
                          {512, "512B"},
                          {1000, "1" + group.toStdString() + "000B"},
                          {1023, "1" + group.toStdString() + "023B"},
                          {1024, "1K"},
                          {2048, "2K"},
                          {1536, "2K"},
                          {1048576, "1.0MB"},
                          {1572864, "1.5MB"},
                          {3145728, "3.0MB"},
                          {2684354560.0, "2.5GB"}};
    for (const Case& c : cases)
        EXPECT_EQ(FTPModule::FormatBytes(c.bytes).str(), c.text) << c.bytes;
}

TEST(FTPModule, ParentDirectory) {
    struct Case {
        const char* path;
        const char* parent;
    };
    // A trailing slash is ignored, and paths without a leading slash count as rooted: a/b gives
    // /a, and name, an empty path and / itself give /.
    const Case cases[] = {{"/", "/"},      {"", "/"},          {"/www", "/"}, {"/www/", "/"}, {"/a/b", "/a"},
                          {"/a/b/", "/a"}, {"/a/b/c", "/a/b"}, {"name", "/"}, {"a/b", "/a"}};
    for (const Case& c : cases)
        EXPECT_EQ(FTPModule::ParentDirectory(c.path, "/").str(), c.parent) << c.path;
}

TEST_F(UploadSheetTest, ProgressSheetTransferAndReset) {
    auto* browser = fw::Window::New<SessionWin>();
    browser->Show();
    auto* p = fw::Window::New<ProgressWin>();
    p->Set(browser);
    EXPECT_TRUE(p->Visible());
    struct Case {
        double done, total;
        fw::Integer value, maximum;
        const char* details;
    };
    // With a zero or negative total the bar stays at 0 of 0 and the text says transferred. 8 GB
    // does not fit the bar, so its maximum is 2147483647 and the value keeps the same ratio: half
    // of it, 1073741823.5, shown as 1073741823.
    const Case cases[] = {{0, 0, 0, 0, "0B of 0B"},
                          {100, 0, 0, 0, "100B transferred"},
                          {1024, 4096, 1024, 4096, "1K of 4K"},
                          {3145728, 10485760, 3145728, 10485760, "3.0MB of 10.0MB"},
                          {1572864, -1, 0, 0, "1.5MB transferred"},
                          {4294967296.0, 8589934592.0, 1073741823, 2147483647, "4.0GB of 8.0GB"}};
    for (const Case& c : cases) {
        p->Transfer(c.done, c.total, 0);
        EXPECT_EQ(p->TransferBar->Value(), c.value) << c.details;
        EXPECT_EQ(p->TransferBar->Maximum(), c.maximum) << c.details;
        EXPECT_EQ(p->TransferDetails->Text().str(), c.details);
    }
    p->Hide();
    EXPECT_FALSE(p->Visible());
    // The sheet is already hidden, so this call only clears the text and the bar's maximum.
    p->Hide(); // hiding twice only resets
    EXPECT_EQ(p->TransferDetails->Text().str(), "");
    EXPECT_EQ(p->TransferBar->Maximum(), 0);
    // Update shows the sheet again with the new texts and leaves the byte details empty.
    p->Update("Listing...", "Transferring List");
    EXPECT_TRUE(p->Visible());
    EXPECT_EQ(p->TaskField->Text().str(), "Listing...");
    EXPECT_EQ(p->ProgressField->Text().str(), "Transferring List");
    EXPECT_EQ(p->TransferDetails->Text().str(), "");
}
