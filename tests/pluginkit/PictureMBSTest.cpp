// The kit's picture readers: format checks and transparency as mask.
#include "../framework/gui/GraphicsTestApp.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "pluginkit/ApplicationMBS.h"
#include "pluginkit/PictureMBS.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

// 4 x 1: opaque red, half-transparent green, fully transparent, opaque blue.
QImage AlphaStrip() {
    // Format_ARGB32 is not premultiplied, so the alpha of 128 on pixel 1 reaches both saved files
    // together with full colour values.
    QImage img(4, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 255));
    img.setPixel(1, 0, qRgba(0, 255, 0, 128));
    img.setPixel(2, 0, qRgba(0, 0, 0, 0));
    img.setPixel(3, 0, qRgba(0, 0, 255, 255));
    return img;
}

// The mask is the inverse of alpha: opaque (alpha 255) gives black 0x000000, alpha 128 gives
// 255-128 = 127, and alpha 0 gives white 0xFFFFFF.
TEST(PictureMBS, PngAndTiffKeepTheirTransparencyAsMask) {
    QTemporaryDir dir;
    const QString png = dir.path() + "/strip.png", tif = dir.path() + "/strip.tif";
    ASSERT_TRUE(AlphaStrip().save(png, "PNG"));
    ASSERT_TRUE(AlphaStrip().save(tif, "TIFF"));
    for (const QString& file : {png, tif}) {
        // The file extension decides which reader is used; for TIFF the false argument asks for
        // the pixels as well, not just the header.
        auto kit = file.endsWith(".png") ? pluginkit::OpenAsPNGMBS(fw::String(file.toStdString()), 0)
                                         : pluginkit::OpenAsTiffMBS(fw::String(file.toStdString()), false);
        ASSERT_TRUE(kit) << file.toStdString();
        auto pic = kit->CombinePictureWithMask();
        ASSERT_TRUE(pic);
        ASSERT_TRUE(pic->HasMask());
        auto mask = pic->Mask()->Graphics();
        EXPECT_EQ(mask->Pixel(0, 0).Value(), 0x000000u);
        EXPECT_EQ(mask->Pixel(1, 0).Red(), 255 - 128);
        EXPECT_EQ(mask->Pixel(2, 0).Value(), 0xFFFFFFu);
        // The opaque blue pixel keeps its colour in the picture itself: transparency goes into the
        // mask, not into the colour channels.
        EXPECT_EQ(pic->Graphics()->Pixel(3, 0).Value(), 0x0000FFu);
    }
    // Each reader takes only its own format; missing files give nil too.
    EXPECT_FALSE(pluginkit::OpenAsPNGMBS(fw::String(tif.toStdString())));
    EXPECT_FALSE(pluginkit::OpenAsTiffMBS(fw::String(png.toStdString())));
    EXPECT_FALSE(pluginkit::OpenAsPNGMBS(fw::String((dir.path() + "/none.png").toStdString())));
    // File references work as paths do.
    EXPECT_TRUE(pluginkit::OpenAsPNGMBS(fw::FolderItem(fw::String(png.toStdString())), 0));
    // Header only: the size without the pixels.
    auto header = pluginkit::OpenAsTiffMBS(fw::String(tif.toStdString()), true);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Width(), 4);
    EXPECT_EQ(header->Height(), 1);
}

TEST(PictureMBS, ScaleKeepsTheMaskAndDecodesFileData) {
    auto p = fw::Picture::New(4, 2, 32);
    p->Graphics()->ForeColor(fw::Color(0x000000));
    // The left half of the image is black and the right half of the mask is white, which is fully
    // transparent under the convention above.
    p->Graphics()->FillRect(0, 0, 2, 2);
    p->Mask()->Graphics()->ForeColor(fw::Color(0xFFFFFF));
    p->Mask()->Graphics()->FillRect(2, 0, 2, 2);
    // Scaling 4 x 2 to 2 x 1 halves both axes, so picture pixel 0 comes from the black half and
    // mask pixel 1 comes from the white half of the mask.
    auto half = pluginkit::ScaleMBS(p, 2, 1, false, 0);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->Width(), 2);
    EXPECT_EQ(half->Graphics()->Pixel(0, 0).Value(), 0x000000u);
    ASSERT_TRUE(half->HasMask());
    EXPECT_EQ(half->Mask()->Graphics()->Pixel(1, 0).Value(), 0xFFFFFFu);
    // A zero width answers nil, not an empty picture.
    EXPECT_FALSE(pluginkit::ScaleMBS(p, 0, 1));

    // Encode produces JPEG file bytes, and StringtoPictureMBS reads them back to the original
    // width of 4; text that is not an image answers nil.
    auto decoded = pluginkit::StringtoPictureMBS(p->Encode("JPEG"), "thumb.jpg", "image/jpeg");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 4);
    EXPECT_FALSE(pluginkit::StringtoPictureMBS("junk"));
}

TEST(ApplicationMBS, NameComesFromTheApplication) {
    // The name is read from QCoreApplication when asked for, so setting it just before the call is
    // enough.
    QCoreApplication::setApplicationName("Named App");
    EXPECT_TRUE(pluginkit::ApplicationNameMBS().ExactEquals("Named App"));
}

} // namespace
