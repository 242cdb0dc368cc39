#pragma once
// PDFImageBase: the base of placed images. It keeps the position, the display
// size, the data format and the image object that the image draws through on
// the current page, moves the image when its holder moves it, and asks its
// subclass for the bytes (GetImageData) and for the sharing test (Matches).
// The image and its image object refer to each other while a document is
// written; the image object breaks that by calling _ClearReferences.
#include "pdf/content/PDFContentBase.h"
#include "pdf/content/PDFImage.h"

class PDFImageXObject;

class PDFImageBase : public PDFContentBase, public PDFImage {
public:
    fw::Double Left() const override { return mLeft; }
    void Left(fw::Double value) override { mLeft = value; }
    fw::Double Top() const override { return mTop; }
    void Top(fw::Double value) override { mTop = value; }
    fw::Double DisplayWidth() const override { return mDisplayWidth; }
    void DisplayWidth(fw::Double value) override { mDisplayWidth = value; }
    fw::Double DisplayHeight() const override { return mDisplayHeight; }
    void DisplayHeight(fw::Double value) override { mDisplayHeight = value; }
    fw::Integer ImageFormat() const override { return mImageFormat; }
    void ImageFormat(fw::Integer format) override { mImageFormat = format; }

    // "" when the subclass gives no data.
    fw::String _ImageData() override { return Event_GetImageData(); }
    // False when the subclass has no test: such images never share.
    fw::Boolean _Matches(const fw::Ref<PDFImage>& other) override { return Event_Matches(other); }

    // The image object of the current page; nil outside a write.
    fw::Ref<PDFImageXObject> XObject() const { return mXObject; }

protected:
    PDFImageBase(fw::Double left, fw::Double top, fw::Double displayWidth, fw::Double displayHeight);

    virtual fw::String Event_GetImageData() { return fw::String(); }
    virtual fw::Boolean Event_Matches(const fw::Ref<PDFImage>& other) { return false; }

    void Event_AdjustLeftEvent(fw::Double distance) final { Left(Left() + distance); }
    void Event_AdjustTopEvent(fw::Double distance) final { Top(Top() + distance); }
    void Event_ClearReferences() final { mXObject = nullptr; }

    fw::Double mLeft = 0;
    fw::Double mTop = 0;
    fw::Double mDisplayWidth = 0;
    fw::Double mDisplayHeight = 0;
    fw::Integer mImageFormat = 0;
    fw::Ref<PDFImageXObject> mXObject;
};
