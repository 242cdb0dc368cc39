/*
 * Exercises the Preferences store: typed getters and setters over one dictionary whose keys are
 * matched ignoring case, plus Save and Load through an XML file. Getters never add keys, and they
 * answer the caller's default whenever a key is missing or holds a different kind of value. Save
 * writes a file only the owner can read and write, and Load replaces the whole store instead of
 * merging into it. A damaged file is moved aside under a numbered name, and each failure is
 * reported once through a dialog. SetUp resets the store and empties the preferences folder, and
 * the ScriptedDialogs scope records each dialog instead of showing it.
 */
#include "preferences/Preferences.h"
#include "framework/core/MessageDialog.h"
#include "framework/files/SpecialFolder.h"
#include "framework/files/TextInputStream.h"
#include "framework/files/TextOutputStream.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace fw;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Reset();
        // Removing and recreating the folder means no file left by an earlier test can be loaded.
        std::filesystem::remove_all(SpecialFolder::Preferences().Path());
        std::filesystem::create_directories(SpecialFolder::Preferences().Path());
    }
    void TearDown() override { Preferences::Reset(); }

    // Writes raw text at the place Save uses, so Load can be given files that Save would never
    // produce.
    static void WriteFile(const std::string& text) {
        FolderItem f = Preferences::GetPreferencesFile();
        auto out = f.CreateTextFile();
        out->Write(String(text));
        out->Close();
    }
    static std::string FileText() {
        FolderItem f = Preferences::GetPreferencesFile();
        auto in = f.OpenAsTextFile();
        return in ? in->ReadAll().str() : std::string("<none>");
    }
    // dialogs->shown lists every message box raised during the test; the tests count these entries
    // and read their texts.
    ScriptedDialogs::Scope dialogs;
};

} // namespace

TEST_F(PreferencesTest, GettersAnswerTheDefaultAndNeverStoreIt) {
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", 50), 50);
    EXPECT_EQ(Preferences::StringValue("Company_Details", "x"), String("x"));
    EXPECT_EQ(Preferences::DoubleValue("Last_Update_Check", 0), 0.0);
    EXPECT_TRUE(Preferences::BooleanValue("Treat_WWW", true));
    // After four getters the store is still empty: defaults are answered but never stored.
    EXPECT_EQ(Preferences::MyDict()->Count(), 0);

    // An integer stored under Treat_WWW does not satisfy BooleanValue; only a stored boolean
    // replaces the default.
    Preferences::SetIntegerValue("Treat_WWW", 0); // another kind
    EXPECT_TRUE(Preferences::BooleanValue("Treat_WWW", true));
    Preferences::SetBooleanValue("Treat_WWW", false);
    EXPECT_FALSE(Preferences::BooleanValue("Treat_WWW", true));

    // The same rule applies across kinds: the text "100" is not read as an integer, an Int64
    // object is not a string, and a double is not an integer, although DoubleValue reads the
    // double back exactly.
    Preferences::SetStringValue("Max_Results", "100");
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", 50), 50);
    Preferences::SetObjectValue("Id", New<TransportableInt64>(5));
    EXPECT_EQ(Preferences::StringValue("Id", "default"), String("default"));
    Preferences::SetDoubleValue("When", 3336405502.0);
    EXPECT_EQ(Preferences::IntegerValue("When", 1), 1);
    EXPECT_EQ(Preferences::DoubleValue("When", 0), 3336405502.0);

    EXPECT_TRUE(Preferences::ObjectValue("absent").IsNil());
    // Storing nil keeps the key, and HasKey finds it under any letter case, while ObjectValue
    // still answers nil.
    Preferences::SetObjectValue("Filters", nullptr);
    EXPECT_TRUE(Preferences::ObjectValue("Filters").IsNil());
    EXPECT_TRUE(Preferences::MyDict()->HasKey("FILTERS"));

    auto list = New<TransportableArray>();
    Preferences::SetObjectValue("List", list);
    EXPECT_EQ(Preferences::ObjectValue("List").get(), list.get()); // the object itself
}

TEST_F(PreferencesTest, SaveWritesAPrivateFileThatLoadReadsBack) {
    // With no store yet, Save answers false, and the next check shows that it did not leave an
    // empty file behind either.
    EXPECT_FALSE(Preferences::Save()); // no store: nothing written
    EXPECT_FALSE(Preferences::GetPreferencesFile().Exists());

    Preferences::SetIntegerValue("Max_Results", 100);
    Preferences::SetBooleanValue("Treat_WWW", false);
    Preferences::SetObjectValue("Filters", nullptr);
    ASSERT_TRUE(Preferences::Save());
    FolderItem f = Preferences::GetPreferencesFile();
    EXPECT_EQ(f.Name(), String("com.brannicware.rankvane.xml"));
    // The file sits directly in the folder named by XDG_CONFIG_HOME, which the test environment is
    // expected to set.
    EXPECT_EQ(f.Parent().AbsolutePath(), String(std::getenv("XDG_CONFIG_HOME")));
    // The nil Filters entry is left out of the file entirely, and each key keeps the spelling it
    // was set with.
    EXPECT_EQ(FileText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TransportableItem><dictionary>"
              "<item><key>Max_Results</key><integer>100</integer></item>"
              "<item><key>Treat_WWW</key><boolean>0</boolean></item></dictionary></TransportableItem>");
    struct stat st {};
    ::stat(f.Path().c_str(), &st);
    // Only the owner's read and write bits are set.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    Preferences::Reset();
    Preferences::Load();
    // After the reload, the lowercase key still finds Max_Results, Filters is absent because it
    // was never written, and a clean load shows no dialog.
    EXPECT_EQ(Preferences::IntegerValue("max_results", 50), 100);
    EXPECT_FALSE(Preferences::BooleanValue("Treat_WWW", true));
    EXPECT_FALSE(Preferences::MyDict()->HasKey("Filters"));
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(PreferencesTest, LoadAcceptsAHandIndentedFileAndReplacesTheStore) {
    Preferences::SetIntegerValue("Old", 1);
    // Whitespace between elements is ignored. Because Load replaces the store instead of merging,
    // Old is gone afterwards.
    WriteFile("<?xml version=\"1.0\"?>\n<TransportableItem>\n  <dictionary>\n    <item>\n"
              "      <key>Company_Details</key>\n      <string>ACME Ltd.</string>\n    </item>\n"
              "  </dictionary>\n</TransportableItem>\n");
    Preferences::Load();
    EXPECT_EQ(Preferences::StringValue("Company_Details", ""), String("ACME Ltd."));
    EXPECT_FALSE(Preferences::MyDict()->HasKey("Old"));

    // A root that decodes to nothing leaves the store nil, not an empty dictionary, and the
    // getters fall back to their defaults.
    WriteFile("<TransportableItem><unknown/></TransportableItem>"); // decodes to nothing
    Preferences::Load();
    EXPECT_TRUE(Preferences::MyDict().IsNil());
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", 50), 50);
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndTheUserToldOnce) {
    // The text stops in the middle of an element, so it cannot be parsed.
    const std::string damaged = "<TransportableItem><dictionary><item><key>Max_Results</key><integer>7";
    WriteFile(damaged);
    Preferences::Load();
    // The damaged file is renamed, not deleted: the original name is freed, the copy keeps the
    // exact bytes, and the dialog names the new file. The partial value 7 is never loaded.
    EXPECT_FALSE(Preferences::GetPreferencesFile().Exists());
    FolderItem aside = SpecialFolder::Preferences().Child("com.brannicware.rankvane.damaged.xml");
    ASSERT_TRUE(aside.Exists());
    EXPECT_EQ(aside.OpenAsTextFile()->ReadAll().str(), damaged);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_NE(dialogs->shown[0].Informative.str().find("com.brannicware.rankvane.damaged.xml"),
              std::string::npos);
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", 50), 50);

    // A second damaged file never replaces the first one set aside; a root
    // item that is not a dictionary counts as damaged too.
    WriteFile("<TransportableItem><array/></TransportableItem>");
    Preferences::Load();
    EXPECT_TRUE(SpecialFolder::Preferences().Child("com.brannicware.rankvane.damaged-2.xml").Exists());
    EXPECT_EQ(aside.OpenAsTextFile()->ReadAll().str(), damaged);
    EXPECT_EQ(dialogs->shown.size(), 2u);

    Preferences::SetIntegerValue("Max_Results", 9);
    // The original name is free again, so Save can create a new file there.
    EXPECT_TRUE(Preferences::Save()); // a fresh file in place
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsReportedAndIgnored) {
    // A folder at the file's path makes opening fail; Load reports it and keeps the store it
    // already had instead of clearing it.
    std::filesystem::create_directory(Preferences::GetPreferencesFile().Path()); // a folder in its place
    Preferences::SetIntegerValue("Max_Results", 9);
    Preferences::Load();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, String("Error: Could not read preferences file."));
    EXPECT_FALSE(dialogs->shown[0].Informative.empty());
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", 50), 9); // store unchanged
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
    Preferences::SetIntegerValue("Max_Results", 1);
    ASSERT_TRUE(Preferences::Save());
    std::string before = FileText();

    // The preferences folder cannot hold files: its path runs through a file.
    std::string saved = std::getenv("XDG_CONFIG_HOME");
    std::string blocked = saved + "/plain-file";
    { std::ofstream(blocked) << "x"; }
    // The variable is restored right after Save, so the later checks and the following tests use
    // the real folder again. The unchanged file text shows that the failed save did not touch the
    // earlier file.
    setenv("XDG_CONFIG_HOME", (blocked + "/config").c_str(), 1);
    Preferences::SetIntegerValue("Max_Results", 2);
    EXPECT_FALSE(Preferences::Save());
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, String("Error: Could not save preferences file."));
    EXPECT_FALSE(dialogs->shown[0].Informative.empty());
    EXPECT_EQ(FileText(), before);
}

TEST_F(PreferencesTest, ASaveIntoAReadOnlyFolderIsReported) {
    // Root ignores permission bits; /sys refuses new files even to root.
    std::string saved = std::getenv("XDG_CONFIG_HOME");
    std::string readOnly = saved + "/read-only";
    // When running as root, permission bits do not stop writes, so /sys is used instead; the test
    // skips if /sys is writable and already holds a file of that name.
    if (::geteuid() == 0) {
        readOnly = "/sys";
        if (::access("/sys", W_OK) == 0 && std::filesystem::exists("/sys/" + Preferences::FileName().str()))
            GTEST_SKIP() << "no read-only folder available";
    } else {
        std::filesystem::create_directory(readOnly);
        // Read and execute only, for the owner: the folder can be listed and entered, but no file
        // can be created in it.
        std::filesystem::permissions(readOnly,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    setenv("XDG_CONFIG_HOME", readOnly.c_str(), 1);
    Preferences::SetIntegerValue("Max_Results", 2);
    bool written = Preferences::Save();
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    // If the file system accepted the write anyway, the test skips instead of failing.
    if (written) GTEST_SKIP() << readOnly << " accepted the file";
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, String("Error: Could not save preferences file."));
    // The informative text states the cause, refused permission, not just that saving failed.
    EXPECT_EQ(dialogs->shown[0].Informative,
              String("You do not have permission to perform this action on the current file"));
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsReportedAsWhatWentWrong) {
    // The preferences folder is missing and its parent refuses a new folder:
    // the user hears that permission was refused, not that a folder is missing.
    std::string saved = std::getenv("XDG_CONFIG_HOME");
    std::string readOnly = saved + "/read-only";
    if (::geteuid() == 0) {
        readOnly = "/sys"; // refuses new folders even to root
    } else {
        std::filesystem::create_directory(readOnly);
        std::filesystem::permissions(readOnly,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const std::string missing = readOnly + "/rankvane-missing";
    // If the folder already exists there is nothing left to create, so the test would not exercise
    // this case and skips.
    if (std::filesystem::exists(missing)) GTEST_SKIP() << missing << " exists";
    setenv("XDG_CONFIG_HOME", (missing + "/config").c_str(), 1);
    Preferences::SetIntegerValue("Max_Results", 2);
    bool written = Preferences::Save();
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    if (written) GTEST_SKIP() << readOnly << " accepted the folder";
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, String("Error: Could not save preferences file."));
    EXPECT_EQ(dialogs->shown[0].Informative,
              String("You do not have permission to perform this action on the current file"));
}

TEST(PreferenceKeys, TheKeyTableSpellingsAndDefaults) {
    using namespace PreferenceKeys;
    namespace D = PreferenceDefaults;
    EXPECT_STREQ(Keywords_left, "Keywords_left");
    EXPECT_STREQ(History_top, "History_top");
    EXPECT_STREQ(Optimize_results, "Optimize_results");
    EXPECT_STREQ(ses_updated, "ses_updated");
    // SkipVersion builds one key per version by putting "SkipVersion-" in front of the version
    // text.
    EXPECT_EQ(SkipVersion("2.1"), String("SkipVersion-2.1"));
    EXPECT_EQ(D::Max_Results, 50);
    EXPECT_EQ(D::Store_Results, 5);
    EXPECT_EQ(D::Max_Connections, 3);
    EXPECT_EQ(D::Connection_Delay, 5);
    EXPECT_EQ(D::Connection_Timeout, 5);
    EXPECT_FALSE(D::Exact_URL_Match);
    EXPECT_TRUE(D::Treat_WWW && D::One_Result && D::Check_Version && D::Sort_Keywords &&
                D::DomainDetails_Visible);
    EXPECT_STREQ(D::Company_Details, "Created with Rankvane from Brannic Software");
    EXPECT_STREQ(D::Optimize_results, "5");
    EXPECT_EQ(D::WindowPositionUnset, -10000);
    // ses_updated is a function, so its default is worked out each time it is called rather than
    // fixed when the program is built.
    double now = D::ses_updated();
    EXPECT_GT(now, 3336405502.0); // after the build date, in the same seconds
}
