/*
 * Emits the fixed 15-byte opening of the file and records its offset, which is 0 because it is
 * element 0.
 */
#include "pdf/document/PDFDocumentHeader.h"

fw::String PDFDocumentHeader::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    return fw::String(std::string("%PDF-1.5\n%\x82\x9D\xF3\xC7\n", 15));
}

void PDFDocumentHeader::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
}
