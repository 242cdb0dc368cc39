/*
 * Writes a page's resources dictionary: a fixed procedure set, then the XObjects named by position
 * and the fonts named by PostScript name, each given as an indirect reference. _AddObjects only
 * appends the dictionary and records its object number.
 */
#include "pdf/page/PDFResourcesDictionary.h"

#include "pdf/fonts/PDFFont.h"
#include "pdf/util/PDFUtil.h"

void PDFResourcesDictionary::_AddObjects(const PDFObjectList& objects,
                                         const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
}

fw::String PDFResourcesDictionary::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ] ";
    if (XObjects.Count() > 0) {
        out += "/XObject << ";
        for (fw::Integer i = 0; i < XObjects.Count(); ++i) {
            // XObjects are named XObj plus their list index from 0, so the third is written as
            // /XObj2 followed by its object's reference.
            out += "/XObj";
            PDFUtil::AppendFStr(out, i, 3);
            out += ' ';
            PDFUtil::AppendFStr(out, XObjects(i)->_GetObjectIndex(), 3);
            out += " 0 R ";
        }
        out += ">> ";
    }
    if (Fonts.Count() > 0) {
        out += "/Font << ";
        // The resource name is the font's PostScript name; the map's key is not written.
        for (const auto& [name, font] : Fonts.Entries()) {
            out += '/';
            out += font->PostScriptName().str();
            out += ' ';
            PDFUtil::AppendFStr(out, font->_GetObjectIndex(), 3);
            out += " 0 R ";
        }
        out += ">> ";
    }
    out += ">> endobj\n";
    return fw::String(std::move(out));
}

void PDFResourcesDictionary::_ClearReferences() {
    Fonts.Clear();
    XObjects = PDFXObjectList();
}
