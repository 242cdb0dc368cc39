#pragma once
// PDFDocument: what a report builds before anything is written: its pages in
// order, the metadata texts and the outline root. A write consumes it: the
// pages lose their content and the outline its items.
#include "framework/core/Array.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "framework/files/FolderItem.h"

#include <memory>

class PDFPage;
class PDFDocumentOutlineNode;

class PDFDocument : public std::enable_shared_from_this<PDFDocument> {
public:
    PDFDocument();
    virtual ~PDFDocument() = default;

    fw::String Author;
    fw::String Title;
    fw::String Subject;
    fw::String Keywords;
    fw::Ref<PDFDocumentOutlineNode> Outline;
    fw::String CreatorApp;
    fw::String ProducerApp;

    // Writes the file with a new writer, fonts not embedded.
    virtual fw::Boolean SavePDF(const fw::FolderItem& file);
    // The whole file, or "" when the write failed.
    virtual fw::String GeneratePDFCode();
    virtual void AppendPage(const fw::Ref<PDFPage>& page);
    virtual void RemovePage(fw::Integer index);
    virtual void RemovePage(const fw::Ref<PDFPage>& page);
    virtual fw::Integer PageCount() const;
    virtual fw::Ref<PDFPage> Page(fw::Integer index) const;
    virtual void InsertPage(fw::Integer index, const fw::Ref<PDFPage>& page);
    // The lowest index of that very page, or -1.
    virtual fw::Integer PageIndex(const fw::Ref<PDFPage>& page) const;

    void Append(const fw::Ref<PDFPage>& page) { AppendPage(page); }
    void Insert(fw::Integer index, const fw::Ref<PDFPage>& page) { InsertPage(index, page); }
    fw::Integer Count() const { return PageCount(); }
    void Remove(fw::Integer index) { RemovePage(index); }
    void Remove(const fw::Ref<PDFPage>& page) { RemovePage(page); }
    // Appends each page in order, yielding after each.
    void AppendPages(const fw::Array<fw::Ref<PDFPage>>& pages);

protected:
    fw::Array<fw::Ref<PDFPage>> mPages;
};
