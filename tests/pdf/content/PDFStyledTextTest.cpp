/*
 * Tests for the styled text block. It merges framework style runs of equal style as they load,
 * lays runs out on shared lines, and writes PDF text operators that repeat only the state each run
 * changes. Each write runs the collecting pass first and then the code pass on a fresh graphics
 * state, with the test fonts installed by the fixture's guard. Expected sizes come from the test
 * face: at 10 pt, lowercase letters are 5 pt wide and a blank is 2.5 pt.
 */
#include "pdf/content/PDFStyledText.h"
#include "../PDFTestFonts.h"
#include "framework/core/StyledText.h"
#include "pdf/content/PDFStyleRun.h"
#include "pdf/content/PDFText.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

namespace {

// Builds a framework run in the test family by default, so blocks can be filled through either
// LoadStyledText or AppendStyleRun.
fw::StyleRun FrameworkRun(const char* text, int size = 10, bool bold = false,
                          const char* font = "Rank Test") {
    fw::StyleRun r;
    r.Text = text;
    r.Font = font;
    r.Size = size;
    r.Bold = bold;
    return r;
}

fw::Ref<PDFStyleRun> PDFRun(const char* text, int size = 10, bool bold = false) {
    return fw::New<PDFStyleRun>(FrameworkRun(text, size, bold));
}

class PDFStyledTextTest : public ::testing::Test {
protected:
    // The font cache is cleared before and after each test, so faces looked up under one finder
    // guard never carry into the next test.
    void SetUp() override { PDFUtil::ClearFontCache(); }
    void TearDown() override { PDFUtil::ClearFontCache(); }

    // The collecting pass runs before the code pass, in the order a page runs them. With a block
    // at 0,0 and a page height of 0, no cm translation is written.
    fw::String Write(PDFPageContentObject& o, fw::Double pageHeight = 0) {
        o._AddObjects(PDFObjectList(), fw::New<PDFResourcesDictionary>(), false);
        return o._GetPDFCode(PDFXObjectList(), pageHeight, fw::New<PDFGraphicsState>());
    }

    pdftest::FontFinderGuard fonts;
};

// State operators written by the first piece of a regular 10-pt run: font, character and word
// spacing, fill render mode, black fill and a 10-pt leading.
constexpr const char* kRegular = "/RankTest-Regular 10 Tf 0 Tc 0 Tw 0 Tr 0 0 0 rg 10 TL ";

TEST_F(PDFStyledTextTest, EmptyBlockWritesOnlyItsFrame) {
    auto block = fw::New<PDFStyledText>(10, 15);
    // The frame is translated onto PDF's upward y axis: page height 700 less Top 15 gives 685.
    EXPECT_EQ(Write(*block, 700), "q 1 0 0 1 10 685 cm BT\nET\nQ\n");
    EXPECT_EQ(block->GetWidth(), 0);
    EXPECT_EQ(block->GetHeight(), 0);
    EXPECT_EQ(block->CalculateVisibleTop(), 15);
}

TEST_F(PDFStyledTextTest, LoadingMergesNeighbouringRunsOfEqualStyle) {
    fw::StyledText st;
    st.AppendStyleRun(FrameworkRun("aa "));
    st.AppendStyleRun(FrameworkRun("bb ", 10, true));
    st.AppendStyleRun(FrameworkRun("cc", 10, true));
    auto block = fw::New<PDFStyledText>(0, 0);
    // Loading with true replaces the runs. The two bold neighbours merge, so two runs remain.
    block->LoadStyledText(st, true);
    ASSERT_EQ(block->StyleRunCount(), 2);
    EXPECT_EQ(block->StyleRun(1)->Text, "bb cc");

    fw::StyledText more;
    more.AppendStyleRun(FrameworkRun("dd", 10, true));
    // Loading with false appends. The bold "dd" stays apart from the bold "bb cc" already held, so
    // merging reaches only runs within one load.
    block->LoadStyledText(more, false);
    EXPECT_EQ(block->StyleRunCount(), 3);
    block->LoadStyledText(fw::StyledText(), false);
    EXPECT_EQ(block->StyleRunCount(), 3);
    block->LoadStyledText(more, true);
    EXPECT_EQ(block->StyleRunCount(), 1);
    block->LoadStyledText(fw::StyledText(), true);
    EXPECT_EQ(block->StyleRunCount(), 0);

    auto run = PDFRun("x");
    block->AppendStyleRun(run);
    // Removal goes by identity, so an equal but separate run leaves the held run in place.
    block->RemoveStyleRun(PDFRun("x"));
    EXPECT_EQ(block->StyleRunCount(), 1);
    EXPECT_EQ(block->StyleRun(0).get(), run.get());
    block->RemoveStyleRun(run);
    EXPECT_EQ(block->StyleRunCount(), 0);
}

TEST_F(PDFStyledTextTest, RunsShareLinesAndWriteOnlyWhatChanges) {
    auto block = fw::New<PDFStyledText>(0, 0);
    block->AppendStyleRun(PDFRun("aa "));
    block->AppendStyleRun(PDFRun("bb", 10, true));
    // Only the font operator is written again for the bold run, because every other state matches
    // the regular run before it.
    EXPECT_EQ(Write(*block),
              std::string("q BT\n") + kRegular + "(aa )Tj\n/RankTest-Bold 10 Tf (bb)Tj\nET\nQ\n");
    // Width is the sum of the pieces on the line: "aa " is 12.5 and bold "bb" adds 11. Height is
    // the line's largest size plus a fifth of it for the descent: 10 + 2.
    EXPECT_EQ(block->GetWidth(), 23.5);
    EXPECT_EQ(block->GetHeight(), 12);

    auto mixed = fw::New<PDFStyledText>(0, 0);
    mixed->AppendStyleRun(PDFRun("aa "));
    mixed->AppendStyleRun(PDFRun("bbb", 20, true));
    // Width is 12.5 + 33 for the 20-pt bold run. Height is 20 + 4, taken from the largest size on
    // the line, and the visible top rises above Top by that same 20.
    EXPECT_EQ(mixed->GetWidth(), 45.5);
    EXPECT_EQ(mixed->GetHeight(), 24);
    EXPECT_EQ(mixed->CalculateVisibleTop(), -20);
}

TEST_F(PDFStyledTextTest, WrapsAcrossRunsAtTheBlockWidth) {
    auto block = fw::New<PDFStyledText>(0, 0);
    block->Width = 30;
    block->AppendStyleRun(PDFRun("aa bb"));
    block->AppendStyleRun(PDFRun("cc dd", 10, true));
    // The break falls at the run boundary, so the bold run opens the second line with the '
    // operator.
    EXPECT_EQ(Write(*block),
              std::string("q BT\n") + kRegular + "(aa bb)Tj\n/RankTest-Bold 10 Tf (cc dd)'\nET\nQ\n");
    // Height is 10 + 10 for the two lines plus 2 of descent. Width is the wider line: bold "cc dd"
    // at 24.5 against 22.5.
    EXPECT_EQ(block->GetHeight(), 22);
    EXPECT_EQ(block->GetWidth(), 24.5);
}

TEST_F(PDFStyledTextTest, AlignedLinesMoveAsAWholeAcrossRuns) {
    auto block = fw::New<PDFStyledText>(0, 0);
    block->Width = 200;
    block->Alignment = 1;
    block->AppendStyleRun(PDFRun("aaaaaaa"));
    block->AppendStyleRun(PDFRun("aaaaaaaaaaaaa"));
    // Right alignment starts the whole 100-wide line at 200 - 100. Td is relative to the line
    // start rather than the pen, so the second run then moves by the first run's 35.
    EXPECT_EQ(Write(*block), std::string("q BT\n") + kRegular +
                                 "100 0 Td\n(aaaaaaa)Tj\n35 0 Td\n(aaaaaaaaaaaaa)Tj\nET\nQ\n");
}

TEST_F(PDFStyledTextTest, UnderlineFollowsTheLineItsPieceIsOn) {
    auto block = fw::New<PDFStyledText>(0, 0);
    block->Width = 40;
    block->AppendStyleRun(PDFRun("aaaa", 14));
    auto big = PDFRun("b", 28);
    big->Underline = true;
    block->AppendStyleRun(big);
    const std::string code = Write(*block).str();
    // "aaaa" at 14 pt is 28 wide and "b" at 28 pt adds 14, which is over 40, so "b" wraps. Its
    // underline sits 2.8 below the second baseline at -28 and is 1.4 thick, both scaled from -1
    // and 0.5 at 10 pt.
    EXPECT_EQ(code.substr(code.find("ET\n")),
              "ET\n0 0 0 RG 1.4 w 28 -2.8 m 28 -2.8 l 0 -30.8 m 14 -30.8 l S\nQ\n");
    EXPECT_DOUBLE_EQ(block->GetHeight(), 14 + 28 + 5.6);
}

TEST_F(PDFStyledTextTest, HiddenRunsClipAndPlacement) {
    auto block = fw::New<PDFStyledText>(0, 0);
    auto hidden = PDFRun("zz ");
    hidden->Fill = false;
    block->AppendStyleRun(hidden);
    block->AppendStyleRun(PDFRun("aa"));
    // A run with Fill off writes no text and no state, so the visible run still writes the full
    // regular state.
    EXPECT_EQ(Write(*block), std::string("q BT\n") + kRegular + "(aa)Tj\nET\nQ\n");

    block->Width = 300;
    block->Clip = true;
    // The clip rectangle spans the 300 width, from the first line's 10-pt top down by the 12-pt
    // height.
    EXPECT_EQ(Write(*block).str().substr(0, 27), "q 0 10 300 -12 re W n\nBT\n/R");

    auto moved = fw::New<PDFStyledText>(100, 50);
    // Moves land on whole points: 102.9 becomes 102 and 49.5 becomes 49.
    moved->AdjustLeft(2.9);
    moved->AdjustTop(-0.5);
    EXPECT_EQ(moved->Left, 102);
    EXPECT_EQ(moved->Top, 49);
    EXPECT_EQ(moved->GetLeft(), 102);
    EXPECT_EQ(moved->GetTop(), 49);
}

TEST_F(PDFStyledTextTest, StyleComparisonAndRunCopies) {
    auto a = PDFRun("one");
    auto b = PDFRun("two");
    EXPECT_TRUE(a->_StyleMatches(b));
    // Family names match regardless of case.
    b->Font = "RANK TEST";
    EXPECT_TRUE(a->_StyleMatches(b));
    a->Fill = false;
    b->Fill = false;
    b->FillColor = fw::RGB(200, 0, 0);
    // With Fill off on both runs, a different fill colour no longer breaks the match.
    EXPECT_TRUE(a->_StyleMatches(b));
    // Any size difference, however small, breaks the match.
    b->Size = 10.0001;
    EXPECT_FALSE(a->_StyleMatches(b));

    fw::StyleRun plain = FrameworkRun("x", 9, false, "");
    // A framework run with an empty font becomes Helvetica.
    PDFStyleRun fromFramework(plain);
    EXPECT_EQ(fromFramework.Font, "Helvetica");
    EXPECT_EQ(fromFramework.Size, 9);

    auto text = fw::New<PDFText>("body", "", 11, 0, 0);
    text->Underline = true;
    PDFStyleRun copy("keep", "Rank Test", 10);
    // With false, the copy keeps its own text. Font, size and underline come from the PDFText,
    // including its empty font.
    copy.CopyPDFText(text, false);
    EXPECT_EQ(copy.Font, "");
    EXPECT_EQ(copy.Text, "keep");
    EXPECT_EQ(copy.Size, 11);
    EXPECT_TRUE(copy.Underline);
}

TEST_F(PDFStyledTextTest, RunsWithoutAFontOfTheirOwn) {
    // A framework run without a font is Helvetica.
    pdftest::FontFinderGuard helvetica(
        pdftest::FontFinderGuard::Faces{{"Helvetica", "RankTest-Regular.ttf"}});
    // The guard maps Helvetica to the test face, so "plain" measures five 5-pt letters, 25 in all.
    auto block = fw::New<PDFStyledText>(0, 0);
    fw::StyledText st;
    st.AppendStyleRun(FrameworkRun("plain", 10, false, ""));
    block->LoadStyledText(st, true);
    EXPECT_EQ(block->StyleRun(0)->Font, "Helvetica");
    EXPECT_EQ(block->GetWidth(), 25);

    auto unknown = fw::New<PDFStyledText>(0, 0);
    unknown->AppendStyleRun(fw::New<PDFStyleRun>("x", "No Such Family", 10));
    try {
        // An unknown family fails when the block is written, with a PDFDocumentException.
        Write(*unknown);
        ADD_FAILURE() << "no error";
    } catch (const PDFDocumentException& e) {
        EXPECT_EQ(e.ErrorNumber(), 7);
    }
}

} // namespace
