/*
 * Writes a page's content stream object: its number, a dictionary with /Length, the body, then the
 * stream's end. The body is made by Generate at the moment of writing, or else lent from Content
 * without a copy. _AddObjects must run first, since it fixes the object number the header names.
 */
#include "pdf/page/PDFContentStream.h"

#include "pdf/util/PDFUtil.h"

void PDFContentStream::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

PDFObject::CodePieces PDFContentStream::_GetPDFCodePieces(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    CodePieces pieces;
    if (Generate) {
        std::string made;
        Generate(made);
        pieces.body = fw::String(std::move(made));
    } else {
        pieces.lentBody = &Content;
    }
    std::string head;
    PDFUtil::AppendFStr(head, mObjectIndex, 3);
    head += " 0 obj << /Length ";
    // /Length is taken after Generate has run, so it counts the bytes of a made body as exactly as
    // those of a lent one.
    PDFUtil::AppendFStr(head, static_cast<fw::Double>(pieces.Body().size()), 3);
    head += " >>\nstream\n";
    pieces.head = fw::String(std::move(head));
    pieces.tail = "endstream\nendobj\n";
    return pieces;
}

fw::String PDFContentStream::_GetPDFCode(fw::Integer byteOffset) {
    return _GetPDFCodePieces(byteOffset).Joined();
}
