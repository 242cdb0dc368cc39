/*
 * Checks how PDFImageXObject writes an image as a numbered PDF stream object. StubImage serves as
 * a PDFImageBase whose data is a fixed string and which matches only itself. _AddObjects gives the
 * object its number in a PDFObjectList; _GetPDFCode then writes the dictionary and stream and
 * records the byte offset passed in. Format and colour space are checked only when the code is
 * written, and a bad value throws PDFDocumentException with a number.
 */
#include "pdf/page/PDFImageXObject.h"
#include "pdf/content/PDFImageBase.h"
#include "pdf/document/PDFDocumentException.h"

#include <gtest/gtest.h>

namespace {

class StubImage : public PDFImageBase {
public:
    explicit StubImage(std::string data) : PDFImageBase(0, 0, 0, 0), mData(std::move(data)) {}

protected:
    fw::String Event_GetImageData() override { return mData; }
    fw::Boolean Event_Matches(const fw::Ref<PDFImage>& other) override { return other.get() == this; }

private:
    std::string mData;
};

TEST(PDFImageXObjectTest, ImageObjectText) {
    // 120 × 80 pixels × 3 RGB bytes = 28800, the stream length expected below.
    auto image = fw::New<StubImage>(std::string(28800, '\x7F'));
    auto xobject = fw::New<PDFImageXObject>(image, 120, 80);
    PDFObjectList objects;
    for (int i = 0; i < 7; ++i)
        objects.Append(nullptr);
    xobject->_AddObjects(objects, nullptr);
    // The second call appends nothing: seven placeholders plus one object make 8, and the object's
    // index is 7.
    xobject->_AddObjects(objects, nullptr);
    EXPECT_EQ(objects.Count(), 8);
    EXPECT_EQ(xobject->_GetObjectIndex(), 7);
    const std::string text = xobject->_GetPDFCode(10).str();
    const std::string head =
        "7 0 obj << /Type /XObject /Subtype /Image /Width 120 /Height 80 /ColorSpace /DeviceRGB "
        "/BitsPerComponent 8 /Length 28800 >>\nstream\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(head.size() + 28800), "\nendstream\nendobj\n");
    EXPECT_EQ(xobject->_GetByteOffset(), 10);

    // Format 1 adds the DCTDecode filter to the dictionary.
    image->ImageFormat(1);
    EXPECT_NE(xobject->_GetPDFCode(0).str().find("/BitsPerComponent 8 /Filter /DCTDecode /Length "),
              std::string::npos);

    auto empty = fw::New<PDFImageXObject>(fw::New<StubImage>(""), 1, 1);
    EXPECT_NE(empty->_GetPDFCode(0).str().find("/Length 0 >>\nstream\n\nendstream"), std::string::npos);

    struct {
        int format, space, code;
        const char* message;
    } failures[] = {
        {2, 0, 9, "Invalid image format 2."}, {0, 5, 11, "Invalid colorspace 5."}, {2, 5, 9, nullptr}};
    for (auto f : failures) {
        auto bad = fw::New<StubImage>("x");
        bad->ImageFormat(f.format);
        bad->ColorSpace(f.space);
        try {
            fw::New<PDFImageXObject>(bad, 1, 1)->_GetPDFCode(0);
            ADD_FAILURE();
        } catch (const PDFDocumentException& e) {
            EXPECT_EQ(e.ErrorNumber(), f.code);
            if (f.message) {
                EXPECT_EQ(e.Message().str(), f.message);
            }
        }
    }
}

TEST(PDFImageXObjectTest, MatchingAndClearing) {
    auto image = fw::New<StubImage>("abc");
    auto a = fw::New<PDFImageXObject>(image, 10, 10);
    EXPECT_TRUE(a->Matches(fw::New<PDFImageXObject>(image, 10, 10)));
    EXPECT_FALSE(a->Matches(fw::New<PDFImageXObject>(image, 10, 11)));
    // Matching needs the same image object and the same size. A second stub with equal data is a
    // different object, while two nil images match.
    EXPECT_FALSE(a->Matches(fw::New<PDFImageXObject>(fw::New<StubImage>("abc"), 10, 10)));
    EXPECT_TRUE(fw::New<PDFImageXObject>(nullptr, 1, 1)->Matches(fw::New<PDFImageXObject>(nullptr, 1, 1)));
    EXPECT_FALSE(a->Matches(fw::New<PDFImageXObject>(nullptr, 10, 10)));
    a->_ClearReferences();
    EXPECT_TRUE(a->Image().IsNil());
}

} // namespace
