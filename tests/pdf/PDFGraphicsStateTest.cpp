/*
 * Checks PDFGraphicsState, which remembers the last operator text for each numbered setting at the
 * current q/Q level and suppresses repeats. Process answers the trimmed code with one trailing
 * space, or nothing when the stored code for that key matches without regard to case. Push opens a
 * level and answers q; Pop brings back the previous level's values and answers Q. ProcessAppended
 * makes the same decision on text already added to a buffer.
 */
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFDashPattern.h"
#include "pdf/util/PDFUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PDFGraphicsStateTest, DropsRepeatsWithinOneLevel) {
    PDFGraphicsState g;
    EXPECT_EQ(g.Process("0 0 0 rg", 2).str(), "0 0 0 rg ");
    EXPECT_EQ(g.Process("0 0 0 RG", 2).str(), ""); // compared without regard to case
    EXPECT_EQ(g.Process("0 0 0 rg", 1).str(), "0 0 0 rg ");
    EXPECT_EQ(g.Process("  1 0 0 rg \n", 2).str(), "1 0 0 rg ");
    // The state stores the code as given, spaces and line feed included, while the output is
    // trimmed.
    EXPECT_EQ(g.CurrentState().at(2).str(), "  1 0 0 rg \n");

    EXPECT_EQ(g.Push().str(), "q");
    EXPECT_EQ(g.Process("0 1 0 rg", 2).str(), "0 1 0 rg ");
    EXPECT_EQ(g.Pop().str(), "Q");
    // After Pop the outer 1 0 0 rg is back in force, so repeating it writes nothing, and the inner
    // green must be written again.
    EXPECT_EQ(g.Process("  1 0 0 rg \n", 2).str(), "");
    EXPECT_EQ(g.Process("0 1 0 rg", 2).str(), "0 1 0 rg ");

    // This Pop is expected still to answer Q and the next to throw. Key 11 is rejected, while key
    // 40 is accepted in the tests below.
    EXPECT_EQ(g.Pop().str(), "Q");
    EXPECT_THROW(g.Process("1 w", 11), fw::OutOfBoundsException);
    EXPECT_THROW(g.Pop(), fw::OutOfBoundsException);
}

// Content writes an operator first and lets the filter keep or take it back:
// the buffer must end as if Process had answered, and the state must agree.
TEST(PDFGraphicsStateTest, FilteringInPlaceMatchesProcess) {
    const struct {
        const char* code;
        fw::Integer key;
    } steps[] = {
        {"/F1 9 Tf", 6}, {"/f1 9 tf", 6}, {"  1 0 0 rg \n", 2}, {"1 0 0 rg", 2}, {"\t0 Tr", 9}, {"0 Tr", 9},
        {" ", 3},        {"", 3},         {"12.5 TL  ", 10},    {"2 w", 40},     {"2 w", 40}};
    PDFGraphicsState byProcess, inPlace;
    std::string expected = "BT\n", out = "BT\n";
    for (const auto& step : steps) {
        expected += byProcess.Process(step.code, step.key).str();
        const size_t start = out.size();
        out += step.code;
        // ProcessAppended looks only at the text after start and either keeps it trimmed or
        // removes it. As a result, out must equal the joined Process answers.
        inPlace.ProcessAppended(out, start, step.key);
        EXPECT_EQ(out, expected) << step.code;
        EXPECT_EQ(inPlace.CurrentState(), byProcess.CurrentState()) << step.code;
        // Each key-9 step opens a level on both states, so the final Pop compares a restore made
        // two levels deep.
        if (step.key == 9) {
            EXPECT_EQ(byProcess.Push().str(), inPlace.Push().str());
        }
    }
    EXPECT_EQ(byProcess.Pop().str(), inPlace.Pop().str());
    EXPECT_EQ(inPlace.CurrentState(), byProcess.CurrentState());
}

// Long runs of settings at the outer level and inside nested levels: what is
// in force always matches a plain model of saved maps, and a Pop brings back
// exactly the values of its Push.
TEST(PDFGraphicsStateTest, NestedLevelsRestoreAcrossManySettings) {
    PDFGraphicsState g;
    std::vector<PDFGraphicsState::State> saved;
    PDFGraphicsState::State model;
    auto set = [&](fw::Integer key, const std::string& code) {
        // The model compares exact strings. These codes differ in their digits, so g's case-blind
        // matching gives the same answers.
        const bool same = model.count(key) && model[key] == fw::String(code);
        EXPECT_EQ(g.Process(code, key).str().empty(), same) << key << " " << code;
        if (!same) model[key] = code;
    };
    for (int round = 0; round < 400; ++round) {
        // Keys cycle through 0 to 10, with 40 on every thirteenth round.
        const fw::Integer key = round % 13 == 0 ? 40 : round % 11;
        set(key,
            std::to_string(round % 7) + " /SomeLongerFontName-BoldItalic " + std::to_string(round) + " Tf");
        // A level opens on rounds 0, 5, 10 and so on, and closes three rounds later, so the model
        // holds at most one saved map.
        if (round % 5 == 0) {
            g.Push();
            saved.push_back(model);
            set(2, "0.5 0.5 0.5 rg");
            set(6, "/Inner " + std::to_string(round) + " Tf");
            set(40, "inner " + std::to_string(round));
        }
        if (round % 5 == 3 && !saved.empty()) {
            g.Pop();
            model = saved.back();
            saved.pop_back();
        }
        ASSERT_EQ(g.CurrentState(), model) << round;
    }
}

TEST(PDFGraphicsStateTest, ColourOperators) {
    PDFGraphicsState g;
    // Colour space 0 writes RGB, fill with rg and stroke with RG, each component divided by 255.
    EXPECT_EQ(PDFUtil::GetPDFColorCode(true, fw::RGB(0, 0, 0), true, fw::RGB(255, 0, 0), 0, g).str(),
              "0 0 0 rg 1 0 0 RG ");
    EXPECT_EQ(PDFUtil::GetPDFColorCode(true, fw::RGB(0, 0, 0), true, fw::RGB(255, 0, 0), 0, g).str(), "");
    EXPECT_EQ(PDFUtil::GetPDFColorCode(false, {}, false, {}, 0, g).str(), "");
    // Colour space 2 writes nothing and leaves the stored fill as it was; space 1 writes CMYK with
    // k.
    EXPECT_EQ(PDFUtil::GetPDFColorCode(true, fw::RGB(9, 9, 9), true, {}, 2, g).str(), "");
    EXPECT_EQ(g.CurrentState().at(2).str(), "0 0 0 rg");
    EXPECT_EQ(PDFUtil::GetPDFColorCode(true, fw::RGB(0, 0, 0), false, {}, 1, g).str(), "0 0 0 1 k ");

    // 217/255 = 0.85098, written as 0.851. Red 255 0 0 becomes CMYK 0 1 1 0, and the unknown space
    // 5 gives empty text.
    EXPECT_EQ(PDFUtil::GetColorString(fw::RGB(217, 217, 217), 0).str(), "0.851 0.851 0.851");
    EXPECT_EQ(PDFUtil::GetColorString(fw::RGB(255, 255, 255), 0).str(), "1 1 1");
    EXPECT_EQ(PDFUtil::GetColorString(fw::RGB(0, 0, 0), 1).str(), "0 0 0 1");
    EXPECT_EQ(PDFUtil::GetColorString(fw::RGB(255, 0, 0), 1).str(), "0 1 1 0");
    EXPECT_EQ(PDFUtil::GetColorString(fw::RGB(1, 2, 3), 5).str(), "");
}

TEST(PDFGraphicsStateTest, DashPatterns) {
    // A zero dash writes an empty array with phase 0, whatever the third value; a zero gap is
    // still written.
    EXPECT_EQ(PDFDashPattern(0, 0, 5)._GetDashPatternString().str(), "[ ] 0");
    EXPECT_EQ(PDFDashPattern(3, 0, 0)._GetDashPatternString().str(), "[ 3 0 ] 0");
    EXPECT_EQ(PDFDashPattern(3, 2, 0)._GetDashPatternString().str(), "[ 3 2 ] 0");
    PDFDashPattern a(3, 2, 1);
    EXPECT_EQ(a.Operator_Compare(fw::New<PDFDashPattern>(3, 2, 1)), 0);
    // Patterns that differ only in their third value compare as 1, and nil also compares as 1.
    EXPECT_EQ(a.Operator_Compare(fw::New<PDFDashPattern>(3, 2, 0)), 1);
    EXPECT_EQ(a.Operator_Compare(nullptr), 1);
}

} // namespace
