/*
 * Draws a picture as a page image. The collecting pass registers a new image object or reuses a
 * matching one in the page resources. The writing pass names that object by its index in the page
 * list and writes "q", a transform and Do, then "Q". The bytes are either a JPEG encoding, made
 * during collection and handed over once, or raw 8-bit RGB samples read pixel by pixel. A display
 * size of 0 or less falls back to the picture's pixel size.
 */
#include "pdf/content/PDFPictureImage.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "framework/threads/Thread.h"
#include "pdf/content/AutomaticBusyCursorOff.h"
#include "pdf/content/TGAPicture.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/page/PDFImageXObject.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <limits>

PDFPictureImage::PDFPictureImage(const fw::Ref<fw::Picture>& pic, fw::Double left, fw::Double top,
                                 fw::Double displayWidth, fw::Double displayHeight)
    : PDFImageBase(left, top, displayWidth, displayHeight) {
    Image = pic;
    // New images start as raw samples; a caller may switch the format to JPEG later.
    ImageFormat(0);
}

PDFPictureImage::~PDFPictureImage() = default;

bool PDFPictureImage::HasPixels() const {
    // A nil picture, or one with zero width or height, draws and registers nothing.
    return Image && Image->Width() > 0 && Image->Height() > 0;
}

fw::Double PDFPictureImage::EffectiveWidth() const {
    // A positive display width wins; without a picture the stored value is answered even if it is
    // 0. With display width 0 and a 640-pixel picture, the width is 640.
    return DisplayWidth() > 0 || !Image ? DisplayWidth() : static_cast<fw::Double>(Image->Width());
}

fw::Double PDFPictureImage::EffectiveHeight() const {
    return DisplayHeight() > 0 || !Image ? DisplayHeight() : static_cast<fw::Double>(Image->Height());
}

fw::Ref<PDFVector> PDFPictureImage::Event_GetPointTopLeft() {
    return fw::New<PDFVector>(Left(), Top());
}
fw::Ref<PDFVector> PDFPictureImage::Event_GetPointTopRight() {
    return fw::New<PDFVector>(Left() + EffectiveWidth(), Top());
}
fw::Ref<PDFVector> PDFPictureImage::Event_GetPointBottomLeft() {
    return fw::New<PDFVector>(Left(), Top() + EffectiveHeight());
}
fw::Ref<PDFVector> PDFPictureImage::Event_GetPointBottomRight() {
    return fw::New<PDFVector>(Left() + EffectiveWidth(), Top() + EffectiveHeight());
}
fw::Ref<PDFVector> PDFPictureImage::Event_GetPointCenter() {
    return fw::New<PDFVector>(Left() + EffectiveWidth() / 2, Top() + EffectiveHeight() / 2);
}

void PDFPictureImage::Event_AddObjects(const PDFObjectList& objects,
                                       const fw::Ref<PDFResourcesDictionary>& resources,
                                       fw::Boolean embedFonts) {
    if (!HasPixels()) return;
    // JPEG data are made now, before the image object reads the format: when
    // none can be made, the image becomes raw so that no JPEG filter is
    // declared for raw samples.
    mJPEGData.clear();
    if (ImageFormat() == 1) {
        mJPEGData = Image->Encode("JPEG");
        if (mJPEGData.empty()) mImageFormat = 0;
    }
    // The image object holds this image as a PDFImage so it can ask for bytes and test sharing
    // later.
    fw::Ref<PDFImage> self(std::dynamic_pointer_cast<PDFImage>(shared_from_this()));
    auto candidate = fw::New<PDFImageXObject>(self, Image->Width(), Image->Height());
    // Set before the search so that, without a match, the new object is the one this image draws
    // through.
    mXObject = candidate;
    const PDFXObjectList& registered = resources->XObjects;
    for (fw::Integer i = 0; i < registered.Count(); ++i) {
        // The first matching registered object is reused and the candidate is dropped, so
        // identical pictures are stored once per resource list.
        if (candidate->Matches(registered(i))) {
            mXObject = fw::RefCast<PDFImageXObject>(registered(i));
            return;
        }
    }
    // Only a new object is collected and appended; its index in the list is what the writing pass
    // names.
    candidate->_AddObjects(objects, nullptr);
    registered.Append(candidate);
}

fw::String PDFPictureImage::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                             const fw::Ref<PDFGraphicsState>& state) {
    if (!HasPixels()) return fw::String();
    // Without a collecting pass on this page there is no object to name.
    const fw::Integer index = mXObject ? xobjects.IndexOf(fw::Ref<PDFXObject>(mXObject)) : -1;
    // Not on this page's list: nothing is written, rather than naming a missing object.
    if (index < 0) return fw::String();

    const fw::Double w = EffectiveWidth();
    const fw::Double h = EffectiveHeight();
    // The position is the bottom-left corner, Top + h, because the image is placed from its lower
    // edge once y is flipped.
    auto position = fw::New<PDFVector>(Left(), Top() + h);
    fw::Ref<PDFVector> pivotOfRotation = RotationPivot();
    // Without a stored scale the factors default to (1, 1).
    fw::Ref<PDFVector> scale = mScale ? mScale : fw::New<PDFVector>(1.0, 1.0);
    fw::Ref<PDFVector> pivotOfScale;
    // A scale pivot is passed only when the image is scaled, and it defaults to the top-left
    // corner.
    if (IsScaled()) pivotOfScale = mPointOfScale ? mPointOfScale : GetTopLeftPoint();
    return "q " +
           PDFUtil::GetTransformCode(position, pageHeight, mRotation, pivotOfRotation, scale, pivotOfScale,
                                     fw::New<PDFVector>(w, h)) +
           "/XObj" + PDFUtil::FStr(index, 3) + " Do Q" + PDFUtil::kLF();
}

fw::String PDFPictureImage::Event_GetImageData() {
    switch (ImageFormat()) {
    case 0:
        return CreateMemoryblockWithBitmapData().ToString();
    case 1: {
        std::string jpeg =
            !mJPEGData.empty() ? std::move(mJPEGData) : (Image ? Image->Encode("JPEG") : std::string());
        mJPEGData.clear();
        if (!jpeg.empty()) return fw::String(std::move(jpeg));
        // When no JPEG can be made, the image becomes raw for good and raw samples are returned
        // instead.
        mImageFormat = 0;
        return CreateMemoryblockWithBitmapData().ToString();
    }
    default:
        // Only formats 0 and 1 are known; any other value throws.
        throw PDFDocumentException("Invalid image format " + PDFUtil::FStr(ImageFormat(), 3) + ".", 9);
    }
}

fw::Boolean PDFPictureImage::Event_Matches(const fw::Ref<PDFImage>& other) {
    auto* o = dynamic_cast<PDFPictureImage*>(other.get());
    // Sharing needs the same display size and the very same picture object, not merely equal
    // pixels.
    return o && o->DisplayWidth() == DisplayWidth() && o->DisplayHeight() == DisplayHeight() &&
           o->Image.get() == Image.get();
}

fw::MemoryBlock PDFPictureImage::CreateMemoryblockWithBitmapData() {
    AutomaticBusyCursorOff busy;
    if (!HasPixels()) return fw::MemoryBlock(0);
    fw::Ref<fw::Picture> source = Image;
    fw::Ref<fw::RGBSurface> surface = Image->RGBSurface();
    // Pictures without an RGB surface, and masks, are first drawn onto a new 32-bit picture so
    // that pixels can be read.
    if (!surface || Image->IsMask()) {
        source = fw::Picture::New(Image->Width(), Image->Height(), 32);
        if (!source) throw fw::OutOfMemoryException("Out of memory");
        source->Graphics()->DrawPicture(Image, 0, 0);
        surface = source->RGBSurface();
    }
    const fw::Integer width = source->Width();
    const fw::Integer height = source->Height();
    const double bytes = 3.0 * width * height;
    // The size is computed in double so a product beyond the integer range is caught before
    // allocation; a 2×1 picture needs 6 bytes.
    if (bytes > std::numeric_limits<fw::Integer>::max()) throw fw::OutOfMemoryException("Out of memory");
    fw::MemoryBlock block(static_cast<fw::Integer>(bytes));
    unsigned char* out = block.data();
    for (fw::Integer y = 0; y < height; ++y) {
        for (fw::Integer x = 0; x < width; ++x) {
            // Rows go top to bottom and each pixel gives red, green and blue, one byte each.
            const fw::Color c = surface->Pixel(x, y);
            *out++ = static_cast<unsigned char>(c.Red());
            *out++ = static_cast<unsigned char>(c.Green());
            *out++ = static_cast<unsigned char>(c.Blue());
        }
    }
    return block;
}

fw::Integer PDFPictureImage::LoadTGA(const fw::FolderItem& file) {
    TGAPicture tga;
    const fw::Integer code = tga.LoadFile(file, false);
    // A failed load returns the loader's code and leaves the current picture as it was.
    if (code != TGAPicture::kLoaded) return code;
    fw::Ref<fw::Picture> picture = fw::Picture::New(tga.Width(), tga.Height(), 32);
    if (!picture) throw fw::OutOfMemoryException("Out of memory");
    fw::Ref<fw::RGBSurface> surface = picture->RGBSurface();
    for (fw::Integer y = 0; y < tga.Height(); ++y) {
        for (fw::Integer x = 0; x < tga.Width(); ++x) {
            // Copies pixel by pixel, yielding after every pixel and every row, so a large file
            // does not stall other threads.
            surface->Pixel(x, y, tga.Pixel(x, y));
            fw::Thread::YieldToNext();
        }
        fw::Thread::YieldToNext();
    }
    Image = picture;
    // 0 reports success once the new picture is in place.
    return 0;
}
