// The gradient button bar and its items: widths, press rules, layout, hit
// areas and the clicks the bar reports.
#include "ControlsTestSupport.h"

#include "controls/GradientButton.h"
#include "controls/GradientCanvas.h"

#include <memory>
#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// A plain button's ButtonWidth is its caption width plus 24. The table below gives the other
// extras, each added to CaptionWidth(): a "-" separator takes 6 as a pop-up and 0 otherwise, a
// text item takes 18 (24 as a pop-up), and an empty or ordinary caption takes 24 (30 as a pop-up).
TEST(GradientButtonTest, WidthRuleByKind) {
    GradientButton plain("Ranking");
    const fw::Integer cw = plain.CaptionWidth();
    EXPECT_GT(cw, 0);
    EXPECT_EQ(plain.ButtonWidth, cw + 24);

    struct Case {
        const char* caption;
        bool isText, popup;
        int extra;
    };
    // Each case pairs a caption and two flags with the extra width expected on top of the measured
    // caption. "Graph" as a pop-up, for example, must come out at CaptionWidth() + 30.
    for (Case c : {Case{"-", false, true, 6}, Case{"-", false, false, 0}, Case{"Show: ", true, false, 18},
                   Case{"Show: ", true, true, 24}, Case{"", false, false, 24}, Case{"", false, true, 30},
                   Case{"Graph", false, true, 30}}) {
        // The button starts from another caption, and the flags are set before SetCaption. The
        // width checked is therefore the one SetCaption computes from the new flags, not one left
        // from construction.
        GradientButton b("x");
        b.isText = c.isText;
        b.Popup = c.popup;
        b.SetCaption(c.caption);
        EXPECT_EQ(b.ButtonWidth, b.CaptionWidth() + c.extra) << c.caption << c.isText << c.popup;
    }
}

// SetTextSizeAndFont does not measure again when the size is the same and the font name differs
// only in case. The 999 written by hand survives that call and is replaced once the size changes
// from 11 to 12.
TEST(GradientButtonTest, SameSizeAndFontInAnotherCaseMeasuresNothing) {
    GradientButton b("Table");
    b.SetTextSizeAndFont(11, "SmallSystem");
    b.ButtonWidth = 999;
    b.SetTextSizeAndFont(11, "smallsystem");
    EXPECT_EQ(b.ButtonWidth, 999);
    b.SetTextSizeAndFont(12, "smallsystem");
    EXPECT_NE(b.ButtonWidth, 999);
}

// State 2 is down and 0 is up. A plain item lifts on mouse up. A toggle stays down after the first
// click and lifts on the second. A sticky item ignores a second press, Pressed(false) and mouse
// up, and only Value(0) lifts it. Value(1) on a plain item gives State 1, which a press leaves
// unchanged and Pressed(false) clears.
TEST(GradientButtonTest, PressAndReleaseRules) {
    enum Kind { Plain, ToggleKind, StickyKind };
    struct Step {
        char op; // 'p' press True, 'f' press False, 'u' mouse up, 'v' Value
        int value;
        int expect;
    };
    struct Case {
        Kind kind;
        std::vector<Step> steps;
    };
    // Each step's expect is the State after that step. Value() is checked against it on the same
    // step.
    const Case cases[] = {
        {Plain, {{'p', 0, 2}, {'u', 0, 0}}},
        {ToggleKind, {{'p', 0, 2}, {'u', 0, 2}, {'p', 0, 0}, {'u', 0, 0}}},
        {StickyKind, {{'p', 0, 2}, {'p', 0, 2}, {'f', 0, 2}, {'u', 0, 2}, {'v', 0, 0}}},
        {Plain, {{'v', 1, 1}, {'p', 0, 1}, {'f', 0, 0}}},
    };
    for (const Case& c : cases) {
        GradientButton b("B");
        b.Toggle = c.kind == ToggleKind;
        b.Sticky = c.kind == StickyKind;
        int n = 0;
        for (const Step& s : c.steps) {
            if (s.op == 'p') b.Pressed(true);
            if (s.op == 'f') b.Pressed(false);
            if (s.op == 'u') b.MouseUp();
            if (s.op == 'v') b.Value(s.value);
            // The kind and step index in the message show which of the rows failed.
            EXPECT_EQ(b.State, s.expect) << "kind " << c.kind << " step " << n;
            // Value() is true exactly when State is 2, so State 1 after Value(1) still reads as
            // not pressed.
            EXPECT_EQ(b.Value(), s.expect == 2);
            ++n;
        }
    }
}

// In a 20-high picture, a separator drawn at x 5 is a vertical line of 0x848A94 from row 6 through
// row 14, with white at rows 5 and 15. An empty pop-up caption and a button in State 5 draw
// nothing at all, so the whole blank picture must stay white.
TEST(GradientButtonTest, SeparatorLineAndNothingForEmptyCaptions) {
    auto p = fw::Picture::New(20, 20, 32);
    fw::Graphics& g = *p->Graphics();
    GradientButton sep("-");
    sep.Popup = true;
    sep.Image(g, 5);
    EXPECT_EQ(p->Image().pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(p->Image().pixel(5, 6) & 0xFFFFFF, 0x848A94u);
    EXPECT_EQ(p->Image().pixel(5, 14) & 0xFFFFFF, 0x848A94u);
    EXPECT_EQ(p->Image().pixel(5, 15) & 0xFFFFFF, 0xFFFFFFu);

    auto blank = fw::Picture::New(40, 20, 32);
    GradientButton space("");
    space.Popup = true;
    space.Image(*blank->Graphics(), 0);
    GradientButton odd("Odd");
    // State 5 lies outside the states the press rules produce; the bar is expected to paint
    // nothing for it.
    odd.State = 5;
    odd.Image(*blank->Graphics(), 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(blank->Image().pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

// An item of a fixed width that records where the bar draws it.
class FixedItem : public GradientButton {
public:
    // A test item that takes a fixed width in place of a measured one and logs each caption and x
    // the bar draws it at. The log vector is owned by the fixture and must outlive the item.
    FixedItem(const char* caption, int width, std::vector<std::pair<std::string, int>>* drawn)
        : GradientButton(caption), width(width), drawn(drawn) {}
    // The size and font are ignored, so whenever the bar measures this item it gets exactly the
    // given width. That keeps the layout arithmetic in the tests independent of fonts.
    void SetTextSizeAndFont(fw::Integer, const fw::String&) override { ButtonWidth = width; }
    void Image(fw::Graphics& g, fw::Integer x) override {
        // The draw is logged before the real drawing, so a call that throws is still recorded.
        drawn->emplace_back(Caption.str(), x);
        GradientButton::Image(g, x);
    }
    int width;
    std::vector<std::pair<std::string, int>>* drawn;
};

// The fixture hosts a 492 x 20 bar in a 600 x 100 window. Items are added in the bar's Open
// handler, so all six exist once OpenHost returns. Their widths are 50, 70, 110, a 24-wide
// flexible space, and two 60-wide aqua items. Ranking is sticky and Table is a pop-up.
struct BarFixture {
    BarFixture() {
        win = ctltest::OpenHost(
            [this](HostWindow* w) {
                bar = new GradientCanvas(w);
                bar->SetBounds(0, 0, 492, 20);
                bar->Open = [this] {
                    opened = true;
                    auto add = [&](const char* caption, int width, auto setup) {
                        auto item = std::make_shared<FixedItem>(caption, width, &drawn);
                        setup(*item);
                        bar->AddButton(item);
                    };
                    add("Show: ", 50, [](GradientButton& b) { b.isText = true; });
                    add("Ranking", 70, [](GradientButton& b) {
                        b.Tag = "Ranking";
                        b.Sticky = true;
                    });
                    add("Search Results", 110, [](GradientButton& b) { b.Tag = "Search"; });
                    add("", 24, [](GradientButton& b) { b.IsFlexSpace = true; });
                    add("Table", 60, [](GradientButton& b) {
                        b.Tag = "table";
                        b.IsAquaButton = true;
                        b.Popup = true;
                    });
                    add("Graph", 60, [](GradientButton& b) {
                        b.Tag = "graph";
                        b.IsAquaButton = true;
                    });
                };
                // Logs the index and whether the item is down after the click, so sticky and plain
                // items can be told apart.
                bar->ButtonAction = [this](const GradientCanvas::ButtonRef& b, fw::Integer i) {
                    log.push_back("Action " + std::to_string(i) + (b->Value() ? " down" : " up"));
                };
                // Pop-up items report through this handler, and the click tables expect them to
                // produce no Action entry.
                bar->ShowPopup = [this](const GradientCanvas::ButtonRef& b) {
                    log.push_back("Popup " + b->Caption.str());
                };
            },
            600, 100);
    }
    ~BarFixture() { ctltest::CloseHost(win); }
    // There is no move between press and release, so the release position alone decides whether
    // the click counts.
    void Click(int downX, int downY, int upX, int upY) {
        ctltest::Press(bar, downX, downY);
        ctltest::Release(bar, upX, upY);
    }
    HostWindow* win = nullptr;
    GradientCanvas* bar = nullptr;
    bool opened = false;
    std::vector<std::pair<std::string, int>> drawn;
    std::vector<std::string> log;
};

// The expected hit areas are 55, 75, 115, 65 and 65 wide for the fixed items, that is each width
// plus 5. The flexible space takes the rest: 492 - 375 = 117. The flexible space never appears in
// the draw log.
TEST(GradientCanvasTest, LaysOutItemsAndFlexibleSpace) {
    BarFixture f;
    ASSERT_TRUE(f.opened);
    EXPECT_EQ(f.bar->StartColor, fw::Color(0xCBD2DD));
    // The draw log is cleared because opening the window has already drawn the bar once.
    f.drawn.clear();
    f.bar->Redraw();
    using Drawn = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(
        f.drawn,
        (Drawn{{"Show: ", 10}, {"Ranking", 55}, {"Search Results", 130}, {"Table", 357}, {"Graph", 422}}));
    // Top row the start colour, bottom row the line.
    EXPECT_EQ(ctltest::Shown(f.bar, 2, 0), 0xCBD2DDu);
    // The bottom row, row 19, is the grey line and not part of the gradient.
    EXPECT_EQ(ctltest::Shown(f.bar, 2, 19), 0x9D9D9Du);
}

// Area edges, taken from the layout above: 0–54, 55–129, 130–244, 245–361 (flexible space),
// 362–426 and 427–491. Rows 2 through 19 hit. Row 1, row 20 and x 492 all return -1.
TEST(GradientCanvasTest, HitAreas) {
    BarFixture f;
    struct Case {
        int x, y, expect;
    };
    for (Case c :
         {Case{0, 10, 0}, Case{54, 10, 0}, Case{55, 10, 1}, Case{129, 2, 1}, Case{130, 19, 2},
          Case{244, 10, 2}, Case{245, 10, 3}, Case{361, 10, 3}, Case{362, 10, 4}, Case{426, 10, 4},
          Case{427, 10, 5}, Case{491, 10, 5}, Case{492, 10, -1}, Case{100, 1, -1}, Case{100, 20, -1}})
        EXPECT_EQ(f.bar->IsOnButton(c.x, c.y), c.expect) << c.x << "," << c.y;
}

// A click reports only when the release lands in the same area and inside the band. Otherwise
// nothing is logged and the item goes back to State 0. A sticky item stays at 2, a pop-up logs
// Popup in place of Action, and the flexible space reports "up" because it is never pressed.
TEST(GradientCanvasTest, ClicksReportTheItemPressedOnly) {
    struct Case {
        int downX, downY, upX, upY;
        std::vector<std::string> log;
        int stateAfter; // of the item pressed
    };
    const Case cases[] = {
        {150, 10, 150, 10, {"Action 2 down"}, 0},
        {150, 10, 60, 10, {}, 0},               // released over another item
        {150, 10, 495, 10, {}, 0},              // right of the last area
        {150, 10, 150, 25, {}, 0},              // below the band
        {80, 10, 80, 10, {"Action 1 down"}, 2}, // sticky stays down
        {400, 10, 400, 10, {"Popup Table"}, 0}, // a pop-up item
        {300, 10, 300, 10, {"Action 3 up"}, 0}, // the flexible space is never pressed
    };
    for (const Case& c : cases) {
        BarFixture f;
        // The index is taken before the click, so the State check targets the item pressed even
        // when the release lands elsewhere.
        const int index = f.bar->IsOnButton(c.downX, c.downY);
        f.Click(c.downX, c.downY, c.upX, c.upY);
        EXPECT_EQ(f.log, c.log) << c.downX << "->" << c.upX << "," << c.upY;
        EXPECT_EQ(f.bar->Button(index)->State, c.stateAfter) << c.downX;
    }
}

// Each click on the sticky item reports again, although it is already down. Value(1, false) lifts
// it without adding to the log.
TEST(GradientCanvasTest, StickyItemClickedTwiceStaysDownAndReportsAgain) {
    BarFixture f;
    f.Click(80, 10, 80, 10);
    f.Click(80, 10, 80, 10);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Action 1 down", "Action 1 down"}));
    EXPECT_EQ(f.bar->Button(1)->State, 2);
    f.bar->Value(1, false);
    EXPECT_EQ(f.bar->Button(1)->State, 0);
    EXPECT_EQ(f.log.size(), 2u);
}

// Pressbutton reports like a click and leaves even the plain Search item at State 2. Indices of
// -1, from a missing tag, and 99 do nothing, and neither does Value(-1, true). Tag lookups ignore
// case. Count includes the text item and the flexible space.
TEST(GradientCanvasTest, ProgrammaticPressesAndLookUps) {
    BarFixture f;
    f.bar->Pressbutton(2);
    EXPECT_EQ(f.log, std::vector<std::string>{"Action 2 down"});
    EXPECT_EQ(f.bar->Button(2)->State, 2);
    f.bar->Pressbutton(f.bar->GetButtonIndexByTag("missing"));
    f.bar->Pressbutton(99);
    f.bar->Value(-1, true);
    EXPECT_EQ(f.log.size(), 1u);
    EXPECT_EQ(f.bar->GetButtonByTag("GRAPH")->Caption, fw::String("Graph"));
    EXPECT_EQ(f.bar->GetButtonIndexByTag("Table"), 4);
    EXPECT_EQ(f.bar->GetButtonIndexByTag("nothing"), -1);
    EXPECT_TRUE(f.bar->Button(6) == nullptr);
    EXPECT_TRUE(f.bar->Button(-1) == nullptr);
    EXPECT_EQ(f.bar->Count(), 6);
}

// Height 0 checks that painting and hit-testing cope with an empty band as well as with no items.
TEST(GradientCanvasTest, EmptyAndZeroHighBarsPaintWithoutItems) {
    for (int h : {20, 0}) {
        GradientCanvas* bar = nullptr;
        HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
            bar = new GradientCanvas(w);
            bar->SetBounds(0, 0, 100, h);
        });
        EXPECT_NO_THROW(bar->Redraw());
        EXPECT_EQ(bar->IsOnButton(5, 5), -1);
        EXPECT_EQ(bar->Count(), 0);
        EXPECT_TRUE(bar->Button(0) == nullptr);
        ctltest::CloseHost(win);
    }
}

} // namespace
