// The dark push button's three looks and its states.
#include "PlatformTestSupport.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "framework/gui/Window.h"
#include "platform/buttons/FWPushbutton.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

using fw::Integer;

namespace {

// A hidden 200 x 80 window holding one 89 x 22 push button at (10, 10). Each Action run adds one
// to actions.
class Host : public fw::Window {
public:
    Host() {
        Visible(false);
        Width(200);
        Height(80);
        Button = new FWPushbutton(this);
        Button->SetBounds(10, 10, 89, 22);
        Button->TextFont = "smallSystem";
        Button->Action = [this] { ++actions; };
    }
    FWPushbutton* Button;
    int actions = 0;
};

// Leftmost and rightmost columns holding white caption pixels; -1 when none.
std::pair<Integer, Integer> CaptionExtent(const fw::Ref<fw::Picture>& p) {
    Integer lo = -1, hi = -1;
    for (Integer x = 0; x < p->Width(); ++x)
        for (Integer y = 3; y < p->Height() - 3; ++y)
            if (p->RGBSurface()->Pixel(x, y) == fw::RGB(255, 255, 255)) {
                if (lo < 0) lo = x;
                hi = x;
            }
    return {lo, hi};
}

// In the looks below, 255 marks points outside the capsule and 0 a fully opaque point.
Integer MaskAt(const fw::Ref<fw::Picture>& p, Integer x, Integer y) {
    return p->Mask(true)->RGBSurface()->Pixel(x, y).Red();
}

class DarkButton : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::EnsureApp();
        w = fw::Window::New<Host>();
        w->Show();
    }
    void TearDown() override {
        w->CloseNow();
        platformtest::Flush();
    }
    // Sends one synchronous mouse event to the button's widget at (40, 10), inside its 89 x 22
    // bounds. The global point is mapped from the widget, and held gives the buttons down after
    // the event.
    void Mouse(QEvent::Type type, Qt::MouseButtons held) {
        QWidget* target = w->Button->Widget();
        const QPointF p(40, 10);
        QMouseEvent e(type, p, target->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    FWPushbutton* B() { return w->Button; }
    Host* w = nullptr;
};

// At (6, 11) the normal look is near grey 44 and the pressed and disabled looks near RGB(134, 136,
// 140). At (44, 11) the mask is 17, 0 and 153 respectively. Green is not checked.
TEST_F(DarkButton, ThreeLooksWithTheirGradientsAndOpacity) {
    B()->Caption("Details");
    const struct {
        fw::Ref<fw::Picture> pic;
        fw::Color middle;
        Integer mask;
    } looks[] = {{B()->StandbyPic(), fw::RGB(44, 44, 44), 17},
                 {B()->PressedPic, fw::RGB(134, 136, 140), 0},
                 {B()->DisabledPic(), fw::RGB(134, 136, 140), 153}};
    for (const auto& l : looks) {
        ASSERT_NE(l.pic, nullptr);
        const fw::Color c = l.pic->RGBSurface()->Pixel(6, 11);
        EXPECT_NEAR(c.Red(), l.middle.Red(), 2);
        EXPECT_NEAR(c.Blue(), l.middle.Blue(), 2);
        EXPECT_EQ(MaskAt(l.pic, 44, 11), l.mask);
        EXPECT_EQ(MaskAt(l.pic, 0, 0), 255); // outside the capsule
    }
    EXPECT_EQ(B()->VStandbyPic(), B()->StandbyPic());
    // A caption that fits sits at the same place in every look.
    EXPECT_EQ(CaptionExtent(B()->StandbyPic()), CaptionExtent(B()->PressedPic));
    EXPECT_EQ(CaptionExtent(B()->StandbyPic()), CaptionExtent(B()->DisabledPic()));
}

// The caption grows one "W" at a time until its pressed width passes 81 (89 - 8). The 40-character
// cap stops the loop if that never happens. Only the normal look then keeps it within 81 columns.
TEST_F(DarkButton, OnlyTheNormalLookShortensACaptionCloseToTheWidth) {
    // Find a caption wider than W - 8 but no wider than W.
    std::string caption = "W";
    for (;; caption += "W") {
        B()->Caption(caption);
        const auto whole = CaptionExtent(B()->PressedPic);
        if (whole.second - whole.first + 1 > 89 - 8) break;
        ASSERT_LT(caption.size(), 40u);
    }
    const auto normal = CaptionExtent(B()->StandbyPic());
    const auto pressed = CaptionExtent(B()->PressedPic);
    EXPECT_LE(normal.second - normal.first + 1, 89 - 8);
    EXPECT_GT(pressed.second - pressed.first + 1, 89 - 8);
}

// With no caption, no look has a white pixel in the scanned rows, so lo stays -1.
TEST_F(DarkButton, EmptyCaptionGivesThreeBareCapsules) {
    B()->Caption("");
    for (const auto& p : {B()->StandbyPic(), B()->PressedPic, B()->DisabledPic()}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(CaptionExtent(p).first, -1);
    }
}

// A width change alone leaves the normal look 89 wide. Setting the same caption again redraws it
// at 116.
TEST_F(DarkButton, SameCaptionRedrawsAtThePresentSize) {
    B()->Caption("List");
    B()->Width(116);
    EXPECT_EQ(B()->StandbyPic()->Width(), 89);
    B()->Caption("List");
    EXPECT_EQ(B()->StandbyPic()->Width(), 116);
}

// A press shows PressedPic, and the release runs Action once and returns to the normal look. Once
// disabled, the button shows DisabledPic and a full click leaves actions at 1.
TEST_F(DarkButton, PressedWhileHeldDisabledIgnoresClicks) {
    B()->Caption("Import");
    EXPECT_TRUE(B()->EnablePress()); // switched on when it opened
    EXPECT_EQ(B()->ShownPicture(), B()->StandbyPic());
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(B()->ShownPicture(), B()->PressedPic);
    Mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(w->actions, 1);
    EXPECT_EQ(B()->ShownPicture(), B()->StandbyPic());
    B()->SetEnabled(false);
    EXPECT_EQ(B()->ShownPicture(), B()->DisabledPic());
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(w->actions, 1);
}

} // namespace
