// The picture button and the gradient caption button built on it.
#include "ControlsTestSupport.h"

#include "controls/PBGradientButton.h"
#include "controls/canvasbutton.h"
#include "framework/gui/Graphics.h"

#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// Builds a picture of one colour. The fixture gives each look its own grey so the tests can tell
// them apart by identity and by pixel.
fw::Ref<fw::Picture> Solid(fw::UInt32 rgb, int w = 16, int h = 16) {
    auto p = fw::Picture::New(w, h, 32);
    p->Graphics()->ForeColor(fw::Color(rgb));
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// A 16 x 16 button whose design settings are applied before Open runs. Its five pictures are
// assigned in Open. The handlers log Action, MouseUp and CMMclick in order and record which
// picture was shown during Open and during Action.
struct ButtonFixture {
    explicit ButtonFixture(int type, bool useGraphics = false, bool enable = true) {
        win = ctltest::OpenHost([&](HostWindow* w) {
            button = new canvasbutton(w);
            button->SetBounds(10, 10, 16, 16);
            button->DesignType(type);
            button->DesignEnablePress(enable);
            button->DesignUseGraphics(useGraphics);
            button->Open = [this] {
                button->StandbyPicture(standby);
                button->PressedPicture(pressed);
                button->VStandbyPicture(vstandby);
                button->VPressedPicture(vpressed);
                button->DisabledPicture(disabled);
                // The tests expect this to be null: no picture is shown while Open is still
                // running.
                shownInOpen = button->ShownPicture();
            };
            button->Action = [this] {
                log.push_back("Action");
                // Records the picture shown at the moment Action fires, so tests can check the
                // look during the action.
                heldInAction = button->ShownPicture();
            };
            button->MouseUp = [this](fw::Integer, fw::Integer) { log.push_back("MouseUp"); };
            // Returning true takes the contextual click. The contextual test expects the standby
            // look in that case, and the pressed look when the click is not taken.
            button->CMMclick = [this] {
                log.push_back("CMMclick");
                return takeContextual;
            };
        });
    }
    ~ButtonFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    canvasbutton* button = nullptr;
    fw::Ref<fw::Picture> standby = Solid(0x101010), pressed = Solid(0x202020), vstandby = Solid(0x303030),
                         vpressed = Solid(0x404040), disabled = Solid(0x505050);
    fw::Ref<fw::Picture> shownInOpen, heldInAction;
    std::vector<std::string> log;
    bool takeContextual = false;
};

using Log = std::vector<std::string>;

// A press shows the pressed picture. Dragging to x 17 shows standby, and 16,16 counts as inside
// again. A release inside fires Action, while still pressed, and then MouseUp. A type 0 button
// then reads false and shows standby.
TEST(CanvasButtonTest, PicturesShowOnlyOnceOpenAndFollowTheHeldMouse) {
    ButtonFixture f(0);
    EXPECT_TRUE(f.shownInOpen == nullptr);
    EXPECT_TRUE(f.button->ShownPicture() == f.standby);
    EXPECT_EQ(ctltest::Shown(f.button, 8, 8), 0x101010u);

    ctltest::Press(f.button, 5, 5);
    EXPECT_TRUE(f.button->ShownPicture() == f.pressed);
    ctltest::Drag(f.button, 17, 5);
    EXPECT_TRUE(f.button->ShownPicture() == f.standby);
    ctltest::Drag(f.button, 16, 16); // the edge lines count as inside
    EXPECT_TRUE(f.button->ShownPicture() == f.pressed);
    ctltest::Release(f.button, 16, 16);
    EXPECT_EQ(f.log, (Log{"Action", "MouseUp"}));
    EXPECT_TRUE(f.heldInAction == f.pressed);
    EXPECT_FALSE(f.button->Value());
    EXPECT_TRUE(f.button->ShownPicture() == f.standby);
}

// Type 0: a release outside gives only MouseUp, and every inside click fires Action. Type 1 flips
// Value on each click. Type 2 fires Action on the first click only and stays true.
TEST(CanvasButtonTest, ReleasesByType) {
    struct Case {
        int type;
        std::vector<std::pair<int, int>> releases; // each a press at 5,5 released here
        Log log;
        bool value;
    };
    const Case cases[] = {
        {0, {{30, 5}}, {"MouseUp"}, false},
        {0, {{5, 5}, {5, 5}}, {"Action", "MouseUp", "Action", "MouseUp"}, false},
        {1, {{5, 5}}, {"Action", "MouseUp"}, true},
        {1, {{5, 5}, {5, 5}}, {"Action", "MouseUp", "Action", "MouseUp"}, false},
        {2, {{5, 5}, {5, 5}}, {"Action", "MouseUp", "MouseUp"}, true},
    };
    for (const Case& c : cases) {
        ButtonFixture f(c.type);
        // Each entry is a press at 5,5 released at the given point, so only the release point
        // differs between cases.
        for (auto [x, y] : c.releases) {
            ctltest::Press(f.button, 5, 5);
            ctltest::Release(f.button, x, y);
        }
        EXPECT_EQ(f.log, c.log) << c.type;
        EXPECT_EQ(f.button->Value(), c.value) << c.type;
    }
}

// On a type 0 button Value(true) does not stick and fires nothing. Type rejects 3 and -1 and keeps
// 0. On a type 2 button the three Value writes fire Action twice and end on standby. A button
// opened with presses off shows the disabled picture and ignores clicks.
TEST(CanvasButtonTest, ValueTypeAndEnabling) {
    ButtonFixture push(0);
    push.button->Value(true);
    EXPECT_FALSE(push.button->Value());
    EXPECT_TRUE(push.log.empty());
    for (int bad : {3, -1}) {
        push.button->Type(bad);
        EXPECT_EQ(push.button->Type(), 0);
    }

    ButtonFixture sw(2);
    sw.button->Value(true);
    sw.button->Value(true);
    sw.button->Value(false);
    EXPECT_EQ(sw.log, (Log{"Action", "Action"}));
    EXPECT_TRUE(sw.button->ShownPicture() == sw.standby);

    ButtonFixture off(0, false, false);
    EXPECT_TRUE(off.button->ShownPicture() == off.disabled);
    ctltest::Press(off.button, 5, 5);
    ctltest::Release(off.button, 5, 5);
    EXPECT_TRUE(off.log.empty());
    // Enabled already True: SetEnabled(True) changes nothing, presses stay off.
    off.button->SetEnabled(true);
    EXPECT_FALSE(off.button->EnablePress());
    off.button->SetEnabled(false);
    off.button->SetEnabled(true);
    EXPECT_TRUE(off.button->EnablePress());
}

// A right-button press calls only CMMclick, whatever it returns. No release is sent, so the shown
// picture reflects the press itself.
TEST(CanvasButtonTest, ContextualClicks) {
    for (bool take : {true, false}) {
        ButtonFixture f(0);
        f.takeContextual = take;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          f.button->Widget()->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(f.button->Widget(), &press);
        EXPECT_EQ(f.log, Log{"CMMclick"});
        EXPECT_TRUE(f.button->ShownPicture() == (take ? f.standby : f.pressed)) << take;
    }
}

// Press() on a type 1 button fires Action while the pressed look is shown. It then leaves Value
// true with the vstandby picture. Press() is ignored while the mouse holds the button.
// PressToClose fires Action, shows vpressed, and ignores any later Press().
TEST(CanvasButtonTest, PressByCode) {
    ButtonFixture f(1);
    f.button->Press();
    EXPECT_EQ(f.log, Log{"Action"});
    EXPECT_TRUE(f.heldInAction == f.pressed); // the held look of the state before
    EXPECT_TRUE(f.button->Value());
    EXPECT_TRUE(f.button->ShownPicture() == f.vstandby);

    // Ignored while the mouse holds the button.
    ctltest::Press(f.button, 5, 5);
    f.button->Press();
    EXPECT_EQ(f.log.size(), 1u);
    // Releasing outside ends the mouse hold without firing Action again.
    ctltest::Release(f.button, 30, 30);

    ButtonFixture closing(0);
    closing.button->PressToClose();
    EXPECT_EQ(closing.log, Log{"Action"});
    EXPECT_TRUE(closing.button->ShownPicture() == closing.vpressed);
    closing.button->Press();
    EXPECT_EQ(closing.log.size(), 1u);
}

// The 12 x 12 picture sits at offset 2 in the 16-wide control, so its dark square covers control
// pixels 4 to 11, and 8,8 is inside it. Pressed divides each channel by 1.8: 0x90 gives 80.
// VStandby divides by 1.3 and truncates: 0x90 gives 110. The disabled masks read 85 where the
// picture is opaque.
TEST(CanvasButtonTest, InitializeDerivesThePictures) {
    ButtonFixture f(0);
    // A dark 8 x 8 square on white, centred in the 16 x 16 control.
    auto pic = Solid(0xFFFFFF, 12, 12);
    pic->Graphics()->ForeColor(fw::Color(0x905A24));
    pic->Graphics()->FillRect(2, 2, 8, 8);
    // With no standby picture, Initialize refuses and returns false.
    EXPECT_FALSE(f.button->Initialize(nullptr, nullptr, false));
    ASSERT_TRUE(f.button->Initialize(pic, nullptr, false));

    auto standby = f.button->StandbyPic();
    EXPECT_EQ(standby->Image().pixel(8, 8) & 0xFFFFFF, 0x905A24u);
    EXPECT_EQ(qGray(standby->Mask(false)->Image().pixel(8, 8)), 0);   // opaque
    // Control pixel 3,3 is picture pixel 1,1, which is white, and white becomes transparent in the
    // mask.
    EXPECT_EQ(qGray(standby->Mask(false)->Image().pixel(3, 3)), 255); // white: transparent
    EXPECT_EQ(qGray(standby->Mask(false)->Image().pixel(0, 0)), 255); // outside the picture
    const auto channels = [](const fw::Ref<fw::Picture>& p) { return p->Image().pixel(8, 8) & 0xFFFFFF; };
    EXPECT_EQ(channels(f.button->PressedPic),
              fw::RGB(0x90 * 10 / 18, 0x5A * 10 / 18, 0x24 * 10 / 18).Value());
    EXPECT_EQ(channels(f.button->VStandbyPic()),
              fw::RGB(int(0x90 / 1.3), int(0x5A / 1.3), int(0x24 / 1.3)).Value());
    EXPECT_TRUE(f.button->VPressedPic() == f.button->PressedPic);
    EXPECT_EQ(qGray(f.button->DisabledPic()->Mask(false)->Image().pixel(8, 8)), 85);
    EXPECT_EQ(qGray(f.button->VDisabledPic()->Mask(false)->Image().pixel(8, 8)), 85);
}

// The user's Open handler is not run, and presses are on despite DesignEnablePress(false). Setting
// the caption builds the pictures: VStandby is the standby picture and VPressed is the pressed
// one. Row 0 is the border and row 1 the gradient, and the mask is transparent outside the corner.
// A 500-character caption must not throw.
TEST(PBGradientButtonTest, DrawsItsLooksAndOpensEnabled) {
    PBGradientButton* button = nullptr;
    int opens = 0, actions = 0;
    HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
        button = new PBGradientButton(w);
        button->SetBounds(10, 10, 100, 31);
        button->DesignEnablePress(false);
        button->Open = [&] { ++opens; };
        button->Action = [&] { ++actions; };
    });
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(button->EnablePress());
    button->Caption("Export...");
    auto normal = button->StandbyPic();
    ASSERT_TRUE(normal);
    EXPECT_TRUE(button->VStandbyPic() == normal);
    EXPECT_TRUE(button->VPressedPic() == button->PressedPic);
    EXPECT_EQ(normal->Image().pixel(50, 0) & 0xFFFFFF, 0xA0A0A0u);   // border
    EXPECT_EQ(normal->Image().pixel(50, 1) & 0xFFFFFF, 0xFCFCFBu);   // gradient, second row of 31
    EXPECT_EQ(qGray(normal->Mask(false)->Image().pixel(0, 0)), 255); // outside the corner
    EXPECT_EQ(qGray(normal->Mask(false)->Image().pixel(50, 15)), 0x11);
    ctltest::Press(button, 50, 15);
    EXPECT_TRUE(button->ShownPicture() == button->PressedPic);
    ctltest::Release(button, 50, 15);
    EXPECT_EQ(actions, 1);
    EXPECT_NO_THROW(button->Caption(fw::String(std::string(500, 'M'))));
    ctltest::CloseHost(win);
}

} // namespace
