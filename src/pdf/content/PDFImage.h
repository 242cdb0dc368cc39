#pragma once
// PDFImage: what an image object reads of the image it draws. An image is
// also a page content object (its ColorSpace and _ClearReferences are
// reached through PDFPageContentObject).
#include "framework/core/Ref.h"
#include "framework/core/String.h"

class PDFImage {
public:
    virtual ~PDFImage() = default;

    virtual fw::Double Left() const = 0;
    virtual void Left(fw::Double value) = 0;
    virtual fw::Double Top() const = 0;
    virtual void Top(fw::Double value) = 0;
    // 0 or less: the image's own size.
    virtual fw::Double DisplayWidth() const = 0;
    virtual void DisplayWidth(fw::Double value) = 0;
    virtual fw::Double DisplayHeight() const = 0;
    virtual void DisplayHeight(fw::Double value) = 0;
    // 0 raw 8-bit samples, 1 a JPEG file.
    virtual fw::Integer ImageFormat() const = 0;
    virtual void ImageFormat(fw::Integer format) = 0;
    // The image's bytes in the form ImageFormat names.
    virtual fw::String _ImageData() = 0;
    // True when `other` may share this image's image object.
    virtual fw::Boolean _Matches(const fw::Ref<PDFImage>& other) = 0;
};
