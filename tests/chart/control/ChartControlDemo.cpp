// Test-only tool: a rank-like chart in a real window, driven as a user would
// (hover over a point, Control-drag a rectangle, Control+Shift click to undo),
// saving the window and the tip after each step as PNG files.
// Usage: chart_control_demo <folder>   (under Xvfb or offscreen)
#include "ChartControlSupport.h"

#include "chart/control/NodeTip.h"
#include "framework/gui/Picture.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

using chart::cRedarEda;

namespace {

// Pumps the event loop 20 times, each pass running pending events for at most 10 ms, so queued
// layouts and paints have landed before a grab is taken.
void Settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Prints each saved path on its own line so whoever runs the tool can collect the output files
// from stdout.
void Save(QWidget* w, const std::string& path) {
    Settle();
    w->grab().save(QString::fromStdString(path));
    std::printf("%s\n", path.c_str());
}

// Grabs the whole screen rather than one widget, so the node tip shows in its real place beside
// the chart.
void SaveScreen(const std::string& path) {
    Settle();
    QApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(path));
    std::printf("%s\n", path.c_str());
}

// Moves the real cursor and also sends a move event to the chart. `b` is the set of buttons held
// during the move. The button argument stays NoButton because a move is not caused by any button.
void Move(cRedarEda& c, int x, int y, Qt::MouseButtons b = Qt::NoButton) {
    QCursor::setPos(c.Widget()->mapToGlobal(QPoint(x, y)));
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), c.Widget()->mapToGlobal(QPointF(x, y)), Qt::NoButton, b,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(c.Widget(), &e);
}

} // namespace

int main(int argc, char** argv) {
    // With no argument the images go to the current folder.
    const std::string dir = argc > 1 ? argv[1] : ".";
    charttest::App();
    // The lambda runs when the chart raises Open, so the insets and the gradient are in place
    // before the chart is first laid out.
    charttest::ChartWindow* win = charttest::OpenChartWindow(760, 480, [](cRedarEda& c) {
        c.RegionGraphInsetDistanceLeft = 70;
        c.RegionGraphInsetDistanceBottom = 60;
        c.GraphRegion->HasGradient = true;
        c.GraphRegion->goForeColor = fw::RGB(0xDD, 0xE4, 0xF0);
        c.GraphRegion->GradientEndColor = fw::RGB(0xFF, 0xFF, 0xFF);
    });
    cRedarEda& c = *win->chart;
    win->Left(40);
    win->Top(40);
    // Four curves of 45 daily nodes each. The ranks are stored negative, so rank 1 is the highest
    // value.
    charttest::FillRanks(c, 4, 45);
    for (int k = 1; k <= 4; ++k)
        c.CurveChangeAllNodeSize(k, 7, 7);
    c.AXISChangeLabelText("X", "Date");
    c.AXISChangeLabelText("Y", "Rank");
    c.title->Visible = true;
    c.title->TextSize = 16;
    c.TitleChange("Rank history <i>example.test</i>");
    c.Legend->Visible = true;
    c.Legend->DrawOutline = true;
    // Places the legend 230 px left of the plot region's right edge and 8 px below its top.
    c.Legend->Move(c.GraphRegion->Left + c.GraphRegion->Width - 230, c.GraphRegion->Top + 8);
    c.ChartResized();
    Save(win->Widget(), dir + "/chart_1_drawn.png");

    // The node's Left and Top are used directly as the hover point in chart widget coordinates.
    const chart::cNode& n = *c.GetNode(2, 20);
    Move(c, n.Left, n.Top);
    // The tip may be absent, so its own widget is saved only when one exists.
    if (c.Tip()) Save(c.Tip()->Widget(), dir + "/chart_2_tip.png");
    SaveScreen(dir + "/chart_2_screen.png");

    const auto& r = *c.GraphRegion;
    // The drag runs from a quarter to half of the region's width, and from 20 px below its top to
    // half its height. For example, a region at Left 70 with Width 640 gives x from 230 to 390.
    const int x0 = r.Left + r.Width / 4, y0 = r.Top + 20, x1 = r.Left + r.Width / 2,
              y1 = r.Top + r.Height / 2;
    QTest::mousePress(c.Widget(), Qt::LeftButton, Qt::ControlModifier, QPoint(x0, y0));
    // A move through the midpoint with the button held, as a real drag would produce.
    Move(c, (x0 + x1) / 2, (y0 + y1) / 2, Qt::LeftButton);
    Move(c, x1, y1, Qt::LeftButton);
    // Saved before the release, so the marquee is still on screen.
    Save(win->Widget(), dir + "/chart_3_marquee.png");
    QTest::mouseRelease(c.Widget(), Qt::LeftButton, Qt::ControlModifier, QPoint(x1, y1));
    Save(win->Widget(), dir + "/chart_4_zoomed.png");

    // Control+Shift click at a point near the chart's corner, which undoes the zoom.
    QTest::mousePress(c.Widget(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseRelease(c.Widget(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(5, 5));
    Save(win->Widget(), dir + "/chart_5_undone.png");

    // Draws the chart without a window into a 1200×800, 32-bit picture of a different size from
    // the window.
    auto picture = fw::Picture::New(1200, 800, 32);
    c.DrawGraph(picture->Graphics().get());
    picture->SaveAsPNG(dir + "/chart_6_report_picture.png");
    // SaveAsPNG prints nothing, so the path is printed here to match the other saves.
    std::printf("%s\n", (dir + "/chart_6_report_picture.png").c_str());
    charttest::CloseWindow(win);
    return 0;
}
