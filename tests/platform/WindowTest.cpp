// Window helpers and the native-attribute window: resize end frames, the
// collapse widget, colours, version tests and the attribute flags.
#include "framework/gui/Window.h"
#include "PlatformTestSupport.h"
#include "macos/Appearance.h"
#include "macos/Gestalt.h"
#include "macos/WindowManager.h"
#include "platform/windows/CarbonDeclares.h"
#include "platform/windows/OSXWindow.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using fw::Integer;

namespace {

// Hidden 300x198 window that the helper tests resize, move and flag.
class Plain : public OSXWindow {
public:
    Plain() {
        Visible(false);
        Width(300);
        Height(198);
    }
};

class WindowHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::EnsureApp();
        // The window is placed at (200, 150) after Show, and the fixture waits until the window is
        // visible before the tests measure it.
        macos::SetTransitionDuration(40);
        w = fw::Window::New<Plain>();
        w->Show();
        w->Left(200);
        w->Top(150);
        platformtest::WaitFor([&] { return w->Widget()->isVisible(); });
    }
    void TearDown() override {
        if (w && !w->IsClosed()) w->CloseNow();
        platformtest::Flush();
        // The Gestalt answers and function availability are reset so that values set by one test
        // do not reach the next.
        macos::ResetGestaltAnswers();
        macos::ResetFunctionAvailability();
    }
    Plain* w = nullptr;
};

struct ResizeCase {
    // The anchor and target size passed to SmoothResize, with the expected change in left and top.
    Integer anchor, width, height, dLeft, dTop;
};

TEST_F(WindowHelpers, SmoothResizeKeepsTheAnchorFixed) {
    const ResizeCase cases[] = {
        {0, 300, 332, 0, 0},     // a page switch grows downwards, top-left fixed
        {0, 300, 198, 0, 0},     // same size: nothing moves
        {1, 340, 198, -40, 0},   // top-right: the left edge moves
        {2, 300, 240, 0, -42},   // bottom-left: the top moves up
        {3, 320, 230, -20, -32}, // bottom-right: grows up and left
        {4, 320, 198, -10, 0},   // top centre: half the width change on each side
        {5, 300, 218, 0, -10},   // left centre
        {6, 320, 218, -10, -20}, // bottom centre
        {7, 340, 218, -40, -10}, // right centre
        {4, 321, 198, -11, 0},   // an odd change: 200 - 10.5 truncates to 189
        {99, 350, 260, 0, 0},    // no such anchor: size only, top-left in place
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor << " to " << c.width << "x" << c.height);
        // Each case starts again from 300x198 at (200, 150), because SmoothResize changes both the
        // size and the position.
        w->Width(300);
        w->Height(198);
        w->Left(200);
        w->Top(150);
        CarbonDeclares::SmoothResize(w, c.width, c.height, c.anchor);
        EXPECT_EQ(w->Width(), c.width);
        EXPECT_EQ(w->Height(), c.height);
        EXPECT_EQ(w->Left(), 200 + c.dLeft);
        EXPECT_EQ(w->Top(), 150 + c.dTop);
    }
}

TEST_F(WindowHelpers, SmoothResizeOfNoWindowRaisesNilObject) {
    // A null window raises NilObjectException instead of being resized.
    EXPECT_THROW(CarbonDeclares::SmoothResize(nullptr, 10, 10, 0), fw::NilObjectException);
}

// SetWindowCollapseWidget sets both the minimise button and the collapse-box attribute bit.
TEST_F(WindowHelpers, CollapseWidgetFollowsTheMinimiseButton) {
    w->MinimizeButton(false);
    CarbonDeclares::SetWindowCollapseWidget(w, false);
    EXPECT_FALSE(w->MinimizeButton());
    CarbonDeclares::SetWindowCollapseWidget(w, true);
    EXPECT_TRUE(w->MinimizeButton());
    EXPECT_TRUE(macos::GetWindowAttributes(w) & macos::kWindowCollapseBoxAttribute);
    CarbonDeclares::SetWindowCollapseWidget(w, false);
    EXPECT_FALSE(w->MinimizeButton());
}

TEST(CarbonDeclares, SelectedColourTakesTheHighByteOfTheThemeBrush) {
    platformtest::EnsureApp();
    // Each 16-bit channel keeps its high byte, so 0x3838 becomes 0x38. When no theme brush colour
    // is set, the system highlight colour is used instead.
    macos::SetThemeBrushColor(macos::kThemeBrushAlternatePrimaryHighlightColor,
                              macos::RGBColor{0x3838, 0x7575, 0xD7D7});
    EXPECT_EQ(CarbonDeclares::SelectedBkgColor(), fw::RGB(0x38, 0x75, 0xD7));
    macos::SetThemeBrushColor(macos::kThemeBrushAlternatePrimaryHighlightColor, std::nullopt);
    EXPECT_EQ(CarbonDeclares::SelectedBkgColor(), macos::SystemHighlightColor());
}

TEST(CarbonDeclares, VersionTestsCompareTheSystemVersion) {
    const struct {
        std::optional<Integer> version;
        bool tiger, leopard;
    } cases[] = {{0x1040, true, false}, {0x103F, false, false},       {0x1050, true, true},
                 {0x104F, true, false}, {std::nullopt, false, false}, {0x1058, true, true}};
    // In these cases IsTiger holds from 0x1040 up and IsLeopard from 0x1050 up. With no answer,
    // both are false.
    for (const auto& c : cases) {
        macos::SetGestaltAnswer("sysv", c.version);
        EXPECT_EQ(CarbonDeclares::IsTiger(), c.tiger);
        EXPECT_EQ(CarbonDeclares::IsLeopard(), c.leopard);
    }
    macos::ResetGestaltAnswers();
}

// A freshly shown window reads every flag as off and its status as 0.
TEST_F(WindowHelpers, FreshWindowReadsNeutralFlagsWhateverItsState) {
    EXPECT_FLOAT_EQ(w->Transparency(), 0.0f);
    EXPECT_FALSE(w->HideTitleBar());
    EXPECT_FALSE(w->IsMetalWindow());
    EXPECT_FALSE(w->IsUnified());
    EXPECT_FALSE(w->HasShadow());
    EXPECT_FALSE(w->IncludeInWindowMenu());
    EXPECT_EQ(w->LastErrorCode, 0);
}

TEST_F(WindowHelpers, AttributeFlagsSwitchTheirBits) {
    const struct {
        std::function<void(fw::Boolean)> set;
        fw::UInt32 bit;
        bool inverted;
    } rows[] = {
        {[&](fw::Boolean v) { w->HideTitleBar(v); }, macos::kWindowNoTitleBarAttribute, false},
        {[&](fw::Boolean v) { w->IsMetalWindow(v); }, macos::kWindowMetalAttribute, false},
        {[&](fw::Boolean v) { w->IsUnified(v); }, macos::kWindowUnifiedTitleAndToolbarAttribute, false},
        {[&](fw::Boolean v) { w->HasShadow(v); }, macos::kWindowNoShadowAttribute, true},
        {[&](fw::Boolean v) { w->IncludeInWindowMenu(v); }, macos::kWindowInWindowMenuAttribute, false}};
    // Each setter turns its bit on and off with status 0. HasShadow is inverted because its bit is
    // the no-shadow attribute, so true clears the bit.
    for (const auto& r : rows) {
        for (bool v : {true, false}) {
            r.set(v);
            EXPECT_EQ(w->LastErrorCode, 0);
            EXPECT_EQ((macos::GetWindowAttributes(w) & r.bit) != 0, v != r.inverted);
        }
    }
    // Hiding the title bar also makes the widget frameless, and the window stays visible.
    w->HideTitleBar(true);
    EXPECT_TRUE(w->Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w->Widget()->isVisible());
    w->HideTitleBar(false);
    EXPECT_FALSE(w->Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(WindowHelpers, TransparencySetsTheOpacityAndReadsBack) {
    // The value reads back as set and also sets the widget's window opacity.
    w->Transparency(0.5f);
    EXPECT_FLOAT_EQ(w->Transparency(), 0.5f);
    EXPECT_NEAR(w->Widget()->windowOpacity(), 0.5, 0.01);
}

TEST_F(WindowHelpers, ParentOfPlainWindowIsNoneAndLeavesTheStatus) {
    // A plain window has no parent, and the query leaves a status of 7 untouched.
    w->LastErrorCode = 7;
    EXPECT_EQ(w->GetWindowParent(), nullptr);
    EXPECT_EQ(w->LastErrorCode, 7);
}

TEST_F(WindowHelpers, DrawerOpensOnItsParentAndBeepsForAnotherEdge) {
    auto* drawer = fw::Window::New<Plain>();
    drawer->Frame(fw::Window::Drawer);
    w->ShowDrawer(drawer, OSXWindow::FacingLeft); // opens on the right all the same
    EXPECT_EQ(w->LastErrorCode, 0);
    EXPECT_TRUE(drawer->Widget()->isVisible());
    EXPECT_EQ(drawer->GetWindowParent(), w);
    drawer->LastErrorCode = -1; // a failed earlier call: no parent answered
    EXPECT_EQ(drawer->GetWindowParent(), nullptr);
    drawer->CloseNow();
    EXPECT_THROW(w->ShowDrawer(nullptr, 0), fw::NilObjectException);
}

// Without a sheet record the parent is null and the status is non-zero. Once a record exists, the
// parent is w and the status is 0.
TEST_F(WindowHelpers, SheetParentComesFromTheSheetRecord) {
    auto* sheet = fw::Window::New<Plain>();
    sheet->Frame(fw::Window::Sheet);
    EXPECT_EQ(sheet->GetWindowParent(), nullptr);
    EXPECT_NE(sheet->LastErrorCode, 0);
    macos::SetSheetWindowParent(sheet, w);
    EXPECT_EQ(sheet->GetWindowParent(), w);
    EXPECT_EQ(sheet->LastErrorCode, 0);
    sheet->CloseNow();
}

// On a closed window, each call only sets the status to errInvalidWindowRef.
TEST_F(WindowHelpers, CallsOnAClosedWindowOnlySetTheStatus) {
    auto* other = fw::Window::New<Plain>();
    other->Close();
    other->HideTitleBar(true);
    EXPECT_EQ(other->LastErrorCode, macos::errInvalidWindowRef);
    other->Transparency(0.3f);
    EXPECT_EQ(other->LastErrorCode, macos::errInvalidWindowRef);
    other->ReshapeCustomWindow();
    EXPECT_EQ(other->LastErrorCode, macos::errInvalidWindowRef);
}

TEST_F(WindowHelpers, ShadowRefreshAsksForTheFunctionFirst) {
    // While HIWindowInvalidateShadow is not offered, the status of 5 stays. Once it is offered,
    // the call succeeds and the status becomes 0.
    w->LastErrorCode = 5;
    w->InvalidateShadow(); // not offered: nothing happens
    EXPECT_EQ(w->LastErrorCode, 5);
    macos::SetFunctionAvailable("HIWindowInvalidateShadow", true);
    w->InvalidateShadow();
    EXPECT_EQ(w->LastErrorCode, 0);
}

TEST_F(WindowHelpers, ScreenUpdatesFreezeAndThaw) {
    // Disabling and enabling screen updates switches the widget's updatesEnabled.
    w->DisableScreenUpdates();
    EXPECT_FALSE(w->Widget()->updatesEnabled());
    w->EnableScreenUpdates();
    EXPECT_TRUE(w->Widget()->updatesEnabled());
}

} // namespace
