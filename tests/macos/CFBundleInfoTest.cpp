// Resource lists, plug-ins, localised strings and the bundle's information.
#include "platform/corefoundation/CFBundle.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CoreFoundation.h"

#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test gets two temporary folders. One is installed as the main bundle's resources folder.
// The other holds plug-ins, which only a PluginBundle reaches.
class BundleInfo : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders must exist before anything is written; an ASSERT failure in SetUp skips the
        // test body.
        ASSERT_TRUE(resources.isValid() && plugins.isValid());
        // b.png is written before a.png, so the order test passes only if the list is sorted by
        // name. Pictures/d.png sits one folder down and must stay out of the top-level png list.
        for (const char* name : {"b.png", "a.png", "c.tiff", "Pictures/d.png"})
            Write(resources.filePath(name), "x");
        // The table has a comment line, an entry whose value holds escaped quotes, and a line with
        // no '='. The lookup test expects the escapes undone and the entry before the broken line
        // still found.
        Write(resources.filePath("Localizations/German.strings"),
              "# greetings\n\"Hello\" = \"Hallo \\\"Welt\\\"\";\nbroken line\n");
        // Two names differ only in extension case, one starts with a dot and one has another
        // extension. GetPlugins("plugin") must match the first two; GetPlugins() returns all but
        // the dot item.
        for (const char* name : {"One.Plugin", "two.plugin", ".hidden.plugin", "notes.txt"})
            Write(plugins.filePath(name), "x");
        // Until TearDown resets it to empty, every default-constructed CFBundle reads resources
        // from this test's folder.
        macos::SetMainBundleResourcesFolder(resources.path().toStdString());
        // A no-op beep keeps lookups of missing folders quiet; TearDown clears it again.
        CFURL::BeepSound() = [] {};
    }
    void TearDown() override {
        macos::SetMainBundleResourcesFolder("");
        CFURL::BeepSound() = nullptr;
    }
    static void Write(const QString& path, const char* text) {
        // Parent folders are made first because QFile::open does not create them. An ASSERT here
        // returns only from this helper.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static std::vector<std::string> Names(const std::vector<fw::FolderItem>& items) {
        // Names keep the order of the items, so comparisons also check ordering.
        std::vector<std::string> out;
        for (const auto& f : items)
            out.push_back(f.Name().str());
        return out;
    }
    QTemporaryDir resources, plugins;
};

// A bundle whose plug-ins folder is the test's: the bundle folder holds a
// "PlugIns" link to it.
class PluginBundle {
public:
    explicit PluginBundle(const QString& plugins) {
        EXPECT_TRUE(folder.isValid());
        // The link lets the bundle find its plug-ins through "PlugIns" without copying the folder.
        EXPECT_TRUE(QFile::link(plugins, folder.filePath("PlugIns")));
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(BundleInfo, ResourcesOfATypeInNameOrder) {
    CFBundle bundle;
    // A default CFBundle wraps the main bundle and releases it when destroyed, so this Retain
    // keeps the count balanced.
    CoreFoundation::Retain(bundle.Handle());
    EXPECT_EQ(Names(bundle.GetResourcesOfType("png")), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(Names(bundle.GetResourcesOfTypeInDirectory("png", "Pictures")),
              (std::vector<std::string>{"d.png"}));
    EXPECT_TRUE(bundle.GetResourcesOfType("gif").empty());
    // A nil type gives a null result rather than an exception.
    EXPECT_EQ(bundle.GetResourcesOfType(static_cast<const CFString*>(nullptr)), nullptr);
    // A sub-folder that climbs out with ".." is not found and raises CFNilObjectException.
    EXPECT_THROW(bundle.GetResourcesOfType("png", "../etc"), CFNilObjectException);
}

TEST_F(BundleInfo, PluginsByExtensionInAnyCase) {
    PluginBundle pb(plugins.path());
    CFBundle bundle{fw::FolderItem(fw::String(pb.folder.path().toStdString()))};
    auto withExtension = Names(bundle.GetPlugins("plugin"));
    // Sorted first, so only the set of matches is checked, not the listing order.
    std::sort(withExtension.begin(), withExtension.end());
    EXPECT_EQ(withExtension, (std::vector<std::string>{"One.Plugin", "two.plugin"}));
    // With no extension given, notes.txt is counted too.
    EXPECT_EQ(bundle.GetPlugins().size(), 3u) << "everything but the hidden dot item";
    CFBundle main;
    CoreFoundation::Retain(main.Handle());
    // The main bundle's resources folder has no PlugIns entry, so nothing matches.
    EXPECT_TRUE(main.GetPlugins("plugin").empty());
}

TEST_F(BundleInfo, LocalizedStringsFallBackToValueThenKey) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    CFString key("Hello"), other("Bye"), fallback("Tschüss"), table("German"), missingTable("Klingon");
    // The key is found in German.strings, and its escaped quotes come back as plain quotes.
    EXPECT_EQ(bundle.GetLocalizedString(&key, &table)->Value().str(), "Hallo \"Welt\"");
    // A key missing from the table yields the value passed in. Without one, the key itself comes
    // back, as on the next line, even when the table does not exist.
    EXPECT_EQ(bundle.GetLocalizedString(&other, &fallback, &table)->Value().str(), "Tschüss");
    EXPECT_EQ(bundle.GetLocalizedString(&other, &missingTable)->Value().str(), "Bye");
    // A nil table name gives a null result.
    EXPECT_EQ(bundle.GetLocalizedString(&key, nullptr), nullptr);
    CFString hostile("../../etc/passwd");
    // A table name containing ".." is not read, so the lookup falls back to the key.
    EXPECT_EQ(bundle.GetLocalizedString(&key, &hostile)->Value().str(), "Hello");
}

TEST_F(BundleInfo, MainBundleInformation) {
    // Sets the version that GetVersionNumber packs below; see VersionNumberOf for the layout.
    macos::SetMainBundleVersion("2.0.1");
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    EXPECT_EQ(bundle.GetIdentifier().str(), "com.brannicware.rankvane");
    EXPECT_EQ(bundle.GetDevelopmentRegion().str(), "English");
    EXPECT_EQ(bundle.GetVersionNumber(), 0x02018000);
    fw::String type, creator;
    bundle.GetPackageInfo(type, creator);
    EXPECT_EQ(type.str(), "APPL");
    EXPECT_EQ(creator.str(), "BRVN");
    EXPECT_EQ(bundle.GetIdentifier().str(), "com.brannicware.rankvane") << "survives its wrappers";

    CFString id("com.brannicware.rankvane");
    // Looking up the main bundle's identifier yields the same handle, which the wrapper will
    // release, so it is retained again.
    CFBundle byId(&id);
    CoreFoundation::Retain(byId.Handle());
    EXPECT_EQ(byId.Handle(), bundle.Handle());
    CFString unknown("org.example.none");
    // An unknown identifier raises CFNilObjectException instead of giving an empty bundle.
    EXPECT_THROW(CFBundle{&unknown}, CFNilObjectException);

    // A bundle made from a plain folder has no identifier, yet GetPackageInfo still fills a 4-byte
    // type.
    CFBundle folder{fw::FolderItem(fw::String(resources.path().toStdString()))};
    EXPECT_EQ(folder.GetIdentifier().str(), "");
    folder.GetPackageInfo(type, creator);
    EXPECT_EQ(fw::LenB(type), 4);
    CFString symbol("kCFBooleanTrue");
    EXPECT_FALSE(folder.GetDataPointerForName(&symbol));
    // An unknown symbol gives false, but a nil name raises the general NilObjectException, not the
    // CF one.
    EXPECT_THROW(folder.GetDataPointerForName(nullptr), fw::NilObjectException);
}

// VersionNumberOf packs a version string into one word, as these expected values show. The top
// byte is the major number. The next byte holds the minor number and the bug-fix number, one
// nibble each. Then comes a stage byte: 0x80 for a plain release, or 0x60 with the beta number in
// the low byte, as in "1.2b3". A bug-fix of 30 is held at 0xF. "10.4.11" gives 0x10, 0x4 and 0xB.
// An empty or non-numeric string gives 0.
TEST(BundleVersion, VersionNumbers) {
    EXPECT_EQ(macos::VersionNumberOf("2.0.1"), 0x02018000u);
    EXPECT_EQ(macos::VersionNumberOf("10.4.11"), 0x104B8000u);
    EXPECT_EQ(macos::VersionNumberOf("1.2.30"), 0x012F8000u) << "a bug-fix number clamps to its nibble";
    EXPECT_EQ(macos::VersionNumberOf("1.2b3"), 0x01206003u);
    EXPECT_EQ(macos::VersionNumberOf("3"), 0x03008000u);
    EXPECT_EQ(macos::VersionNumberOf(""), 0u);
    EXPECT_EQ(macos::VersionNumberOf("x.1"), 0u);
}
