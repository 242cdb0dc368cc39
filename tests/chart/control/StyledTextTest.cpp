// Styled text runs: how runs inherit their style, and the rendered line,
// as it reads and turned to read upward.
#include "ChartControlSupport.h"

#include <gtest/gtest.h>

#include "chart/control/cStyledText.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

using chart::cStyledText;
using chart::cStyleRun;
using charttest::Messages;

namespace {

// Columns (x) that hold a non-white pixel, as the first and last such x.
std::pair<int, int> InkColumns(const fw::Ref<fw::Picture>& p) {
    // Scans column by column and stops each column at its first non-white pixel. `first` is the
    // leftmost inked column and `last` the rightmost, and both stay -1 when there is no ink.
    int first = -1, last = -1;
    for (int x = 0; x < p->Width(); ++x)
        for (int y = 0; y < p->Height(); ++y)
            if (p->Graphics()->Pixel(x, y) != fw::RGB(255, 255, 255)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(StyledText, RunsInheritTheStyleBeforeThem) {
    charttest::App();
    cStyledText t;
    EXPECT_EQ(t.NumberOfStyles(), 0);
    // The first run takes the defaults: System at 12, a raised size of 10 and an offset of 7, with
    // no style flags.
    t.AddString("a");
    const cStyleRun& first = *t.StyleArray(1);
    EXPECT_EQ(std::string(first.TextFont), "System");
    EXPECT_EQ(first.TextSize, 12);
    EXPECT_EQ(first.SuperscriptTextSize, 10);
    EXPECT_EQ(first.SuperScriptOffset, 7);
    EXPECT_FALSE(first.Bold || first.Italic || first.Underline || first.Superscript || first.Subscript);

    // The run after a raised one copies its raised flag and raised font. Run 3 is therefore raised
    // in Courier, while run 1 keeps System.
    t.AddSuperString("Courier", "2");
    t.AddString("b");    // still raised, with the raised font
    // Adding a lowered run after a raised one leaves both flags set, and the comment above says
    // such a run is drawn raised.
    t.AddSubString("c"); // both flags: drawn raised
    EXPECT_TRUE(t.StyleArray(3)->Superscript);
    EXPECT_EQ(std::string(t.StyleArray(3)->SuperscriptTextFont), "Courier");
    EXPECT_EQ(std::string(t.StyleArray(1)->SuperscriptTextFont), "System");
    EXPECT_TRUE(t.StyleArray(4)->Superscript && t.StyleArray(4)->Subscript);
    EXPECT_EQ(t.NumberOfStyles(), 4);
    t.ClearTextStyle();
    EXPECT_EQ(t.NumberOfStyles(), 0);
}

TEST(StyledText, AnEmptyLastRunIsReportedAndAnEarlierOneSkipped) {
    fw::ScriptedDialogs::Scope dialogs;
    charttest::App();
    cStyledText t;
    t.AddString("x");
    // Appends an empty element as run 2. Rendering then fails with one message from copying the
    // previous style and one from rendering.
    t.AddStyle(nullptr);
    EXPECT_EQ(t.NumberOfStyles(), 2);
    EXPECT_FALSE(t.ReturnStyleTextPicture(200, 100, 32, 0));
    EXPECT_EQ(Messages(*dialogs), (std::vector<std::string>{"Error.  Exception in CopyPrevStyle",
                                                            "Error.  Exception in ReturnStyleTextPicture"}));
    // Adding a run after the empty element throws and adds nothing, so the count stays 2.
    EXPECT_THROW(t.AddString("y"), fw::NilObjectException);
    EXPECT_EQ(t.NumberOfStyles(), 2);

    auto shared = fw::New<cStyleRun>();
    shared->Constructor();
    // The empty element is skipped once a later run follows it. The text changed after adding
    // shows in the rendering, which is why the width exceeds 60.
    t.AddStyle(shared); // the empty element is now skipped
    shared->Text = "changed later";
    dialogs->shown.clear();
    auto p = t.ReturnStyleTextPicture(400, 100, 32, 0);
    ASSERT_TRUE(p);
    EXPECT_GT(p->Width(), 60); // "x" + "changed later"
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(StyledText, TurnedLineSwapsTheSidesAndStartsAtTheBottom) {
    charttest::App();
    cStyledText empty;
    // With no runs, the picture is 1 pixel wide when flat, and turning it by 270 swaps its sides.
    auto none0 = empty.ReturnStyleTextPicture(100, 100, 32, 0);
    auto none270 = empty.ReturnStyleTextPicture(100, 100, 32, 270);
    ASSERT_TRUE(none0 && none270);
    EXPECT_EQ(none0->Width(), 1);
    EXPECT_EQ(none270->Height(), 1);
    EXPECT_EQ(none270->Width(), none0->Height());

    cStyledText t;
    t.AddString("H");
    // Trailing spaces widen the line, so the side "H" lands on can be measured.
    t.AddString("                    "); // the line starts at its left end
    auto flat = t.ReturnStyleTextPicture(1000, 1000, 32, 0);
    auto up = t.ReturnStyleTextPicture(1000, 1000, 32, 270);
    ASSERT_TRUE(flat && up);
    EXPECT_EQ(up->Width(), flat->Height());
    EXPECT_EQ(up->Height(), flat->Width());
    // Only 270 turns the picture. 90 and 180 keep the flat width.
    for (int angle : {90, 180}) {
        auto same = t.ReturnStyleTextPicture(1000, 1000, 32, angle);
        EXPECT_EQ(same->Width(), flat->Width());
    }
    // "H" near the left of the flat line, near the bottom of the turned one.
    EXPECT_LT(InkColumns(flat).second, flat->Width() / 2);
    int lowestInk = -1;
    // Finds the lowest inked row. Below the middle means the turned line starts at the bottom and
    // reads upward.
    for (int y = 0; y < up->Height(); ++y)
        for (int x = 0; x < up->Width(); ++x)
            if (up->Graphics()->Pixel(x, y) != fw::RGB(255, 255, 255)) lowestInk = y;
    EXPECT_GT(lowestInk, up->Height() / 2);

    // A raised run enlarges the band above the line.
    cStyledText raised;
    raised.AddString("H");
    raised.AddSuperString("2");
    // A raised run makes the picture taller than the plain line.
    EXPECT_GT(raised.ReturnStyleTextPicture(1000, 1000, 32, 0)->Height(), flat->Height());
}

TEST(StyledText, AChartTextRendersItsRunsUntilItsTextChanges) {
    auto c = charttest::OpenChart(300, 200);
    chart::cText& label = *c->Yaxis->AXISLabelText;
    // Constructor gives the label its StyledText, and RenderStyledText sets its size from the
    // rendered picture.
    label.Constructor();
    ASSERT_TRUE(label.StyledText);
    label.TextAngle = 270;
    label.StyledText->AddString("m");
    label.StyledText->AddSuperString("2");
    label.RenderStyledText();
    ASSERT_TRUE(label.TextPict);
    EXPECT_EQ(label.Width, label.TextPict->Width());
    EXPECT_EQ(label.Height, label.TextPict->Height());
    // Turned by 270, the label is taller than half its width.
    EXPECT_GT(label.Height, label.Width / 2);
    // Setting the label's text through the chart clears its styled runs.
    c->AXISChangeLabelText("Y", "Rank");
    EXPECT_EQ(label.StyledText->NumberOfStyles(), 0);
}
