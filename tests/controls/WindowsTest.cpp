// Animated resizing, window transitions and the focus-tracking field.
#include "ControlsTestSupport.h"

#include "controls/FocusField.h"
#include "controls/SmoothWindow.h"
#include "controls/WindowTransition.h"
#include "framework/gui/StaticText.h"
#include "macos/WindowManager.h"
#include "macos/WindowServerTransitions.h"

#include <string>
#include <vector>

namespace {

class Sheet : public SmoothWindow {
public:
    // A 300 by 200 window at (100,120). The expected positions below are based on it.
    Sheet() {
        Width(300);
        Height(200);
        Left(100);
        Top(120);
    }
};

// A short duration keeps each resize quick, and 250 is set again at the end. Positions are checked
// as offsets from where the window sits after showing. With 40 by 20 added, anchor 0 stays put, 1
// shifts left 40, 2 up 20, 3 both, 4 left 20, 5 up 10, 6 left 20 and up 20, 7 left 40 and up 10.
// No size change moves nothing.
TEST(SmoothWindowTest, EndFramesPerAnchor) {
    macos::SetTransitionDuration(10);
    struct Case {
        int anchor, dw, dh;
        int left, top; // expected content position
    };
    for (Case c : {Case{0, 40, 20, 100, 120}, Case{1, 40, 20, 60, 120}, Case{2, 40, 20, 100, 100},
                   Case{3, 40, 20, 60, 100}, Case{4, 40, 20, 80, 120}, Case{5, 40, 20, 100, 110},
                   Case{6, 40, 20, 80, 100}, Case{7, 40, 20, 60, 110}, Case{1, 0, 0, 100, 120}}) {
        Sheet* w = fw::Window::New<Sheet>();
        w->Show();
        ctltest::Flush();
        const int left0 = w->Left(), top0 = w->Top();
        w->SmoothResize(c.dw, c.dh, c.anchor);
        EXPECT_EQ(w->Width(), 300 + c.dw) << c.anchor;
        EXPECT_EQ(w->Height(), 200 + c.dh) << c.anchor;
        EXPECT_EQ(w->Left() - left0, c.left - 100) << c.anchor;
        EXPECT_EQ(w->Top() - top0, c.top - 120) << c.anchor;
        ctltest::CloseHost(w);
    }
    macos::SetTransitionDuration(250);
}

TEST(SmoothWindowTest, MakeRectRecord) {
    Sheet* w = fw::Window::New<Sheet>();
    // From (10,20,100,50) come four shorts: 20, 10, 70 (20+50) and 110 (10+100), that is top,
    // left, bottom and right.
    fw::MemoryBlock r = w->MakeRect(10, 20, 100, 50);
    ASSERT_EQ(r.Size(), 8);
    EXPECT_EQ(r.Short(0), 20);
    EXPECT_EQ(r.Short(2), 10);
    EXPECT_EQ(r.Short(4), 70);
    EXPECT_EQ(r.Short(6), 110);
    EXPECT_NO_THROW(w->MinimizeButton(false));
    ctltest::CloseHost(w);
}

// For each duration, ChangeApearance runs once and the new text stays. The reported time is in
// whole milliseconds with the fraction dropped, so 0.0015 s gives 1. No transition is left open
// afterwards.
TEST(WindowTransitionTest, ChangeComesOnceAndTheNewContentStays) {
    fw::StaticText* label = nullptr;
    WindowTransition* trans = nullptr;
    ctltest::HostWindow* win = ctltest::OpenHost([&](ctltest::HostWindow* w) {
        label = new fw::StaticText(w);
        label->SetBounds(10, 10, 200, 20);
        label->Text("List page");
        trans = new WindowTransition(w);
    });
    int changes = 0;
    trans->ChangeApearance = [&] {
        ++changes;
        label->Text("Details page");
    };
    struct Case {
        double seconds;
        int ms;
    };
    for (Case c : {Case{0.0015, 1}, Case{0.05, 50}, Case{0, 0}}) {
        changes = 0;
        trans->TransitionWindow(win, c.seconds, 9, 1);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(WindowTransition::LastAnimationMilliseconds(), c.ms);
        EXPECT_EQ(label->Text(), fw::String("Details page"));
        EXPECT_EQ(macos::CGSOpenTransitionCount(), 0); // nothing left over the content
    }
    // Without a ChangeApearance handler, a transition still runs without throwing.
    trans->ChangeApearance = nullptr;
    EXPECT_NO_THROW(trans->TransitionWindow(win, 0.01, 9, 2));
    ctltest::CloseHost(win);
}

// Only HasFocus reports focus, and the handlers assigned to a are never called while it gains and
// loses focus. WaitFor lets each focus change arrive before the checks.
TEST(FocusFieldTest, OnlyTheFieldWithTheFocusSaysSo) {
    FocusField *a = nullptr, *b = nullptr;
    int ownerFocusEvents = 0;
    ctltest::HostWindow* win = ctltest::OpenHost([&](ctltest::HostWindow* w) {
        a = new FocusField(w);
        a->SetBounds(10, 10, 100, 22);
        b = new FocusField(w);
        b->SetBounds(10, 40, 100, 22);
        a->GotFocus = [&] { ++ownerFocusEvents; };
        a->LostFocus = [&] { ++ownerFocusEvents; };
    });
    EXPECT_FALSE(b->HasFocus); // never focused yet
    a->SetFocus();
    ctltest::WaitFor([&] { return a->HasFocus; });
    EXPECT_TRUE(a->HasFocus);
    b->SetFocus();
    ctltest::WaitFor([&] { return b->HasFocus && !a->HasFocus; });
    EXPECT_FALSE(a->HasFocus);
    EXPECT_TRUE(b->HasFocus);
    EXPECT_EQ(ownerFocusEvents, 0);
    ctltest::CloseHost(win);
}

} // namespace
