// The action bar: tiles and button layout, hit test, clicks, grip drags and
// the controls that follow the grip; the missing grip picture.
#include "ControlsTestSupport.h"

#include "controls/ActionBar.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/GraphicsRecorder.h"
#include "support/Resources.h"

#include <memory>
#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// Every picture these tests make is 32 bits deep; button pictures keep the default height of 23,
// and background tiles are made 22 high so that PictureXs can tell the two apart.
fw::Ref<fw::Picture> Pic(int w, int h = 23) {
    return fw::Picture::New(w, h, 32);
}

// The same picture serves as the normal and the pressed look. Align 1 sends the button to the
// right end of the bar, as the R button shows.
std::shared_ptr<ActionButton> Button(const char* id, int width, int align = 0) {
    auto b = std::make_shared<ActionButton>();
    b->Identifier = id;
    b->Align = align;
    b->SetPicture(Pic(width), Pic(width), nullptr);
    return b;
}

// The x of every picture of `width` drawn, in order.
std::vector<int> PictureXs(const fw::GraphicsRecorder& g, int width) {
    std::vector<int> xs;
    for (const fw::String& call : g.Calls()) {
        int x, y, w, h;
        // Only 22-high pictures are counted. Tile widths 30 and 40 match the widths of buttons A
        // and C, so the height is what keeps the 23-high button pictures out of the list.
        if (sscanf(call.c_str(), "DrawPicture %d,%d,%d,%d", &x, &y, &w, &h) == 4 && w == width && h == 22)
            xs.push_back(x);
    }
    return xs;
}

struct BarFixture {
    // configure runs inside the bar's Open, after the three controls are registered, and grip
    // false skips SetResizerPic for the missing-picture test. The inner lambda copies configure
    // and grip because Open runs later.
    explicit BarFixture(std::function<void(ActionBar*)> configure = nullptr, bool grip = true) {
        win = ctltest::OpenHost(
            [&](HostWindow* w) {
                list = new fw::Canvas(w);
                list->SetBounds(10, 10, 200, 100);
                panel = new fw::Canvas(w);
                panel->SetBounds(230, 10, 100, 100);
                centred = new fw::Canvas(w);
                centred->SetBounds(240, 120, 20, 20);
                bar = new ActionBar(w);
                bar->SetBounds(10, 110, 200, 23);
                bar->Open = [this, configure, grip] {
                    if (grip) bar->SetResizerPic(Pic(16));
                    bar->AddControl(list, false, false);
                    // The three registrations behave differently, as the grip test shows for +100.
                    // The list widens (200 to 300), the panel moves right and shrinks (230 to 330,
                    // width 100 to 0), and the centred control moves by half (240 to 290).
                    bar->AddControl(panel, true, false);
                    bar->AddControl(centred, false, true);
                    if (configure) configure(bar);
                };
                bar->ButtonAction = [this](const ActionBar::ButtonRef& b) {
                    actions.push_back(b->Identifier.str());
                };
                // The bar width is recorded at event time: the drag tests find it still 200 there,
                // so the event comes before the bar is resized.
                bar->ControlsResized = [this](fw::Integer d) {
                    resized.push_back(d);
                    widthsDuringEvent.push_back(bar->Width());
                };
            },
            500, 300);
    }
    ~BarFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    ActionBar* bar = nullptr;
    fw::Canvas *list = nullptr, *panel = nullptr, *centred = nullptr;
    std::vector<std::string> actions;
    std::vector<int> resized, widthsDuringEvent;
};

TEST(ActionBarTest, TilesButtonsAndBorder) {
    BarFixture f([](ActionBar* bar) {
        bar->AddButton(Button("A", 30));
        bar->AddButton(Button("B", 25));
        bar->AddButton(Button("C", 40));
        bar->AddButton(Button("R", 20, 1));
    });
    for (int tile : {30, 40}) {
        f.bar->ActionBarBackground = Pic(tile, 22);
        fw::GraphicsRecorder g(200, 23);
        f.bar->DrawActionBar(g);
        std::vector<int> expect;
        // Tiles start at 0 and repeat every tile width while x is at most 200. A 30 tile gives
        // 0…180 (seven tiles), and a 40 tile gives 0…200 (six tiles, the last one starting at the
        // edge).
        for (int x = 0; x <= 200; x += tile)
            expect.push_back(x);
        EXPECT_EQ(PictureXs(g, tile), expect) << tile;
        EXPECT_TRUE(g.Calls().back().str().starts_with("DrawLine 199,0,199,23 color=CACACA"));
    }
    EXPECT_EQ(f.bar->GetButtonByIdentifier("a")->Left(), 0);
    // Each button starts one pixel before the previous one ends: A spans 0 to 30 wide, so B is at
    // 29, and C is at 29+25-1 = 53.
    EXPECT_EQ(f.bar->GetButtonByIdentifier("B")->Left(), 29);
    EXPECT_EQ(f.bar->GetButtonByIdentifier("C")->Left(), 53);
    // Right-aligned buttons stop before the 16-wide grip: 200-16-20 = 164. Without the resizer, R
    // sits at 200-20 = 180.
    EXPECT_EQ(f.bar->GetButtonByIdentifier("R")->Left(), 164);
    EXPECT_EQ(f.bar->InTab(29), f.bar->GetButtonByIdentifier("A"));
    // The hit test includes x = Left + width (30 for A), and the earlier button wins the shared
    // pixel. The lookups by identifier ignore case.
    EXPECT_EQ(f.bar->InTab(30), f.bar->GetButtonByIdentifier("A"));
    EXPECT_EQ(f.bar->InTab(31), f.bar->GetButtonByIdentifier("B"));
    EXPECT_TRUE(f.bar->InTab(120) == nullptr);
    EXPECT_TRUE(f.bar->GetButtonByIdentifier("") == nullptr);

    f.bar->IncludeResizer = false;
    f.bar->DontDrawRightBorder = true;
    fw::GraphicsRecorder g(200, 23);
    f.bar->DrawActionBar(g);
    EXPECT_EQ(f.bar->GetButtonByIdentifier("R")->Left(), 180);
    EXPECT_FALSE(g.Calls().back().str().starts_with("DrawLine"));

    f.bar->ActionBarBackground = nullptr;
    fw::GraphicsRecorder none(200, 23);
    f.bar->DrawActionBar(none);
    // With no background picture nothing at all is recorded, not even the buttons or the border.
    EXPECT_TRUE(none.Calls().empty());
}

// Before drawing, both buttons sit at 0; x 15 returns the one added first.
TEST(ActionBarTest, ButtonsHitBeforeTheFirstPaintAtLeftZero) {
    ActionBar::ButtonRef first;
    BarFixture f([&](ActionBar* bar) {
        first = Button("First", 30);
        bar->AddButton(first);
        bar->AddButton(Button("Second", 30));
        // Before any drawing every Left is 0.
        EXPECT_TRUE(bar->InTab(15) == first);
    });
}

TEST(ActionBarTest, ClicksWithinFivePixelsOnly) {
    struct Case {
        int downX, upX, upY;
        bool action;
    };
    // The press is at x 10, y 5. A drift of up to 5 pixels on either axis still fires (15, 5, y
    // 0), and 6 does not (16, 4, y 11).
    for (Case c : {Case{10, 10, 5, true}, Case{10, 15, 5, true}, Case{10, 16, 5, false},
                   Case{10, 10, 11, false}, Case{10, 5, 0, true}, Case{10, 4, 5, false}}) {
        BarFixture f([](ActionBar* bar) { bar->AddButton(Button("Add Web Site", 30)); });
        // Redraw lays the button out before the press.
        f.bar->Redraw();
        ctltest::Press(f.bar, c.downX, 5);
        EXPECT_TRUE(f.bar->ButtonPressed != nullptr);
        ctltest::Drag(f.bar, c.upX, c.upY);
        ctltest::Release(f.bar, c.upX, c.upY);
        EXPECT_EQ(f.actions, c.action ? std::vector<std::string>{"Add Web Site"} : std::vector<std::string>{})
            << c.upX << "," << c.upY;
        EXPECT_TRUE(f.bar->ButtonPressed == nullptr);
    }
}

TEST(ActionBarTest, GripDragClampsAndMovesRegisteredControls) {
    BarFixture f;
    // A press left of the grip zone that hits no button is refused.
    ctltest::Press(f.bar, 184, 5);
    ctltest::Drag(f.bar, 300, 5);
    ctltest::Release(f.bar, 300, 5);
    EXPECT_EQ(f.bar->Width(), 200);

    // The grip zone starts at 185; AnchorOffset is 200-185 = 15.
    ctltest::Press(f.bar, 185, 5);
    EXPECT_EQ(f.bar->AnchorOffset, 15);
    ctltest::Drag(f.bar, 305, 5); // +120, cut to +100
    ctltest::Release(f.bar, 305, 5);
    EXPECT_EQ(f.resized, std::vector<int>{100});
    EXPECT_EQ(f.widthsDuringEvent, std::vector<int>{200});
    EXPECT_EQ(f.bar->Width(), 300);
    EXPECT_EQ(f.list->Width(), 300);
    EXPECT_EQ(f.panel->Left(), 330);
    EXPECT_EQ(f.panel->Width(), 0);
    EXPECT_EQ(f.centred->Left(), 290);
}

TEST(ActionBarTest, GripStepsFollowOnlyBeyondTheInnerLine) {
    {
        BarFixture f;
        ctltest::Press(f.bar, 199, 5);
        // Moving left, a step is applied once x reaches width-8 or less. 195 is not there (line at
        // 192), but 189 is, and the delta is measured from the previous drag x: 195 to 189 is -6.
        // The next step, 189 to 186, gives -3. The centred control moves by half each time: 240 to
        // 237 to 236.
        ctltest::Drag(f.bar, 195, 5); // leftward, still right of the line at 192
        EXPECT_EQ(f.bar->Width(), 200);
        ctltest::Drag(f.bar, 189, 5); // -6
        EXPECT_EQ(f.bar->Width(), 194);
        EXPECT_EQ(f.centred->Left(), 237);
        ctltest::Drag(f.bar, 186, 5); // -3 moves the centred control by -1
        EXPECT_EQ(f.centred->Left(), 236);
        ctltest::Release(f.bar, 186, 5);
        EXPECT_EQ(f.resized, (std::vector<int>{-6, -3}));
    }
    {
        BarFixture f;
        ctltest::Press(f.bar, 186, 5);
        // Moving right, 189 is not applied and 193 is; only the last step, 189 to 193 = +4,
        // counts. The centred control goes 240+2 = 242.
        ctltest::Drag(f.bar, 189, 5); // rightward, ends at width - 11: not applied
        EXPECT_EQ(f.bar->Width(), 200);
        ctltest::Drag(f.bar, 193, 5); // +4; the +3 before is not made up
        ctltest::Release(f.bar, 193, 5);
        EXPECT_EQ(f.bar->Width(), 204);
        EXPECT_EQ(f.centred->Left(), 242);
        EXPECT_EQ(f.resized, std::vector<int>{4});
    }
}

TEST(ActionBarTest, MissingGripPictureTellsTheUserAndQuits) {
    fw::ScriptedDialogs::Scope dialogs;
    std::vector<fw::Integer> quits;
    auto previous = Resources::SetQuitRequest([&](fw::Integer code) { quits.push_back(code); });
    { BarFixture f(nullptr, false); }
    // The hook is restored before the ASSERTs. An early return would otherwise leave the hook
    // pointing at the destroyed local vector.
    Resources::SetQuitRequest(previous);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(dialogs->shown[0].Main.str().ends_with(" could not load the required resources"));
    EXPECT_EQ(dialogs->shown[0].Informative, fw::String("You may need to download a new version"));
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_NE(quits[0], 0);
}

} // namespace
