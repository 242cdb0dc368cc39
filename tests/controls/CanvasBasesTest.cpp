// The two canvas bases: drawing mode from Gestalt, event order, back buffers.
#include "ControlsTestSupport.h"

#include "controls/DoubleBufferCanvas.h"
#include "controls/DoubleBufferedCanvas.h"

#include <string>
#include <vector>

using ctltest::GestaltScope;
using ctltest::HostWindow;

namespace {

// Exposes the protected eraseBuffer switch.
class ErasingCanvas : public DoubleBufferCanvas {
public:
    using DoubleBufferCanvas::DoubleBufferCanvas;
    // This exposes the protected flag so that a test can switch erasing of the back buffer.
    void SetEraseBuffer(bool on) { eraseBuffer = on; }
};

struct CanvasFixture {
    // gestalt is the first member, so the sysv value is in force before the constructor body opens
    // the host and the canvas picks its drawing mode.
    explicit CanvasFixture(std::optional<fw::Integer> sysv) : gestalt(sysv) {
        win = ctltest::OpenHost([this](HostWindow* w) {
            canvas = new ErasingCanvas(w);
            canvas->SetBounds(10, 10, 60, 40);
            canvas->Open = [this] { log.push_back("Open"); };
            canvas->AboutToUpdateBufferSize = [this] { log.push_back("About"); };
            canvas->BufferSizeChanged = [this] { log.push_back("Changed"); };
            canvas->Paint = [this](fw::Graphics& g) {
                log.push_back("Paint");
                paintWidth = g.Width();
                paintColor = g.ForeColor();
                if (drawRed) {
                    g.ForeColor(fw::Color(0xFF0000));
                    g.FillRect(1, 1, 3, 3);
                }
            };
        });
        // Waiting for the first Paint makes log hold the whole opening sequence.
        ctltest::WaitFor([&] { return Count("Paint") > 0; });
    }
    ~CanvasFixture() { ctltest::CloseHost(win); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& s : log)
            n += s == what;
        return n;
    }
    // The tests read log straight after this call, so Redraw is expected to paint before it
    // returns.
    void Repaint() {
        log.clear();
        canvas->Redraw();
    }

    GestaltScope gestalt;
    HostWindow* win = nullptr;
    ErasingCanvas* canvas = nullptr;
    std::vector<std::string> log;
    fw::Integer paintWidth = 0;
    fw::Color paintColor;
    bool drawRed = false;
};

using Log = std::vector<std::string>;

TEST(DoubleBufferCanvasTest, DirectModeReportsEachSizeChangeOnceAtPaintTime) {
    for (std::optional<fw::Integer> sysv :
         {std::optional<fw::Integer>(0x1058), std::optional<fw::Integer>(0x1000),
          std::optional<fw::Integer>()}) {
        CanvasFixture f(sysv);
        EXPECT_FALSE(f.canvas->UsesBackBuffer());
        EXPECT_TRUE(f.canvas->EraseBackground());
        // Direct mode reports Changed without any About.
        EXPECT_EQ(f.log, (Log{"Open", "Changed", "Paint"}));
        EXPECT_EQ(f.paintWidth, 60);

        f.Repaint();
        EXPECT_EQ(f.log, Log{"Paint"});

        f.log.clear();
        f.canvas->Width(61);
        ctltest::Flush();
        f.canvas->Redraw();
        // The width change reaches Changed exactly once, at the next paint; the later repaint
        // shows no Changed.
        EXPECT_EQ(f.Count("Changed"), 1);
        EXPECT_EQ(f.Count("About"), 0);
        f.Repaint();
        EXPECT_EQ(f.log, Log{"Paint"});
    }
}

TEST(DoubleBufferCanvasTest, BackBufferModeMakesABufferBeforeThePaint) {
    CanvasFixture f(0x0FFF);
    EXPECT_TRUE(f.canvas->UsesBackBuffer());
    EXPECT_FALSE(f.canvas->EraseBackground());
    // About comes before Changed, and the back buffer's graphics start with a black fore colour.
    EXPECT_EQ(f.log, (Log{"Open", "About", "Changed", "Paint"}));
    EXPECT_EQ(f.paintColor, fw::Color(0x000000));

    f.Repaint();
    EXPECT_EQ(f.log, Log{"Paint"});

    // One pixel wider, same height: a new buffer and both events first.
    f.log.clear();
    f.canvas->Width(61);
    ctltest::Flush();
    f.canvas->Redraw();
    // This guards the three indexed reads below.
    ASSERT_GE(f.log.size(), 3u);
    EXPECT_EQ((Log{f.log[0], f.log[1], f.log[2]}), (Log{"About", "Changed", "Paint"}));
    EXPECT_EQ(f.paintWidth, 61);
}

TEST(DoubleBufferCanvasTest, BackBufferKeepsOrErasesThePreviousDrawing) {
    CanvasFixture f(0x0FFF);
    f.drawRed = true;
    f.Repaint();
    EXPECT_EQ(ctltest::Shown(f.canvas, 2, 2), 0xFF0000u);

    // Nothing drawn: the buffer still holds the last drawing and is copied.
    f.drawRed = false;
    f.Repaint();
    EXPECT_EQ(ctltest::Shown(f.canvas, 2, 2), 0xFF0000u);

    // With erasing on, the buffer is cleared before Paint, so the red square is gone.
    f.canvas->SetEraseBuffer(true);
    f.Repaint();
    EXPECT_NE(ctltest::Shown(f.canvas, 2, 2), 0xFF0000u);

    // Without a Paint handler the buffer is copied all the same.
    f.drawRed = true;
    f.Repaint();
    f.canvas->SetEraseBuffer(false);
    // This also shows that a null Paint handler is tolerated.
    f.canvas->Paint = nullptr;
    f.Repaint();
    EXPECT_EQ(ctltest::Shown(f.canvas, 2, 2), 0xFF0000u);
}

TEST(DoubleBufferCanvasTest, DirectModeErasesBetweenPaints) {
    CanvasFixture f(0x1058);
    f.drawRed = true;
    f.canvas->Refresh();
    EXPECT_EQ(ctltest::Shown(f.canvas, 2, 2), 0xFF0000u);
    f.drawRed = false;
    // Refresh(true) erases in direct mode, where Refresh() alone showed the red square.
    f.canvas->Refresh(true);
    EXPECT_NE(ctltest::Shown(f.canvas, 2, 2), 0xFF0000u);
}

TEST(DoubleBufferCanvasTest, NoUpdateSuppressesEverythingUntilCleared) {
    for (fw::Integer sysv : {0x1058, 0x0FFF}) {
        CanvasFixture f(sysv);
        // While CV_NoUpdate is set, a resize and a Redraw produce no events. Once it is cleared,
        // one repaint reports the pending size change once.
        f.canvas->CV_NoUpdate = true;
        f.log.clear();
        f.canvas->Width(70);
        f.canvas->Redraw();
        ctltest::Flush();
        EXPECT_TRUE(f.log.empty());

        f.canvas->CV_NoUpdate = false;
        f.Repaint();
        EXPECT_EQ(f.Count("Changed"), 1) << sysv;
        EXPECT_EQ(f.Count("Paint"), 1) << sysv;
    }
}

// The simpler base.
struct BufferedFixture {
    explicit BufferedFixture(std::optional<fw::Integer> sysv) : gestalt(sysv) {
        win = ctltest::OpenHost([this](HostWindow* w) {
            canvas = new DoubleBufferedCanvas(w);
            canvas->SetBounds(0, 0, 200, 100);
            canvas->Paint = [this](fw::Graphics& g) {
                ++paints;
                width = g.Width();
            };
        });
        ctltest::WaitFor([&] { return paints > 0; });
    }
    ~BufferedFixture() { ctltest::CloseHost(win); }
    GestaltScope gestalt;
    HostWindow* win = nullptr;
    DoubleBufferedCanvas* canvas = nullptr;
    int paints = 0;
    fw::Integer width = 0;
};

TEST(DoubleBufferedCanvasTest, DirectModeHandsOverTheCanvasGraphics) {
    BufferedFixture f(0x1058);
    EXPECT_FALSE(f.canvas->UsesBackBuffer());
    EXPECT_EQ(f.width, 200);
    EXPECT_TRUE(f.canvas->BackBuffer().IsNil());
    EXPECT_TRUE(f.canvas->Graphics().IsNil());
}

// The buffer is replaced only when a side grows. Width 150 keeps the 200-wide picture, and height
// 101 forces a new one; neither Refresh paints, and Redraw does.
TEST(DoubleBufferedCanvasTest, BufferOnlyGrowsAndRefreshDoesNothing) {
    BufferedFixture f(0x0FFF);
    ASSERT_TRUE(f.canvas->UsesBackBuffer());
    EXPECT_TRUE(f.canvas->Graphics().IsNil());
    fw::Ref<fw::Picture> first = f.canvas->BackBuffer();
    ASSERT_FALSE(first.IsNil());
    EXPECT_EQ(first->Width(), 200);

    f.canvas->Width(150);
    ctltest::Flush();
    f.canvas->Redraw();
    EXPECT_TRUE(f.canvas->BackBuffer() == first);

    f.canvas->Width(200);
    f.canvas->Height(101);
    ctltest::Flush();
    f.canvas->Redraw();
    EXPECT_FALSE(f.canvas->BackBuffer() == first);
    EXPECT_EQ(f.canvas->BackBuffer()->Height(), 101);

    const int before = f.paints;
    f.canvas->Refresh(true);
    f.canvas->Refresh(false);
    EXPECT_EQ(f.paints, before);
    f.canvas->Redraw();
    EXPECT_EQ(f.paints, before + 1);
}

} // namespace
