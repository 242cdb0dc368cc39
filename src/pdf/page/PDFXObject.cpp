/*
 * Adds an external object to the document's object list once and records its list index and its
 * byte offset in the output.
 */
#include "pdf/page/PDFXObject.h"

fw::String PDFXObject::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    return GetPDFCode();
}

void PDFXObject::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    if (mObjectIndex >= 1) return;
    if (SubOverrideAddPDFObjects(objects)) return;
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}
