// Whole files read back by other programs (qpdf, poppler) and drawn through
// the plug-in kit, with the installed report fonts.
#include "PDFWriterTestSupport.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/page/PDFPage.h"
#include "pluginkit/CGPDFDocumentMBS.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

using pdftest::StubContent;

// The result of one external tool run: its exit code and its standard output followed by its
// standard error.
struct ToolRun {
    int exitCode;
    std::string out;
};

ToolRun Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // waitForFinished also returns false when the program cannot start, so a missing tool gives
    // -1, just as a run over 60 seconds does.
    if (!p.waitForFinished(60000)) return {-1, ""};
    return {p.exitCode(), p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString()};
}

// Each family and style must resolve to the listed installed face, judged by its PostScript name
// after LoadFontData, and must keep the bold and italic flags it was given. An unknown family
// throws as soon as the font is constructed.
TEST(PDFInstalledFacesTest, ReportFamiliesAndStyleFallBacks) {
    struct Case {
        const char* family;
        bool bold, italic;
        const char* postScript;
    } cases[] = {
        {"Arial", false, false, "LiberationSans"},
        {"Arial", true, false, "LiberationSans-Bold"},
        {"Arial", false, true, "LiberationSans-Italic"},
        {"Arial", true, true, "LiberationSans-BoldItalic"},
        {"Helvetica", false, false, "LiberationSans"},
        {"Courier", true, false, "LiberationMono-Bold"},
        {"Times New Roman", false, true, "LiberationSerif-Italic"},
        {"Verdana", false, false, "DejaVuSans"},
        {"Verdana", false, true, "DejaVuSans-Oblique"},
        {"Verdana", true, true, "DejaVuSans-BoldOblique"},
        {"DejaVu Sans Mono", false, false, "DejaVuSansMono"},
    };
    for (const auto& c : cases) {
        auto font = fw::New<PDFFont>(c.family, c.bold, c.italic);
        EXPECT_EQ(font->Bold(), c.bold) << c.family;
        EXPECT_EQ(font->Italic(), c.italic) << c.family;
        font->LoadFontData();
        EXPECT_EQ(font->PostScriptName().str(), c.postScript) << c.family;
        EXPECT_GT(font->SpaceWidth(), 0) << c.family;
    }
    EXPECT_THROW(PDFFont("No Such Family At All", false, false), PDFDocumentException);
}

TEST(PDFInstalledFacesTest, TypographicCharactersMeasureAndEncodeAsDrawn) {
    auto font = fw::New<PDFFont>("Arial", false, false);
    font->LoadFontData();
    font->ShouldEmbed = true;
    // Curly quotes, euro and em dash are outside Latin-1: looked up by code point.
    for (const char* text : {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x82\xAC", "\xE2\x80\x94"}) {
        EXPECT_GT(font->GetNormalizedStringWidth(text), 0) << text;
        EXPECT_NE(PDFUtil::EncodeTextForPDFWithFont(text, font).str(), "<0000>") << text;
    }
    // The width measured for the string equals the width looked up by code point 0x2014, so
    // measuring goes by code point rather than by byte.
    EXPECT_DOUBLE_EQ(font->GetNormalizedStringWidth("\xE2\x80\x94"), font->GetCharacterWidth(0x2014));

    // Glyphs past the last horizontal metric share its advance.
    auto mono = fw::New<PDFFont>("DejaVu Sans Mono", false, false);
    mono->LoadFontData();
    const double i = mono->GetNormalizedStringWidth("i");
    EXPECT_GT(i, 0);
    // Every glyph in the mono face has the same advance, so three characters measure three times
    // the width of i.
    EXPECT_DOUBLE_EQ(mono->GetNormalizedStringWidth("W\xE2\x80\x94\xE2\x82\xAC"), 3 * i);
}

TEST(PDFWholeFileTest, ReadersAcceptTheFileAndDrawItsInk) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/report.pdf";
    auto doc = fw::New<PDFDocument>();
    // The title holds parentheses, and the page text holds parentheses and a backslash, so string
    // escaping must be right for readers to recover them.
    doc->Title = "Rank report (2024)";
    for (int p = 0; p < 2; ++p) {
        auto page = fw::New<PDFPage>(612, 792, 0, 0, 0, 0);
        page->Append(
            fw::New<StubContent>("Hello Rank Caf\xC3\xA9 (x) \\ page " + std::to_string(p + 1), "Arial"));
        // Raw content that strokes a black 2-point line from 72 600 to 300 600.
        page->Append(fw::New<StubContent>("0 0 0 RG 2 w 72 600 m 300 600 l S\n"));
        doc->AppendPage(page);
    }
    PDFDocumentWriter writer;
    writer.SourceDocument = doc;
    writer.EmbedFonts = true;
    // With EmbedFonts set, pdffonts below must report an embedded CID TrueType font with a
    // ToUnicode map.
    ASSERT_TRUE(writer.WriteToFile(fw::FolderItem(fw::String(path.toStdString())), nullptr));

    // qpdf --check exits 0 only when it finds neither errors nor warnings; pdftotext must then
    // give back the text of both pages.
    const ToolRun check = Tool("qpdf", {"--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.out;
    const ToolRun text = Tool("pdftotext", {path, "-"});
    EXPECT_NE(text.out.find("Hello Rank Caf\xC3\xA9 (x) \\ page 1"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("page 2"), std::string::npos);
    const ToolRun fonts = Tool("pdffonts", {path});
    EXPECT_NE(fonts.out.find("LiberationSans"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("CID TrueType"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("yes no  yes"), std::string::npos)
        << fonts.out; // embedded, not subset, ToUnicode

    auto pdf = pluginkit::CGOpenPDFDocumentMBS(fw::String(path.toStdString()));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->PageCount(), 2);
    // The picture's y runs down from the top, so page y 600 is row 792 − 600 = 192, checked at x
    // 150 within the line's 72 to 300.
    auto pic = fw::Picture::New(612, 792, 32);
    auto g = pic->Graphics();
    g->ForeColor(fw::Color(0xFFFFFF));
    g->FillRect(0, 0, 612, 792);
    pluginkit::DrawCGPDFDocumentMBS(*g, pdf, pluginkit::CGMakeRectMBS(0, 0, 612, 792), 1);
    EXPECT_LT(g->Pixel(150, 192).Value(), 0x404040u); // the line at y 600
    // Row 300 has no drawing and must stay white.
    EXPECT_EQ(g->Pixel(150, 300).Value(), 0xFFFFFFu);
    int ink = 0; // the text's baseline is at y 700: its glyphs lie above it
    // Rows 80 to 91 lie just above row 92, which is 792 − 700; more than 20 dark pixels there show
    // that the first glyphs were drawn.
    for (int y = 80; y < 92; ++y)
        for (int x = 72; x < 160; ++x)
            ink += g->Pixel(x, y).Value() < 0x808080u ? 1 : 0;
    EXPECT_GT(ink, 20);
}

// SavePDF writes without embedding. The Arial text must appear as a simple TrueType font with
// WinAnsi encoding, and Helvetica as a Type 1 font, both reported as not embedded.
TEST(PDFWholeFileTest, FontsNotEmbeddedAreReadableToo) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/plain.pdf";
    auto doc = fw::New<PDFDocument>();
    auto page = fw::New<PDFPage>(612, 792, 0, 0, 20, 0);
    page->Append(fw::New<StubContent>("Simple Caf\xC3\xA9 (TrueType)", "Arial"));
    // This cm concatenates a translation of 0 -100, moving the content after it 100 points down
    // the page.
    page->Append(fw::New<StubContent>("1 0 0 1 0 -100 cm\n"));
    page->Append(fw::New<StubContent>("Standard font", "Helvetica"));
    doc->AppendPage(page);
    ASSERT_TRUE(doc->SavePDF(fw::FolderItem(fw::String(path.toStdString()))));
    const ToolRun check = Tool("qpdf", {"--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.out;
    const ToolRun text = Tool("pdftotext", {path, "-"});
    EXPECT_NE(text.out.find("Simple Caf\xC3\xA9 (TrueType)"), std::string::npos) << text.out;
    const ToolRun fonts = Tool("pdffonts", {path});
    EXPECT_NE(fonts.out.find("TrueType          WinAnsi          no"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("Type 1            WinAnsi          no"), std::string::npos) << fonts.out;
}

} // namespace
