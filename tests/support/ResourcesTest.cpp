/*
 * Checks how pictures and files are fetched from the bundle's resources folder. A missing file
 * shows a message and asks the application to quit, and unreadable files give small blank pictures
 * or nil. Transparency and mask files end up in the picture's mask, and a bundle picture keeps
 * what it first loaded. Each test points the resources folder at its own temporary folder and
 * swaps the quit request for a recorder, restoring the quit request in TearDown. The last test
 * points at the shipped resources to check that every picture the application names is there.
 */
#include "support/Resources.h"
#include "macos/CoreFoundation.h"
#include "support/BundlePicture.h"
#include "support/ProductInfo.h"

#include "framework/core/MessageDialog.h"
#include "framework/gui/Graphics.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// A bundle of our own in a temporary folder.
class BundleFolder : public ::testing::Test {
protected:
    // Runs once for the suite. A GUI application is made only if none exists yet, and its name
    // appears in the missing-resource message.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "Brannic Rankvane";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        QCoreApplication::setApplicationName("Brannic Rankvane");
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        macos::SetMainBundleResourcesFolder(dir.path().toStdString());
        // Quit requests are recorded instead of acted on, so a missing file does not end the test
        // run. The previous handler is kept for TearDown.
        previousQuit = Resources::SetQuitRequest([this](fw::Integer code) { quitCodes.push_back(code); });
    }
    void TearDown() override {
        Resources::SetQuitRequest(previousQuit);
        macos::SetMainBundleResourcesFolder("");
    }
    // A 4 x 4 picture: left half opaque red, right half fully transparent,
    // bottom-left pixel half transparent.
    void WriteHalfTransparent(const QString& name, const char* format) {
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x)
                img.setPixelColor(x, y, QColor(255, 0, 0, 255));
        img.setPixelColor(0, 3, QColor(255, 0, 0, 128));
        QImageWriter w(dir.filePath(name), format);
        ASSERT_TRUE(w.write(img)) << w.errorString().toStdString();
    }
    void WriteBytes(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static int MaskLevel(const fw::Ref<fw::Picture>& p, int x, int y) {
        // Gray level of the mask at one pixel: 0 where the picture is opaque and 255 where it is
        // fully transparent, so alpha 128 gives about 127.
        return qGray(p->Mask(true)->Image().pixel(x, y));
    }

    QTemporaryDir dir;
    std::vector<fw::Integer> quitCodes;
    Resources::QuitRequest previousQuit;
};

} // namespace

TEST_F(BundleFolder, MissingResourceShowsTheMessageAndRequestsQuit) {
    fw::ScriptedDialogs::Scope rec;
    fw::Ref<fw::Picture> p = Resources::GetPNGPicture("close.png");
    // Even a missing file gives a 32 x 32 picture, so callers still get something to draw.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 32);
    EXPECT_EQ(p->Height(), 32);
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].Main.str(), "Brannic Rankvane could not locate some important resource files.");
    EXPECT_EQ(
        rec->shown[0].Informative.str(),
        "The file close.png could not be found within the bundle. This may be the case if you made changes "
        "to the application bundle or did not download from https://www.brannic.example. Try downloading "
        "the application again from https://www.brannic.example/products.php. The application will now "
        "quit.");
    EXPECT_EQ(rec->shown[0].Buttons, std::vector<fw::String>{"OK"});
    // A failure reported as one: the quit carries a non-zero exit code.
    EXPECT_EQ(quitCodes, std::vector<fw::Integer>{Resources::kMissingResourceExitCode});
    EXPECT_NE(Resources::kMissingResourceExitCode, 0);
    // GetFile itself gives a null reference for the missing name.
    EXPECT_TRUE(Resources::GetFile("close.png").IsNull());
}

TEST_F(BundleFolder, NamesSplitAtTheFirstTwoPoints) {
    WriteBytes("a.b", "x");
    WriteBytes("goto-normal.png", "x");
    fw::ScriptedDialogs::Scope rec;
    // The name is cut before its second point, so a.b.png looks for a.b; a name with only one
    // point is kept whole.
    EXPECT_EQ(Resources::GetFile("a.b.png").Name().str(), "a.b");
    EXPECT_EQ(Resources::GetFile("goto-normal.png").Name().str(), "goto-normal.png");
    // Both files exist, so there is no dialog and no quit request.
    EXPECT_TRUE(rec->shown.empty());
    EXPECT_TRUE(quitCodes.empty());
}

TEST_F(BundleFolder, PngAndTiffKeepTheirTransparency) {
    WriteHalfTransparent("half.png", "png");
    WriteHalfTransparent("half.tiff", "tiff");
    WriteHalfTransparent("half.pct", "png"); // PNG content under a legacy picture name
    fw::ScriptedDialogs::Scope rec;
    for (auto p : {Resources::GetPNGPicture("half.png"), Resources::GetTiffPicture("half.tiff"),
                   Resources::GetPicture("half.pct"), Resources::GetPicture("half.tiff")}) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Width(), 4);
        // Mask levels are 0 on the opaque left and 255 on the transparent right. The
        // half-transparent corner is near 127, with a tolerance of 2 for rounding.
        EXPECT_EQ(MaskLevel(p, 1, 0), 0);        // opaque
        EXPECT_EQ(MaskLevel(p, 3, 0), 255);      // transparent
        EXPECT_NEAR(MaskLevel(p, 0, 3), 127, 2); // half
        EXPECT_EQ(QColor(p->Image().pixel(1, 1)), QColor(255, 0, 0));
    }
    EXPECT_TRUE(rec->shown.empty());
}

TEST_F(BundleFolder, UnreadableFilesGiveSmallBlanksOrNil) {
    WriteBytes("broken.png", "not a picture");
    WriteBytes("broken.tiff", "not a picture");
    WriteHalfTransparent("real.tiff", "tiff");
    fw::ScriptedDialogs::Scope rec;
    fw::Ref<fw::Picture> png = Resources::GetPNGPicture("broken.png");
    ASSERT_TRUE(png);
    // A file that exists but cannot be read gives a 10-pixel-wide blank and no dialog.
    EXPECT_EQ(png->Width(), 10);
    EXPECT_EQ(Resources::GetTiffPicture("broken.tiff")->Width(), 10);
    // The PNG reader does not take a TIFF file.
    EXPECT_EQ(Resources::GetPNGPicture("real.tiff")->Width(), 10);
    // GetPicture answers nil for the same unreadable file instead of a blank.
    EXPECT_FALSE(Resources::GetPicture("broken.png"));
    EXPECT_TRUE(rec->shown.empty());
}

TEST_F(BundleFolder, GetPictureDrawsTheMaskFile) {
    QImage jpeg(8, 8, QImage::Format_RGB32);
    jpeg.fill(QColor(0, 0, 255));
    ASSERT_TRUE(jpeg.save(dir.filePath("icon.jpg"), "jpeg"));
    QImage mask(8, 8, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            mask.setPixelColor(x, y, Qt::black);
    ASSERT_TRUE(mask.save(dir.filePath("iconmask.png"), "png"));
    fw::ScriptedDialogs::Scope rec;
    fw::Ref<fw::Picture> p = Resources::GetPicture("icon.jpg", "iconmask.png");
    // Black in the mask file makes the picture opaque (near 0) and white makes it transparent
    // (near 255).
    EXPECT_LT(MaskLevel(p, 1, 1), 10);
    EXPECT_GT(MaskLevel(p, 6, 1), 245);
    // Without a mask name, the picture gets no mask.
    EXPECT_FALSE(Resources::GetPicture("icon.jpg")->HasMask());
    // A missing mask file is a missing resource too; the picture stays unmasked.
    EXPECT_FALSE(Resources::GetPicture("icon.jpg", "nomask.png")->HasMask());
    ASSERT_EQ(rec->shown.size(), 1u);
    // InStr answers 0 when the text is not found, so a non-zero result means the missing file is
    // named in the message.
    EXPECT_NE(fw::InStr(rec->shown[0].Informative, "The file nomask.png could"), 0);
}

TEST_F(BundleFolder, ResourceFolderIsNilWhenMissing) {
    EXPECT_EQ(Resources::GetResourceFolder().AbsolutePath().str(), dir.path().toStdString());
    // The folder is reached through a file reference, which a missing folder
    // cannot have: its callers get nil and look no further.
    macos::SetMainBundleResourcesFolder((dir.path() + "/gone").toStdString());
    EXPECT_TRUE(Resources::GetResourceFolder().IsNull());
    EXPECT_FALSE(BundlePicture("AppIcon.jpg").Get());
}

TEST_F(BundleFolder, BundlePictureRetriesUntilTheFileExistsThenKeepsIt) {
    BundlePicture picture("later.png");
    // Nothing is kept while the file is missing, so the next Get tries again.
    EXPECT_FALSE(picture.Get());
    WriteHalfTransparent("later.png", "png");
    fw::Ref<fw::Picture> first = picture.Get();
    ASSERT_TRUE(first);
    QFile::remove(dir.filePath("later.png"));
    // Once loaded, the picture is kept: with the file removed, Get still gives the same object.
    EXPECT_EQ(picture.Get().get(), first.get());
}

// Every file the application loads is in the shipped bundle and readable.
TEST_F(BundleFolder, ShippedBundleHasEveryPicture) {
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    // The test needs the source folder in this variable and fails at once without it.
    ASSERT_NE(source, nullptr);
    macos::SetMainBundleResourcesFolder(std::string(source) + "/resources");
    fw::ScriptedDialogs::Scope rec;
    for (const char* png : {"goto-selected.png", "goto-normal.png", "close.png", "website-badge.png",
                            "step3.png", "network-small.png"})
        EXPECT_GT(Resources::GetPNGPicture(png)->Width(), 10) << png;
    for (const char* tiff : {"closebutton.tiff", "HUDCheckboxOnP.tiff", "addressbook.tif", "abgroup.tif"})
        EXPECT_GT(Resources::GetTiffPicture(tiff)->Width(), 10) << tiff;
    for (const char* any : {"SplitterHandle.tiff", "ActionBar.tiff", "Delete_Pressed.tiff", "branniclogo.jpg",
                            "PicAdd.pct", "actionmenu.pct", "SearchTypeButton-PressedFill.tiff", "2.png"})
        EXPECT_TRUE(Resources::GetPicture(any)) << any;
    EXPECT_TRUE(Resources::GetResourceFolder().Child("Brannic Rankvane User Guide.pdf").Exists());
    EXPECT_TRUE(rec->shown.empty());
    ASSERT_TRUE(AppIcon());
    ASSERT_TRUE(AppIconMask());
    EXPECT_EQ(AppIcon()->Width(), AppIconMask()->Width());
    // AppIcon answers the same object on every call, and its mask has the same width.
    EXPECT_EQ(AppIcon().get(), AppIcon().get());
    // Sizes the controls compose from.
    EXPECT_EQ(Resources::GetPicture("PicAdd.pct")->Width(), 23);
    EXPECT_EQ(Resources::GetPicture("PicRemove.pct")->Width(), 22);
    EXPECT_EQ(Resources::GetPicture("actionmenu.pct")->Height(), 21);
    EXPECT_EQ(Resources::GetPNGPicture("pop-norm-left.png")->Height(), 18);
    EXPECT_EQ(Resources::GetPNGPicture("mask_mid.png")->Height(), 18);
    EXPECT_EQ(Resources::GetPNGPicture("gray-norm-mid.png")->Height(), 17);
}
