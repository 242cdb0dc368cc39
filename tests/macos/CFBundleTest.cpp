#include "macos/CFBundle.h"
#include "macos/CFException.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

using namespace macos;

class MainBundle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath("goto-normal.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        SetMainBundleResourcesFolder(dir.path().toStdString());
    }
    void TearDown() override { SetMainBundleResourcesFolder(""); }
    QTemporaryDir dir;
};

TEST_F(MainBundle, NamedResourceIsFoundByNameAndExtension) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    fw::FolderItem f = bundle.GetNamedResource("goto-normal", "png");
    EXPECT_TRUE(f.Exists());
    EXPECT_EQ(f.Name().str(), "goto-normal.png");
    EXPECT_EQ(bundle.Identifier().str(), "com.brannicware.rankvane");
}

TEST_F(MainBundle, MissingResourceRaisesNilObject) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    EXPECT_THROW(bundle.GetNamedResource("close", "png"), CFNilObjectException);
    EXPECT_THROW(bundle.GetNamedResource("goto-normal", "tiff"), CFNilObjectException);
    // A name is one path component: no escaping the resources folder.
    EXPECT_THROW(bundle.GetNamedResource("../goto-normal", "png"), CFNilObjectException);
}

TEST_F(MainBundle, RetainedUseLeavesTheCountBalanced) {
    CFBundleRef main = CFBundleGetMainBundle();
    fw::Integer before = CFGetRetainCount(main);
    for (int i = 0; i < 3; ++i) {
        CFBundle bundle;
        CoreFoundation::Retain(bundle.Handle());
        EXPECT_EQ(bundle.GetResourceFolder().AbsolutePath().str(), dir.path().toStdString());
    }
    EXPECT_EQ(CFGetRetainCount(main), before);
    // Unbalanced releases never destroy the main bundle.
    { CFBundle unretained; }
    EXPECT_EQ(CFGetTypeKind(main), CFTypeKind::Bundle);
}

TEST(MainBundleDefault, ResourcesFolderLiesBesideTheExecutable) {
    CFBundle bundle;
    CoreFoundation::Retain(bundle.Handle());
    fw::FolderItem folder = bundle.GetResourceFolder();
    ASSERT_FALSE(folder.IsNull());
    EXPECT_EQ(folder.Name().str(), "Resources");
    EXPECT_EQ(folder.Parent().AbsolutePath().str(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}
