#include "pdf/page/PDFContentStream.h"

#include "pdf/util/PDFUtil.h"

void PDFContentStream::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

fw::String PDFContentStream::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string out;
    out.reserve(Content.size() + 64);
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /Length ";
    PDFUtil::AppendFStr(out, static_cast<fw::Double>(Content.size()), 3);
    out += " >>\nstream\n";
    out += Content.str();
    out += "endstream\nendobj\n";
    return fw::String(std::move(out));
}
