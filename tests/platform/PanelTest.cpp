// The floating panel: its pixels, the restyled controls, dragging, the fade
// on closing and the File menu's close item.
#include "PlatformTestSupport.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Screen.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextField.h"
#include "platform/windows/WNDOSXFloatingWindow.h"

#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

using fw::Integer;

namespace {

// Hidden floating 240x160 panel with a bold label and a field at (20,60) sized 120x22. MouseDown
// counts presses and returns false, and the drag test shows that the panel still moves after it.
class Panel : public WNDOSXFloatingWindow {
public:
    Panel() {
        Visible(false);
        Frame(Floating);
        Title("History");
        Width(240);
        Height(160);
        Label = new fw::StaticText(this);
        Label->Bold(true);
        Field = new fw::TextField(this);
        Field->SetBounds(20, 60, 120, 22);
        MouseDown = [this](Integer, Integer) {
            ++downs;
            return false;
        };
    }
    fw::StaticText* Label;
    fw::TextField* Field;
    int downs = 0;
};

// The panel is shown, then moved to (300,200). TearDown closes it only if the test has not closed
// it already.
class FloatingPanel : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::EnsureApp();
        w = fw::Window::New<Panel>();
        w->Show();
        w->Left(300);
        w->Top(200);
        platformtest::WaitFor([&] { return w->Widget()->isVisible(); });
    }
    void TearDown() override {
        if (!w->IsClosed()) w->CloseNow();
        platformtest::Flush();
    }
    // The shot is converted to ARGB32 so the transparency of each pixel can be read.
    QImage Shot() { return w->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // Positions are in the content widget's coordinates, and no modifiers are sent.
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* target = w->ContentWidget();
        QMouseEvent e(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    Panel* w = nullptr;
};

// Alpha is checked everywhere, within 2. Red and green are checked only where a pixel is not
// transparent. The field covers x 20–139 and y 60–81, so (19,59) sits just above and left of it
// and (140,70) just right of it.
TEST_F(FloatingPanel, DrawsTheDarkBodyTitleStripAndFieldFrames) {
    const QImage img = Shot();
    ASSERT_EQ(img.width(), 240);
    const struct {
        int x, y;
        QRgb rgb;
        int alpha;
    } pixels[] = {
        {120, 100, qRgb(0, 0, 0), 217},      // body: black at opacity 217/255
        {200, 4, qRgb(83, 83, 83), 217},     // upper half of the title strip
        {200, 15, qRgb(66, 66, 66), 217},    // its lower half
        {0, 0, qRgb(0, 0, 0), 0},            // outside the rounded corner
        {239, 159, qRgb(0, 0, 0), 0},        // the opposite corner
        {19, 59, qRgb(221, 221, 221), 217},  // frame one pixel outside the field
        {140, 70, qRgb(221, 221, 221), 217}, // its right edge
    };
    for (const auto& px : pixels) {
        SCOPED_TRACE(testing::Message() << px.x << "," << px.y);
        const QRgb c = img.pixel(px.x, px.y);
        EXPECT_NEAR(qAlpha(c), px.alpha, 2);
        if (px.alpha > 0) {
            EXPECT_NEAR(qRed(c), qRed(px.rgb), 2);
            EXPECT_NEAR(qGreen(c), qGreen(px.rgb), 2);
        }
    }
    // The title's white text sits in the strip, centred.
    bool white = false;
    // Columns 90–149 span the middle of the 240-pixel width, and rows 2–17 lie inside the strip.
    // Any red value above 200 counts as white text.
    for (int x = 90; x < 150; ++x)
        for (int y = 2; y < 18; ++y)
            if (qRed(img.pixel(x, y)) > 200) white = true;
    EXPECT_TRUE(white);
}

// Showing the panel restyles its controls: the label turns white and loses the bold set in the
// constructor, the field gets light gray text and no focus ring, the title bar is hidden and the
// background becomes translucent.
TEST_F(FloatingPanel, RestylesLabelsAndFieldsWhenItOpens) {
    EXPECT_EQ(w->Label->TextColor(), fw::RGB(255, 255, 255));
    EXPECT_FALSE(w->Label->Bold());
    EXPECT_EQ(w->Field->TextColor(), fw::RGB(239, 239, 239));
    EXPECT_FALSE(w->Field->UseFocusRing());
    EXPECT_TRUE(w->HideTitleBar());
    EXPECT_TRUE(w->Widget()->testAttribute(Qt::WA_TranslucentBackground));
}

// The background picture is compared by pointer. A title change with DoRefresh(false) keeps the
// same object, and DoRefresh(true) builds a new one. After a resize, Refresh builds one at 260
// pixels, possibly later, hence the wait.
TEST_F(FloatingPanel, KeepsItsBackgroundUntilResizedOrForced) {
    const auto before = w->BackgroundPicture();
    w->Title("Renamed");
    w->DoRefresh(false);
    EXPECT_EQ(w->BackgroundPicture(), before);
    w->DoRefresh(true);
    EXPECT_NE(w->BackgroundPicture(), before);
    const auto forced = w->BackgroundPicture();
    w->Width(260);
    ASSERT_EQ(w->Width(), 260);
    w->Refresh();
    platformtest::WaitFor([&] { return w->BackgroundPicture()->Width() == 260; });
    EXPECT_NE(w->BackgroundPicture(), forced);
    EXPECT_EQ(w->BackgroundPicture()->Width(), 260);
}

// Moving the pointer by (30,20) after the press moves the panel from (300,200) to (330,220). A
// move to y -2000 would put it far above the screen, so its top is clamped to screen 0's available
// top while x stays 330.
TEST_F(FloatingPanel, DragMovesThePanelButNeverAboveTheAvailableTop) {
    Mouse(QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w->downs, 1);
    Mouse(QEvent::MouseMove, {80, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w->Left(), 330);
    EXPECT_EQ(w->Top(), 220);
    Mouse(QEvent::MouseMove, {50, -2000}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w->Left(), 330);
    EXPECT_EQ(w->Top(), fw::Screen(0).AvailableTop());
    Mouse(QEvent::MouseButtonRelease, {50, 10}, Qt::LeftButton, Qt::NoButton);
}

// A right-button press reaches neither MouseDown nor the drag, so the panel stays at (300,200).
TEST_F(FloatingPanel, ContextualClickStartsNoDrag) {
    Mouse(QEvent::MouseButtonPress, {50, 10}, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, {90, 50}, Qt::NoButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, {90, 50}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(w->downs, 0);
    EXPECT_EQ(w->Left(), 300);
    EXPECT_EQ(w->Top(), 200);
}

// The quitting call comes first: afterwards the panel is still opaque and visible.
// QueryClose(false) returns only after the fade has taken it to opacity 0 and hidden it.
TEST_F(FloatingPanel, ClosingFadesOutUnlessQuitting) {
    EXPECT_TRUE(w->QueryClose(true)); // quitting: no fade
    EXPECT_NEAR(w->Widget()->windowOpacity(), 1.0, 0.01);
    EXPECT_TRUE(w->Widget()->isVisible());
    EXPECT_TRUE(w->QueryClose(false)); // the fade runs to its end first
    EXPECT_NEAR(w->Widget()->windowOpacity(), 0.0, 0.01);
    EXPECT_FALSE(w->Widget()->isVisible());
}

TEST_F(FloatingPanel, FileCloseItemClosesThePanel) {
    // The File close action returns true and closes the panel, so TearDown skips CloseNow.
    EXPECT_TRUE(w->_FileClose_Action());
    EXPECT_TRUE(w->IsClosed());
}

} // namespace
