/*
 * Writes the single page-tree node. The pages are numbered during collection, so their numbers are
 * only read here, at writing.
 */
#include "pdf/document/PDFDocumentPagesObject.h"

#include "pdf/page/PDFPage.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"

void PDFDocumentPagesObject::_AddObjects(const PDFObjectList& objects,
                                         const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

fw::String PDFDocumentPagesObject::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Type /Pages ";
    // A resources reference appears only when a shared dictionary was set.
    if (ResourcesDictionary) {
        out += "/Resources ";
        PDFUtil::AppendFStr(out, fw::Ref<PDFObject>(ResourcesDictionary)->_GetObjectIndex(), 3);
        out += " 0 R ";
    }
    out += "/Kids [ ";
    // The order of Pages is the page order of the file.
    for (const auto& page : Pages) {
        PDFUtil::AppendFStr(out, fw::Ref<PDFObject>(page)->_GetObjectIndex(), 3);
        out += " 0 R ";
    }
    // Because the tree is flat, /Count equals the length of the kids list.
    out += "] /Count ";
    PDFUtil::AppendFStr(out, Pages.Count(), 3);
    out += " >> endobj\n";
    return fw::String(std::move(out));
}

void PDFDocumentPagesObject::_ClearReferences() {
    ResourcesDictionary = nullptr;
    Pages = fw::Array<fw::Ref<PDFPage>>();
}
