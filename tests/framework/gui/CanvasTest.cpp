// The canvas: paint on a backing image, drawing outside Paint, mouse input.
#include "GraphicsTestApp.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

using fw::Canvas;
using fw::Color;

namespace {

// A 200 by 100 window holding a 50 by 40 canvas at 10,10. It is shown at once so the canvas can be
// grabbed from the screen.
class CanvasWindow : public fw::Window {
public:
    CanvasWindow() {
        Width(200);
        Height(100);
        canvas = new Canvas(this);
        canvas->SetBounds(10, 10, 50, 40);
        Show();
    }
    Canvas* canvas;
};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new CanvasWindow;
        canvas = window->canvas;
        QWindow* handle = canvas->Widget()->window()->windowHandle();
        // Waits up to 100 rounds of 10 ms for the native window to be exposed. The handle is
        // re-read each round because it can be null until the native window exists.
        for (int i = 0; i < 100 && !(handle && handle->isExposed()); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            handle = canvas->Widget()->window()->windowHandle();
        }
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // Posted deferred deletions are delivered three times over, so deletions posted during an
        // earlier pass also run before the next test starts.
        window->CloseNow();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the screen shows at x, y of the canvas.
    fw::UInt32 Shown(int x, int y) {
        QCoreApplication::processEvents();
        // The widget is grabbed as rendered, and the alpha byte is masked off. This leaves
        // 0xRRGGBB for comparison with Color values such as 0xFF0000.
        return canvas->Widget()->grab().toImage().pixel(x, y) & 0xFFFFFF;
    }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons = Qt::LeftButton) {
        // x and y are canvas coordinates, and the global point is mapped from them. The changing
        // button is NoButton for moves and Left otherwise. `buttons` is the held state, which is
        // why releases pass NoButton.
        QMouseEvent e(type, QPointF(x, y), canvas->Widget()->mapToGlobal(QPointF(x, y)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas->Widget(), &e);
    }
    CanvasWindow* window = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, PaintDrawsOnTheBackingImageAtTheControlsSize) {
    int paints = 0;
    canvas->Paint = [&](fw::Graphics& g) {
        ++paints;
        // Paint's Graphics takes the control's size from SetBounds: 50 wide and 40 high.
        EXPECT_EQ(g.Width(), 50);
        EXPECT_EQ(g.Height(), 40);
        g.ForeColor(Color(0xFF0000));
        g.FillRect(0, 0, 10, 10);
    };
    canvas->Refresh();
    EXPECT_GE(paints, 1);
    // The square is checked both in the backing image and on the screen.
    EXPECT_EQ(canvas->Image().pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(Shown(5, 5), 0xFF0000u);
}

TEST_F(CanvasTest, DrawingOutsidePaintShowsAtOnceWithoutRaisingPaint) {
    int paints = 0;
    canvas->Paint = [&](fw::Graphics&) { ++paints; };
    canvas->Refresh();
    const int before = paints;
    // Drawing through Graphics() outside Paint reaches the screen without raising Paint, as the
    // unchanged count shows.
    auto g = canvas->Graphics();
    g->ForeColor(Color(0x0000FF));
    g->FillRect(20, 20, 5, 5);
    EXPECT_EQ(Shown(22, 22), 0x0000FFu);
    EXPECT_EQ(paints, before);
    // The graphics keeps its settings and follows the control's size.
    EXPECT_EQ(canvas->Graphics()->ForeColor().Value(), 0x0000FFu);
    canvas->Width(80);
    EXPECT_EQ(canvas->Graphics()->Width(), 80);
}

TEST_F(CanvasTest, RefreshWithoutEraseKeepsThePreviousPixels) {
    int pass = 0;
    canvas->Paint = [&](fw::Graphics& g) {
        ++pass;
        g.ForeColor(Color(0x00FF00));
        if (pass == 1)
            g.FillRect(0, 0, 5, 5);
        else
            g.FillRect(30, 30, 5, 5);
    };
    // The first pass fills 0,0. Refresh(false) runs a second pass that fills 30,30 without
    // clearing, so both squares show. Refresh(true) clears first, and its pass again fills only
    // 30,30.
    canvas->Refresh();
    canvas->Refresh(false);
    EXPECT_EQ(Shown(2, 2), 0x00FF00u);
    EXPECT_EQ(Shown(32, 32), 0x00FF00u);
    canvas->Refresh(true); // erased: the first square is gone
    EXPECT_NE(Shown(2, 2), 0x00FF00u);
}

TEST_F(CanvasTest, MouseDownTrueCapturesDragAndUpFalseGetsNone) {
    std::vector<std::string> log;
    bool capture = true;
    canvas->MouseDown = [&](fw::Integer x, fw::Integer y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        // MouseDown's answer decides whether the drag and release that follow are delivered.
        return capture;
    };
    canvas->MouseDrag = [&](fw::Integer x, fw::Integer y) {
        log.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
    };
    canvas->MouseUp = [&](fw::Integer x, fw::Integer y) {
        log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    Mouse(QEvent::MouseButtonPress, 5, 6);
    // While captured, a move to the left of the canvas is still delivered, with a negative x.
    Mouse(QEvent::MouseMove, -3, 7);
    Mouse(QEvent::MouseButtonRelease, -3, 7, Qt::NoButton);
    capture = false;
    // MouseDown answers false here, so the move and release after it produce nothing. The log ends
    // at "down 8,9".
    Mouse(QEvent::MouseButtonPress, 8, 9);
    Mouse(QEvent::MouseMove, 9, 9);
    Mouse(QEvent::MouseButtonRelease, 9, 9, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down 5,6", "drag -3,7", "up -3,7", "down 8,9"}));
}

TEST_F(CanvasTest, DoubleClickIsASecondMouseDownThenDoubleClick) {
    std::vector<std::string> log;
    canvas->MouseDown = [&](fw::Integer, fw::Integer) {
        // ClickCount is read inside MouseDown: 1 for the first press and 2 for the double-click
        // press.
        log.push_back("down" + std::to_string(canvas->ClickCount()));
        return true;
    };
    canvas->MouseUp = [&](fw::Integer, fw::Integer) { log.push_back("up"); };
    canvas->DoubleClick = [&](fw::Integer, fw::Integer) { log.push_back("double"); };
    Mouse(QEvent::MouseButtonPress, 5, 5);
    Mouse(QEvent::MouseButtonRelease, 5, 5, Qt::NoButton);
    // Qt sends a double-click event in place of the second press. The canvas turns it into
    // MouseDown (count 2) and then DoubleClick, and the release gives "up".
    Mouse(QEvent::MouseButtonDblClick, 5, 5);
    Mouse(QEvent::MouseButtonRelease, 5, 5, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down1", "up", "down2", "double", "up"}));
}

TEST_F(CanvasTest, WheelReportsWholeStepsPositiveDownAndRight) {
    std::vector<std::pair<int, int>> steps;
    canvas->MouseWheel = [&](fw::Integer, fw::Integer, fw::Integer dx, fw::Integer dy) {
        steps.emplace_back(dx, dy);
        return true;
    };
    auto wheel = [&](QPoint angle) {
        // The angle is in eighths of a degree, with 120 per notch, and a positive y means rolling
        // away from the user. The canvas reports down and right as positive, so -240 gives dy 2
        // and -120 horizontally gives dx 1.
        QWheelEvent e(QPointF(5, 5), canvas->Widget()->mapToGlobal(QPointF(5, 5)), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas->Widget(), &e);
    };
    wheel(QPoint(0, -240)); // towards the user: two steps down
    // Partial deltas accumulate. Two 60s make one notch, reported only on the second as dy -1.
    wheel(QPoint(0, 60));   // half a step up: nothing yet
    wheel(QPoint(0, 60));   // the other half
    wheel(QPoint(-120, 0)); // right
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 2}, {0, -1}, {1, 0}}));
}

TEST_F(CanvasTest, ContextualClickAsksForTheMenuAtItsPosition) {
    std::vector<std::string> log;
    // The menu handed over is empty (Count 0), and the position is in canvas coordinates.
    // Answering false shows nothing.
    canvas->ConstructContextualMenu = [&](const fw::MenuItem::Ptr& base, fw::Integer x, fw::Integer y) {
        log.push_back("construct " + std::to_string(x) + "," + std::to_string(y) + " items " +
                      std::to_string(base->Count()));
        return false; // nothing to show
    };
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(7, 8), canvas->Widget()->mapToGlobal(QPoint(7, 8)));
    QCoreApplication::sendEvent(canvas->Widget(), &e);
    EXPECT_EQ(log, (std::vector<std::string>{"construct 7,8 items 0"}));
}

} // namespace
