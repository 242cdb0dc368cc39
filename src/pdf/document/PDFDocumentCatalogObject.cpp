/*
 * Writes the document catalog object, which names the page tree and, when set, the outline by
 * their object numbers.
 */
#include "pdf/document/PDFDocumentCatalogObject.h"

#include "pdf/document/PDFDocumentOutlineNode.h"
#include "pdf/document/PDFDocumentPagesObject.h"
#include "pdf/util/PDFUtil.h"

void PDFDocumentCatalogObject::_AddObjects(const PDFObjectList& objects,
                                           const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    // The object number is its index in the list once it is appended, so numbers follow list
    // order.
    mObjectIndex = objects.Ubound();
}

fw::String PDFDocumentCatalogObject::_GetPDFCode(fw::Integer byteOffset) {
    // The offset is kept for this object's cross-reference entry.
    mByteOffset = byteOffset;
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Type /Catalog /Pages ";
    // PagesObject is used without a check and must be set; numbers 1 and 2 give "1 0 obj << /Type
    // /Catalog /Pages 2 0 R >> endobj".
    PDFUtil::AppendFStr(out, fw::Ref<PDFObject>(PagesObject)->_GetObjectIndex(), 3);
    out += " 0 R ";
    if (OutlinesObject) {
        out += "/Outlines ";
        PDFUtil::AppendFStr(out, fw::Ref<PDFObject>(OutlinesObject)->_GetObjectIndex(), 3);
        out += " 0 R ";
    }
    out += ">> endobj\n";
    return fw::String(std::move(out));
}

void PDFDocumentCatalogObject::_ClearReferences() {
    // Releases both objects; a later _GetPDFCode needs PagesObject set again.
    OutlinesObject = nullptr;
    PagesObject = nullptr;
}
