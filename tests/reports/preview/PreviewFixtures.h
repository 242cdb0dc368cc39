#pragma once
// Fixture PDFs for the preview: pages of a given size, each with a solid
// 100 x 50 block at its top-left corner (page 1 red, 2 blue, 3 green, others
// black) and nothing else, written by our PDF writer or by Qt's.
#include "framework/files/FolderItem.h"
#include "pdf/content/PDFRectangle.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/page/PDFPage.h"

#include <QPainter>
#include <QPdfWriter>

#include <string>

namespace previewtest {

inline fw::Color BlockColour(int page) {
    switch (page) {
    case 1:
        return fw::Color(0xFF0000);
    case 2:
        return fw::Color(0x0000FF);
    case 3:
        return fw::Color(0x00FF00);
    default:
        return fw::Color(0x000000);
    }
}

inline bool WriteOurs(const std::string& path, int pages, double width = 612, double height = 792) {
    auto doc = fw::New<PDFDocument>();
    for (int p = 1; p <= pages; ++p) {
        auto page = fw::New<PDFPage>(width, height, 0, 0, 0, 0);
        auto block = fw::New<PDFRectangle>(0, 0, 100, 50);
        block->Stroke(false);
        block->Fill(true);
        block->FillColor(BlockColour(p));
        page->Append(block);
        doc->AppendPage(page);
    }
    PDFDocumentWriter writer;
    writer.SourceDocument = doc;
    return writer.WriteToFile(fw::FolderItem(fw::String(path)), nullptr);
}

inline bool WriteQt(const std::string& path, int pages, double width, double height) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int p = 1; p <= pages; ++p) {
        if (p > 1) writer.newPage();
        painter.fillRect(QRect(0, 0, 100, 50), QColor::fromRgb(BlockColour(p).Value()));
    }
    return painter.end();
}

} // namespace previewtest
