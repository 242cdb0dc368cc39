// The chart control in a window, driven by real mouse events: node tips,
// presses, label drags, marquee zoom and undo, double clicks, painting.
#include "ChartControlSupport.h"

#include <gtest/gtest.h>

#include "chart/control/NodeTip.h"
#include "chart/control/cUndoSizeChange.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Screen.h"
#include "framework/gui/TextField.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstdlib>

using chart::cNode;
using chart::cRedarEda;
using charttest::ChartWindow;
using charttest::Messages;

namespace {

// Builds the move event by hand and sends it synchronously, so the chart's handlers have run
// before this returns. The event's own button is NoButton and `buttons` is the held state, so
// passing Qt::LeftButton makes the chart see a drag rather than a hover. The global position is
// mapped from the widget point.
void Move(cRedarEda& c, int x, int y, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), c.Widget()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                  buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(c.Widget(), &e);
}
void Press(cRedarEda& c, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mousePress(c.Widget(), Qt::LeftButton, m, QPoint(x, y));
}
void Release(cRedarEda& c, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseRelease(c.Widget(), Qt::LeftButton, m, QPoint(x, y));
}
// Sends a press, a move to the midpoint, a move to the end point with the left button held, and
// then the release, all with the same modifiers. For example, (10,20) to (50,60) moves through
// (30,40). Integer division truncates odd midpoints.
void Drag(cRedarEda& c, int x0, int y0, int x1, int y1, Qt::KeyboardModifiers m = Qt::NoModifier) {
    Press(c, x0, y0, m);
    Move(c, (x0 + x1) / 2, (y0 + y1) / 2, Qt::LeftButton);
    Move(c, x1, y1, Qt::LeftButton);
    Release(c, x1, y1, m);
}

// A rank-like chart: two curves of dated nodes, ranks as negative values.
struct RankWindow {
    // Builds the chart inside the lambda that OpenChartWindow runs, with a 60-pixel left inset and
    // a light plot colour. It then fills curves 1 and 2 with ten rank nodes each and gives every
    // node an 8x8 size. ChartResized comes last so node and region positions are laid out before
    // any test reads Left or Top.
    explicit RankWindow(int w = 600, int h = 400) {
        win = charttest::OpenChartWindow(w, h, [](cRedarEda& c) {
            c.RegionGraphInsetDistanceLeft = 60;
            c.GraphRegion->goForeColor = fw::RGB(245, 248, 255);
        });
        chart = win->chart;
        charttest::FillRanks(*chart, 2, 10);
        for (int k = 1; k <= 2; ++k)
            chart->CurveChangeAllNodeSize(k, 8, 8);
        chart->ChartResized();
    }
    // Closing the window in the destructor ties its lifetime to the test's scope.
    ~RankWindow() { charttest::CloseWindow(win); }
    // Dereferences GetNode directly. Curve and node indices are 1-based, as the loops above use
    // them.
    const cNode& NodeAt(int curve, int i) { return *chart->GetNode(curve, i); }
    ChartWindow* win;
    cRedarEda* chart;
};

} // namespace

TEST(ChartHover, TipDescribesTheTopmostNodeAndStaysOnTheScreen) {
    fw::ScriptedDialogs::Scope dialogs;
    RankWindow w;
    cRedarEda& c = *w.chart;
    // Put node 3 of curve 1 under node 3 of curve 2: the curve drawn last wins.
    w.chart->GetNode(1, 3)->Move(w.NodeAt(2, 3).Left, w.NodeAt(2, 3).Top);
    const cNode& n = w.NodeAt(2, 3);
    std::vector<int> moves;
    // Records only x, which is enough to count how many moves reach the owner.
    c.MouseMove = [&](fw::Integer x, fw::Integer) { moves.push_back(x); };
    // Hovers at the node's top-left corner. That corner lies inside both stacked nodes, so the
    // text must come from curve 2.
    Move(c, n.Left, n.Top);
    ASSERT_TRUE(c.Tip());
    EXPECT_TRUE(c.Tip()->Visible());
    const std::string text = c.Tip()->text.str();
    // `rfind(s, 0) == 0` is the starts-with test. Ranks are stored as negative Y values, so the
    // tip shows their absolute value.
    EXPECT_EQ(text.rfind("Keyword: '" + std::string(c.Curve(2)->Text) +
                             "'\rRank: " + std::string(fw::Str(std::fabs(n.YValue))) + "\rDate: ",
                         0),
              0u)
        << text;
    // Only checks that the long date form appears somewhere after the "Date: " prefix.
    EXPECT_NE(text.find(std::string(fw::Date::FromTotalSeconds(n.XValue).LongDate())), std::string::npos);
    const fw::Screen screen(0);
    EXPECT_GE(c.Tip()->Left(), screen.AvailableLeft());
    // The tip's right edge must stay at least 2 pixels inside the available width of screen 0.
    EXPECT_LE(c.Tip()->Left() + c.Tip()->Width(), screen.AvailableWidth() - 2);
    // The fixed tip width of 250 is also what the next test's 125-pixel offset relies on.
    EXPECT_EQ(c.Tip()->Width(), 250);

    // Empty plot area keeps the tip; leaving the plot region hides it.
    const fw::Integer emptyX = c.GraphRegion->Left + 2, emptyY = c.GraphRegion->Top + 2;
    // A point 2 pixels inside the plot's corner, which no node covers. Hovering there keeps the
    // tip that is already shown.
    Move(c, emptyX, emptyY);
    EXPECT_TRUE(c.Tip()->Visible());
    // (5,5) lies left of the plot, which is inset 60 pixels, so the pointer has left the plot
    // region.
    Move(c, 5, 5);
    EXPECT_FALSE(c.Tip()->Visible());
    // The three moves are the ones sent at the node, at the empty point and at (5,5).
    EXPECT_EQ(moves.size(), 3u); // the owner gets every move
    EXPECT_TRUE(dialogs->shown.empty());
}

// The tip's place follows the pointer from the very first hover: the
// window's placement does not centre it on its first showing.
TEST(ChartHover, TipStandsBesideThePointerFromTheFirstHover) {
    // Both cases move node 4 of curve 1 under the chosen point, so the hover at that point always
    // hits a node.
    RankWindow w(400, 300);
    cRedarEda& c = *w.chart;
    struct Case {
        int x, y;
    };
    for (const Case& at : {Case{150, 100}, Case{220, 140}}) {
        c.GetNode(1, 4)->Move(at.x, at.y);
        const QPoint global = c.Widget()->mapToGlobal(QPoint(at.x, at.y));
        // Moves the real cursor and waits until the system reports the new position. The tip's
        // placement is compared with this global point.
        QCursor::setPos(global);
        ASSERT_TRUE(charttest::WaitFor([&] { return QCursor::pos() == global; }));
        Move(c, at.x, at.y);
        ASSERT_TRUE(c.Tip());
        ASSERT_TRUE(c.Tip()->Visible());
        const fw::Screen screen(0);
        // A precondition: the tip must fit below the pointer, or the below-the-pointer rule
        // checked next would not apply.
        ASSERT_LT(global.y() + 20 + c.Tip()->Height(), screen.AvailableHeight()); // opens below
        // Half the 250-pixel width centres the tip on the pointer, clamped to the screen's
        // available left. For example, pointer x 300 gives a left of 175, and pointer x 50 gives
        // the available left.
        EXPECT_EQ(c.Tip()->Left(), std::max<int>(global.x() - 125, screen.AvailableLeft()))
            << "pointer at " << at.x << "," << at.y;
        EXPECT_EQ(c.Tip()->Top(), global.y() + 20) << "pointer at " << at.x << "," << at.y;
    }
    // A look at the screen with the chart and its tip (run under a real X server).
    if (const char* shot = std::getenv("CHARTTIP_SHOT")) {
        // Waiting for exposure here only improves the picture, so the result is ignored.
        charttest::WaitFor([&] { return c.Tip()->Widget()->windowHandle()->isExposed(); });
        QTest::qWait(300); // the picture only: let the window system draw it
        QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
        c.Tip()->Widget()->grab().save(QString::fromUtf8(shot) + ".tip.png");
    }
}

TEST(ChartHover, OwnerTextHiddenCurvesAndSwitchedOffTips) {
    fw::ScriptedDialogs::Scope dialogs;
    RankWindow w;
    cRedarEda& c = *w.chart;
    const cNode& n = w.NodeAt(1, 5);
    // The returned text encodes the curve's name, the index passed and whether the node reference
    // is the very node hovered. The exact-match check below therefore tests all three arguments.
    c.MouseOverNode = [&](fw::Integer, fw::Integer, const fw::Ref<chart::cCurve>& curve, fw::Integer,
                          const fw::Ref<cNode>& node, fw::Integer index) -> fw::String {
        return curve->Text + " #" + fw::Str(index) + (node.get() == &n ? " hit" : "");
    };
    Move(c, n.Left, n.Top);
    ASSERT_TRUE(c.Tip());
    EXPECT_EQ(c.Tip()->text.str(), std::string(c.Curve(1)->Text) + " #5 hit");

    // Hiding the tip by hand means any later showing can be seen. A node on a hidden curve then
    // does not bring it back.
    c.Tip()->Visible(false);
    c.CurveSetVisible(1, false);
    Move(c, n.Left, n.Top);
    EXPECT_FALSE(c.Tip()->Visible());
    c.CurveSetVisible(1, true);
    // With ShowNodeInfo off, even a visible curve's node brings no tip.
    c.ShowNodeInfo = false;
    Move(c, n.Left, n.Top);
    EXPECT_FALSE(c.Tip()->Visible());

    // A failing owner: one message, no tip, the control keeps working.
    c.ShowNodeInfo = true;
    // Two hovers with a throwing owner still give exactly one message, and the control does not
    // stop handling events.
    c.MouseOverNode = [](fw::Integer, fw::Integer, const fw::Ref<chart::cCurve>&, fw::Integer,
                         const fw::Ref<cNode>&,
                         fw::Integer) -> fw::String { throw fw::NilObjectException("owner"); };
    Move(c, n.Left, n.Top);
    Move(c, n.Left, n.Top);
    EXPECT_EQ(Messages(*dialogs), (std::vector<std::string>{"Exception in MouseMove"}));
    c.MouseOverNode = nullptr;
    // Leaving the plot first makes the next hover a fresh one. Without an owner callback, the text
    // falls back to the built-in "Keyword: '" form.
    Move(c, 5, 5);
    Move(c, n.Left, n.Top);
    EXPECT_TRUE(c.Tip()->Visible());
    EXPECT_EQ(c.Tip()->text.str().rfind("Keyword: '", 0), 0u);
}

TEST(ChartHover, ValueFormForUnnamedCurves) {
    RankWindow w;
    cRedarEda& c = *w.chart;
    // An empty curve name switches the tip to the value form. X and Y are then printed with the
    // axes' MajorTickFormatSpec, and the node's Text is given as the date.
    c.Curve(2)->Text = "";
    c.Xaxis->MajorTickFormatSpec = "0";
    c.Yaxis->MajorTickFormatSpec = "0.0";
    const cNode& n = w.NodeAt(2, 4);
    Move(c, n.Left, n.Top);
    ASSERT_TRUE(c.Tip());
    EXPECT_EQ(c.Tip()->text.str(), "Date='" + std::string(n.Text) +
                                       "', X=" + std::string(fw::Format(n.XValue, "0")) +
                                       ", Y=" + std::string(fw::Format(n.YValue, "0.0")));
}

TEST(ChartMouse, ControlDragZoomsAndControlShiftUndoesWholeOnADateAxis) {
    fw::ScriptedDialogs::Scope dialogs;
    RankWindow w;
    cRedarEda& c = *w.chart;
    const double xMin = c.Xaxis->MinValue, xMax = c.Xaxis->MaxValue;
    const double yMin = c.Yaxis->MinValue, yMax = c.Yaxis->MaxValue;
    // The test matters because date seconds here exceed the largest 32-bit signed value.
    ASSERT_GT(xMin, 2147483647.0); // date seconds beyond 32 bits
    const auto& r = *c.GraphRegion;
    // The marquee spans from a quarter to a half of the plot in both directions, well inside the
    // region.
    const int x0 = r.Left + r.Width / 4, y0 = r.Top + r.Height / 4;
    const int x1 = r.Left + r.Width / 2, y1 = r.Top + r.Height / 2;

    // Without Control nothing zooms.
    Drag(c, x0, y0, x1, y1);
    EXPECT_EQ(c.Xaxis->MinValue, xMin);
    EXPECT_FALSE(c.DragGraphObject);

    // One Control drag pushes exactly one undo record and narrows the ranges. It also turns off
    // auto-size and clears the marquee object and InitX when it ends.
    Drag(c, x0, y0, x1, y1, Qt::ControlModifier);
    ASSERT_EQ(c.UndoResizeBuffer.Ubound(), 1);
    EXPECT_GT(c.Xaxis->MinValue, xMin);
    EXPECT_LT(c.Xaxis->MaxValue, xMax);
    EXPECT_LT(c.Yaxis->MaxValue, yMax);
    EXPECT_FALSE(c.Xaxis->AutoSizeMin);
    EXPECT_FALSE(c.DragGraphObject);
    EXPECT_EQ(c.InitX, 0);

    // Control with Shift, pressed and released at (5,5) outside the plot, pops one record.
    Press(c, 5, 5, Qt::ControlModifier | Qt::ShiftModifier);
    Release(c, 5, 5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c.UndoResizeBuffer.Ubound(), 0);
    EXPECT_TRUE(c.Xaxis->AutoSizeMin); // the last undo turns auto-size back on
    // The laid-out ranges come back from the whole-number record.
    EXPECT_NEAR(c.Xaxis->MinValue, xMin, 1.0);
    EXPECT_NEAR(c.Xaxis->MaxValue, xMax, 1.0);
    EXPECT_NEAR(c.Yaxis->MinValue, yMin, 1.0);
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(ChartMouse, UndoRestoresTheRecordedWholeNumbers) {
    RankWindow w;
    cRedarEda& c = *w.chart;
    const auto& r = *c.GraphRegion;
    c.AxesAutoSize(false);
    // Fractional limits make the truncation visible in the record the first zoom pushes.
    c.Xaxis->MinValue = 3000000000.75;
    c.Xaxis->MaxValue = 3000864000.25;
    c.Yaxis->MinValue = -40.5;
    c.Yaxis->MaxValue = 0.5;
    c.ChartResized();
    Drag(c, r.Left + 10, r.Top + 10, r.Left + 160, r.Top + 120, Qt::ControlModifier);
    const double x0 = c.Xaxis->MinValue, x1 = c.Xaxis->MaxValue;
    const double y0 = c.Yaxis->MinValue, y1 = c.Yaxis->MaxValue;
    // The second zoom pushes a record holding the first zoom's ranges, which is what the undo
    // below restores.
    Drag(c, r.Left + 10, r.Top + 10, r.Left + 40, r.Top + 40, Qt::ControlModifier);
    ASSERT_EQ(c.UndoResizeBuffer.Ubound(), 2);
    const chart::cUndoSizeChange& first = *c.UndoResizeBuffer(1);
    // The pushed record keeps whole parts truncated toward zero. For example, 3000000000.75
    // becomes 3000000000, -40.5 becomes -40 rather than -41, and 0.5 becomes 0.
    EXPECT_EQ(first.MinX, 3000000000LL);
    EXPECT_EQ(first.MaxX, 3000864000LL);
    EXPECT_EQ(first.MinY, -40);
    EXPECT_EQ(first.MaxY, 0);
    Press(c, 5, 5, Qt::ControlModifier | Qt::ShiftModifier);
    Release(c, 5, 5, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(c.UndoResizeBuffer.Ubound(), 1);
    // The restored ranges equal the truncated values of the second record, not the exact ranges
    // the first zoom produced.
    EXPECT_EQ(c.Xaxis->MinValue, std::trunc(x0));
    EXPECT_EQ(c.Xaxis->MaxValue, std::trunc(x1));
    EXPECT_EQ(c.Yaxis->MinValue, std::trunc(y0));
    EXPECT_EQ(c.Yaxis->MaxValue, std::trunc(y1));
    EXPECT_FALSE(c.Xaxis->AutoSizeMin); // a record remains: auto-size stays off
}

TEST(ChartMouse, RefusedZoomsChangeNoRangeAndPushNoRecord) {
    fw::ScriptedDialogs::Scope dialogs;
    RankWindow w;
    cRedarEda& c = *w.chart;
    const auto& r = *c.GraphRegion;
    c.AxesAutoSize(false);
    c.ChartResized();
    const double xMin = c.Xaxis->MinValue, yMax = c.Yaxis->MaxValue;
    // A flat marquee (no height), then a zero scale.
    Drag(c, r.Left + 10, r.Top + 20, r.Left + 80, r.Top + 20, Qt::ControlModifier);
    EXPECT_EQ(c.UndoResizeBuffer.Ubound(), 0);
    EXPECT_EQ(c.Xaxis->MinValue, xMin);
    // A zero scale on the Y axis. The press and release at one point give a marquee of no size as
    // well, and neither may push a record or move the range.
    c.Yaxis->PixelsPerUnit = 0;
    Press(c, r.Left + 10, r.Top + 10, Qt::ControlModifier);
    Release(c, r.Left + 10, r.Top + 10, Qt::ControlModifier);
    EXPECT_EQ(c.UndoResizeBuffer.Ubound(), 0);
    EXPECT_EQ(c.Yaxis->MaxValue, yMax);
    // Undo with an empty stack, a marquee dragged outside the control.
    Press(c, 5, 5, Qt::ControlModifier | Qt::AltModifier);
    Release(c, 5, 5, Qt::ControlModifier | Qt::AltModifier);
    // The end point (-300,2000) lies far outside the widget. The test only checks that no message
    // box appears.
    Drag(c, r.Left + 10, r.Top + 10, -300, 2000, Qt::ControlModifier);
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(ChartMouse, LabelsDragFreelyAndReleasesEndTheGesture) {
    RankWindow w;
    cRedarEda& c = *w.chart;
    chart::cText& label = *c.Xaxis->AXISLabelText;
    // Changing the text and laying out again gives the label the Left and Top that the press below
    // aims at.
    c.AXISChangeLabelText("X", "Date of check");
    c.ChartResized();
    const int lx = label.Left + 3, ly = label.Top + 3;
    const fw::Integer left = label.Left, top = label.Top;
    // A press 3 pixels inside the label picks it as the drag object and outlines it.
    Press(c, lx, ly);
    EXPECT_EQ(c.DragGraphObject.get(), &label);
    EXPECT_TRUE(label.DrawOutline);
    // A held move shifts the label by exactly the pointer's offset, here +30 and -40.
    Move(c, lx + 30, ly - 40, Qt::LeftButton);
    EXPECT_EQ(label.Left, left + 30);
    EXPECT_EQ(label.Top, top - 40);
    Release(c, lx + 30, ly - 40);
    EXPECT_FALSE(c.DragGraphObject);
    EXPECT_FALSE(label.DrawOutline);

    // A press the owner takes picks nothing; dragging into the plot still starts a marquee.
    c.MouseDown = [](fw::Integer, fw::Integer) { return true; };
    Press(c, 10, 10);
    EXPECT_FALSE(c.DragGraphObject);
    // A held move into the plot still starts a marquee, and its Left is the press's x of 10.
    Move(c, c.GraphRegion->Left + 20, c.GraphRegion->Top + 20, Qt::LeftButton);
    ASSERT_TRUE(c.DragGraphObject);
    EXPECT_EQ(c.DragGraphObject->Left, 10);
    Release(c, c.GraphRegion->Left + 20, c.GraphRegion->Top + 20);
}

TEST(ChartMouse, AnInPlaceFieldIsLeftByAPressAndStopsHover) {
    RankWindow w;
    cRedarEda& c = *w.chart;
    // The field is a child of the window at (100,5), 120 by 22, and stands in for an in-place
    // editor.
    auto* field = new fw::TextField(w.win);
    field->SetBounds(100, 5, 120, 22);
    field->Text("Editing");
    c.InLineEditField = field;
    const cNode& n = w.NodeAt(1, 3);
    Move(c, n.Left, n.Top);
    // While the field is set, a hover at a node either makes no tip or leaves it hidden.
    ASSERT_TRUE(c.Tip() == nullptr || !c.Tip()->Visible());
    // The title is outlined beforehand so the press can be seen to remove the outline.
    c.title->DrawOutline = true;
    Press(c, c.title->Left + 2, c.title->Top + 2);
    // The press hides the field but keeps its text, clears the title's outline and picks nothing.
    EXPECT_FALSE(field->Visible());
    EXPECT_FALSE(c.DragGraphObject); // the press is not taken, nothing picked
    EXPECT_FALSE(c.title->DrawOutline);
    EXPECT_EQ(field->Text(), "Editing");
    Release(c, c.title->Left + 2, c.title->Top + 2);
    // After the field has been left, hovering brings the tip back.
    Move(c, n.Left, n.Top);
    ASSERT_NE(c.Tip(), nullptr);
    EXPECT_TRUE(c.Tip()->Visible());
}

TEST(ChartMouse, DoubleClicksReachTheOwner) {
    // The click clock advances only by hand, so each gap below is exact in ticks.
    charttest::ManualTicks ticks;
    RankWindow w;
    cRedarEda& c = *w.chart;
    // Clicks 30 ticks or less apart count as a double click. Both callbacks return false, so they
    // only record what they hear.
    c.doubleClickTime = 30;
    std::vector<std::string> log;
    c.DoubleClick = [&](fw::Integer x, fw::Integer y) {
        log.push_back("double " + std::to_string(x) + "," + std::to_string(y));
        return false;
    };
    c.NodeDoubleClick = [&](fw::Integer curve, fw::Integer node, fw::Integer, fw::Integer) {
        log.push_back("node " + std::to_string(curve) + "." + std::to_string(node));
        return false;
    };
    auto click = [&](int x, int y) {
        Press(c, x, y);
        Release(c, x, y);
    };
    // Two places in the plot where no node lies.
    auto free = [&](int x, int y) {
        for (int k = 1; k <= c.NumberOfCurves(); ++k)
            for (int i = 1; i <= c.CurveNodeCount(k); ++i)
                if (c.GetNode(k, i)->IsWithIn(x, y)) return false;
        return true;
    };
    // Scans the plot 3 pixels inside its corner on a 23 by 17 grid. It keeps the first two points
    // that no node covers, with x more than 20 apart.
    std::vector<std::pair<int, int>> spots;
    for (int y = c.GraphRegion->Top + 3; spots.size() < 2 && y < c.GraphRegion->Top + c.GraphRegion->Height;
         y += 17)
        for (int x = c.GraphRegion->Left + 3;
             spots.size() < 2 && x < c.GraphRegion->Left + c.GraphRegion->Width; x += 23)
            if (free(x, y) && (spots.empty() || std::abs(spots[0].first - x) > 20)) spots.emplace_back(x, y);
    ASSERT_EQ(spots.size(), 2u);
    const int ex = spots[0].first, ey = spots[0].second;
    // A 100-tick gap keeps the first click from pairing with anything earlier.
    ticks.Advance(100);
    click(ex, ey);
    EXPECT_TRUE(log.empty());
    ticks.Advance(10);
    // 10 ticks after the first click, in a different spot, this counts as a double click. It is
    // reported at the second spot's coordinates.
    click(spots[1].first, spots[1].second); // quick, elsewhere: the distance counts within the click
    EXPECT_EQ(log, (std::vector<std::string>{"double " + std::to_string(spots[1].first) + "," +
                                             std::to_string(spots[1].second)}));
    log.clear();
    // 31 ticks is one more than doubleClickTime, so no double click is reported.
    ticks.Advance(31);
    click(ex, ey);
    EXPECT_TRUE(log.empty());

    const cNode& n = w.NodeAt(2, 6);
    // 5 ticks after the last click, a click on node 2.6 reaches NodeDoubleClick first and then
    // DoubleClick.
    ticks.Advance(5);
    click(n.Left, n.Top);
    EXPECT_EQ(log.front(), "node 2.6");
    EXPECT_EQ(log.back().rfind("double", 0), 0u);
}

// Of the mouse events the chart handles the owner hears only presses and
// moves: drags, releases and leaving stay with the chart.
TEST(ChartMouse, DragsReleasesAndLeavingDoNotReachTheOwner) {
    RankWindow w;
    cRedarEda& c = *w.chart;
    std::vector<std::string> log;
    c.MouseDown = [&](fw::Integer, fw::Integer) {
        log.push_back("down");
        return false;
    };
    c.MouseMove = [&](fw::Integer, fw::Integer) { log.push_back("move"); };
    c.MouseDrag = [&](fw::Integer, fw::Integer) { log.push_back("drag"); };
    c.MouseUp = [&](fw::Integer, fw::Integer) { log.push_back("up"); };
    c.MouseExit = [&] { log.push_back("exit"); };
    const int x = c.GraphRegion->Left + 10, y = c.GraphRegion->Top + 10;
    // A plain move reaches MouseMove. The drag's press reaches MouseDown, while its held moves and
    // release reach neither MouseDrag, MouseMove nor MouseUp.
    Move(c, x, y);
    Drag(c, x, y, x + 40, y + 30);
    // A synthetic leave event, which must not reach MouseExit either.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(c.Widget(), &leave);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "down"}));
}

TEST(ChartPaint, OwnerPaintsFirstAndFailuresAreReported) {
    fw::ScriptedDialogs::Scope dialogs;
    RankWindow w(300, 200);
    cRedarEda& c = *w.chart;
    int painted = 0;
    // The owner fills the whole 300 by 200 area red. Any other colour at (100,100) afterwards
    // comes from the chart drawing over it.
    c.Paint = [&](fw::Graphics& g) {
        ++painted;
        g.ForeColor(fw::RGB(255, 0, 0));
        g.FillRect(0, 0, 300, 200);
    };
    c.Redraw();
    ASSERT_TRUE(charttest::WaitFor([&] { return painted > 0; }));
    // The wait's result is ignored so that the check on the next line gives the readable failure.
    charttest::WaitFor([&] { return c.Image().pixelColor(100, 100) != QColor(255, 0, 0); });
    EXPECT_NE(c.Image().pixelColor(100, 100), QColor(255, 0, 0)); // covered by the chart
    // A throwing Paint is reported through a message box rather than escaping the redraw.
    c.Paint = [&](fw::Graphics&) {
        ++painted;
        throw fw::NilObjectException("owner");
    };
    c.Redraw();
    ASSERT_TRUE(charttest::WaitFor([&] { return !dialogs->shown.empty(); }));
    EXPECT_EQ(Messages(*dialogs).front(), "Error. An exception has occurred.");
}
