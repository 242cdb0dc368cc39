// PDF pages drawn into graphics: ink where the page has it, no background.
#include "../framework/gui/GraphicsTestApp.h"

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/PrinterSetup.h"
#include "framework/gui/Printing.h"
#include "pluginkit/CGPDFDocumentMBS.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

using pluginkit::CGMakeRectMBS;

namespace {

// Two pages of 200 x 100 points; page 1 has a black box at x 20-60, y 10-30
// (from the top), page 2 a box at x 100-140, y 50-90. Nothing else is drawn.
QString MakeFixture(const QString& dir) {
    // The writer runs at 72 dots per inch, so one device unit is one PDF point, and it has zero
    // margins, so painter coordinates start at the page's top-left corner; the box positions the
    // tests check depend on both settings.
    const QString path = dir + "/fixture.pdf";
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    p.fillRect(QRectF(20, 10, 40, 20), Qt::black);
    // newPage switches the same painter to a second page, so the next fillRect lands only on page
    // 2.
    writer.newPage();
    p.fillRect(QRectF(100, 50, 40, 40), Qt::black);
    p.end();
    return path;
}

// Pixels that the PDF drawing leaves alone keep this colour, which tells them apart from the black
// ink.
constexpr fw::UInt32 kGreen = 0x00C000;

// Fills the whole 32-bit picture with kGreen, so any pixel that is not green afterwards was
// painted by the PDF call.
std::shared_ptr<fw::Picture> GreenPicture(int w, int h) {
    auto pic = fw::Picture::New(w, h, 32);
    pic->Graphics()->ForeColor(fw::Color(kGreen));
    pic->Graphics()->FillRect(0, 0, w, h);
    return pic;
}

class PdfPages : public ::testing::Test {
protected:
    // Each test gets its own temporary folder and fixture; the ASSERTs stop the test before a body
    // can use a missing document.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = MakeFixture(m_dir.path());
        // Opening answers nil on failure, as NonPdfFilesGiveNil shows, which is why the result is
        // checked.
        m_doc = pluginkit::CGOpenPDFDocumentMBS(fw::String(m_path.toStdString()));
        ASSERT_TRUE(m_doc);
    }
    QTemporaryDir m_dir;
    QString m_path;
    std::shared_ptr<pluginkit::CGPDFDocumentMBS> m_doc;
};

// Pages are numbered from 1, so page 0 and page PageCount()+1 both answer nil; MediaBox gives the
// page size in points, here 200 x 100 as MakeFixture wrote it.
TEST_F(PdfPages, PagesAreCountedFromOneWithTheirMediaBox) {
    EXPECT_EQ(m_doc->PageCount(), 2);
    auto page = m_doc->Page(1);
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->MediaBox().Width(), 200);
    EXPECT_DOUBLE_EQ(page->MediaBox().Height(), 100);
    EXPECT_FALSE(m_doc->Page(0));
    EXPECT_FALSE(m_doc->Page(3));
}

TEST_F(PdfPages, InkWhereThePageHasItAndNoBackground) {
    // 300 rows; the rectangle's lower edge 50 above the bottom -> rows 150-249.
    auto pic = GreenPicture(200, 300);
    auto g = pic->Graphics();
    pluginkit::DrawCGPDFDocumentMBS(*g, m_doc, CGMakeRectMBS(0, 50, 200, 100), 1);
    // Page 1's box spans x 20-59 and, from the page top, y 10-29, so in the picture it covers rows
    // 160-179. (40,170) lies in its middle and (21,161) lies one pixel inside its top-left corner.
    EXPECT_EQ(g->Pixel(40, 150 + 20).Value(), 0x000000u);
    EXPECT_EQ(g->Pixel(21, 150 + 11).Value(), 0x000000u);
    // Outside the box the picture keeps its own colour: no page background.
    for (auto [x, y] : {std::pair{10, 155}, {100, 200}, {61, 170}, {40, 149}, {40, 260}})
        EXPECT_EQ(g->Pixel(x, y).Value(), kGreen) << x << "," << y;
}

// The 200 x 100 page drawn into 400 x 200 is doubled, so page 2's box at x 100-140, y 50-90
// becomes x 200-280, y 100-180. (240,140) is its centre, (190,140) lies left of it and (240,90)
// lies above it.
TEST_F(PdfPages, PageFillsTheRectangleScaled) {
    auto pic = GreenPicture(400, 200);
    auto g = pic->Graphics();
    pluginkit::DrawCGPDFDocumentMBS(*g, m_doc, CGMakeRectMBS(0, 0, 400, 200), 2);
    EXPECT_EQ(g->Pixel(240, 140).Value(), 0x000000u); // page 2's box at twice the size
    EXPECT_EQ(g->Pixel(190, 140).Value(), kGreen);
    EXPECT_EQ(g->Pixel(240, 90).Value(), kGreen);
}

TEST_F(PdfPages, PagesBeyondTheDocumentDrawNothingAndTheFileIsFree) {
    // The fixture is deleted while m_doc is still open, and page 1 still draws afterwards, so the
    // open document does not need its file to stay on disk.
    ASSERT_TRUE(QFile::remove(m_path));
    auto pic = GreenPicture(200, 100);
    auto g = pic->Graphics();
    // Page 3 is past the end of the document: the call draws nothing and does not throw.
    pluginkit::DrawCGPDFDocumentMBS(*g, m_doc, CGMakeRectMBS(0, 0, 200, 100), 3);
    EXPECT_EQ(g->Pixel(40, 20).Value(), kGreen);
    pluginkit::DrawCGPDFDocumentMBS(*g, m_doc, CGMakeRectMBS(0, 0, 200, 100), 1);
    EXPECT_EQ(g->Pixel(40, 20).Value(), 0x000000u);
    // A nil document is the one case here that throws, and it throws NilObjectException.
    EXPECT_THROW(pluginkit::DrawCGPDFDocumentMBS(*g, nullptr, CGMakeRectMBS(0, 0, 1, 1), 1),
                 fw::NilObjectException);
}

TEST_F(PdfPages, PrintedPagesKeepTheirVectorsOnOneSheetEach) {
    const QString out = m_dir.path() + "/printed.pdf";
    fw::PrinterSetup setup;
    setup.OutputFile(fw::String(out.toStdString()));
    // The printer page matches the fixture's 200 x 100 points with no margins, so the printer
    // graphics is expected to measure exactly 200 x 100 and each PDF page maps one-to-one onto a
    // sheet.
    setup.Printer().setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
    setup.Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    {
        auto g = fw::OpenPrinter(setup);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Width(), 200);
        EXPECT_EQ(g->Height(), 100);
        // NextPage is called only between pages, so the printed file must hold exactly PageCount()
        // pages; the reopen below checks that.
        for (int i = 1; i <= m_doc->PageCount(); ++i) {
            pluginkit::DrawCGPDFDocumentMBS(*g, m_doc, CGMakeRectMBS(0, 0, 200, 100), i);
            if (i < m_doc->PageCount()) g->NextPage();
        }
    } // releasing the graphics ends the job

    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A rasterised page would embed an image object, so this subtype marker must not appear
    // anywhere in the output bytes.
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image")); // drawn as vectors, not as a bitmap
    auto printed = pluginkit::CGOpenPDFDocumentMBS(fw::String(out.toStdString()));
    ASSERT_TRUE(printed);
    ASSERT_EQ(printed->PageCount(), 2);
    auto pic = GreenPicture(200, 100);
    pluginkit::DrawCGPDFDocumentMBS(*pic->Graphics(), printed, CGMakeRectMBS(0, 0, 200, 100), 2);
    // Printed page 2 has its box at x 100-140, y 50-90, so (120,70) is inside it, while (40,20),
    // which would be inside page 1's box, stays green.
    EXPECT_EQ(pic->Graphics()->Pixel(120, 70).Value(), 0x000000u);
    EXPECT_EQ(pic->Graphics()->Pixel(40, 20).Value(), kGreen);
}

TEST(Printing, DialogsAnswerNothingWhenCancelled) {
    QTemporaryDir dir;
    fw::PrinterSetup setup;
    setup.OutputFile(fw::String((dir.path() + "/job.pdf").toStdString()));
    bool confirm = false;
    // The presenter replaces showing the dialogs, and both dialogs answer whatever it returns.
    // Because confirm is captured by reference, setting it to true below changes the answer
    // without installing the presenter again.
    fw::PrinterSetup::SetDialogPresenter([&](fw::PrinterSetup::DialogKind, QPrinter&) { return confirm; });
    EXPECT_FALSE(setup.PageSetupDialog());
    EXPECT_FALSE(fw::OpenPrinterDialog(setup));
    confirm = true;
    EXPECT_TRUE(setup.PageSetupDialog());
    EXPECT_TRUE(fw::OpenPrinterDialog(setup));
    // Setting the presenter back to nullptr keeps later tests from inheriting this lambda, which
    // refers to a local that will be gone.
    fw::PrinterSetup::SetDialogPresenter(nullptr);
    EXPECT_GT(setup.PageWidth(), setup.Width());
}

TEST(PdfOpen, NonPdfFilesGiveNil) {
    QTemporaryDir dir;
    QFile f(dir.path() + "/not.pdf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content starts with a PDF header but has no valid structure, so a correct signature
    // alone is not enough for the open to succeed.
    f.write("%PDF-1.4 garbage");
    f.close();
    EXPECT_FALSE(pluginkit::CGOpenPDFDocumentMBS(fw::String(f.fileName().toStdString())));
    EXPECT_FALSE(pluginkit::CGOpenPDFDocumentMBS(fw::String((dir.path() + "/missing.pdf").toStdString())));
}

} // namespace
