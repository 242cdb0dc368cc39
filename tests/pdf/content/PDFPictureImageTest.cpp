/*
 * Tests the placement code of PDFPictureImage, images without pixels, sharing of image objects
 * within one page's resources, pixel data encoding, the reference cycle between an image and its
 * object, and TGA loading. Page stands for one page. Collect runs the collecting pass that
 * registers the image object in the page's resources, and Code writes drawing code against those
 * same resources. An image that was not collected into a Page therefore gets no code from it.
 */
#include "pdf/content/PDFPictureImage.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFImageXObject.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class PictureImageProbe : public PDFPictureImage {
public:
    using PDFPictureImage::CreateMemoryblockWithBitmapData;
    using PDFPictureImage::PDFPictureImage;
};

// Builds a 32-bit picture with every pixel set to c.
fw::Ref<fw::Picture> Solid(int w, int h, fw::Color c) {
    auto p = fw::Picture::New(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->RGBSurface()->Pixel(x, y, c);
    return p;
}

struct Page {
    PDFObjectList objects;
    fw::Ref<PDFResourcesDictionary> resources = fw::New<PDFResourcesDictionary>();
    fw::Ref<PDFGraphicsState> state = fw::New<PDFGraphicsState>();

    // Breaks the image and image-object cycles as the document writer does
    // after a write.
    ~Page() {
        // Entries may be nil and are skipped.
        for (fw::Integer i = 0; i < objects.Count(); ++i)
            if (objects(i)) objects(i)->_ClearReferences();
    }

    void Collect(PDFPageContentObject& o) { o._AddObjects(objects, resources, false); }
    fw::String Code(PDFPageContentObject& o, fw::Double pageHeight) {
        return o._GetPDFCode(resources->XObjects, pageHeight, state);
    }
};

TEST(PDFPictureImage, PlacesThePictureAtItsDrawnSize) {
    auto pic = Solid(530, 300, fw::RGB(1, 2, 3));
    struct Case {
        const char* name;
        fw::Double left, top, dw, dh, pageHeight;
        const char* code;
    };
    // The matrix scales the unit image to its drawn size and moves it to its bottom-left corner.
    // Own size 530 x 300 at top 120 on a 792-high page gives y = 792 - 120 - 300 = 372. A drawn
    // size of 100 x 50 at top 0 on a 200-high page gives y 150. A drawn width or height not above
    // 0 falls back to the picture's own.
    const Case cases[] = {
        {"own size", 10, 120, 0, 0, 792, "q 530 0 0 300 10 372 cm /XObj0 Do Q\n"},
        {"negative size is the own size", 10, 120, -5, -1, 792, "q 530 0 0 300 10 372 cm /XObj0 Do Q\n"},
        {"display size", 0, 0, 100, 50, 200, "q 100 0 0 50 0 150 cm /XObj0 Do Q\n"},
    };
    for (const auto& c : cases) {
        Page page;
        auto image = fw::New<PDFPictureImage>(pic, c.left, c.top, c.dw, c.dh);
        page.Collect(*image);
        EXPECT_EQ(page.Code(*image, c.pageHeight), c.code) << c.name;
        EXPECT_EQ(image->GetLeft(), c.left);
        EXPECT_EQ(image->GetWidth(), c.dw > 0 ? c.dw : 530) << c.name;
        EXPECT_EQ(image->GetHeight(), c.dh > 0 ? c.dh : 300) << c.name;
    }

    Page page;
    auto dot = fw::New<PDFPictureImage>(Solid(1, 1, fw::RGB(0, 0, 0)), 0, 99, 0, 0);
    page.Collect(*dot);
    // A 1 x 1 picture at top 99 on a 100-high page gives the matrix 1 0 0 1 0 0, which is left
    // out.
    EXPECT_EQ(page.Code(*dot, 100), "q /XObj0 Do Q\n");

    auto turned = fw::New<PDFPictureImage>(Solid(20, 10, fw::RGB(0, 0, 0)), 0, 0, 0, 0);
    turned->Rotation(M_PI / 2);
    page.Collect(*turned);
    // About its centre (10, 5): the 20 x 10 box stands upright at x 5...15.
    EXPECT_EQ(page.Code(*turned, 100), "q 0 20 -10 0 15 85 cm /XObj1 Do Q\n");
}

// A nil picture registers no object and writes no code. Its display width of 70 still counts for
// the extent, whose right edge is 5 + 70 = 75.
TEST(PDFPictureImage, WithoutPixelsNothingIsDrawn) {
    Page page;
    auto none = fw::New<PDFPictureImage>(nullptr, 5, 6, 70, 0);
    page.Collect(*none);
    EXPECT_EQ(page.resources->XObjects.Count(), 0);
    EXPECT_EQ(page.Code(*none, 100), "");
    EXPECT_EQ(none->GetWidth(), 70);
    EXPECT_EQ(none->GetHeight(), 0);
    EXPECT_EQ(none->GetBottomRightPoint()->X, 75);
    // Code without a collecting pass names no object.
    auto loose = fw::New<PDFPictureImage>(Solid(2, 2, fw::RGB(0, 0, 0)), 0, 0, 0, 0);
    EXPECT_EQ(page.Code(*loose, 100), "");
}

// a and b draw the same picture at its own size and share one object. explicitSize gives that same
// size explicitly, and other uses a copy with equal pixels; each of these gets its own object. The
// objects are numbered XObj0 to XObj2 in collection order.
TEST(PDFPictureImage, EqualPlacementsOnAPageShareOneImageObject) {
    auto pic = Solid(4, 3, fw::RGB(9, 9, 9));
    auto twin = Solid(4, 3, fw::RGB(9, 9, 9));
    Page page;
    auto a = fw::New<PDFPictureImage>(pic, 0, 0, 0, 0);
    auto b = fw::New<PDFPictureImage>(pic, 50, 50, 0, 0);
    auto explicitSize = fw::New<PDFPictureImage>(pic, 0, 0, 4, 3);
    auto other = fw::New<PDFPictureImage>(twin, 0, 0, 0, 0);
    for (auto* image : {a.get(), b.get(), explicitSize.get(), other.get()})
        page.Collect(*image);
    ASSERT_EQ(page.resources->XObjects.Count(), 3);
    EXPECT_EQ(page.objects.Count(), 3);
    EXPECT_EQ(a->XObject().get(), b->XObject().get());
    EXPECT_NE(page.Code(*b, 100).str().find("/XObj0 "), std::string::npos);
    EXPECT_NE(page.Code(*explicitSize, 100).str().find("/XObj1 "), std::string::npos);
    EXPECT_NE(page.Code(*other, 100).str().find("/XObj2 "), std::string::npos);

    // The next page has its own resources and so its own object.
    Page next;
    auto first = a->XObject();
    next.Collect(*a);
    EXPECT_EQ(next.resources->XObjects.Count(), 1);
    // Collecting into another page replaces the image's object with that page's own.
    EXPECT_NE(a->XObject().get(), first.get());
}

TEST(PDFPictureImage, DataAsSamplesOrJPEG) {
    auto pic = fw::Picture::New(2, 1, 32);
    pic->RGBSurface()->Pixel(0, 0, fw::RGB(255, 0, 0));
    pic->RGBSurface()->Pixel(1, 0, fw::RGB(0, 0, 255));
    auto image = fw::New<PictureImageProbe>(pic, 0, 0, 0, 0);
    // Two pixels give 6 bytes of samples.
    EXPECT_EQ(image->_ImageData(), std::string("\xFF\x00\x00\x00\x00\xFF", 6));
    EXPECT_EQ(image->CreateMemoryblockWithBitmapData().Size(), 6);

    // Format 1 is checked only by its size and its first two bytes.
    image->ImageFormat(1);
    const std::string jpeg = image->_ImageData().str();
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(image->ImageFormat(), 1);

    // Setting format 2 raised nothing; the error comes from _ImageData.
    image->ImageFormat(2);
    try {
        image->_ImageData();
        ADD_FAILURE() << "no error";
    } catch (const PDFDocumentException& e) {
        EXPECT_EQ(e.ErrorNumber(), 9);
        EXPECT_EQ(e.Message(), "Invalid image format 2.");
    }
}

// The image and its object refer to each other, so the image outlives its last Ref. Clearing the
// object's references drops the last hold on it.
TEST(PDFPictureImage, ClearingTheImageObjectBreaksTheCycle) {
    Page page;
    std::weak_ptr<PDFContentBase> watch;
    {
        auto image = fw::New<PDFPictureImage>(Solid(2, 2, fw::RGB(0, 0, 0)), 0, 0, 0, 0);
        watch = image.shared();
        page.Collect(*image);
        EXPECT_FALSE(image->XObject().IsNil());
    }
    EXPECT_FALSE(watch.expired());
    page.resources->XObjects(0)->_ClearReferences();
    EXPECT_TRUE(watch.expired());
}

TEST(PDFPictureImage, LoadTGAReplacesThePictureOnlyOnSuccess) {
    const std::string dir = std::getenv("HOME");
    std::string good(18, '\0');
    good[2] = 2;
    good[12] = 2;
    good[14] = 1;
    good[16] = 24;
    good[17] = 32;
    good += std::string("\x00\x00\xFF\xFF\x00\x00", 6); // red, blue (stored blue, green, red)
    std::ofstream(dir + "/ok.tga", std::ios::binary) << good;
    std::ofstream(dir + "/bad.tga", std::ios::binary) << good.substr(0, 10);

    // A short file answers 2 and a missing one answers 1, and both leave the current picture in
    // place. Only a good file answers 0 and replaces the picture.
    auto keep = Solid(1, 1, fw::RGB(1, 1, 1));
    auto image = fw::New<PDFPictureImage>(keep, 0, 0, 0, 0);
    EXPECT_EQ(image->LoadTGA(fw::FolderItem(fw::String(dir + "/bad.tga"))), 2);
    EXPECT_EQ(image->Image.get(), keep.get());
    EXPECT_EQ(image->LoadTGA(fw::FolderItem(fw::String(dir + "/missing.tga"))), 1);
    ASSERT_EQ(image->LoadTGA(fw::FolderItem(fw::String(dir + "/ok.tga"))), 0);
    ASSERT_EQ(image->Image->Width(), 2);
    EXPECT_EQ(image->Image->RGBSurface()->Pixel(0, 0), fw::RGB(255, 0, 0));
    EXPECT_EQ(image->Image->RGBSurface()->Pixel(1, 0), fw::RGB(0, 0, 255));
}

} // namespace
