// The glossy push button: presses, drags and releases, disabled buttons,
// caption and enabling redraws, and its looks.
#include "ControlsTestSupport.h"

#include "controls/AquaButton.h"

#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

class CountingButton : public AquaButton {
public:
    using AquaButton::AquaButton;
    void Redraw() override {
        ++redraws;
        AquaButton::Redraw();
    }
    int redraws = 0;
};

struct AquaFixture {
    AquaFixture() {
        win = ctltest::OpenHost([this](HostWindow* w) {
            button = new CountingButton(w);
            button->SetBounds(10, 10, 100, 20);
            button->TextFont = "smallSystem";
            button->Caption("Edit Filter...");
            button->Action = [this] {
                ++actions;
                // What the button shows while the handler runs.
                shownInAction = button->Image().pixel(3, 17) & 0xFFFFFF;
            };
        });
        ctltest::WaitFor([&] { return button->Image().pixel(3, 17) != 0; });
    }
    ~AquaFixture() { ctltest::CloseHost(win); }
    fw::UInt32 Pixel(int x, int y) { return button->Image().pixel(x, y) & 0xFFFFFF; }
    HostWindow* win = nullptr;
    CountingButton* button = nullptr;
    int actions = 0;
    fw::UInt32 shownInAction = 0;
};

TEST(AquaButtonTest, PressDragAndReleasePositions) {
    struct Case {
        std::vector<std::pair<int, int>> path; // press, drags..., release
        int actions;
    };
    const Case cases[] = {
        {{{50, 10}, {50, 10}}, 1},
        {{{0, 10}, {0, 10}}, 0},                        // the left column is outside
        {{{50, 0}, {50, 0}}, 0},                        // the top row is outside
        {{{50, 10}, {150, 10}, {150, 10}}, 0},          // dragged out, released out
        {{{50, 10}, {150, 10}, {60, 12}, {60, 12}}, 1}, // out and back in
    };
    for (const Case& c : cases) {
        AquaFixture f;
        const fw::UInt32 normal = f.Pixel(3, 17);
        ctltest::Press(f.button, c.path.front().first, c.path.front().second);
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            ctltest::Drag(f.button, c.path[i].first, c.path[i].second);
        ctltest::Release(f.button, c.path.back().first, c.path.back().second);
        EXPECT_EQ(f.actions, c.actions) << c.path.size() << " " << c.path.front().first;
        EXPECT_EQ(f.Pixel(3, 17), normal);
        if (c.actions) {
            EXPECT_NE(f.shownInAction, normal); // pressed look during Action
        }
    }
}

TEST(AquaButtonTest, DisabledIgnoresPressesButPushFires) {
    AquaFixture f;
    f.button->isEnabled(false);
    EXPECT_FALSE(f.button->isEnabled());
    ctltest::Press(f.button, 50, 10);
    ctltest::Release(f.button, 50, 10);
    EXPECT_EQ(f.actions, 0);
    f.button->Push();
    EXPECT_EQ(f.actions, 1);
    // Border B1B1B1 when disabled, the darkened background when enabled.
    EXPECT_EQ(f.Pixel(50, 0), 0xB1B1B1u);
    f.button->isEnabled(true);
    EXPECT_EQ(f.Pixel(50, 0), 0x878787u);
}

TEST(AquaButtonTest, RedrawsOnlyForRealChanges) {
    AquaFixture f;
    f.button->redraws = 0;
    f.button->Caption("EDIT FILTER...");
    EXPECT_EQ(f.button->Caption(), fw::String("Edit Filter..."));
    EXPECT_TRUE(f.button->Caption().ExactEquals("Edit Filter..."));
    f.button->BackgroundColor(fw::Color(0xEBEBEB));
    EXPECT_EQ(f.button->redraws, 0);
    f.button->isEnabled(true);
    EXPECT_EQ(f.button->redraws, 1);
    f.button->Caption("Select Color...");
    f.button->BackgroundColor(fw::Color(0x202020)); // components below 100 clamp at 0
    EXPECT_EQ(f.button->redraws, 3);
    EXPECT_EQ(f.Pixel(50, 0), 0x000000u);
}

TEST(AquaButtonTest, GlossCoversTheUpperHalf) {
    AquaFixture f;
    // Background EBEBEB under the gloss: lighter above row 10, unchanged below.
    EXPECT_GT(f.Pixel(3, 2) & 0xFF, 0xEBu);
    EXPECT_EQ(f.Pixel(3, 12), 0xEBEBEBu);
}

} // namespace
