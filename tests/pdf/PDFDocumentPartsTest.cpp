/*
 * Checks the PDF writing parts: the cross-reference table's text for a list of objects, the header
 * line, page margins and the clip and translate operators they produce, collecting a page's
 * objects into a list, the document's page list, and StringBuffer with PDFBufferedStringWriter.
 * Objects reach the cross-reference table through a PDFObjectList that _AddObjects fills, and the
 * table reads each object's index and byte offset from it. StringBuffer cases pin its growth and
 * shrink rules, the positions Find and Mid use, the out-of-range behaviour of Insert and Remove,
 * and how text in other encodings is appended.
 */
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentCrossReferenceTable.h"
#include "pdf/document/PDFDocumentFooter.h"
#include "pdf/document/PDFDocumentHeader.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/document/PDFDocumentOutlineNode.h"
#include "pdf/page/PDFContentStream.h"
#include "pdf/page/PDFPage.h"
#include "pdf/util/PDFBufferedStringWriter.h"
#include "pdf/util/StringBuffer.h"

#include "framework/core/Encodings.h"

#include <gtest/gtest.h>

namespace {

// An element with a fixed number and offset.
class Fixed : public PDFObject {
public:
    // Fixed reports whatever index and offset the test picks, so the table's handling of each
    // value can be checked, and its _AddObjects appends itself on every call.
    Fixed(fw::Integer index, fw::Integer offset) : mIndex(index), mOffset(offset) {}
    fw::String _GetPDFCode(fw::Integer) override { return ""; }
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) override {
        objects.Append(Self());
    }
    fw::Integer _GetObjectIndex() override { return mIndex; }
    fw::Integer _GetByteOffset() override { return mOffset; }
    void _ClearReferences() override {}

private:
    fw::Integer mIndex, mOffset;
};

TEST(PDFFrameTest, CrossReferenceEntries) {
    PDFObjectList objects;
    fw::New<PDFDocumentHeader>()->_AddObjects(objects, nullptr);
    objects.Append(fw::New<Fixed>(1, 0));
    objects.Append(fw::New<Fixed>(-1, 99));
    objects.Append(fw::New<Fixed>(-5, 1234567));
    objects.Append(fw::New<Fixed>(3, 2147483647));
    auto table = fw::New<PDFDocumentCrossReferenceTable>();
    table->ObjectArray = objects;
    // The table is asked for its text twice; the second call gives the same text, so producing it
    // leaves no state behind.
    const std::string text = table->_GetPDFCode(500).str();
    // The free entry comes first, then one line per object with its offset padded to ten digits;
    // the object with index -1 is left out while the one with -5 is written, so there are 3
    // entries plus the free one and the largest 32-bit offset still fits the ten digits.
    EXPECT_EQ(text, "xref\n0 4\n0000000000 65535 f \n0000000000 00000 n \n0001234567 00000 n \n"
                    "2147483647 00000 n \n");
    EXPECT_EQ(table->GetDocumentObjectCount(), 3);
    EXPECT_EQ(table->_GetPDFCode(500).str(), text);
    EXPECT_EQ(fw::New<PDFDocumentHeader>()->_GetPDFCode(77).str(),
              std::string("%PDF-1.5\n%\x82\x9D\xF3\xC7\n", 15));

    auto empty = fw::New<PDFDocumentCrossReferenceTable>();
    // With no objects only the free entry is written and the count line reads 0 1.
    EXPECT_EQ(empty->_GetPDFCode(0).str(), "xref\n0 1\n0000000000 65535 f \n");
    auto footer = fw::New<PDFDocumentFooter>();
    // A footer with nothing set throws NilObjectException from _GetPDFCode.
    EXPECT_THROW(footer->_GetPDFCode(0), fw::NilObjectException);
}

TEST(PDFPageTest, MarginsKeepTheSheet) {
    // Arguments after the sheet size are the left, right, top and bottom margins.
    PDFPage page(612, 792, 0, 0, 0, 0);
    EXPECT_EQ(page.VisibleWidth, 612);
    page.MarginTop(20);
    page.MarginLeft(20);
    // The visible size is the sheet less its margins: 612 - 20 = 592 and 792 - 20 = 772, while the
    // physical size stays 612 by 792.
    EXPECT_EQ(page.VisibleWidth, 592);
    EXPECT_EQ(page.VisibleHeight, 772);
    EXPECT_EQ(page.PhysicalWidth(), 612);
    EXPECT_EQ(page.PhysicalHeight(), 792);
    page.MarginLeft(0);
    EXPECT_EQ(page.VisibleWidth, 612);
    page.MarginLeft(20);
    page.MarginRight(30);
    page.PhysicalWidth(500);
    // Setting the sheet width keeps the margins, so 500 - 20 - 30 gives 450.
    EXPECT_EQ(page.VisibleWidth, 450);
    PDFPage sheet(612, 792, 20, 0, 20, 0);
    EXPECT_EQ(sheet.VisibleWidth, 592);
    EXPECT_EQ(sheet.VisibleHeight, 772);
    PDFPage negative(100, 100, -10, 0, 0, 0);
    // A negative margin widens the visible area: 100 - (-10) = 110.
    EXPECT_EQ(negative.VisibleWidth, 110);
    EXPECT_EQ(page.Count(), 0);
    EXPECT_THROW(page.Item(0), fw::OutOfBoundsException);
}

TEST(PDFPageTest, ContentTextFrame) {
    struct Case {
        int left, right, top, bottom;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, ""},
        {0, 0, 20, 0, "0 0 612 772 re W n\n"},
        {0, 0, 0, 30, "1 0 0 1 0 30 cm\n0 0 612 762 re W n\n"},
        {10, -10, 0, 0, "1 0 0 1 10 0 cm\n"},
        {20, 0, 20, 0, "1 0 0 1 20 0 cm\n0 0 592 772 re W n\n"},
    };
    // A translate line appears when the left or bottom margin is non-zero, and a clip rectangle
    // only when the visible size differs from the sheet: left 10 with right -10 leaves the width
    // at 612, so only the translate is written, while a bottom of 30 translates by 30 and clips to
    // 792 - 30 = 762.
    for (const auto& c : cases) {
        auto page = fw::New<PDFPage>(612, 792, c.left, c.right, c.top, c.bottom);
        PDFObjectList objects;
        auto info = fw::New<PDFDocumentInfoForPDFPage>();
        page->_AddObjects(objects, info);
        EXPECT_EQ(page->ContentText().str(), c.text);
        ASSERT_EQ(objects.Count(), 3); // resources, content stream, page
        EXPECT_EQ(page->_GetObjectIndex(), 2);
        // A second collection into the same list adds nothing, so the page keeps index 2.
        page->_AddObjects(objects, info); // already collected
        EXPECT_EQ(objects.Count(), 3);
    }
    PDFContentStream stream;
    EXPECT_EQ(stream._GetPDFCode(0).str(), "0 0 obj << /Length 0 >>\nstream\nendstream\nendobj\n");
}

TEST(PDFDocumentTest, PageList) {
    auto doc = fw::New<PDFDocument>();
    EXPECT_EQ(doc->PageCount(), 0);
    EXPECT_EQ(doc->Outline->Title.str(), "");
    auto a = fw::New<PDFPage>(), b = fw::New<PDFPage>();
    EXPECT_EQ(doc->PageIndex(a), -1);
    // The same page can be appended twice, and PageIndex reports its first position.
    doc->Append(a);
    doc->Append(a);
    EXPECT_EQ(doc->Count(), 2);
    EXPECT_EQ(doc->PageIndex(a), 0);
    doc->InsertPage(0, b);
    doc->InsertPage(doc->PageCount(), b);
    EXPECT_EQ(doc->Page(0).get(), b.get());
    // Page order here is b, a, a, b; Remove takes out one a, leaving b, a, b, so a is found at 1,
    // and removing a page not in the list changes nothing.
    doc->Remove(a);
    EXPECT_EQ(doc->PageIndex(a), 1);
    EXPECT_THROW(doc->Page(9), fw::OutOfBoundsException);
    doc->Remove(fw::New<PDFPage>());
    EXPECT_EQ(doc->Count(), 3);
}

TEST(StringBufferTest, CapacityRules) {
    StringBuffer b;
    EXPECT_EQ(b.ByteLength(), 0);
    // Capacity starts at 16 and doubles until the text fits: 17 characters need 32, and 100 go
    // through 32 and 64 to 128.
    EXPECT_EQ(b.BufferSize(), 16);
    b.Append(std::string(17, 'x'));
    EXPECT_EQ(b.BufferSize(), 32);
    StringBuffer c;
    c.Append(std::string(100, 'x'));
    EXPECT_EQ(c.BufferSize(), 128);
    StringBuffer d(fw::String(std::string(100, 'x')));
    // A buffer built from a string starts with capacity equal to its length, 100, and the next
    // append doubles it to 200.
    EXPECT_EQ(d.BufferSize(), 100);
    d.Append("y");
    EXPECT_EQ(d.BufferSize(), 200);
    struct {
        int capacity, left, expected;
    } shrink[] = {{1024, 100, 256}, {1024, 10, 16}, {1000, 250, 1000}, {1000, 249, 250}};
    for (auto s : shrink) {
        StringBuffer e;
        e.BufferSize(s.capacity);
        e.Append(std::string(static_cast<size_t>(s.capacity), 'z'));
        // Remove starts at the 1-based position left + 1, so left characters remain; the expected
        // sizes match quartering the capacity while the remaining length is under a quarter of it,
        // so 1024 with 10 left goes 256, 64, 16 and 1000 with 250 left stays.
        e.Remove(s.left + 1, s.capacity);
        EXPECT_EQ(e.BufferSize(), s.expected) << s.capacity << " " << s.left;
    }
}

TEST(StringBufferTest, EditingAndSearching) {
    StringBuffer b(fw::String("hello world"));
    // Find returns a 1-based position, 0 when absent, and is case-sensitive; a start of 6 finds
    // the o at 8, and a start past the length of 11 gives 0.
    EXPECT_EQ(b.Find("world"), 7);
    EXPECT_EQ(b.Find("o"), 5);
    EXPECT_EQ(b.Find("o", 6), 8);
    EXPECT_EQ(b.Find("lo w"), 4);
    EXPECT_EQ(b.Find("World"), 0);
    EXPECT_EQ(b.Instr(6, "o"), 8);
    EXPECT_EQ(b.Find("hello world!"), 0);
    EXPECT_EQ(b.Find("d", 12), 0);
    StringBuffer a(fw::String("aaaa"));
    EXPECT_EQ(a.Find("aa", 2), 2);
    StringBuffer r(fw::String("aaa"));
    // Matches are replaced left to right without overlap, so aaa becomes ba; the inserted text is
    // not searched again, and an empty pattern leaves the text as it is.
    r.ReplaceAll("aa", "b");
    EXPECT_EQ(r.ToString().str(), "ba");
    StringBuffer g(fw::String("aa"));
    g.ReplaceAll("a", "aa");
    EXPECT_EQ(g.ToString().str(), "aaaa");
    g.ReplaceAll("", "x");
    EXPECT_EQ(g.ToString().str(), "aaaa");
    StringBuffer m(fw::String("abcdef"));
    // Mid counts from 0 and stops at the end of the text, so a start of 2 gives cdef and a start
    // equal to the length gives an empty string.
    EXPECT_EQ(m.Mid(0, 3).str(), "abc");
    EXPECT_EQ(m.Mid(2, 100).str(), "cdef");
    EXPECT_EQ(m.Mid(6, 1).str(), "");
    // Insert takes a 1-based position from 1 to length + 1: 7 appends to abcdef, while 0 and 9
    // throw.
    m.Insert(7, "g");
    EXPECT_THROW(m.Insert(0, "x"), fw::OutOfBoundsException);
    EXPECT_THROW(m.Insert(9, "x"), fw::OutOfBoundsException);
    m.Remove(0, 3);
    m.Remove(8, 3);
    // A start of 0, a start past the end or a count of 0 removes nothing; Remove(6, 10) drops from
    // position 6 to the end.
    m.Remove(2, 0);
    EXPECT_EQ(m.ToString().str(), "abcdefg");
    m.Remove(6, 10);
    EXPECT_EQ(m.ToString().str(), "abcde");
    m.Append(m);
    EXPECT_EQ(m.ToString().str(), "abcdeabcde");
    StringBuffer i(fw::String("abc"));
    // Inserting a buffer into itself inserts its content as it was before, so abc with abc at
    // position 2 becomes aabcbc.
    i.Insert(2, i);
    EXPECT_EQ(i.ToString().str(), "aabcbc");
    // Encodings: a Latin-1 text enters a UTF-8 buffer converted; untagged bytes as they are.
    StringBuffer u;
    u.Append(fw::DefineEncoding(fw::String("\xE9"), fw::Encodings::ISOLatin1()));
    u.Append(fw::DefineEncoding(fw::String("\xE9"), nullptr));
    // The Latin-1 byte becomes its two-byte UTF-8 form, and the untagged byte is appended as it
    // stands.
    EXPECT_EQ(u.ToString().str(), "\xC3\xA9\xE9");
    StringBuffer e1, e2;
    e2.Encoding(nullptr);
    // A buffer with a nil encoding does not equal a default one, and two default empty buffers are
    // equal.
    EXPECT_FALSE(e1.Equals(e2));
    EXPECT_TRUE(e1.Equals(StringBuffer()));

    PDFBufferedStringWriter w;
    EXPECT_EQ(w.DataString().str(), "");
    w.Write("%PDF");
    // Writing an empty string adds nothing, so the data stays %PDF, and DataString tags its result
    // with the encoding it is given.
    w.Write("");
    EXPECT_EQ(w.DataString().str(), "%PDF");
    EXPECT_EQ(w.DataString(fw::Encodings::ISOLatin1()).EncodingCode(), fw::Encodings::ISOLatin1()->Code());
    EXPECT_FALSE(w.WriteError());
}

} // namespace
