// The splitter, the list scroller and the add and remove buttons: tables of
// presses, drags and releases.
#include "ControlsTestSupport.h"

#include "controls/AddRemoveButtons.h"
#include "controls/AddRemoveExtension.h"
#include "controls/Splitter.h"
#include "controls/cScroller.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ProgressWheel.h"
#include "support/BundlePicture.h"

#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// --- Splitter ---

struct SplitFixture {
    // An 11-wide vertical splitter sits at x 196, between a left canvas ending at 196 and a right
    // canvas that starts at 207 and ends at the window's 600. The outside canvas starts at y 9,
    // above the splitter's top of 10.
    SplitFixture() {
        win = ctltest::OpenHost(
            [this](HostWindow* w) {
                left = new fw::Canvas(w);
                left->SetBounds(0, 10, 196, 100);
                right = new fw::Canvas(w);
                right->SetBounds(207, 10, 393, 100);
                outside = new fw::Canvas(w);
                outside->SetBounds(0, 9, 150, 50); // starts above the splitter
                splitter = new Splitter(w);
                splitter->SetBounds(196, 10, 11, 141);
                splitter->Minimum = 150;
                splitter->Maximum = 100;
                splitter->Split = [this] { ++splits; };
            },
            600, 300);
    }
    ~SplitFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    Splitter* splitter = nullptr;
    fw::Canvas *left = nullptr, *right = nullptr, *outside = nullptr;
    int splits = 0;
};

// Minimum 150 stops the drag at left 150 instead of 140. The left canvas then shrinks to 150, and
// the right canvas starts at 161 with its right edge kept at 600 (439 wide). The outside canvas is
// untouched. Maximum 100 keeps 100 pixels right of the splitter: 600 - 100 - 11 = 489.
TEST(SplitterTest, VerticalDragStopsAtTheLimits) {
    SplitFixture f;
    ctltest::Press(f.splitter, 5, 50);
    ctltest::Drag(f.splitter, 5 - 56, 50); // would reach left 140
    EXPECT_EQ(f.splitter->Left(), 150);
    EXPECT_EQ(f.left->Width(), 150);
    EXPECT_EQ(f.right->Left(), 161);
    EXPECT_EQ(f.right->Width(), 439);
    EXPECT_EQ(f.outside->Width(), 150);
    EXPECT_EQ(f.splits, 1);
    // At the limit nothing moves, but Split still fires.
    ctltest::Drag(f.splitter, -20, 50); // at the limit: nothing moves, Split again
    EXPECT_EQ(f.splitter->Left(), 150);
    EXPECT_EQ(f.splits, 2);
    ctltest::Drag(f.splitter, 1000, 50);
    EXPECT_EQ(f.splitter->Left(), 489);
    ctltest::Release(f.splitter, 1000, 50);
}

// A 10-pixel drag down moves the splitter to 110 and grows the canvas above to 110. The canvas
// below moves to 121 and keeps its bottom at 211 (90 high). The progress wheel moves down by 10
// but keeps its 16 height, and the avoided canvas stays at 120.
TEST(SplitterTest, HorizontalSplitSkipsAvoidedControlsAndKeepsWheelHeights) {
    Splitter* splitter = nullptr;
    fw::Canvas *above = nullptr, *below = nullptr, *avoided = nullptr;
    fw::ProgressWheel* wheel = nullptr;
    HostWindow* win = ctltest::OpenHost(
        [&](HostWindow* w) {
            above = new fw::Canvas(w);
            above->SetBounds(10, 0, 200, 100);
            below = new fw::Canvas(w);
            below->SetBounds(10, 111, 200, 100);
            wheel = new fw::ProgressWheel(w);
            wheel->SetBounds(20, 150, 16, 16);
            avoided = new fw::Canvas(w);
            avoided->SetBounds(50, 120, 20, 20);
            splitter = new Splitter(w);
            splitter->SetBounds(10, 100, 200, 11);
            splitter->AvoidControls.push_back(avoided);
        },
        400, 400);
    ctltest::Press(splitter, 50, 5);
    ctltest::Drag(splitter, 50, 15);
    EXPECT_EQ(splitter->Top(), 110);
    EXPECT_EQ(above->Height(), 110);
    EXPECT_EQ(below->Top(), 121);
    EXPECT_EQ(below->Height(), 90);
    EXPECT_EQ(wheel->Top(), 160);
    EXPECT_EQ(wheel->Height(), 16);
    EXPECT_EQ(avoided->Top(), 120);
    ctltest::Release(splitter, 50, 15);
    ctltest::CloseHost(win);
}

// The control is taller than wide, so it draws as vertical: grey lines at rows 0 and 140 and
// gradient rows between. With DrawTransparent on, row 0 no longer shows the line colour.
TEST(SplitterTest, OrientationAndPaint) {
    SplitFixture f;
    // 11 x 141 is vertical: gradient rows 1..139, lines at rows 0 and 140.
    f.splitter->Refresh();
    EXPECT_EQ(ctltest::Shown(f.splitter, 2, 0), 0xA5A5A5u);
    EXPECT_EQ(ctltest::Shown(f.splitter, 2, 1), 0xFAFAFAu);
    EXPECT_EQ(ctltest::Shown(f.splitter, 2, 140), 0xA5A5A5u);
    f.splitter->DrawTransparent = true;
    f.splitter->Refresh();
    EXPECT_NE(ctltest::Shown(f.splitter, 2, 0), 0xA5A5A5u);
}

// --- List scroller ---

struct ScrollFixture {
    // A 200-wide list with a 21-wide scroller beside it, both of the given height. The row height
    // of 28 is set after the window opens. Value changes and hide and show requests are logged in
    // order.
    explicit ScrollFixture(int rows, int height = 263) {
        win = ctltest::OpenHost(
            [&](HostWindow* w) {
                list = new fw::Listbox(w);
                list->SetBounds(0, 0, 200, height);
                for (int i = 0; i < rows; ++i)
                    list->AddRow(fw::String("row " + std::to_string(i)));
                scroller = new cScroller(w);
                scroller->SetBounds(200, 0, 21, height);
                scroller->ValueChanged = [this](fw::Integer o, fw::Integer n) { values.emplace_back(o, n); };
                scroller->HideScrollBar = [this] { log.push_back("Hide"); };
                scroller->ShowScrollBar = [this] { log.push_back("Show"); };
            },
            400, 400);
        list->DefaultRowHeight(28);
    }
    ~ScrollFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    fw::Listbox* list = nullptr;
    cScroller* scroller = nullptr;
    std::vector<std::pair<int, int>> values;
    std::vector<std::string> log;
};

// Binding reports ValueChanged(0, 0) once and sets Maximum to 101 for 100 rows, with a 24-high
// thumb at top 4. Value is the list's scroll position plus one, so SetValue(4), which returns
// true, leaves Value 1 and the list at 0.
TEST(cScrollerTest, BindingSizesTheThumb) {
    ScrollFixture f(100);
    f.scroller->BindListbox(f.list);
    EXPECT_EQ(f.values, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(f.scroller->Maximum(), 101);
    EXPECT_EQ(f.scroller->WidgetHeight, 24);
    EXPECT_EQ(f.scroller->WidgetTop, 4);
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.scroller->SetValue(4));
    EXPECT_EQ(f.scroller->Value(), 1);
    EXPECT_EQ(f.list->ScrollPosition(), 0);
}

TEST(cScrollerTest, WheelAndDragClampToTheTrack) {
    ScrollFixture f(100);
    f.scroller->BindListbox(f.list);
    // The lowest thumb top: 263 - 8 - 24 = 231.
    const int bottom = 263 - 8 - 24;
    struct Step {
        int wheel;
        int top;
    };
    // A wheel of 3 moves the thumb from 4 to 7, while -100 and 1000 clamp to the track ends. After
    // each step the list's scroll position stays at Value - 1.
    for (Step s : {Step{3, 7}, Step{-100, 4}, Step{1000, bottom}}) {
        f.scroller->DoMouseWheel(s.wheel);
        EXPECT_EQ(f.scroller->WidgetTop, s.top) << s.wheel;
        EXPECT_EQ(f.list->ScrollPosition(), f.scroller->Value() - 1);
    }
    // A press on the track outside the thumb is refused.
    f.scroller->SetWidgetTop(4);
    ctltest::Press(f.scroller, 10, 100);
    ctltest::Drag(f.scroller, 10, 150);
    EXPECT_EQ(f.scroller->WidgetTop, 4);
    ctltest::Release(f.scroller, 10, 150);
    // A press on the thumb drags it by the pointer's movement.
    ctltest::Press(f.scroller, 10, 10);
    ctltest::Drag(f.scroller, 10, 30);
    EXPECT_EQ(f.scroller->WidgetTop, 24);
    ctltest::Drag(f.scroller, 10, 10000);
    EXPECT_EQ(f.scroller->WidgetTop, bottom);
    ctltest::Release(f.scroller, 10, 10000);

    // Writing Value scrolls the list but leaves the thumb.
    f.values.clear();
    // Value(10) scrolls the list to 9 and reports one change, but leaves the thumb where it was.
    f.scroller->Value(10);
    EXPECT_EQ(f.list->ScrollPosition(), 9);
    EXPECT_EQ(f.scroller->WidgetTop, bottom);
    EXPECT_EQ(f.values.size(), 1u);
    // An equal top is ignored even out of range.
    f.scroller->WidgetTop = 1;
    f.scroller->SetWidgetTop(1);
    EXPECT_EQ(f.scroller->WidgetTop, 1);
}

// With 3 rows of 28 the rows fit in 263. Two ListRowsChanged calls log a single Hide, and the list
// widens by the scroller's 21 to 221, with WidgetHeight -1. Adding 100 rows logs a single Show and
// narrows the list back to 200.
TEST(cScrollerTest, HidesWhenEveryRowFitsAndShowsAgainOnce) {
    ScrollFixture f(100);
    f.scroller->BindListbox(f.list);
    while (f.list->ListCount() > 3)
        f.list->RemoveRow(0);
    f.scroller->ListRowsChanged();
    f.scroller->ListRowsChanged();
    EXPECT_EQ(f.log, std::vector<std::string>{"Hide"});
    EXPECT_EQ(f.list->Width(), 221);
    EXPECT_FALSE(f.scroller->Visible());
    EXPECT_EQ(f.scroller->WidgetHeight, -1);
    for (int i = 0; i < 100; ++i)
        f.list->AddRow("more");
    f.scroller->ListRowsChanged();
    f.scroller->ListRowsChanged();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_EQ(f.list->Width(), 200);
    EXPECT_TRUE(f.scroller->Visible());
}

// With no rows, height 10 and row height 0, setting Maximum to 0 and SetValue(50) must not throw,
// and Value stays 1.
TEST(cScrollerTest, DegenerateSizesDoNotDivideByZero) {
    ScrollFixture f(0, 10);
    f.scroller->RowHeight(0);
    EXPECT_NO_THROW(f.scroller->Maximum(0));
    EXPECT_NO_THROW(f.scroller->SetValue(50));
    EXPECT_EQ(f.scroller->Value(), 1);
}

// --- Add and remove buttons ---

struct PairFixture {
    // The pair is placed at 48 x 21, but it opens at 45 x 20. Half 1 is the add side and half 2
    // the remove side, as the press table shows.
    PairFixture() {
        win = ctltest::OpenHost([this](HostWindow* w) {
            pair = new AddRemoveButtons(w);
            pair->SetBounds(10, 10, 48, 21);
            pair->Add = [this] { log.push_back("Add"); };
            pair->Remove = [this] { log.push_back("Remove"); };
            pair->MouseDownHalf = [this](fw::Integer, fw::Integer, fw::Integer half) {
                log.push_back("Down " + std::to_string(half));
            };
        });
    }
    ~PairFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    AddRemoveButtons* pair = nullptr;
    std::vector<std::string> log;
};

TEST(AddRemoveButtonsTest, OpensAtItsOwnSize) {
    PairFixture f;
    EXPECT_EQ(f.pair->Width(), 45);
    EXPECT_EQ(f.pair->Height(), 20);
    EXPECT_TRUE(f.pair->AddEnabled());
    EXPECT_TRUE(f.pair->RemoveEnabled());
}

// MouseDownHalf reports the half under the press: x 0 is half 0, x 1–22 is half 1 and x 23 onward
// is half 2. The action follows the release point, so a press on add released at x 30 fires
// Remove. Releases at y 0 or y 20 fire nothing, and with remove disabled a press at 30 reports
// half 0.
TEST(AddRemoveButtonsTest, PressDragAndReleaseTable) {
    struct Case {
        int downX, upX, upY;
        bool removeEnabled;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {0, 0, 5, true, {"Down 0"}},
        {22, 22, 5, true, {"Down 1", "Add"}},
        {23, 23, 5, true, {"Down 2", "Remove"}},
        {10, 30, 5, true, {"Down 1", "Remove"}},
        {10, 10, 0, true, {"Down 1"}},
        {10, 10, 20, true, {"Down 1"}},
        {30, 30, 5, false, {"Down 0"}},
    };
    for (const Case& c : cases) {
        PairFixture f;
        f.pair->RemoveEnabled(c.removeEnabled);
        ctltest::Press(f.pair, c.downX, 5);
        ctltest::Drag(f.pair, c.upX, c.upY);
        ctltest::Release(f.pair, c.upX, c.upY);
        EXPECT_EQ(f.log, c.log) << c.downX << "->" << c.upX << "," << c.upY;
    }
}

TEST(AddRemoveButtonsTest, PicturesByStateAndPushes) {
    PairFixture f;
    // Compares the centre pixel of a picture with the control's pixel at the same point, shifted
    // by the half's left edge: 0 for add, 23 for remove.
    auto shows = [&](const fw::Ref<fw::Picture>& p, int x) {
        const int px = p->Width() / 2, py = p->Height() / 2;
        return (f.pair->Image().pixel(x + px, py) & 0xFFFFFF) == (p->Image().pixel(px, py) & 0xFFFFFF);
    };
    f.pair->Update();
    EXPECT_TRUE(shows(PicAdd(), 0));
    EXPECT_TRUE(shows(PicRemove(), 23));
    ctltest::Press(f.pair, 30, 5);
    EXPECT_TRUE(shows(PicRemovePressed(), 23));
    ctltest::Release(f.pair, 30, 5);
    f.pair->Enabled(false);
    f.pair->Update();
    EXPECT_TRUE(shows(PicAddDisabled(), 0));
    EXPECT_TRUE(shows(PicRemoveDisabled(), 23));
    f.pair->Enabled(true);
    // AddEnabled(false) alone shows the disabled add picture without an Update call.
    f.pair->AddEnabled(false);
    EXPECT_TRUE(shows(PicAddDisabled(), 0));
    // Pushes report their action without a Down entry. The log's first two entries come from the
    // click at x 30.
    f.pair->PushAdd();
    f.pair->PushRemove();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Down 2", "Remove", "Add", "Remove"}));
}

// The button is 23 x 21, and every press is at 5,5. A release inside fires Action. A release at x
// 0 or at y 21 counts as outside, and a disabled button fires nothing. Push fires Action on its
// own, with no press.
TEST(AddRemoveExtensionTest, ActsOnlyWhenEnabledAndInside) {
    AddRemoveExtension* ext = nullptr;
    int actions = 0;
    HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
        ext = new AddRemoveExtension(w);
        ext->SetBounds(60, 10, 23, 21);
        ext->ImageEnabled = actionmenu();
        ext->ImageDisabled = actionmenudisabled();
        ext->ImagePressed = actionmenupressed();
        ext->Action = [&] { ++actions; };
    });
    struct Case {
        int x, y;
        bool enabled;
        int actions;
    };
    for (Case c : {Case{5, 5, true, 1}, Case{0, 5, true, 0}, Case{5, 21, true, 0}, Case{5, 5, false, 0}}) {
        actions = 0;
        ext->Enabled(c.enabled);
        ctltest::Press(ext, 5, 5);
        ctltest::Release(ext, c.x, c.y);
        EXPECT_EQ(actions, c.actions) << c.x << "," << c.y << c.enabled;
    }
    ext->Push();
    EXPECT_EQ(actions, 1);
    ctltest::CloseHost(win);
}

} // namespace
