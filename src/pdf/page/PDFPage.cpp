/*
 * Keeps a page's content objects and margins and writes its /Page object. _AddObjects registers
 * the page once per write: it takes the shared resources dictionary or makes one, lets each
 * content object register with it, and creates the content stream. The stream's Generate callback
 * makes the drawing code only when the stream is written. _GetPDFCode then writes the dictionary
 * that refers to parent, contents and resources, and resets the once-per-write guard.
 */
#include "pdf/page/PDFPage.h"

#include "framework/core/Numbers.h"
#include "pdf/content/PDFPageContentObject.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/document/PDFDocumentPagesObject.h"
#include "pdf/page/PDFContentStream.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <algorithm>

PDFPage::PDFPage(fw::Double width, fw::Double height, fw::Integer marginLeft, fw::Integer marginRight,
                 fw::Integer marginTop, fw::Integer marginBottom) {
    PDFPage::Constructor(width, height, marginLeft, marginRight, marginTop, marginBottom);
}

void PDFPage::Constructor(fw::Double width, fw::Double height, fw::Integer marginLeft,
                          fw::Integer marginRight, fw::Integer marginTop, fw::Integer marginBottom) {
    // The visible size starts as the whole sheet, and each margin setter below then takes its
    // margin out of it.
    VisibleWidth = fw::ToInteger(width);
    VisibleHeight = fw::ToInteger(height);
    MarginLeft(marginLeft);
    MarginRight(marginRight);
    MarginTop(marginTop);
    MarginBottom(marginBottom);
}

void PDFPage::MarginLeft(fw::Integer v) {
    // Adding the old margin back and taking the new one out keeps PhysicalWidth fixed: with
    // visible width 500 and left margin 20, setting left to 30 makes the visible width 490.
    VisibleWidth += mMarginLeft - v;
    mMarginLeft = v;
}
void PDFPage::MarginRight(fw::Integer v) {
    VisibleWidth += mMarginRight - v;
    mMarginRight = v;
}
void PDFPage::MarginTop(fw::Integer v) {
    VisibleHeight += mMarginTop - v;
    mMarginTop = v;
}
void PDFPage::MarginBottom(fw::Integer v) {
    VisibleHeight += mMarginBottom - v;
    mMarginBottom = v;
}

void PDFPage::Append(const fw::Ref<PDFPageContentObject>& content) {
    mContents.Append(content);
}
void PDFPage::Remove(const fw::Ref<PDFPageContentObject>& content) {
    const fw::Integer at = mContents.IndexOf(content);
    if (at >= 0) Remove(at);
}
void PDFPage::Remove(fw::Integer index) {
    mContents.Remove(index);
}
fw::Integer PDFPage::Count() const {
    return mContents.Count();
}
fw::Ref<PDFPageContentObject> PDFPage::Item(fw::Integer index) const {
    return mContents(index);
}

void PDFPage::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) {
    // Guards against registering the page twice in one write; _GetPDFCode clears it again.
    if (AlreadyAdded) return;
    AlreadyAdded = true;
    const PDFDocumentInfoForPDFPage& context = *info;
    mParentPagesObject = context.PagesObject;
    // Pages use the document's resources dictionary when the info gives one; otherwise the page
    // makes its own and registers it.
    if (context.ResourcesObject) {
        mResourcesObject = context.ResourcesObject;
    } else {
        mResourcesObject = fw::New<PDFResourcesDictionary>();
        mResourcesObject->_AddObjects(objects, nullptr);
    }
    for (fw::Integer i = 0; i < mContents.Count(); ++i) {
        mContents(i)->_AddObjects(objects, mResourcesObject, context.EmbedFonts);
    }
    mContentsObject = fw::New<PDFContentStream>();
    mContentsObject->_AddObjects(objects, nullptr);

    // The drawing code is made when the stream is written, one page at a
    // time; the size of the largest page so far reserves the next one's.
    mContentsObject->Generate = [page = std::weak_ptr<PDFObject>(Self().shared()),
                                 largest = context.LargestContent](std::string& text) {
        // Reserves the largest size seen so far plus an eighth: after an 80000-byte page, 90000
        // bytes are reserved beyond what text already holds.
        text.reserve(text.size() + *largest + *largest / 8);
        if (const std::shared_ptr<PDFObject> self = page.lock())
            static_cast<const PDFPage&>(*self).AppendContentText(text);
        *largest = std::max(*largest, text.size());
    };

    // The page is appended after its resources and content stream, so its object number comes
    // after theirs.
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

void PDFPage::AppendContentText(std::string& text) const {
    // The cm shifts the origin past the left and bottom margins, so content objects draw in
    // visible-area coordinates.
    if (MarginLeft() != 0 || MarginBottom() != 0) {
        text += "1 0 0 1 ";
        PDFUtil::AppendFStr(text, MarginLeft(), 3);
        text += ' ';
        PDFUtil::AppendFStr(text, MarginBottom(), 3);
        text += " cm\n";
    }
    // When the visible area differs from the sheet, a clip to the visible rectangle keeps drawing
    // out of the margins; "W n" clips without painting.
    if (VisibleWidth != PhysicalWidth() || VisibleHeight != PhysicalHeight()) {
        text += "0 0 ";
        PDFUtil::AppendFStr(text, VisibleWidth, 3);
        text += ' ';
        PDFUtil::AppendFStr(text, VisibleHeight, 3);
        text += " re W n\n";
    }
    // A fresh state for each generation writes every key's first operator and carries nothing over
    // between pages or between two generations of one page.
    auto state = fw::New<PDFGraphicsState>();
    const fw::Integer last = mContents.Ubound();
    for (fw::Integer i = 0; i <= last; ++i) {
        mContents(i)->_AppendPDFCode(text, mResourcesObject->XObjects, VisibleHeight, state);
    }
}

fw::String PDFPage::ContentText() const {
    // Before _AddObjects there is no stream, so the text is empty; without Generate, the stream's
    // Content is answered.
    if (!mContentsObject) return fw::String();
    if (!mContentsObject->Generate) return mContentsObject->Content;
    std::string text;
    mContentsObject->Generate(text);
    return fw::String(std::move(text));
}

fw::String PDFPage::_GetPDFCode(fw::Integer byteOffset) {
    // Resetting the guard lets the next write register the page again.
    AlreadyAdded = false;
    mByteOffset = byteOffset;
    std::string out;
    auto ref = [&out](PDFObject& o) {
        PDFUtil::AppendFStr(out, o._GetObjectIndex(), 3);
        out += " 0 R ";
    };
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Type /Page /Parent ";
    // Parent, contents and resources are written as indirect references by their object numbers,
    // so _AddObjects must have run before this.
    ref(*fw::Ref<PDFObject>(mParentPagesObject));
    out += "/MediaBox [ 0 0 ";
    PDFUtil::AppendFStr(out, PhysicalWidth(), 3);
    out += ' ';
    PDFUtil::AppendFStr(out, PhysicalHeight(), 3);
    out += " ] /Contents ";
    ref(*fw::Ref<PDFObject>(mContentsObject));
    out += "/Resources ";
    ref(*fw::Ref<PDFObject>(mResourcesObject));
    out += ">> endobj\n";
    return fw::String(std::move(out));
}

void PDFPage::_ClearReferences() {
    // The stream's callback is cleared before the stream is released, so the stream, wherever it
    // is still held, no longer makes this page's code.
    if (mContentsObject) mContentsObject->Generate = nullptr;
    mContentsObject = nullptr;
    mParentPagesObject = nullptr;
    mResourcesObject = nullptr;
    mContents = fw::Array<fw::Ref<PDFPageContentObject>>();
}
