/*
 * Tests for single-font text blocks. They cover wrapping at blanks into cached lines and widths,
 * alignment moves, text state operators, clipping, underline and strike-through lines,
 * measurements and corner points, and output that stays valid under bad input. The baseline is
 * placed at Top, so the visible top lies one ascent above it. Every write runs the collecting pass
 * before the code pass, and the expected numbers come from the test face described below.
 */
#include "pdf/content/PDFText.h"
#include "../PDFTestFonts.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// "Rank Test" at 10 points: a-z 5 pt, A-Z 6 pt, space 2.5 pt, ascent 8,
// descent 2, underline at -1 (0.5 thick), strike-out at 3 (0.5 thick).
class TextProbe : public PDFText {
public:
    // PDFText takes text, family, size, left and top, so each probe starts at 0,0 in the test
    // family at 10 pt.
    TextProbe(const fw::String& text, fw::Double width = 0) : PDFText(text, "Rank Test", 10, 0, 0) {
        Width = width;
    }
    std::vector<std::string> Lines() {
        // Wrapping fills the cached lines and line widths, which the probe then reads out.
        CacheWrappedLines();
        std::vector<std::string> out;
        for (const auto& l : mCachedWrappedLines)
            out.push_back(l.str());
        return out;
    }
    std::vector<double> Widths() {
        CacheWrappedLines();
        return {mCachedWrappedLineWidths.begin(), mCachedWrappedLineWidths.end()};
    }
};

class PDFTextTest : public ::testing::Test {
protected:
    void SetUp() override { PDFUtil::ClearFontCache(); }
    void TearDown() override { PDFUtil::ClearFontCache(); }

    // Both passes on a fresh page state.
    fw::String Write(PDFPageContentObject& o, fw::Double pageHeight = 0) {
        o._AddObjects(PDFObjectList(), fw::New<PDFResourcesDictionary>(), false);
        return o._GetPDFCode(PDFXObjectList(), pageHeight, fw::New<PDFGraphicsState>());
    }
    // The text object's body after the state operators a default block writes.
    std::string Body(PDFPageContentObject& o) {
        const std::string code = Write(o).str();
        const std::string after = "[ ] 0 d ";
        // If either marker is missing, the whole code is returned, so a failing case shows all of
        // it.
        const size_t at = code.find(after);
        const size_t end = code.find("ET\n");
        if (at == std::string::npos || end == std::string::npos) return code;
        return code.substr(at + after.size(), end - at - after.size());
    }

    pdftest::FontFinderGuard fonts;
};

TEST_F(PDFTextTest, OneWordAloneOnAPage) {
    auto t = fw::New<PDFText>("word", "Rank Test", 12, 10, 100);
    // Page height 700 less Top 100 puts the baseline at y 600, and the leading equals the 12-pt
    // size.
    EXPECT_EQ(Write(*t, 700), "q\n1 0 0 1 10 600 cm \nBT\n"
                              "/RankTest-Regular 12 Tf 0 Tc 0 Tw 12 TL 0 Tr 0 0 0 rg [ ] 0 d (word)Tj\n"
                              "ET\nQ\n");
}

TEST_F(PDFTextTest, WrapsAtBlanksByTheWidthRules) {
    struct Case {
        const char* name;
        const char* text;
        double width;
        bool wrap;
        std::vector<std::string> lines;
        std::vector<double> widths;
    };
    // A word fits only when it and the blank after it fit. "aa bb " measures 25, so width 25 keeps
    // "bb" on the first line and 24.999 pushes it down; the reported width leaves the trailing
    // blank out, giving 22.5. A first word wider than the block goes below an empty first line.
    // Tabs count 5 pt each and never break a line. A width of zero or less behaves like no wrap.
    const Case cases[] = {
        {"equal width still fits", "aa bb cc", 25, true, {"aa bb", "cc"}, {22.5, 10}},
        {"just over breaks", "aa bb cc", 24.999, true, {"aa", "bb", "cc"}, {10, 10, 10}},
        {"first word wider than the block", "aaaaaa bb", 20, true, {"", "aaaaaa", "bb"}, {-2.5, 30, 10}},
        {"trailing blank that no longer fits", "aa bb ", 25, true, {"aa bb", ""}, {22.5, 0}},
        {"runs of blanks stay", "aa  bb", 100, true, {"aa  bb"}, {25}},
        {"tabs are no break points (the face lacks the tab: 5 pt)",
         "aa\tbb\tcc",
         20,
         true,
         {"", "aa\tbb\tcc"},
         {-2.5, 40}},
        {"no wrap", "aa bb cc", 20, false, {"aa bb cc"}, {35}},
        {"zero width", "aa bb", 0, true, {"aa bb"}, {22.5}},
        {"negative width", "aa bb", -5, true, {"aa bb"}, {22.5}},
        {"paragraphs of every line end",
         "aa\r\nbb\rcc\n\ndd",
         0,
         true,
         {"aa", "bb", "cc", "", "dd"},
         {10, 10, 10, 0, 10}},
        {"empty text has no line", "", 50, true, {}, {}},
    };
    // Each case gets its own probe, so no cached lines carry over between cases.
    for (const auto& c : cases) {
        TextProbe t(c.text, c.width);
        t.Wrap = c.wrap;
        EXPECT_EQ(t.Lines(), c.lines) << c.name;
        EXPECT_EQ(t.Widths(), c.widths) << c.name;
    }
    TextProbe empty("");
    // Empty text measures 0 in both height and width.
    EXPECT_EQ(empty.CalculateHeight(), 0);
    EXPECT_EQ(empty.CalculateActualWidth(), 0);
}

TEST_F(PDFTextTest, AlignmentsWriteTheirMoves) {
    struct Case {
        const char* name;
        const char* text;
        double width;
        int alignment;
        const char* body;
    };
    // Right and centred starts are set once with Tm: 100 - 10 = 90 for "aa", and (200 - 50) / 2 =
    // 75 for ten letters. An empty right-aligned line moves to the right edge, 10 over and 10
    // down, and the next line moves back by its own width. With no width, a right-aligned line
    // ends at the left edge, and a centred "a" starts at -2.5, cut to -2. Left-aligned lines after
    // the first use ', or T* when the line is empty.
    const Case cases[] = {
        {"left: empty line moves with T*", "aa\n\nbb", 0, 0, "(aa)Tj\nT*\n(bb)'\n"},
        {"left: empty first line writes nothing", "\nbb", 0, 0, "(bb)'\n"},
        {"right", "aa\n\nbb", 100, 1, "1 0 0 1 90 0 Tm\n(aa)Tj\n10 -10 Td\n-10 -10 Td\n(bb)Tj\n"},
        {"right with no width ends at the left edge", "aa", 0, 1, "1 0 0 1 -10 0 Tm\n(aa)Tj\n"},
        {"centred", "aaaaaaaaaa", 200, 2, "1 0 0 1 75 0 Tm\n(aaaaaaaaaa)Tj\n"},
        {"centred start truncated to a whole point", "a", 0, 2, "1 0 0 1 -2 0 Tm\n(a)Tj\n"},
        {"escaped delimiters", "a(b)\\c", 0, 0, "(a\\(b\\)\\\\c)Tj\n"},
    };
    for (const auto& c : cases) {
        TextProbe t(c.text, c.width);
        t.Alignment = c.alignment;
        EXPECT_EQ(Body(t), c.body) << c.name;
    }
}

TEST_F(PDFTextTest, StateOperatorsFollowTheSettings) {
    TextProbe spaced("aa");
    spaced.CharacterSpacing = 2.5;
    spaced.WordSpacing = 1;
    spaced.LineSpacing = 1.5;
    // Line spacing scales the leading: 10 × 1.5 gives 15 TL. A block at 0,0 on a zero page height
    // writes an empty line where the cm translation would go.
    EXPECT_EQ(Write(spaced),
              "q\n\nBT\n/RankTest-Regular 10 Tf 1.5 Tc 0 Tw 15 TL 0 Tr 0 0 0 rg [ ] 0 d (aa)Tj\nET\nQ\n");

    TextProbe outlined("aa");
    outlined.Fill(false);
    outlined.Stroke(true);
    // Stroke alone selects render mode 1 and writes the stroke colour and line state.
    EXPECT_NE(Write(outlined).str().find("1 Tr 0 0 0 RG [ ] 0 d 1 w 0 J 0 j (aa)Tj"), std::string::npos);
    outlined.Fill(true);
    // Fill and stroke together select render mode 2 and write both colours.
    EXPECT_NE(Write(outlined).str().find("2 Tr 0 0 0 rg 0 0 0 RG"), std::string::npos);

    TextProbe none("aa");
    none.Fill(false);
    // Text with neither fill nor stroke writes nothing, and neither does empty text.
    EXPECT_EQ(Write(none), "");
    TextProbe empty("");
    EXPECT_EQ(Write(empty), "");
    auto noFont = fw::New<PDFText>("aa", "", 10, 0, 0);
    // Without a font, even the code pass alone writes nothing.
    EXPECT_EQ(noFont->_GetPDFCode(PDFXObjectList(), 0, fw::New<PDFGraphicsState>()), "");
}

TEST_F(PDFTextTest, ClipUnderlineAndStrikeThrough) {
    TextProbe clipped("aa", 300);
    clipped.Clip = true;
    // The clip spans the 300 width, from the 8-pt ascent down by ascent plus descent, 10. Without
    // a width, no clip is written.
    EXPECT_EQ(Write(clipped).str().substr(0, 25), "q\n\n0 8 300 -10 re W n\nBT\n");
    TextProbe unclipped("aa");
    unclipped.Clip = true;
    EXPECT_EQ(Write(unclipped).str().substr(0, 6), "q\n\nBT\n");

    TextProbe under("aa\nbbbb");
    under.LineSpacing = 1.5;
    under.Underline = true;
    const std::string code = Write(under).str();
    // Each underline sits 1 below its baseline and is 0.5 thick. The second baseline is 15 down at
    // 1.5 line spacing, hence -16. Each segment is as long as its line: 10 and 20.
    EXPECT_EQ(code.substr(code.find("ET\n")), "ET\n0.5 w 0 -1 m 10 -1 l\n0 -16 m 20 -16 l\nS\nQ\n");

    TextProbe both("aa\nbbbb", 100);
    both.Alignment = 1;
    both.Underline = true;
    both.StrikeThrough = true;
    const std::string c2 = Write(both).str();
    // Right-aligned lines start at 90 and 80. The underlines at -1 and -11 and the strike-throughs
    // at 3 and -7 follow the default 10-pt leading, and each set is stroked separately.
    EXPECT_EQ(c2.substr(c2.find("ET\n")), "ET\n0.5 w 90 -1 m 100 -1 l\n80 -11 m 100 -11 l\nS\n"
                                          "90 3 m 100 3 l\n80 -7 m 100 -7 l\nS\nQ\n");
}

TEST_F(PDFTextTest, MeasuresAndCornersButNoExtents) {
    auto t = fw::New<TextProbe>("aa bb cc dd ee", 20);
    t->Left = 10;
    t->Top = 100;
    // Each word with its blank, 12.5, fits in 20, but two words need 25, so five 10-wide lines
    // stack to 50. The visible top is Top 100 less the 8-pt ascent.
    EXPECT_EQ(t->CalculateHeight(), 50);
    EXPECT_EQ(t->CalculateVisibleTop(), 92);
    EXPECT_EQ(t->CalculateActualWidth(), 10);
    // Corners use the block width, 10 + 20, and run down from the visible top, 92 + 50. The centre
    // is 10 + 10 across and 92 + 25 down.
    EXPECT_EQ(t->GetTopRightPoint()->X, 30);
    EXPECT_EQ(t->GetBottomLeftPoint()->Y, 142);
    auto c = t->GetCenterPoint();
    EXPECT_EQ(c->X, 20);
    EXPECT_EQ(c->Y, 117);
    t->Wrap = false;
    // Without wrapping, the top right reaches the end of the whole one-line text: five 10-pt words
    // and four blanks make 60.
    EXPECT_EQ(t->GetTopRightPoint()->X, 10 + 60);
    EXPECT_EQ(t->GetWidth(), 0);
    EXPECT_EQ(t->GetHeight(), 0);
    EXPECT_EQ(t->GetLeft(), 0);
    EXPECT_EQ(t->GetTop(), 0);
    t->AdjustLeft(-5);
    t->AdjustTop(20);
    // Whole-point moves shift Left and Top directly.
    EXPECT_EQ(t->Left, 5);
    EXPECT_EQ(t->Top, 120);
}

TEST_F(PDFTextTest, FontFollowsTheFamilyAndTheFaceFound) {
    TextProbe measuredFirst("aa");
    measuredFirst.Font = "Rank Plain";
    measuredFirst.Bold = true;
    measuredFirst.CalculateHeight();
    // Measuring the "Rank Plain" family first clears Bold.
    EXPECT_FALSE(measuredFirst.Bold);

    TextProbe collectedFirst("aa");
    collectedFirst.Font = "Rank Plain";
    collectedFirst.Bold = true;
    // When the collecting pass resolves the face first, the plain face is written but Bold stays
    // set.
    EXPECT_NE(Write(collectedFirst).str().find("/RankPlain 10 Tf"), std::string::npos);
    EXPECT_TRUE(collectedFirst.Bold);

    TextProbe changed("AA");
    EXPECT_EQ(changed.CalculateActualWidth(), 12);
    changed.Bold = true;
    // Measurement follows a later Bold change instead of reusing the earlier width: bold "AA" is
    // 13 against 12.
    EXPECT_EQ(changed.CalculateActualWidth(), 13);
}

TEST_F(PDFTextTest, BadInputStillGivesValidOperators) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The explicit length 9 keeps the embedded NUL and the bytes after it in the text.
    auto t = fw::New<PDFText>(fw::String("a\x01\x00\xFF\xFE"
                                         "b \xE6\xBC\xA2",
                                         9),
                              "Rank Test", 10, nan, inf);
    t->Width = nan;
    const std::string code = Write(*t, 700).str();
    // NaN and infinite positions and widths must not reach the operators as "nan" or "inf", and
    // the text must still be shown.
    EXPECT_EQ(code.find("nan"), std::string::npos) << code;
    EXPECT_EQ(code.find("inf"), std::string::npos) << code;
    EXPECT_NE(code.find("Tj\n"), std::string::npos) << code;

    TextProbe huge(fw::String(std::string(20000, 'a') + " b"), 1);
    huge.Size = 1e300;
    // A word far wider than a 1-pt block at a huge size still wraps to three lines: an empty first
    // line, the long word and "b".
    EXPECT_EQ(huge.Lines().size(), 3u);
}

TEST_F(PDFTextTest, TurnsAboutItsCentreWhenNoPivotIsSet) {
    TextProbe t("aa", 20);
    t.Top = 10;
    t.Rotation(M_PI);
    // Box 20 wide from the visible top 2 down 10: centre (10, 7).
    EXPECT_EQ(Write(t, 100).str().substr(0, 28), "q\n-1 0 0 -1 20 96 cm \nBT\n/Ra");
}

} // namespace
