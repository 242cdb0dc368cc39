/*
 * Builds the document information dictionary. The metadata texts are copied at construction. At
 * writing, the current time becomes both the creation and the modification date, and empty texts
 * are left out.
 */
#include "pdf/document/PDFDocumentInfoObject.h"

#include "framework/core/Date.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/util/PDFUtil.h"

PDFDocumentInfoObject::PDFDocumentInfoObject(const fw::Ref<PDFDocument>& document) {
    if (!document) return;
    mDocumentTitle = document->Title;
    mDocumentAuthor = document->Author;
    mDocumentSubject = document->Subject;
    mDocumentKeywords = document->Keywords;
    mDocumentCreator = document->CreatorApp;
    // An empty producer falls back to the creator application.
    mDocumentProducer = document->ProducerApp.empty() ? document->CreatorApp : document->ProducerApp;
}

void PDFDocumentInfoObject::_AddObjects(const PDFObjectList& objects,
                                        const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    // Its number is its position in the list, read just after appending.
    mObjectIndex = objects.Ubound();
}

fw::String PDFDocumentInfoObject::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    std::string stamp;
    // Removing dashes, colons and spaces turns the SQL date-time into the run of characters the D:
    // date form expects.
    const fw::String now = fw::Date().SQLDateTime();
    for (char c : now.str()) {
        if (c != '-' && c != ':' && c != ' ') stamp.push_back(c);
    }
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj << /CreationDate (D:" + stamp + ") /ModDate (D:" + stamp + ") ";
    const std::pair<const char*, const fw::String*> entries[] = {
        {"/Title (", &mDocumentTitle},     {"/Author (", &mDocumentAuthor},
        {"/Subject (", &mDocumentSubject}, {"/Keywords (", &mDocumentKeywords},
        {"/Creator (", &mDocumentCreator}, {"/Producer (", &mDocumentProducer},
    };
    for (const auto& [key, text] : entries) {
        // An empty text gives no entry at all rather than an empty string.
        if (text->empty()) continue;
        out += key;
        out += PDFUtil::EncodeStringForPDF(*text).str();
        out += ") ";
    }
    out += ">> endobj\n";
    return fw::String(std::move(out));
}
