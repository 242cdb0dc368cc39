/*
 * Tests the text layer. Every localizable string from the two modules must resolve to its English
 * default when no catalogue is loaded, and to the catalogue entry when one is. The fixture clears
 * the catalogue before each test and resets it afterwards, so no test sees another's translations.
 * EveryText merges both modules' lists, so key uniqueness and catalogue coverage are checked
 * across all texts at once. Further tests round-trip the catalogue file format, check that
 * placeholder replacement touches only the first match, and check the product identity and web
 * address settings.
 */
#include "support/Localization.h"
#include "support/ProductInfo.h"
#include "support/TextCatalog.h"
#include "support/kCommonStrings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <set>

using fw::String;

namespace {
// Common strings come first, then the other module's. Duplicates are kept, so the uniqueness test
// can catch a key defined in both modules.
std::vector<LocalizableText> EveryText() {
    auto all = kCommonStrings::AllTexts();
    auto more = Localization::AllTexts();
    all.insert(all.end(), more.begin(), more.end());
    return all;
}
} // namespace

class Texts : public ::testing::Test {
protected:
    // An empty folder and an empty language select no catalogue, so text() falls back to the
    // built-in English that the first test expects.
    void SetUp() override { TextCatalog::Use("", ""); }
    void TearDown() override { TextCatalog::Reset(); }
};

TEST_F(Texts, EnglishDefaultsWithoutCatalogue) {
    EXPECT_EQ(kCommonStrings::kCancel().str(), "Cancel");
    EXPECT_EQ(kCommonStrings::KDelete().str(), "Delete");
    EXPECT_EQ(kCommonStrings::kSaveAs().str(), "Save As...");
    // ^0 stays in the text as a placeholder for a later Replace call.
    EXPECT_EQ(kCommonStrings::kOpenInWebMsg().str(), "Would you like to open, ^0 in your web browser?");
    EXPECT_EQ(Localization::KPressReturnToEditTitle().str(), "Press Return To Edit Title");
    EXPECT_EQ(Localization::kEditTextFor().str(), "Edit Description For");
    EXPECT_EQ(Localization::kConfirmDeleteWebSite().str(),
              "Are you sure you want to delete this website?\r\rYou will lose all past rank data for this "
              "website. This action can not be undone.");
    EXPECT_EQ(Localization::kIsCheckingRanking().str(),
              "Brannic Rankvane is currently checking your website's search engine ranking.");
    EXPECT_EQ(kCommonStrings::kCantFindHelpExpl().str(),
              "The manual is included in the ^0 folder. If you do not have it, you can go to "
              "https://www.brannic.example and download it again.");
    // Only a passage of this long message is checked. The test reads a nonzero InStr result as the
    // passage being present.
    EXPECT_NE(fw::InStr(Localization::kUnableToMakeDatabaseMSG(),
                        "please visit https://www.brannic.example/support/ "
                        "and we will work"),
              0);
}

TEST_F(Texts, EveryKeyIsModuleDotConstantAndUnique) {
    std::set<std::string> keys;
    for (const auto& t : EveryText()) {
        // set::insert reports false in .second for a key already seen, so each duplicate fails
        // with its key printed. Empty texts fail too.
        EXPECT_TRUE(keys.insert(t.key).second) << t.key;
        EXPECT_FALSE(t.text().empty()) << t.key;
    }
    // This is the total across both modules, so adding or removing a text means updating this
    // count.
    EXPECT_EQ(keys.size(), 62u);
    // Keys use the constant's name exactly as written, including a capital K.
    EXPECT_EQ(keys.count("kCommonStrings.KDelete"), 1u);
    EXPECT_EQ(keys.count("Localization.KPressReturnToEditTitle"), 1u);
}

// Writes a catalogue with a marked translation for every key but one. Each text must then show its
// entry, and the omitted key must fall back to English.
TEST_F(Texts, CatalogueTranslatesEveryKeyAndFallsBackToEnglish) {
    QTemporaryDir dir;
    std::string catalogue = "# test catalogue\n\n";
    for (const auto& t : EveryText())
        if (std::string(t.key) != "Localization.kDone")
            catalogue += TextCatalog::FormatEntry(t.key, std::string("T:") + t.key);
    // Keys are exact: a lower-case k does not translate KDelete.
    catalogue += TextCatalog::FormatEntry("kCommonStrings.kDelete", "wrong");
    // The temporary stream is flushed and closed at the end of this statement, before Use reads
    // the file.
    std::ofstream(dir.filePath("xx.strings").toStdString()) << catalogue;
    // The catalogue is found from the folder and the language code, matching the xx.strings file
    // just written.
    TextCatalog::Use(dir.path().toStdString(), "xx");
    for (const auto& t : EveryText()) {
        if (std::string(t.key) == "Localization.kDone")
            EXPECT_EQ(t.text().str(), "Done");
        else
            EXPECT_EQ(t.text().str(), std::string("T:") + t.key);
    }
    // The deliberate lower-case entry did not override the real key.
    EXPECT_EQ(kCommonStrings::KDelete().str(), "T:kCommonStrings.KDelete");
}

TEST(TextCatalogFormat, EscapesRoundTrip) {
    std::string tricky = "Title \"quoted\"\r\rBack\\slash\tand\nnew line, ^0";
    // Leading spaces and a line that is not an entry are skipped. The last entry has no trailing
    // newline. Quotes, backslashes, tabs, CRs and newlines must all survive a format-then-parse
    // round trip.
    auto entries =
        TextCatalog::Parse("  " + TextCatalog::FormatEntry("M.k", tricky) + "garbage line\n\"M.x\"=\"y\";");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries["M.k"], tricky);
    EXPECT_EQ(entries["M.x"], "y");
}

TEST_F(Texts, PlaceholderReplacesTheFirstOccurrenceOnly) {
    // The inserted text contains ^0 itself and is not substituted again.
    String msg = fw::Replace(kCommonStrings::kOpenInWebMsg(), "^0", "http://a.example/^0");
    EXPECT_EQ(msg.str(), "Would you like to open, http://a.example/^0 in your web browser?");
    // With two placeholders, only the first is replaced.
    EXPECT_EQ(fw::Replace(String("^0 and ^0"), "^0", "x").str(), "x and ^0");
}

TEST(ProductInfo, IdentityAndAddressSettings) {
    EXPECT_EQ(std::string(ProductInfo::kBundleIdentifier), "com.brannicware.rankvane");
    EXPECT_EQ(std::string(ProductInfo::kLongVersion), "2.0.1");
    EXPECT_EQ(ProductInfo::BuildDate().TotalSeconds(), 3336405502.0);
    EXPECT_EQ(ProductInfo::SupportEmail().str(), "support@brannic.example");
    // Derived pages are built by appending a path to this base, which ends in a slash, e.g. base
    // plus products.php.
    ProductInfo::WebSite("http://127.0.0.1:8080/");
    EXPECT_EQ(ProductInfo::ProductsPage().str(), "http://127.0.0.1:8080/products.php");
    EXPECT_EQ(ProductInfo::SupportPage().str(), "http://127.0.0.1:8080/support/");
    // Restores the default base so the next check, and later tests, see the default address.
    ProductInfo::ResetToDefaults();
    EXPECT_EQ(ProductInfo::TroubleshootingPage().str(), "https://www.brannic.example/techsupport.php");
}
