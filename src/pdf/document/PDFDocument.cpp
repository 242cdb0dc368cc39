/*
 * Keeps the pages of a document and hands the whole document to a PDFDocumentWriter when it is
 * saved or rendered to text. Page edits go through mPages. The short helpers and AppendPages call
 * the virtual page methods, so a subclass override applies to them too.
 */
#include "pdf/document/PDFDocument.h"

#include "framework/threads/Thread.h"
#include "pdf/document/PDFDocumentOutlineNode.h"
#include "pdf/document/PDFDocumentWriter.h"

PDFDocument::PDFDocument() : Outline(fw::New<PDFDocumentOutlineNode>()) {}

fw::Boolean PDFDocument::SavePDF(const fw::FolderItem& file) {
    PDFDocumentWriter writer;
    // shared_from_this needs the document to be owned by a shared pointer already; otherwise it
    // throws.
    writer.SourceDocument = fw::Ref<PDFDocument>(shared_from_this());
    return writer.WriteToFile(file, nullptr);
}

fw::String PDFDocument::GeneratePDFCode() {
    PDFDocumentWriter writer;
    writer.SourceDocument = fw::Ref<PDFDocument>(shared_from_this());
    fw::String text;
    // text receives the output; on a failed write, the empty string is returned instead of any
    // partial text.
    return writer.WriteToString(text, nullptr) ? text : fw::String();
}

void PDFDocument::AppendPage(const fw::Ref<PDFPage>& page) {
    mPages.Append(page);
}
void PDFDocument::RemovePage(fw::Integer index) {
    mPages.Remove(index);
}
void PDFDocument::RemovePage(const fw::Ref<PDFPage>& page) {
    const fw::Integer at = PageIndex(page);
    // A page not in the list is ignored.
    if (at >= 0) RemovePage(at);
}
fw::Integer PDFDocument::PageCount() const {
    return mPages.Count();
}
fw::Ref<PDFPage> PDFDocument::Page(fw::Integer index) const {
    return mPages(index);
}
void PDFDocument::InsertPage(fw::Integer index, const fw::Ref<PDFPage>& page) {
    mPages.Insert(index, page);
}
fw::Integer PDFDocument::PageIndex(const fw::Ref<PDFPage>& page) const {
    return mPages.IndexOf(page);
}

void PDFDocument::AppendPages(const fw::Array<fw::Ref<PDFPage>>& pages) {
    for (const auto& page : pages) {
        AppendPage(page);
        fw::Thread::YieldToNext();
    }
}
