/*
 * Writes the cross-reference section from the writer's object list. It uses the byte offset each
 * object recorded when it was written, so it must be written after them.
 */
#include "pdf/document/PDFDocumentCrossReferenceTable.h"

#include "pdf/util/PDFUtil.h"
#include <cstdio>

void PDFDocumentCrossReferenceTable::_AddObjects(const PDFObjectList& objects,
                                                 const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
}

fw::String PDFDocumentCrossReferenceTable::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    mDocumentObjectCount = 0;
    // Entry 0 is the head of the free list with generation 65535; each entry is exactly 20 bytes,
    // including the space before the newline.
    std::string entries = "0000000000 65535 f \n";
    entries.reserve(20 * static_cast<size_t>(ObjectArray.Count() + 1));
    for (fw::Integer i = 0; i < ObjectArray.Count(); ++i) {
        PDFObject& element = *ObjectArray(i);
        // Objects whose index is -1, such as this table, get no entry.
        if (element._GetObjectIndex() == -1) continue;
        char line[32];
        std::snprintf(line, sizeof line, "%010d 00000 n \n", element._GetByteOffset());
        entries += line;
        ++mDocumentObjectCount;
    }
    std::string section = "xref\n0 ";
    // The count includes object 0: three numbered objects give "xref\n0 4".
    PDFUtil::AppendFStr(section, mDocumentObjectCount + 1, 3);
    section += '\n';
    section += entries;
    return fw::String(std::move(section));
}
