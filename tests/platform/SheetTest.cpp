// The resizable sheet: its opening answer and the events of its mouse-up.
#include "PlatformTestSupport.h"
#include "app/MenuBar1.h"
#include "framework/gui/Application.h"
#include "macos/WindowManager.h"
#include "platform/windows/ResizableSheet.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sheet subclass that counts how often its Open, Resized and MouseUp handlers run, so the tests
// can see which events the base class raises.
class Sheet : public ResizableSheet {
public:
    // With ownOpen the sheet installs its own Open handler. The third case of the first test shows
    // that the base then neither paints the brush nor sets the resizable attribute.
    explicit Sheet(bool resizable, bool ownOpen = false) {
        Visible(false);
        Resizeable(resizable);
        if (ownOpen) Open = [this] { ++opens; };
        Resized = [this] { ++resized; };
        MouseUp = [this](fw::Integer, fw::Integer) { ++ups; };
    }
    // Calls the mouse-up event method directly at (5, 5), without a real click.
    void Up() { Event_MouseUp(5, 5); }
    int opens = 0, resized = 0, ups = 0;
};

class SheetTest : public ::testing::Test {
protected:
    // Document windows list themselves in the Window menu of the menu bar.
    void SetUp() override {
        platformtest::EnsureApp();
        // Releasing before and after each test means each test gets a fresh MenuBar1 instance, and
        // none is left over from an earlier test.
        MenuBar1::Release();
        app = std::make_unique<fw::Application>();
        app->MenuBar(MenuBar1::Instance());
    }
    void TearDown() override {
        platformtest::Flush();
        app.reset();
        MenuBar1::Release();
    }
    std::unique_ptr<fw::Application> app;
};

TEST_F(SheetTest, OpeningPaintsTheSheetBrushAndSetsResizable) {
    const struct {
        bool resizable, ownOpen, brush, attribute;
    } cases[] = {{true, false, true, true}, {false, false, true, false}, {true, true, false, false}};
    for (const auto& c : cases) {
        auto* s = fw::Window::New<Sheet>(c.resizable, c.ownOpen);
        s->Resizeable(false); // the attribute switches it back on when set
        EXPECT_EQ(s->HasBackColor(), c.brush);
        EXPECT_EQ((macos::GetWindowAttributes(s) & macos::kWindowResizableAttribute) != 0, c.attribute);
        if (c.brush) {
            EXPECT_NEAR(s->Widget()->windowOpacity(), 0.95, 0.01);
        }
        // Open runs exactly once, and only when the sheet installed its own handler.
        EXPECT_EQ(s->opens, c.ownOpen ? 1 : 0);
        s->CloseNow();
    }
}

TEST_F(SheetTest, MouseUpRaisesResizedOnlyAfterARecordedPosition) {
    auto* s = fw::Window::New<Sheet>(false);
    s->Up(); // a fresh sheet has (0, 0) recorded
    EXPECT_EQ(s->resized, 1);
    // Raising Resized resets the recorded x to -1, so the next mouse-up, with nothing recorded,
    // raises no Resized.
    EXPECT_EQ(s->mLastDownX, -1);
    s->Up();
    EXPECT_EQ(s->resized, 1);
    // Recording a position such as (3, 4) makes the next mouse-up raise Resized again.
    s->mLastDownX = 3;
    s->mLastDownY = 4;
    s->Up();
    EXPECT_EQ(s->resized, 2);
    EXPECT_EQ(s->ups, 0); // only while mMouseDown
    s->mMouseDown = true;
    s->Up();
    EXPECT_EQ(s->ups, 1);
    s->CloseNow();
}

} // namespace
