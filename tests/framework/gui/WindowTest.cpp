// Windows: design properties, controls at window coordinates, anchors,
// implicit instances, opening order and closing.
#include "framework/gui/Window.h"
#include "GuiTestSupport.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/RectControl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// Shared by the window and its buttons, which push the names of their events; SetUp clears it.
std::vector<std::string> g_log;

class Box : public RectControl {
public:
    // A plain widget as a control, used here both as a container and as a child.
    explicit Box(ControlParent p) : RectControl(p, new QWidget) {}
};

class AnchorWindow : public Window {
public:
    AnchorWindow() {
        Title("Anchors");
        Width(400);
        Height(300);
        Visible(false);
        group = new Box(this);
        group->SetBounds(10, 20, 200, 150);
        // Locked on all four sides, the container grows with the window in both directions.
        group->SetLocks(true, true, true, true);
        inner = new Box(group);
        inner->SetBounds(30, 60, 50, 20); // window coordinates
        // Locked right and bottom only, the child moves with the container's right and bottom
        // edges.
        inner->SetLocks(false, false, true, true);
    }
    Box* group;
    Box* inner;
};

class LoggingWindow : public Window {
public:
    LoggingWindow() {
        Visible(false);
        ok = new PushButton(this);
        ok->Name("ok");
        ok->Open = [] { g_log.push_back("ok.Open"); };
        cancel = new PushButton(this);
        cancel->Open = [] { g_log.push_back("cancel.Open"); };
        // Counts constructions so a test can see an implicit instance built once, then again after
        // a close.
        ++created;
    }
    static inline int created = 0;
    PushButton* ok;
    PushButton* cancel;

protected:
    void Event_Open() override { g_log.push_back("window.Open"); }
    void Event_Close() override { g_log.push_back("window.Close"); }
    // A true result keeps the window open; keepOpen chooses it per test.
    Boolean Event_CancelClose(Boolean) override {
        g_log.push_back("window.CancelClose");
        return keepOpen;
    }

public:
    bool keepOpen = false;
};

LoggingWindow* TheLoggingWindow() {
    // The same window comes back from Get while it is open; after it closes the next Get builds a
    // new one, as the test below expects.
    static ImplicitInstance<LoggingWindow> instance;
    return instance.Get();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        g_log.clear();
    }
    void TearDown() override {
        while (Window::WindowCount() > 0)
            Window::WindowAt(0)->CloseNow();
        guitest::Flush();
    }
};

} // namespace

TEST_F(WindowTest, DesignPropertiesAndWindowCoordinates) {
    auto* w = Window::New<AnchorWindow>();
    EXPECT_EQ(w->Title(), "Anchors");
    EXPECT_EQ(w->Width(), 400);
    EXPECT_EQ(w->Height(), 300);
    // A control inside a container still reads and writes window coordinates.
    EXPECT_EQ(w->inner->Left(), 30);
    EXPECT_EQ(w->inner->Top(), 60);
    EXPECT_EQ(w->inner->Widget()->x(), 20); // 30 - the container's 10
    // Both boxes count, nested or not, and Control(1) is the second one created.
    EXPECT_EQ(w->ControlCount(), 2);
    EXPECT_EQ(w->Control(1), w->inner);
    w->inner->Parent(nullptr); // keeps its place on the window
    EXPECT_EQ(w->inner->Left(), 30);
    EXPECT_EQ(w->inner->Top(), 60);
    // Without a parent control the widget moves onto the window's content widget.
    EXPECT_EQ(w->inner->Widget()->parentWidget(), w->ContentWidget());
}

TEST_F(WindowTest, AnchorsFollowResizeInEachCombination) {
    struct Case {
        bool l, t, r, b;
        QRect expected; // after the window grows by 100 x 50
    };
    // Each window grows from 400 by 300 to 500 by 350: right and bottom locks without left and top
    // move the box by 100 and 50, while opposite locks stretch it, as 60 plus 100 gives 160.
    const Case cases[] = {
        {false, false, false, false, QRect(50, 40, 60, 30)}, // none: stays
        {true, true, false, false, QRect(50, 40, 60, 30)},   // left/top: stays
        {true, true, true, false, QRect(50, 40, 160, 30)},   // left+right: grows wide
        {false, false, true, true, QRect(150, 90, 60, 30)},  // right/bottom only: moves
        {true, true, true, true, QRect(50, 40, 160, 80)},    // all four: grows both ways
        {false, true, false, true, QRect(50, 40, 60, 80)},   // top+bottom: grows tall
    };
    for (const Case& c : cases) {
        // A fresh window per case, so resizes from one case do not carry over.
        auto* w = Window::New<AnchorWindow>();
        auto* box = new Box(w);
        box->SetBounds(50, 40, 60, 30);
        box->SetLocks(c.l, c.t, c.r, c.b);
        w->Width(500);
        w->Height(350);
        EXPECT_EQ(QRect(box->Left(), box->Top(), box->Width(), box->Height()), c.expected)
            << "locks " << c.l << c.t << c.r << c.b;
        w->CloseNow();
    }
}

TEST_F(WindowTest, NestedAnchorsFollowTheContainer) {
    auto* w = Window::New<AnchorWindow>();
    w->Show();
    w->Width(500); // container grows by 100, so the right-locked child moves by 100
    w->Height(320);
    // Waits for the container to reach its new width before reading sizes.
    guitest::WaitFor([&] { return w->group->Width() == 300; });
    EXPECT_EQ(w->group->Width(), 300);
    // Height 300 to 320 adds 20: 150 becomes 170 and the bottom-locked child moves from 60 to 80.
    EXPECT_EQ(w->group->Height(), 170);
    EXPECT_EQ(w->inner->Left(), 130);
    EXPECT_EQ(w->inner->Top(), 80);
    // A shrink below the child's distance keeps the frame legal.
    w->Width(100);
    // A width of 100 would leave the container at minus 100 if followed literally; it must stay at
    // or above zero.
    EXPECT_GE(w->group->Width(), 0);
}

TEST_F(WindowTest, ImplicitInstanceOpensOnceAndAgainAfterClose) {
    // The counter is static and outlives each test, so it is reset here.
    LoggingWindow::created = 0;
    LoggingWindow* a = TheLoggingWindow();
    EXPECT_EQ(TheLoggingWindow(), a);
    EXPECT_EQ(LoggingWindow::created, 1);
    // Controls open in creation order, then the window.
    EXPECT_EQ(g_log, (std::vector<std::string>{"ok.Open", "cancel.Open", "window.Open"}));

    a->keepOpen = true;
    // Close reports false when CancelClose keeps the window, and the instance stays the same.
    EXPECT_FALSE(a->Close());
    EXPECT_EQ(TheLoggingWindow(), a);

    a->keepOpen = false;
    g_log.clear();
    EXPECT_TRUE(a->Close());
    EXPECT_EQ(g_log, (std::vector<std::string>{"window.CancelClose", "window.Close"}));
    EXPECT_TRUE(a->IsClosed()); // still readable until the event is done
    // Get now builds a second window while a is still an object; once events are flushed only b
    // counts.
    LoggingWindow* b = TheLoggingWindow();
    EXPECT_EQ(LoggingWindow::created, 2);
    EXPECT_FALSE(b->IsClosed());
    guitest::Flush();
    EXPECT_EQ(Window::WindowCount(), 1);
}

TEST_F(WindowTest, CloseBoxAsksCancelClose) {
    auto* w = Window::New<LoggingWindow>();
    w->Show();
    w->keepOpen = true;
    // close on the widget stands for the close box and must go through CancelClose as Close does.
    w->Widget()->close();
    EXPECT_FALSE(w->IsClosed());
    w->keepOpen = false;
    w->Widget()->close();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_FALSE(w->Widget()->isVisible());
}

// The placement puts a window on its first showing unless the code gave it a
// position first, also from its own Open; later showings never move it.
TEST_F(WindowTest, APositionSetBeforeTheFirstShowingWinsOverThePlacement) {
    class PlacedWindow : public Window {
    public:
        explicit PlacedWindow(std::function<void(Window&)> onOpen) : m_onOpen(std::move(onOpen)) {
            Width(200);
            Height(100);
            Visible(false);
        }

    protected:
        void Event_Open() override {
            if (m_onOpen) m_onOpen(*this);
        }

    private:
        std::function<void(Window&)> m_onOpen;
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto centred = [&](Window* w) {
        // Centred within two pixels, measured as a Manhattan distance, to allow for rounding.
        return (w->Widget()->geometry().center() - area.center()).manhattanLength() <= 2;
    };
    // Each case runs for the main-screen and the parent-screen placement.
    for (Integer placement : {Window::PlacementMainScreen, Window::PlacementParentScreen}) {
        auto* plain = Window::New<PlacedWindow>(nullptr);
        plain->Placement(placement);
        plain->Show();
        EXPECT_TRUE(centred(plain)) << "placement " << placement;

        auto* before = Window::New<PlacedWindow>(nullptr);
        before->Placement(placement);
        before->Left(30);
        before->Top(40);
        before->Show();
        EXPECT_EQ(before->Left(), 30) << "placement " << placement;
        EXPECT_EQ(before->Top(), 40) << "placement " << placement;

        // A position set from the window's own Open event must win over the placement.
        auto* fromOpen = Window::New<PlacedWindow>([](Window& w) {
            w.Left(50);
            w.Top(60);
        });
        fromOpen->Placement(placement);
        fromOpen->Show();
        EXPECT_EQ(fromOpen->Left(), 50) << "placement " << placement;
        EXPECT_EQ(fromOpen->Top(), 60) << "placement " << placement;

        // A later showing keeps a position given while hidden.
        plain->Hide();
        plain->Left(70);
        plain->Show();
        EXPECT_EQ(plain->Left(), 70) << "placement " << placement;
        for (Window* w :
             {static_cast<Window*>(plain), static_cast<Window*>(before), static_cast<Window*>(fromOpen)})
            w->CloseNow();
    }
}

TEST_F(WindowTest, ShowModalReturnsWhenHidden) {
    auto* w = Window::New<LoggingWindow>();
    // ShowModal runs until the window is hidden; hiding does not close it.
    QTimer::singleShot(50, [w] { w->Hide(); });
    w->ShowModal();
    EXPECT_FALSE(w->Widget()->isVisible());
    EXPECT_FALSE(w->IsClosed());

    auto* parent = Window::New<LoggingWindow>();
    parent->Show();
    auto* sheet = Window::New<LoggingWindow>();
    // Closing the sheet also ends the modal run; the sheet's modality is window-modal, not
    // application-modal.
    QTimer::singleShot(50, [sheet] { sheet->Close(); });
    sheet->ShowModalWithin(parent);
    EXPECT_TRUE(sheet->IsClosed());
    EXPECT_EQ(sheet->Widget()->windowModality(), Qt::WindowModal);
}

// A sheet's widgets live inside its parent's: when both close in one pass,
// the parent's object (and with it those widgets) may be deleted before the
// sheet's object, which then deletes its controls without touching them.
TEST_F(WindowTest, SheetDeletedAfterItsParentWindow) {
    auto* parent = Window::New<LoggingWindow>();
    parent->Show();
    auto* sheet = Window::New<LoggingWindow>();
    sheet->ShowWithin(parent);
    guitest::Flush();
    // The parent closes first; both objects go in the same flush, and WindowCount must then reach
    // 0.
    parent->CloseNow();
    sheet->CloseNow();
    guitest::Flush();
    EXPECT_EQ(Window::WindowCount(), 0);
}
