#pragma once
// PDFImageXObject: an image written as an image XObject stream. Two image
// objects match when they would write the same image, so one page can draw a
// picture several times from one object. The image holds this object back;
// _ClearReferences breaks that cycle.
#include "pdf/page/PDFXObject.h"

class PDFImage;

class PDFImageXObject : public PDFXObject {
public:
    PDFImageXObject(const fw::Ref<PDFImage>& image, fw::Integer width, fw::Integer height);

    const fw::Ref<PDFImage>& Image() const { return mImage; }

protected:
    fw::String GetPDFCode() override;
    void ClearReferences() override;
    fw::Boolean DoesMatch(const fw::Ref<PDFXObject>& other) override;

    fw::Ref<PDFImage> mImage;
    fw::Integer mWidth = 0;
    fw::Integer mHeight = 0;
};
