/*
 * Checks how the main-bundle wrapper finds named resources, turns away names that are missing or
 * step outside the resources folder, keeps retain counts balanced, and locates the executable and
 * bundle folders. The fixture writes two files into a temporary folder, makes it the main bundle's
 * resources folder and counts beeps through CFURL::BeepSound. TearDown undoes both. Most tests
 * retain the handle straight after building a CFBundle, because each wrapper releases on
 * destruction. This leaves the main bundle's count unchanged.
 */
#include "platform/corefoundation/CFBundle.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CoreFoundation.h"
#include "platform/files/FSRef.h"
#include "platform/files/FSRefException.h"

#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

namespace {

class MainBundle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The parent folder is created first so "Localizations/en.strings" can be written.
        for (const char* name : {"goto-normal.png", "Localizations/en.strings"}) {
            QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        macos::SetMainBundleResourcesFolder(dir.path().toStdString());
        // Tests read beeps to see which lookups sounded an alert.
        CFURL::BeepSound() = [this] { ++beeps; };
    }
    void TearDown() override {
        macos::SetMainBundleResourcesFolder("");
        CFURL::BeepSound() = nullptr;
    }
    QTemporaryDir dir;
    int beeps = 0;
};

// Runs f and requires a CFNilObjectException that names the given method and class. Returning
// normally is reported as a failure; any other exception leaves this helper and fails the test.
void ExpectNil(const std::function<void()>& f, const char* method, const char* cls) {
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const CFNilObjectException& e) {
        EXPECT_EQ(e.MethodName.str(), method);
        EXPECT_EQ(e.ClassName.str(), cls);
    }
}

} // namespace

TEST_F(MainBundle, NamedResourceIsFoundByNameAndExtension) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    fw::FolderItem f = bundle.GetNamedResource("goto-normal", "png");
    EXPECT_TRUE(f.Exists());
    EXPECT_EQ(f.AbsolutePath().str(), dir.filePath("goto-normal.png").toStdString());
    fw::FolderItem inFolder = bundle.GetNamedResource("en", "strings", "Localizations");
    EXPECT_TRUE(inFolder.Exists());
    EXPECT_EQ(beeps, 0);
}

TEST_F(MainBundle, MissingOrHostileNamesAreNotFound) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    // Each pair is missing, has the wrong extension, climbs out with "..", is empty or carries a
    // slash. Every one fails in the CFObject constructor on a zero reference rather than in
    // CFBundle.
    const std::pair<const char*, const char*> cases[] = {
        {"close", "png"}, {"goto-normal", "tiff"},  {"../goto-normal", "png"}, {"", "png"},
        {"..", ""},       {"goto-normal", "png/x"}, {"a\0b", "png"},
    };
    for (const auto& [name, type] : cases)
        ExpectNil([&] { bundle.GetNamedResource(fw::String(name), fw::String(type)); }, "Constructor",
                  "CFObject");
    // The file exists but the empty sub-folder name is passed on; a
    // sub-folder escaping the resources folder is not found.
    ExpectNil([&] { bundle.GetNamedResource("x", "png", ".."); }, "Constructor", "CFObject");
    // An empty sub-folder name acts as no sub-folder, so the top-level file is found.
    EXPECT_TRUE(bundle.GetNamedResource("goto-normal", "png", "").Exists());
    CFString name("goto-normal");
    // A nil type is caught by CFBundle itself, before any URL object is built.
    ExpectNil([&] { bundle.GetNamedResource(&name, nullptr); }, "GetNamedResourceInDirectory", "CFBundle");
}

TEST_F(MainBundle, RetainedUseLeavesTheCountBalanced) {
    macos::CFBundleRef main = macos::CFBundleGetMainBundle();
    // The raw count is read before three retain-and-release cycles and compared after them.
    fw::Integer before = macos::CFGetRetainCount(main);
    for (int i = 0; i < 3; ++i) {
        CFBundle bundle;
        CoreFoundation::Retain(bundle.Handle());
        EXPECT_EQ(bundle.GetResourceFolder().AbsolutePath().str(), dir.path().toStdString());
        fw::Ref<CFURL> url =
            bundle.GetNamedResource(fw::New<CFString>("goto-normal").get(), fw::New<CFString>("png").get());
        // The returned URL wrapper holds the only retain, so the URL is freed when url leaves
        // scope.
        EXPECT_EQ(url->GetRetainCount(), 1);
    }
    EXPECT_EQ(macos::CFGetRetainCount(main), before);
    // Unbalanced releases never destroy the main bundle.
    { CFBundle unretained; }
    EXPECT_EQ(macos::CFGetTypeKind(main), macos::CFTypeKind::Bundle);
}

TEST_F(MainBundle, FoldersCatchEverythingAndBeepForMissingOnes) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    // A nil name gives a null item without a beep. The missing private-frameworks folder gives
    // null and exactly one beep.
    EXPECT_EQ(bundle.GetAuxiliaryExecutable(nullptr).IsNull(), true);
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(bundle.GetPrivateFrameworksFolder().IsNull()); // no such folder beside the tests
    EXPECT_EQ(beeps, 1);
    fw::FolderItem exe = bundle.GetExecutable();
    // The executable is the running test binary, found through /proc/self/exe. The bundle's
    // location is that binary's parent folder.
    EXPECT_EQ(exe.AbsolutePath().str(), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(bundle.GetLocation().AbsolutePath().str(), exe.Parent().AbsolutePath().str());
}

TEST_F(MainBundle, BundleAtAFolderAndAtTheMainLocation) {
    fw::FolderItem folder(fw::String(dir.path().toStdString()));
    CFBundle other(folder);
    EXPECT_NE(other.Handle(), macos::CFBundleGetMainBundle());
    EXPECT_TRUE(other.GetLocation() == folder);
    CFBundle main;
    CoreFoundation::Retain(main.Handle());
    // Opening a bundle at the main bundle's location yields the main bundle's handle again.
    CFBundle again(main.GetLocation());
    EXPECT_EQ(again.Handle(), main.Handle());
    EXPECT_THROW(CFBundle(static_cast<const CFURL*>(nullptr)), fw::NilObjectException);
    // A nil URL raises NilObjectException; a folder that does not exist raises FSRefException.
    EXPECT_THROW(CFBundle(folder.Child("missing")), FSRefException);
}

TEST(MainBundleDefault, ResourcesFolderLiesBesideTheExecutable) {
    // There is no fixture here, so the resources folder stays at its default, and the beep is
    // cleared by hand.
    CFURL::BeepSound() = nullptr;
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    fw::FolderItem folder = bundle.GetResourceFolder();
    ASSERT_FALSE(folder.IsNull()) << "the build makes a Resources folder beside the test";
    EXPECT_EQ(folder.Name().str(), "Resources");
    EXPECT_EQ(folder.Parent().AbsolutePath().str(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}
