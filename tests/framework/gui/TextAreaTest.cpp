// The text area's styled text and its line arithmetic.
#include "framework/gui/TextArea.h"
#include "GuiTestSupport.h"
#include "framework/gui/Window.h"

#include <QTextEdit>
#include <gtest/gtest.h>

using namespace fw;

namespace {

class Host : public Window {
public:
    Host() { Visible(false); }
};

class TextAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        w = Window::New<Host>();
        w->Show();
        area = new TextArea(w);
        // At 200 by 60 the area shows only a few lines, so the 40 lines of the scroll test
        // overflow it and a scroll position of 12 is reachable.
        area->SetBounds(0, 0, 200, 60);
    }
    void TearDown() override {
        w->CloseNow();
        guitest::Flush();
    }
    Host* w = nullptr;
    TextArea* area = nullptr;
};

// Trailing arguments default, so each call names only the attributes it sets.
StyleRun MakeRun(const char* text, bool bold = false, bool italic = false, Integer size = 0,
                 UInt32 colour = 0) {
    StyleRun r;
    r.Text = text;
    r.Bold = bold;
    r.Italic = italic;
    r.Size = size;
    r.TextColor = Color(colour);
    return r;
}

} // namespace

TEST_F(TextAreaTest, StyledTextRoundTripsRunsAndParagraphAlignment) {
    StyledText in;
    in.AppendStyleRun(MakeRun("plain "));
    in.AppendStyleRun(MakeRun("bold", true, false, 0, 0xCC0000));
    // The run starts with the newline, so "big italic" opens paragraph 1, the one given centre
    // alignment below.
    in.AppendStyleRun(MakeRun("\nbig italic", false, true, 18));
    in.ParagraphAlignment(1, StyledText::AlignCenter);
    area->StyledText(in);

    EXPECT_EQ(area->Text(), "plain bold\nbig italic");
    const StyledText out = area->StyledText();
    EXPECT_EQ(out.Text(), "plain bold\nbig italic");
    // In "plain bold\nbig italic" offset 6 is the b of "bold", the newline is at 10 and offset 12
    // is the i of "big".
    EXPECT_FALSE(out.StyleAt(0).Bold);
    EXPECT_TRUE(out.StyleAt(6).Bold);
    EXPECT_EQ(out.StyleAt(6).TextColor, Color(0xCC0000));
    EXPECT_TRUE(out.StyleAt(12).Italic);
    EXPECT_EQ(out.StyleAt(12).Size, 18);
    EXPECT_EQ(out.ParagraphAlignment(0), StyledText::AlignDefault);
    EXPECT_EQ(out.ParagraphAlignment(1), StyledText::AlignCenter);

    // The selection reads the styles that were put in.
    area->SelStart(6);
    // Offsets 6 to 9 cover exactly "bold".
    area->SelLength(4);
    EXPECT_TRUE(area->SelBold());
    EXPECT_EQ(area->SelText(), "bold");
}

TEST_F(TextAreaTest, StyledTextHonoursTheCharacterLimit) {
    area->LimitText(5);
    StyledText in;
    in.AppendStyleRun(MakeRun("abcdefgh", true));
    area->StyledText(in);
    // The limit of 5 cuts the eight-character run to its first five characters.
    EXPECT_EQ(area->Text(), "abcde");
}

TEST_F(TextAreaTest, LineNumbersAndScrollPositionCountLines) {
    String text;
    for (int i = 0; i < 40; ++i)
        text += String("line ") + String(std::to_string(i)) + "\n";
    area->Text(text);
    EXPECT_EQ(area->LineNumAtCharPos(0), 0);
    EXPECT_EQ(area->LineNumAtCharPos(7), 1); // "line 0\n" is 7 characters
    EXPECT_EQ(area->LineNumAtCharPos(7 * 10 + 2), 10);

    area->ScrollPosition(12);
    EXPECT_EQ(area->ScrollPosition(), 12);
    area->ScrollPosition(0);
    EXPECT_EQ(area->ScrollPosition(), 0);
}
