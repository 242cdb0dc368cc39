// The domain window: its four opening outcomes, group selection, adding the
// selected domains as web sites, its frame, headings that never sort, and the
// domain product's file left as it was.
#include "SiblingTestSupport.h"

#include "controls/AquaButton.h"
#include "framework/gui/PagePanel.h"
#include "mainwindow/cLSTWebSites.h"
#include "preferences/GraphColors.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/Preferences.h"
#include "siblings/WNDSitelore.h"
#include "siblings/cSiteloreLibraryList.h"
#include "support/ProductInfo.h"

using namespace siblingtest;

namespace {

// First-column texts of every row, in display order.
std::vector<std::string> Rows(fw::Listbox* list) {
    std::vector<std::string> rows;
    for (int r = 0; r < list->ListCount(); ++r)
        rows.push_back(list->Cell(r, 0).str());
    return rows;
}

// The main window's site list, on a window of its own.
class SitesWindow : public fw::Window {
public:
    // The real web-site list is used, so sites added from the domain window go through its AddURL.
    SitesWindow() {
        sites = new cLSTWebSites(this);
        sites->SetBounds(0, 0, 200, 200);
    }
    cLSTWebSites* sites;
};

class WNDSiteloreTest : public ::testing::Test {
protected:
    // All four stored frame values are set to -10000, and the window then opens at its 510 by 235
    // default size, as the frame test expects.
    void SetUp() override {
        for (const char* key : {PreferenceKeys::Sitelore_Left, PreferenceKeys::Sitelore_Top,
                                PreferenceKeys::Sitelore_Width, PreferenceKeys::Sitelore_Height})
            Preferences::SetIntegerValue(key, -10000);
        sitesWindow = fw::Window::New<SitesWindow>();
        // Added domains are forwarded to the list's AddURL. The tests then read both the urls
        // table and the list's row count.
        host.addURL = [this](const fw::String& url) { return sitesWindow->sites->AddURL(url); };
    }
    DataHome home;
    RankDatabase rank;
    HostRecorder host;
    fw::ScriptedDialogs::Scope dialogs;
    SitesWindow* sitesWindow = nullptr;
};

TEST_F(WNDSiteloreTest, OpeningOutcomes) {
    // Without a data folder, the window opens on page 1 with the database alert. The visible flag
    // stays set until the closed window is flushed.
    home.RemoveDataFolder();
    auto* w = WNDSitelore::Instance();
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main.str(), "Unable To Create Database");
    EXPECT_TRUE(MGlobals::SiteloreWindowVisible);
    w->Close();
    Flush();
    EXPECT_FALSE(MGlobals::SiteloreWindowVisible);

    // With a data folder but no product file, the window shows page 1 without a dialog. Its button
    // asks the host to show the product page, with an empty second value.
    qputenv("XDG_DATA_HOME", home.Path().c_str());
    dialogs->shown.clear();
    w = WNDSitelore::Instance();
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    EXPECT_TRUE(dialogs->shown.empty());
    w->TigerButton1_Action();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0],
              std::make_pair(ProductInfo::WebSite().str() + "/products/sitelore.html", std::string()));
    w->Close();
    Flush();

    // A file without an options table: the database's error, then empty lists.
    QDir().mkpath(QString::fromStdString(home.Path() + "/Sitelore"));
    // A file without the options table raises one dialog. The window still opens on page 0, with
    // both lists empty and the add button off.
    MakeDatabase(home.SitelorePath(), SiteloreSchema() + "DROP TABLE options;");
    w = WNDSitelore::Instance();
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(w->LSTGroups->ListCount(), 0);
    EXPECT_EQ(w->LSTDomains->ListCount(), 0);
    EXPECT_FALSE(w->ABAddSites->isEnabled());
    w->Close();
    Flush();

    QFile::remove(QString::fromStdString(home.SitelorePath()));
    home.MakeSitelore();
    w = WNDSitelore::Instance();
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    // The first group is selected on opening and lists all five domains. The add button stays off
    // until a domain is selected, and no further dialog appears.
    EXPECT_EQ(Rows(w->LSTGroups),
              (std::vector<std::string>{"Library", "Dot com", "Clients", "Parked", "Nothing"}));
    EXPECT_EQ(w->LSTGroups->ListIndex(), 0);
    EXPECT_EQ(Rows(w->LSTDomains), (std::vector<std::string>{"example.com", "WIDGETS.ORG", "shopexample.net",
                                                             "myXsite.info", "o'brien.ie"}));
    EXPECT_FALSE(w->ABAddSites->isEnabled());
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST_F(WNDSiteloreTest, GroupSelectionFillsTheDomainList) {
    const std::string path = home.MakeSitelore();
    const FileSnapshot before = FileSnapshot::Of(path);
    auto* w = WNDSitelore::Instance();
    auto* groups = w->LSTGroups;
    // Row 0 and rows past the end have no group. Row 1 is a smart group and row 2 a plain one.
    EXPECT_FALSE(groups->GetGroup(0));
    EXPECT_FALSE(groups->GetGroup(99));
    EXPECT_TRUE(groups->isSmartGroup(1));
    EXPECT_FALSE(groups->isSmartGroup(2));

    groups->ListIndex(2); // plain group "Clients"
    EXPECT_EQ(Rows(w->LSTDomains), (std::vector<std::string>{"example.com", "myXsite.info"}));
    groups->ListIndex(1); // smart group
    EXPECT_EQ(Rows(w->LSTDomains), (std::vector<std::string>{"example.com"}));
    w->LSTDomains->ListIndex(0);
    EXPECT_TRUE(w->ABAddSites->isEnabled());
    // A smart group with no rows empties the domain list and turns the add button off again.
    groups->ListIndex(4); // smart group without rows
    EXPECT_TRUE(Rows(w->LSTDomains).empty());
    EXPECT_FALSE(w->ABAddSites->isEnabled());
    groups->ListIndex(3);
    EXPECT_EQ(Rows(w->LSTDomains), (std::vector<std::string>{"o'brien.ie"}));
    // An index of -1 keeps the domains of the last group.
    groups->ListIndex(-1); // a click below the last group
    EXPECT_EQ(Rows(w->LSTDomains), (std::vector<std::string>{"o'brien.ie"}));

    // Headings never sort.
    groups->ListIndex(0);
    w->LSTDomains->PressHeader(0);
    groups->PressHeader(0);
    EXPECT_EQ(Rows(w->LSTDomains).front(), "example.com");
    EXPECT_EQ(Rows(groups)[1], "Dot com");
    EXPECT_TRUE(dialogs->shown.empty());
    w->Close();
    Flush();
    EXPECT_TRUE(FileSnapshot::Of(path) == before);
}

TEST_F(WNDSiteloreTest, SmartGroupsThatWriteListNothing) {
    const std::string path = home.MakeSitelore();
    {
        fw::SQLiteDatabase db{fw::String(path)};
        ASSERT_TRUE(db.Connect());
        // These are three smart groups whose queries write, carry a second statement, or return no
        // name column.
        db.SQLExecute("INSERT INTO groups VALUES (5, 'Wipe', 'DELETE FROM domains', 4), "
                      "(6, 'Two', 'SELECT * FROM domains; DROP TABLE domains', 5), "
                      "(7, 'No names', 'SELECT domainId FROM domains', 6)");
        db.Commit();
    }
    const FileSnapshot before = FileSnapshot::Of(path);
    auto* w = WNDSitelore::Instance();
    // Each pass first selects row 0 and checks its five domains, so an empty list afterwards comes
    // from the group under test. No dialog appears and the file is unchanged.
    for (int row : {5, 6, 7}) {
        w->LSTGroups->ListIndex(0);
        ASSERT_EQ(w->LSTDomains->ListCount(), 5);
        w->LSTGroups->ListIndex(row);
        EXPECT_EQ(w->LSTDomains->ListCount(), 0) << row;
    }
    EXPECT_TRUE(dialogs->shown.empty());
    w->Close();
    Flush();
    EXPECT_TRUE(FileSnapshot::Of(path) == before);
}

TEST_F(WNDSiteloreTest, AddWebsitesAddsTheSelectedDomainsInListOrder) {
    home.MakeSitelore();
    auto* w = WNDSitelore::Instance();
    w->ABAddSites_Action(); // nothing selected
    EXPECT_TRUE(host.added.empty());
    // Rows are selected in the order 4, 0, 2 but added in list order. Pressing twice adds each
    // domain twice, which gives six rows in the table and in the site list.
    for (int row : {4, 0, 2})
        w->LSTDomains->Selected(row, true);
    EXPECT_TRUE(w->ABAddSites->isEnabled());
    w->ABAddSites_Action();
    w->ABAddSites_Action();
    const std::vector<std::string> three{"example.com", "shopexample.net", "o'brien.ie"};
    std::vector<std::string> twice = three;
    twice.insert(twice.end(), three.begin(), three.end());
    EXPECT_EQ(rank.Rows("SELECT url FROM urls ORDER BY id"), twice);
    EXPECT_EQ(sitesWindow->sites->ListCount(), 6);

    rank.db->SQLExecute("DELETE FROM urls");
    rank.db->CommitDB();
    // After one row is cleared, select all selects all five, and they are again added in list
    // order.
    w->LSTDomains->Selected(0, false);
    w->LSTDomains->EditSelectAll_Action();
    EXPECT_EQ(w->LSTDomains->SelCount(), 5);
    EXPECT_TRUE(w->ABAddSites->isEnabled());
    w->ABAddSites_Action();
    EXPECT_EQ(rank.Rows("SELECT url FROM urls ORDER BY id"),
              (std::vector<std::string>{"example.com", "WIDGETS.ORG", "shopexample.net", "myXsite.info",
                                        "o'brien.ie"}));
}

TEST_F(WNDSiteloreTest, FrameIsStoredAndRestored) {
    home.MakeSitelore();
    auto* w = WNDSitelore::Instance();
    EXPECT_EQ(w->Width(), 510);
    EXPECT_EQ(w->Height(), 235);
    // A size set before closing is stored on close and restored at the next opening, at the same
    // position.
    w->Width(600);
    w->Height(400);
    const int left = w->Left(), top = w->Top();
    w->Close();
    Flush();
    EXPECT_EQ(Preferences::IntegerValue(PreferenceKeys::Sitelore_Width, 0), 600);
    EXPECT_EQ(Preferences::IntegerValue(PreferenceKeys::Sitelore_Height, 0), 400);
    w = WNDSitelore::Instance();
    EXPECT_EQ(w->Width(), 600);
    EXPECT_EQ(w->Height(), 400);
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
}

} // namespace

namespace {

TEST_F(WNDSiteloreTest, OddDomainNamesAreAddedByteForByte) {
    const std::string path = home.MakeSitelore();
    {
        fw::SQLiteDatabase db{fw::String(path)};
        ASSERT_TRUE(db.Connect());
        // The domains have a leading space, an invalid UTF-8 byte, wildcards and a doubled quote.
        // hex() shows that each is added exactly as stored, with no dialog.
        db.SQLExecute(
            "DELETE FROM domains;"
            "INSERT INTO domains (domainId, domainName) VALUES (1, ' caf\xC3\xA9\xE2\x98\x95.example'), "
            "(2, CAST(X'62616466FF2E6578616D706C65' AS TEXT)), (3, '100%_sure''s.example')");
        db.Commit();
    }
    auto* w = WNDSitelore::Instance();
    ASSERT_EQ(w->LSTDomains->ListCount(), 3);
    w->LSTDomains->EditSelectAll_Action();
    w->ABAddSites_Action();
    EXPECT_EQ(rank.Rows("SELECT hex(url) FROM urls ORDER BY id"),
              (std::vector<std::string>{"20636166C3A9E298952E6578616D706C65", "62616466FF2E6578616D706C65",
                                        "313030255F7375726527732E6578616D706C65"}));
    EXPECT_TRUE(dialogs->shown.empty());
}

} // namespace
