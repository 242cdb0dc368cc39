/*
 * Writes the trailer dictionary and the startxref line from the numbers and offset of the objects
 * it is linked to. Those links must be set before the write pass, and _ClearReferences drops them.
 */
#include "pdf/document/PDFDocumentFooter.h"

#include "pdf/document/PDFDocumentCatalogObject.h"
#include "pdf/document/PDFDocumentCrossReferenceTable.h"
#include "pdf/document/PDFDocumentInfoObject.h"
#include "pdf/util/PDFUtil.h"

void PDFDocumentFooter::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
}

fw::String PDFDocumentFooter::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    // The size is one more than the table's object count: a count of 12 gives /Size 13.
    const fw::Integer size = XrefTable->GetDocumentObjectCount() + 1;
    const fw::Integer root = fw::Ref<PDFObject>(DocumentCatalogObject)->_GetObjectIndex();
    const fw::Integer info = fw::Ref<PDFObject>(DocumentInfoObject)->_GetObjectIndex();
    // The table comes before the footer in the list, so its offset is already recorded when this
    // runs.
    const fw::Integer xref = fw::Ref<PDFObject>(XrefTable)->_GetByteOffset();
    std::string out = "trailer\n<< /Size ";
    PDFUtil::AppendFStr(out, size, 3);
    out += " /Root ";
    PDFUtil::AppendFStr(out, root, 3);
    out += " 0 R /Info ";
    PDFUtil::AppendFStr(out, info, 3);
    out += " 0 R >>\nstartxref\n";
    PDFUtil::AppendFStr(out, xref, 3);
    out += "\n%%EOF";
    return fw::String(std::move(out));
}

void PDFDocumentFooter::_ClearReferences() {
    DocumentCatalogObject = nullptr;
    DocumentInfoObject = nullptr;
    XrefTable = nullptr;
}
