// Tip balloons and their window group: the balloon's picture for each arrow
// edge, the cached background, placement, the group's attributes and list
// operations with window groups available and not, and the fade-out.
#include "ListsTestSupport.h"
#include "common/EventLoop.h"
#include "mainwindow/TipsManager.h"
#include "mainwindow/TipsWindow.h"
#include "mainwindow/WNDTips.h"
#include "mainwindow/WindowGroup.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "macos/Gestalt.h"
#include "macos/WindowGroups.h"
#include "pluginkit/WindowTransparencyMBS.h"

#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The mask stores 255 minus the opacity, so the body's 240 reads as 15 and a cleared pixel as 255;
// WhiteIn counts levels below 128 as showing.
constexpr int kOpaque = 15;       // the body's mask level (opacity 240/255)
constexpr int kTransparent = 255; // mask cleared

using testkit::WaitFor;

// A plain 400 by 300 window that serves as the main window the tips are grouped with.
class Owner : public fw::Window {
public:
    Owner() {
        Width(400);
        Height(300);
    }
};

class TipsTest : public ::testing::Test {
protected:
    void SetUp() override { liststest::EnsureApp(); }
    // TearDown drops the shared tips group, resets any function availability a test switched off
    // and closes every window, so no state carries into the next test.
    void TearDown() override {
        TipsManager::TipsGroup().reset();
        macos::ResetFunctionAvailability();
        liststest::CloseAll();
    }
    static int MaskLevel(TipsWindow* tip, int x, int y) {
        // Reads the red channel of the mask pixel at (x, y) as that pixel's level.
        return tip->BackgroundPicture()->Mask(false)->Graphics()->Pixel(x, y).Red();
    }
    static fw::Color Colour(TipsWindow* tip, int x, int y) {
        return tip->BackgroundPicture()->Graphics()->Pixel(x, y);
    }
    // Whether a white (text) pixel shows in the rectangle: where the mask lets it through.
    static bool WhiteIn(TipsWindow* tip, int x0, int y0, int x1, int y1) {
        // A pixel counts as text when the mask lets it through and its red and green are both
        // above 230; the scan stops at the first hit.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (MaskLevel(tip, x, y) < 128 && Colour(tip, x, y).Red() > 230 &&
                    Colour(tip, x, y).Green() > 230)
                    return true;
        return false;
    }
    static fw::Ref<fw::Picture> RedIcon() {
        // A 16 by 16, 32-bit picture filled red, so its pixels are easy to find in the balloon.
        auto icon = fw::Picture::New(16, 16, 32);
        icon->Graphics()->ForeColor(fw::RGB(255, 0, 0));
        icon->Graphics()->FillRect(0, 0, 16, 16);
        return icon;
    }
};

TEST_F(TipsTest, BalloonShapeFollowsTheArrowEdge) {
    const struct {
        int direction;
        std::vector<std::tuple<int, int, int>> mask; // x, y, level
        int textTop;                                 // baseline - ascent region
    } cases[] = {
        // Arrow on top: body 20..82, tip at (131, 0).
        {0, {{131, 2, kOpaque}, {124, 18, kOpaque}, {20, 10, kTransparent}, {141, 75, kOpaque}}, 28},
        // Arrow at the bottom (the default): body 0..62, tip at (131, 82).
        {1, {{141, 30, kOpaque}, {131, 79, kOpaque}, {141, 72, kTransparent}, {20, 70, kTransparent}}, 8},
        // Left strip kept, no triangle.
        {2, {{10, 40, kTransparent}, {30, 40, kOpaque}, {131, 2, kOpaque}}, 28 - 20},
        // Right strip kept, no triangle.
        {3, {{273, 40, kTransparent}, {250, 40, kOpaque}}, 8},
        // No edge: the body fills the window.
        {7, {{5, 40, kOpaque}, {141, 1, kOpaque}, {141, 80, kOpaque}}, 8},
    };
    // Whatever the arrow edge, the picture is 283 by 82; textTop is 8 below the body's top, so 20
    // + 8 = 28 when the arrow takes the top 20 rows and 8 otherwise.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        auto* tip = fw::Window::New<WNDTips>();
        tip->ArrowDirection = c.direction;
        tip->msg("Tip");
        tip->ShowAt(100, 120);
        ASSERT_TRUE(tip->BackgroundPicture());
        ASSERT_TRUE(tip->BackgroundImage());
        EXPECT_EQ(tip->BackgroundPicture()->Width(), 283);
        EXPECT_EQ(tip->BackgroundPicture()->Height(), 82);
        for (const auto& [x, y, level] : c.mask)
            EXPECT_EQ(MaskLevel(tip, x, y), level) << x << "," << y;
        // Direction 2's left strip pushes the text start from x = 20 to 40; the second check finds
        // no text between the window's left edge and two pixels before that start.
        const int left = c.direction == 2 ? 40 : 20;
        EXPECT_TRUE(WhiteIn(tip, left, c.textTop, left + 30, c.textTop + 13));
        EXPECT_FALSE(WhiteIn(tip, 0, c.textTop, left - 2, c.textTop + 13));
        tip->CloseNow();
    }
}

TEST_F(TipsTest, IconSitsLeftOfTheTextAndMessageWaitsForARebuild) {
    auto* tip = fw::Window::New<WNDTips>();
    tip->ArrowDirection = TipsWindow::ArrowUp;
    tip->msg("First");
    tip->ShowAt(50, 60);
    EXPECT_EQ(tip->Left(), 50);
    EXPECT_EQ(tip->Top(), 60);
    // first keeps the picture built by ShowAt so the icon's rebuild can be told apart from it.
    const auto first = tip->BackgroundPicture();
    // A message alone changes nothing on screen until the next rebuild.
    const QImage before = tip->BackgroundImage()->Image();
    tip->msg("Second");
    // msg discards the cached picture, which reads as nullptr, while the image on screen stays the
    // old one.
    EXPECT_EQ(tip->BackgroundPicture(), nullptr);
    EXPECT_EQ(tip->BackgroundImage()->Image(), before);
    tip->ShowAt(nullptr); // with a control: nothing
    EXPECT_EQ(tip->Left(), 50);
    EXPECT_EQ(tip->BackgroundImage()->Image(), before);
    // The icon rebuilds at once, at (14, top + 10), the text moves right by its width + 4.
    tip->Icon(RedIcon());
    EXPECT_NE(tip->BackgroundPicture(), first);
    EXPECT_EQ(Colour(tip, 20, 36), fw::RGB(255, 0, 0));
    EXPECT_FALSE(WhiteIn(tip, 20, 28, 39, 41));
    EXPECT_TRUE(WhiteIn(tip, 40, 28, 80, 41));
    EXPECT_NE(tip->BackgroundImage()->Image(), before);
    // Same size, nothing discarded: DoRefresh keeps the picture.
    const auto kept = tip->BackgroundPicture();
    tip->DoRefresh();
    EXPECT_EQ(tip->BackgroundPicture(), kept);
}

TEST_F(TipsTest, ImplicitBalloonIsMadeAgainAfterClosingAndOpensBorderless) {
    // Instance answers the same balloon on every call while it is open; after Close and a Flush it
    // answers an open balloon again rather than the closed one.
    WNDTips* tip = WNDTips::Instance();
    EXPECT_EQ(WNDTips::Instance(), tip);
    EXPECT_EQ(tip->Title(), "Untitled");
    EXPECT_EQ(tip->Width(), 283);
    EXPECT_EQ(tip->Height(), 82);
    EXPECT_TRUE(tip->HideTitleBar());
    EXPECT_TRUE(tip->Widget()->isVisible());
    tip->Close();
    liststest::Flush();
    EXPECT_FALSE(WNDTips::Instance()->IsClosed());
}

TEST_F(TipsTest, GroupKeepsAttributeBitsApart) {
    WindowGroup group;
    ASSERT_NE(group.GroupRef(), 0);
    // A new group holds one reference, the one it created.
    EXPECT_EQ(macos::GetWindowGroupRetainCount(group.GroupRef()), 1);
    group.MoveTogether(true);
    group.HideOnCollapse(true);
    EXPECT_TRUE(group.MoveTogether());
    EXPECT_TRUE(group.HideOnCollapse());
    group.LayerTogether(true);
    group.SelectAsLayer(true);
    group.ShareActivation(true);
    fw::UInt32 bits = 0;
    macos::GetWindowGroupAttributes(group.GroupRef(), bits);
    // All five attributes set give 31, five separate bits; clearing MoveTogether and LayerTogether
    // leaves 25 = 1 + 8 + 16, so those two own bits 2 and 4 and the other three stay set.
    EXPECT_EQ(bits, 31u);
    group.MoveTogether(false);
    group.LayerTogether(false);
    macos::GetWindowGroupAttributes(group.GroupRef(), bits);
    EXPECT_EQ(bits, 1u | 8u | 16u);
    EXPECT_FALSE(group.MoveTogether());
    EXPECT_TRUE(group.HideOnCollapse());
}

TEST_F(TipsTest, GroupReferencesAndParents) {
    macos::Integer ref = 0;
    {
        WindowGroup group;
        ref = group.GroupRef();
        EXPECT_EQ(group.Parent(), nullptr);
        macos::WindowGroupRef outer = 0;
        ASSERT_EQ(macos::CreateWindowGroup(0, outer), 0);
        ASSERT_EQ(macos::SetWindowGroupParent(ref, outer), 0);
        // Parent makes a new wrapper on each call: p1 and p2 are distinct, each taking a
        // reference, so outer goes from 1 to 3 and back to 1 when both are reset, and
        // ReleaseWindowGroup then drops the creator's.
        auto p1 = group.Parent();
        auto p2 = group.Parent();
        ASSERT_TRUE(p1 && p2);
        EXPECT_NE(p1, p2);
        EXPECT_EQ(p1->GroupRef(), outer);
        EXPECT_EQ(macos::GetWindowGroupRetainCount(outer), 3);
        p1.reset();
        p2.reset();
        EXPECT_EQ(macos::GetWindowGroupRetainCount(outer), 1);
        macos::ReleaseWindowGroup(outer);
        // Adopting a group takes a reference of its own.
        WindowGroup second(ref);
        EXPECT_EQ(macos::GetWindowGroupRetainCount(ref), 2);
    }
    EXPECT_EQ(macos::GetWindowGroupRetainCount(ref), 0); // both released: the group has ended
    // A group built from 0 holds no ref and takes none.
    WindowGroup none(0);
    EXPECT_EQ(none.GroupRef(), 0);
}

TEST_F(TipsTest, MembersFollowTheOwnerAndCloseInReverseOrder) {
    auto* main = fw::Window::New<Owner>();
    main->Left(100);
    main->Top(100);
    std::vector<WNDTips*> tips;
    for (int i = 0; i < 3; ++i)
        tips.push_back(fw::Window::New<WNDTips>());
    tips[1]->AdjustTop = true;
    tips[2]->AdjustLeft = true;
    std::vector<int> place;
    for (auto* t : tips) {
        t->ShowAt(300, 300);
    }
    WindowGroup group;
    group.HideOnCollapse(true);
    group.LayerTogether(true);
    for (auto* t : tips)
        group.Add(t);
    group.Add(nullptr);
    group.Add(main);
    // Add(nullptr) adds nothing, so the count is the three tips plus the owner.
    EXPECT_EQ(group.WindowCount(), 4);
    EXPECT_EQ(macos::GetWindowGroupContents(group.GroupRef()).size(), 4u);

    // MoveAllExcept skips main and tips[0]; tips[1] with AdjustTop moves only down, 300 to 310,
    // and tips[2] with AdjustLeft only right, 300 to 330.
    group.MoveAllExcept(main, tips[0], 30, 10);
    EXPECT_EQ(tips[0]->Left(), 300);
    EXPECT_EQ(tips[0]->Top(), 300);
    EXPECT_EQ(tips[1]->Left(), 300);
    EXPECT_EQ(tips[1]->Top(), 310);
    EXPECT_EQ(tips[2]->Left(), 330);
    EXPECT_EQ(tips[2]->Top(), 300);
    EXPECT_EQ(main->Left(), 100);
    // Zero offsets move nothing: tips[2] stays at 330.
    group.MoveAllExcept(main, tips[0], 0, 0);
    EXPECT_EQ(tips[2]->Left(), 330);

    std::vector<int> closed;
    for (int i = 0; i < 3; ++i)
        tips[i]->CloseEvent = [&closed, i] { closed.push_back(i); };
    // Members close in reverse order of adding, 2, 1, 0, the owner is spared, and the count is
    // still 4 right after the closes.
    group.CloseAllWindowsExcept(main);
    EXPECT_EQ(closed, (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(main->IsClosed());
    EXPECT_EQ(group.WindowCount(), 4);
    liststest::Flush();
    group.CloseAllWindowsExcept(main); // closed members are not closed again
    EXPECT_EQ(closed.size(), 3u);
    EXPECT_FALSE(main->IsClosed());
}

TEST_F(TipsTest, MoveTogetherCarriesTheMembersAlong) {
    auto* main = fw::Window::New<Owner>();
    main->Left(100);
    main->Top(100);
    auto* tip = fw::Window::New<WNDTips>();
    tip->ShowAt(200, 90);
    liststest::Flush();
    WindowGroup group;
    group.Add(tip);
    group.Add(main);
    group.MoveTogether(true);
    // Moving the owner 40 to the right carries the tip from 200 to 240 with its top unchanged;
    // WaitFor polls for this rather than checking at once.
    main->Left(140);
    EXPECT_TRUE(WaitFor([&] { return tip->Left() == 240; })) << tip->Left();
    EXPECT_EQ(tip->Top(), 90);
}

TEST_F(TipsTest, HideOnCollapseHidesTheOthersWhileOneIsMinimised) {
    auto* main = fw::Window::New<Owner>();
    auto* tip = fw::Window::New<WNDTips>();
    liststest::Flush();
    WindowGroup group;
    group.Add(tip);
    group.Add(main);
    group.HideOnCollapse(true);
    // Minimising the owner hides the tip and restoring it shows the tip again; both changes are
    // polled with WaitFor.
    main->Minimize();
    EXPECT_TRUE(WaitFor([&] { return !tip->Widget()->isVisible(); }));
    main->Restore();
    EXPECT_TRUE(WaitFor([&] { return tip->Widget()->isVisible(); }));
}

TEST_F(TipsTest, WithoutWindowGroupsTheGroupIsInert) {
    // With CreateWindowGroup reported unavailable, the group gets ref 0 and every call below
    // leaves attributes, membership, positions and open windows as they were.
    macos::SetFunctionAvailable("CreateWindowGroup", false);
    auto* main = fw::Window::New<Owner>();
    auto* tip = fw::Window::New<WNDTips>();
    tip->AdjustLeft = true;
    WindowGroup group;
    EXPECT_EQ(group.GroupRef(), 0);
    group.MoveTogether(true);
    group.HideOnCollapse(true);
    EXPECT_FALSE(group.MoveTogether());
    EXPECT_FALSE(group.HideOnCollapse());
    group.Add(tip);
    group.Add(main);
    EXPECT_EQ(group.WindowCount(), 0);
    EXPECT_EQ(group.Parent(), nullptr);
    const int left = tip->Left();
    group.MoveAllExcept(main, nullptr, 30, 10);
    EXPECT_EQ(tip->Left(), left);
    group.CloseAllWindowsExcept(main);
    EXPECT_FALSE(tip->IsClosed());
}

TEST_F(TipsTest, FadeClosesEveryBalloonAndDropsTheGroup) {
    auto* main = fw::Window::New<Owner>();
    auto* member = fw::Window::New<WNDTips>();
    auto* stray = fw::Window::New<WNDTips>(); // not in the group
    TipsManager::TipsGroup() = std::make_shared<WindowGroup>();
    TipsManager::TipsGroup()->Add(member);
    TipsManager::TipsGroup()->Add(main);
    const int ref = TipsManager::TipsGroup()->GroupRef();
    // The fade closes every balloon, in the group or not, leaves the owner open, empties TipsGroup
    // and releases its ref down to 0.
    TipsManager::CloseAllTipsWithFade();
    EXPECT_TRUE(member->IsClosed());
    EXPECT_TRUE(stray->IsClosed());
    EXPECT_FALSE(main->IsClosed());
    EXPECT_EQ(TipsManager::TipsGroup(), nullptr);
    EXPECT_EQ(macos::GetWindowGroupRetainCount(ref), 0);
    // With no balloon up it still ends with no group.
    TipsManager::TipsGroup() = std::make_shared<WindowGroup>();
    TipsManager::CloseAllTipsWithFade();
    EXPECT_EQ(TipsManager::TipsGroup(), nullptr);
}

} // namespace
