#pragma once
// PDFPictureImage: a picture placed on a page through an image object. Equal
// placements on one page (the very same picture object at the very same
// display size) share one image object; every page has its own. The data are
// the picture's 8-bit RGB samples (format 0) or a JPEG file made in memory
// (format 1). A display size of 0 or less means the picture's own size, one
// pixel a point. Without a picture, or with an empty one, nothing is drawn.
#include "framework/core/MemoryBlock.h"
#include "pdf/content/PDFImageBase.h"

#include <string>

namespace fw {
class FolderItem;
class Picture;
} // namespace fw

class PDFPictureImage : public PDFImageBase {
public:
    PDFPictureImage(const fw::Ref<fw::Picture>& pic, fw::Double left, fw::Double top, fw::Double displayWidth,
                    fw::Double displayHeight);
    ~PDFPictureImage() override;

    // Replaces Image by the picture of a TGA file; 0 on success, otherwise the
    // loader's code with Image left as it was.
    fw::Integer LoadTGA(const fw::FolderItem& file);

    // The placed picture; nil draws nothing.
    fw::Ref<fw::Picture> Image;

protected:
    // Rows from the top, pixels from the left, red, green and blue bytes
    // each, no padding.
    fw::MemoryBlock CreateMemoryblockWithBitmapData();

    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override;
    fw::String Event_GetImageData() override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
    fw::Double Event_GetObjectHeight() override { return EffectiveHeight(); }
    fw::Double Event_GetObjectLeft() override { return Left(); }
    fw::Double Event_GetObjectTop() override { return Top(); }
    fw::Double Event_GetObjectWidth() override { return EffectiveWidth(); }
    fw::Boolean Event_Matches(const fw::Ref<PDFImage>& other) override;

private:
    fw::Double EffectiveWidth() const;
    fw::Double EffectiveHeight() const;
    // A picture with at least one pixel.
    bool HasPixels() const;

    // JPEG data made in the collecting pass, handed out once.
    std::string mJPEGData;
};
