// Whole pages of content through the writer, read back by qpdf and poppler
// and drawn through the plug-in kit.
#include "../PDFTestFonts.h"
#include "framework/core/StyledText.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "pdf/content/PDFOval.h"
#include "pdf/content/PDFPictureImage.h"
#include "pdf/content/PDFRectangle.h"
#include "pdf/content/PDFStyledText.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFText.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/page/PDFPage.h"
#include "pdf/util/PDFUtil.h"
#include "pluginkit/CGPDFDocumentMBS.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
};

// Waits at most 60 seconds; a run that does not finish answers exit code -1 and no output.
// Standard output and error are joined, so a failed expectation prints both.
ToolRun Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {-1, ""};
    return {p.exitCode(), p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString()};
}

fw::Ref<PDFText> Text(const char* text, double size, double left, double top) {
    return fw::New<PDFText>(text, "Rank Test", size, left, top);
}

// A report-like page: title, wrapped paragraph, styled header, a ruled table
// with cell texts, a filled rectangle, an oval and a placed picture.
fw::Ref<PDFPage> ReportPage() {
    auto page = fw::New<PDFPage>(612, 792, 0, 0, 0, 0);
    fw::StyledText header;
    fw::StyleRun plain;
    plain.Text = "Header ";
    plain.Font = "Rank Test";
    plain.Size = 10;
    fw::StyleRun bold = plain;
    bold.Text = "Bold";
    bold.Bold = true;
    header.AppendStyleRun(plain);
    header.AppendStyleRun(bold);
    auto styled = fw::New<PDFStyledText>(40, 20);
    styled->LoadStyledText(header, true);
    // 532 is the page width 612 less 40 on each side, so the header spans x 40 to 572.
    styled->Width = 532;
    page->Append(styled);

    page->Append(Text("Rank Report", 18, 40, 50));
    auto paragraph = Text("alpha beta gamma delta epsilon zeta eta theta", 10, 40, 80);
    // A width of 100 makes the paragraph wrap; the test below expects it on three lines, "alpha
    // beta gamma", "delta epsilon zeta" and "eta theta".
    paragraph->Width = 100;
    page->Append(paragraph);

    auto table = fw::New<PDFTable>(0, 0, 2, 2);
    table->RowCount(3);
    // Column 1 is widened to 150. The drawn rules at x 40, 140 and 290 show column 0 keeping 100,
    // and the rows at 200 to 260 show each of the three rows taking 20.
    table->ColumnWidth(1, 150);
    for (int r = 0; r < 3; ++r) {
        table->Cell(r, 0)->Append(Text(("k" + std::to_string(r)).c_str(), 10, 5, 14));
        table->Cell(r, 1)->Append(Text(("v" + std::to_string(r)).c_str(), 10, 5, 14));
    }
    table->Left = 40;
    table->Top = 200;
    page->Append(table);

    auto red = fw::New<PDFRectangle>(300, 400, 100, 50);
    red->Fill(true);
    red->Stroke(false);
    red->FillColor(fw::RGB(255, 0, 0));
    page->Append(red);

    auto dot = fw::New<PDFOval>(450, 400, 40, 40);
    dot->Fill(true);
    dot->FillColor(fw::RGB(0, 0, 255));
    page->Append(dot);

    // One 2 x 2 green picture serves both placements, each stretched to 60 x 60: x 300 to 360 and
    // 400 to 460, over y 500 to 560.
    auto green = fw::Picture::New(2, 2, 32);
    green->Graphics()->ForeColor(fw::RGB(0, 160, 0));
    green->Graphics()->FillRect(0, 0, 2, 2);
    page->Append(fw::New<PDFPictureImage>(green, 300, 500, 60, 60));
    page->Append(fw::New<PDFPictureImage>(green, 400, 500, 60, 60));
    return page;
}

class PDFContentPageTest : public ::testing::Test {
protected:
    pdftest::FontFinderGuard fonts;
};

// Two identical pages are written with embedded fonts. qpdf then checks the structure, pdftotext
// reads page 1, pdfimages lists the images and page 1 is rendered to pixels.
TEST_F(PDFContentPageTest, ReadersTakeThePageAndDrawItWhereThePartsPlaceIt) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/content.pdf";
    auto doc = fw::New<PDFDocument>();
    doc->AppendPage(ReportPage());
    doc->AppendPage(ReportPage());
    PDFDocumentWriter writer;
    writer.SourceDocument = doc;
    writer.EmbedFonts = true;
    ASSERT_TRUE(writer.WriteToFile(fw::FolderItem(fw::String(path.toStdString())), nullptr));

    const ToolRun check = Tool("qpdf", {"--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.out;

    const ToolRun text = Tool("pdftotext", {"-f", "1", "-l", "1", path, "-"});
    ASSERT_EQ(text.exitCode, 0) << text.out;
    // at moves to each line found, so the lines must come in this order. A missing line fails on
    // its own and leaves at where it was, so the later lines are still searched.
    size_t at = 0;
    for (const char* line :
         {"Header Bold", "Rank Report", "alpha beta gamma", "delta epsilon zeta", "eta theta"}) {
        const size_t found = text.out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " in\n" << text.out;
        if (found != std::string::npos) at = found;
    }

    // One picture object per page, shared by both placements.
    const ToolRun info = Tool("pdfimages", {"-list", path});
    // The line count is checked only when pdfimages exited with 0, so a machine without the tool
    // skips this step.
    if (info.exitCode == 0) {
        EXPECT_EQ(std::count(info.out.begin(), info.out.end(), '\n'), 2 + 4) << info.out;
    }

    auto pdf = pluginkit::CGOpenPDFDocumentMBS(fw::String(path.toStdString()));
    ASSERT_TRUE(pdf);
    auto pic = fw::Picture::New(612, 792, 32);
    // Drawn at scale 1 into a picture of the page's size, so one pixel is one point; the checks
    // below read pixel y as the content's top coordinate.
    pluginkit::DrawCGPDFDocumentMBS(*pic->Graphics(), pdf, pluginkit::CGMakeRectMBS(0, 0, 612, 792), 1);
    auto px = [&](int x, int y) { return pic->RGBSurface()->Pixel(x, y); };
    // The darkest pixel of a rule one point wide, across the two rows or
    // columns it may be smoothed over.
    auto darkest = [&](int x, int y, bool horizontal) {
        // A pixel's darkness is its mean channel value; the lowest of the three samples across the
        // rule must fall below 100.
        int best = 255;
        for (int d = -1; d <= 1; ++d) {
            const fw::Color c = horizontal ? px(x, y + d) : px(x + d, y);
            best = std::min(best, (c.Red() + c.Green() + c.Blue()) / 3);
        }
        return best;
    };
    // The red rectangle covers x 300 to 400 and y 400 to 450 with no stroke. (301, 401) is just
    // inside its corner, (298, 425) is left of it and (350, 452) is below it.
    EXPECT_EQ(px(350, 425), fw::RGB(255, 0, 0));
    EXPECT_EQ(px(301, 401), fw::RGB(255, 0, 0));
    EXPECT_EQ(px(298, 425), fw::RGB(255, 255, 255));
    EXPECT_EQ(px(350, 452), fw::RGB(255, 255, 255));
    // The oval's box is x 450 to 490 by y 400 to 440, with (470, 420) at its centre.
    EXPECT_EQ(px(470, 420), fw::RGB(0, 0, 255));
    EXPECT_EQ(px(452, 402), fw::RGB(255, 255, 255)); // outside the oval, inside its box
    EXPECT_EQ(px(330, 530), fw::RGB(0, 160, 0));
    EXPECT_EQ(px(430, 530), fw::RGB(0, 160, 0));

    // Rules: rows at 200, 220, 240, 260; columns at 40, 140, 290.
    for (int y : {200, 220, 240, 260})
        EXPECT_LT(darkest(200, y, true), 100) << "row rule at " << y;
    for (int x : {40, 140, 290})
        EXPECT_LT(darkest(x, 230, false), 100) << "column rule at " << x;
    // A point inside a cell off the rules, one below the last row rule and one right of the last
    // column rule all stay white.
    EXPECT_EQ(px(270, 225), fw::RGB(255, 255, 255));
    EXPECT_EQ(px(200, 262), fw::RGB(255, 255, 255));
    EXPECT_EQ(px(292, 230), fw::RGB(255, 255, 255));
}

} // namespace
