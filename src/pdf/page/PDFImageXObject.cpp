/*
 * Writes one image as an image XObject stream. It checks the image's format and colour space, then
 * writes a dictionary giving size, colour space, 8 bits per component and /Length, followed by the
 * image bytes. DoesMatch compares sizes and images, so a page can draw equal images from one
 * object. ClearReferences has a content image drop its own references before the image itself is
 * released.
 */
#include "pdf/page/PDFImageXObject.h"

#include "pdf/content/PDFImage.h"
#include "pdf/content/PDFPageContentObject.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/util/PDFUtil.h"

namespace {

fw::Integer ColorSpaceOf(const fw::Ref<PDFImage>& image) {
    // An image that is not a page content object has no colour space of its own and counts as 0,
    // written as DeviceRGB.
    auto* content = dynamic_cast<PDFPageContentObject*>(image.get());
    return content ? content->ColorSpace() : 0;
}

} // namespace

PDFImageXObject::PDFImageXObject(const fw::Ref<PDFImage>& image, fw::Integer width, fw::Integer height)
    : mImage(image), mWidth(width), mHeight(height) {}

fw::String PDFImageXObject::GetPDFCode() {
    const fw::Integer format = mImage->ImageFormat();
    // Only format 0, written with no filter, and format 1, written with /DCTDecode, are accepted;
    // any other format throws with code 9, and a colour space other than 0 or 1 throws with code
    // 11.
    if (format != 0 && format != 1) {
        throw PDFDocumentException("Invalid image format " + PDFUtil::FStr(format, 3) + ".", 9);
    }
    const fw::Integer colorSpace = ColorSpaceOf(mImage);
    if (colorSpace != 0 && colorSpace != 1) {
        throw PDFDocumentException("Invalid colorspace " + PDFUtil::FStr(colorSpace, 3) + ".", 11);
    }
    const fw::String data = mImage->_ImageData();
    std::string out;
    out.reserve(data.size() + 256);
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Type /XObject /Subtype /Image /Width ";
    PDFUtil::AppendFStr(out, mWidth, 3);
    out += " /Height ";
    PDFUtil::AppendFStr(out, mHeight, 3);
    out += colorSpace == 0 ? " /ColorSpace /DeviceRGB" : " /ColorSpace /DeviceCMYK";
    out += " /BitsPerComponent 8 ";
    if (format == 1) out += "/Filter /DCTDecode ";
    out += "/Length ";
    PDFUtil::AppendFStr(out, static_cast<fw::Double>(data.size()), 3);
    out += " >>\nstream\n";
    out += data.str();
    out += "\nendstream\nendobj\n";
    return fw::String(std::move(out));
}

void PDFImageXObject::ClearReferences() {
    if (mImage) {
        if (auto* content = dynamic_cast<PDFPageContentObject*>(mImage.get())) content->_ClearReferences();
    }
    mImage = nullptr;
}

fw::Boolean PDFImageXObject::DoesMatch(const fw::Ref<PDFXObject>& other) {
    auto* o = dynamic_cast<PDFImageXObject*>(other.get());
    if (!o) return false;
    if (o->mWidth != mWidth || o->mHeight != mHeight) return false;
    // Two objects without images match when their sizes agree; an object with an image never
    // matches one without.
    if (!mImage && !o->mImage) return true;
    if (mImage && o->mImage) return mImage->_Matches(o->mImage);
    return false;
}
