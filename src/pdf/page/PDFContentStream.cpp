#include "pdf/page/PDFContentStream.h"

#include "pdf/util/PDFUtil.h"

void PDFContentStream::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

PDFObject::CodePieces PDFContentStream::_GetPDFCodePieces(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string head;
    PDFUtil::AppendFStr(head, mObjectIndex, 3);
    head += " 0 obj << /Length ";
    PDFUtil::AppendFStr(head, static_cast<fw::Double>(Content.size()), 3);
    head += " >>\nstream\n";
    return {fw::String(std::move(head)), &Content, "endstream\nendobj\n"};
}

fw::String PDFContentStream::_GetPDFCode(fw::Integer byteOffset) {
    const CodePieces pieces = _GetPDFCodePieces(byteOffset);
    std::string out;
    out.reserve(pieces.Size());
    out += pieces.head.str();
    out += pieces.body->str();
    out += pieces.tail.str();
    return fw::String(std::move(out));
}
