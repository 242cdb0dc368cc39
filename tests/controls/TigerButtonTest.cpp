// The pop-up menu button: rows, selection, events, mouse handling and its face.
#include "ControlsTestSupport.h"

#include "controls/TigerButton.h"
#include "support/BundlePicture.h"

#include <string>
#include <vector>

using ctltest::HostWindow;
using ctltest::ScriptedMenus;

namespace {

using Log = std::vector<std::string>;

// Open sets HasMenu and adds the rows, so both take effect only once the window has opened.
struct TigerFixture {
    explicit TigerFixture(bool hasMenu, int width = 120, const std::vector<std::string>& rows = {}) {
        win = ctltest::OpenHost([&](HostWindow* w) {
            button = new TigerButton(w);
            button->SetBounds(20, 30, width, 25);
            button->AlignCaption = 2;
            button->Open = [&, hasMenu] {
                log.push_back("Open");
                button->HasMenu = hasMenu;
                for (const auto& r : rows)
                    button->AddRow(fw::String(r));
            };
            button->Change = [this] { log.push_back("Change"); };
            button->UserChange = [this] { log.push_back("UserChange"); };
            // When holdInAction is set, Action presses the button again, as an owner keeping a
            // toggle down would.
            button->Action = [this] {
                log.push_back("Action");
                if (holdInAction) button->Value(true);
            };
        });
    }
    ~TigerFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    TigerButton* button = nullptr;
    Log log;
    bool holdInAction = false;
};

// The height of 25 from SetBounds becomes 18 on opening.
TEST(TigerButtonTest, OpensEighteenHigh) {
    TigerFixture f(false);
    EXPECT_EQ(f.button->Height(), 18);
    EXPECT_EQ(f.log, Log{"Open"});
}

TEST(TigerButtonTest, PushButtonPressAndReleasePositions) {
    struct Case {
        int x, y;
        bool action;
    };
    // The button is 120 by 18, so (0,0) and (119,17) are the extreme inside points and fire
    // Action. x 120, y 18 and x -1 do not. The button is released in every case.
    for (Case c : {Case{5, 5, true}, Case{0, 0, true}, Case{119, 17, true}, Case{120, 5, false},
                   Case{5, 18, false}, Case{-1, 5, false}}) {
        TigerFixture f(false);
        f.log.clear();
        ctltest::Press(f.button, 5, 5);
        EXPECT_TRUE(f.button->Value());
        ctltest::Drag(f.button, c.x, c.y);
        ctltest::Release(f.button, c.x, c.y);
        EXPECT_EQ(f.log, c.action ? Log{"Action"} : Log{}) << c.x << "," << c.y;
        EXPECT_FALSE(f.button->Value());
    }
}

// Setting Value(true) inside Action keeps the button pressed after the release, until Value(false)
// is set from code.
TEST(TigerButtonTest, ToggleHeldByItsOwnerInAction) {
    TigerFixture f(false);
    f.holdInAction = true;
    ctltest::Press(f.button, 5, 5);
    ctltest::Release(f.button, 5, 5);
    EXPECT_TRUE(f.button->Value());
    f.button->Value(false);
    EXPECT_FALSE(f.button->Value());
}

// Menus are answered with 2, 2 and then -1 for dismissed. The first pick raises UserChange and
// then Change, shows "gamma", moves the check mark and leaves LastSelectedIndex at the old 0. The
// menu appears one pixel inside the button's corner at (20,30): window left+21, top+31.
TEST(TigerButtonTest, MenuChoiceRaisesUserChangeThenChange) {
    TigerFixture f(true, 120, {"alpha", "beta", "gamma"});
    f.button->ListIndex(0);
    f.log.clear();
    {
        ScriptedMenus menus({2, 2, -1});
        ctltest::Press(f.button, 5, 5);
        ctltest::Release(f.button, 5, 5);
        EXPECT_EQ(f.log, (Log{"UserChange", "Change"}));
        EXPECT_EQ(f.button->ListIndex(), 2);
        EXPECT_EQ(f.button->text, fw::String("gamma"));
        EXPECT_EQ(f.button->LastSelectedIndex, 0);
        EXPECT_FALSE(f.button->RowChecked(0));
        EXPECT_TRUE(f.button->RowChecked(2));
        ASSERT_EQ(menus.shownAt.size(), 1u);
        EXPECT_EQ(menus.shownAt[0].first, f.win->Left() + 21);
        EXPECT_EQ(menus.shownAt[0].second, f.win->Top() + 31);

        // The selected row again, then a dismissed menu: nothing at all.
        f.log.clear();
        // Re-picking the selected row raises nothing, and neither does a dismissed menu.
        ctltest::Press(f.button, 5, 5);
        ctltest::Release(f.button, 5, 5);
        ctltest::Press(f.button, 5, 5);
        ctltest::Release(f.button, 5, 5);
        EXPECT_TRUE(f.log.empty());
        EXPECT_EQ(f.button->ListIndex(), 2);
        EXPECT_FALSE(f.button->Value());
    }
}

// Setting the same index twice raises Change both times. Index -1 removes the check mark but keeps
// the text.
TEST(TigerButtonTest, ProgrammaticSelection) {
    TigerFixture f(true, 120, {"a", "b", "c", "d", "e"});
    f.log.clear();
    f.button->ListIndex(2);
    f.button->ListIndex(2);
    EXPECT_EQ(f.log, (Log{"Change", "Change"}));
    EXPECT_TRUE(f.button->RowChecked(2));
    EXPECT_EQ(f.button->text, fw::String("c"));

    f.button->ListIndex(-1);
    EXPECT_FALSE(f.button->RowChecked(2));
    EXPECT_EQ(f.button->text, fw::String("c"));

    f.button->ListIndex(2);
    // Inserting above the selection keeps ListIndex at 2, while the check mark stays with "c", now
    // at row 3.
    f.button->InsertRow(0, "new");
    EXPECT_EQ(f.button->ListIndex(), 2);
    EXPECT_TRUE(f.button->RowChecked(3));

    f.log.clear();
    // Passing false raises no Change.
    f.button->SetListIndex(1, false);
    EXPECT_TRUE(f.log.empty());
    // Removing a row resets the selection to row 0 with one Change.
    f.button->RemoveRow(3);
    EXPECT_EQ(f.button->ListIndex(), 0);
    EXPECT_EQ(f.button->text, fw::String("new"));
    EXPECT_EQ(f.log, Log{"Change"});

    EXPECT_THROW(f.button->List(99), fw::OutOfBoundsException);
    EXPECT_THROW(f.button->RemoveRow(99), fw::OutOfBoundsException);
}

// Removing the last remaining row leaves index -1 without throwing.
TEST(TigerButtonTest, RemovingTheOnlyRowLeavesNoSelection) {
    TigerFixture f(true, 120, {"only"});
    f.button->ListIndex(0);
    EXPECT_NO_THROW(f.button->RemoveRow(0));
    EXPECT_EQ(f.button->ListIndex(), -1);
    EXPECT_EQ(f.button->ListCount(), 0);
}

// lastIndex is the index of the row added last.
TEST(TigerButtonTest, TagsAndLookUps) {
    TigerFixture f(true);
    auto object = std::make_shared<int>(5);
    f.button->AddRow("alpha");
    f.button->AddRow("beta", 7);
    EXPECT_EQ(f.button->ListCount(), 2);
    EXPECT_EQ(f.button->lastIndex, 1);
    // A numeric tag is stored as text, "7". A row without a tag has an empty string, and an index
    // past the end gives null.
    EXPECT_EQ(f.button->RowTag(1).Type(), fw::Variant::TypeString);
    EXPECT_EQ(f.button->RowTag(1).StringValue(), fw::String("7"));
    EXPECT_EQ(f.button->RowTag(0).StringValue(), fw::String(""));
    EXPECT_TRUE(f.button->RowTag(5).IsNull());
    // Numeric look-ups find tags stored as text.
    EXPECT_EQ(f.button->GetRowByRowTag(fw::Variant(fw::Int64(7))), 1);
    // Failed lookups return 0, not -1, and text lookups ignore case.
    EXPECT_EQ(f.button->GetRowByRowTag(99), 0);
    EXPECT_EQ(f.button->GetRowByText("BETA"), 1);
    EXPECT_EQ(f.button->GetRowByText("none"), 0);

    f.button->RowTag(1, fw::Variant(object));
    EXPECT_EQ(f.button->RowTag(1).ObjectValue<int>().get(), object.get());
    f.button->RowTag(9, 3); // ignored

    // A separator takes a row index with a null tag, which pushes "gamma" to row 3.
    f.button->AddSeparator();
    f.button->AddRow("gamma");
    EXPECT_EQ(f.button->GetRowByText("gamma"), 3);
    EXPECT_TRUE(f.button->RowTag(2).IsNull());
    f.button->DisableRow(3);
    EXPECT_FALSE(f.button->RowEnabled(3));
}

// SetTo on an empty list leaves the text empty. With rows, a match that ignores case selects it
// and raises one Change. A non-match only replaces the text, keeping the index, and an empty
// string changes nothing.
TEST(TigerButtonTest, SetToAndDeleteAllRows) {
    TigerFixture f(true);
    f.button->SetTo("anything");
    EXPECT_EQ(f.button->text, fw::String(""));

    for (const char* r : {"one", "two", "three"})
        f.button->AddRow(r);
    f.button->ListIndex(1);
    f.log.clear();
    f.button->SetTo("THREE");
    EXPECT_EQ(f.button->ListIndex(), 2);
    EXPECT_EQ(f.log, Log{"Change"});

    f.button->SetTo("prompt");
    EXPECT_EQ(f.button->text, fw::String("prompt"));
    EXPECT_EQ(f.button->ListIndex(), 2);
    f.button->SetTo("");
    EXPECT_EQ(f.button->text, fw::String("prompt"));

    // DeleteAllRows clears the rows and the text but leaves ListIndex at 2.
    f.button->DeleteAllRows();
    EXPECT_EQ(f.button->ListCount(), 0);
    EXPECT_EQ(f.button->text, fw::String(""));
    EXPECT_EQ(f.button->ListIndex(), 2);
}

// The face: right ends by look, the colour dot, long captions.
fw::UInt32 ImagePixel(TigerButton* b, int x, int y) {
    // Lets pending events run so that the latest refresh is drawn, then drops the alpha byte.
    QCoreApplication::processEvents();
    return b->Image().pixel(x, y) & 0xFFFFFF;
}

// For each combination of look, enabled state and menu, the button's right end must match the
// given slice. When disabled without a menu it uses the normal no-menu slice, and when pressed and
// disabled with a menu it uses the click slice.
TEST(TigerButtonTest, RightEndFollowsLookEnabledAndMenu) {
    struct Case {
        bool pressed, enabled, menu;
        fw::Ref<fw::Picture> (*slice)();
    };
    const Case cases[] = {{false, true, false, &popnormrightnomenu},  {false, true, true, &popnormright},
                          {false, false, false, &popnormrightnomenu}, {false, false, true, &popdisright},
                          {true, true, false, &popclickrightnomenu},  {true, false, true, &popclickright}};
    for (const Case& c : cases) {
        TigerFixture f(c.menu, 100);
        f.button->Enabled(c.enabled);
        f.button->Value(c.pressed);
        fw::Ref<fw::Picture> slice = c.slice();
        ASSERT_TRUE(slice);
        // The middle column of the slice, compared at 100 - width + sx, so that the slice is flush
        // with the right edge of the 100-wide button.
        const int sx = slice->Width() / 2;
        EXPECT_EQ(ImagePixel(f.button, 100 - slice->Width() + sx, 9), slice->Image().pixel(sx, 9) & 0xFFFFFF)
            << c.pressed << c.enabled << c.menu;
    }
}

TEST(TigerButtonTest, DotIsDrawnLighterWhenDisabled) {
    TigerFixture f(false, 100);
    f.button->hasDot = true;
    f.button->dotColor = fw::RGB(32, 64, 128);
    f.button->Refresh();
    EXPECT_EQ(ImagePixel(f.button, 11, 9), fw::RGB(32, 64, 128).Value());
    f.button->Enabled(false);
    f.button->Refresh();
    // Disabled adds 60 to each channel: 32→92, 64→124, 128→188.
    EXPECT_EQ(ImagePixel(f.button, 11, 9), fw::RGB(92, 124, 188).Value());
    f.button->HasMenu = true;
    f.button->Enabled(true);
    f.button->Refresh();
    // With a menu the dot no longer sits at (11,9) in its own colour.
    EXPECT_NE(ImagePixel(f.button, 11, 9), fw::RGB(32, 64, 128).Value());
}

// Widths 0, 5 and 3000 with a 2000-character caption.
TEST(TigerButtonTest, TinyAndHugeSizesDrawWithoutFailing) {
    for (int width : {0, 5, 3000}) {
        TigerFixture f(true, width);
        f.button->caption(fw::String(std::string(2000, 'W')));
        EXPECT_NO_THROW(f.button->Refresh());
    }
}

// Every bundle picture accessor resolves in the shipped bundle and keeps its object.
TEST(BundlePicturesTest, AllResolveOnceAndStay) {
    // There are 30 accessors. Each must return a picture and the same object on a second call.
    ASSERT_EQ(AllBundlePictures().size(), 30u);
    for (const auto& a : AllBundlePictures()) {
        fw::Ref<fw::Picture> p = a.get();
        ASSERT_TRUE(p) << a.fileName;
        EXPECT_TRUE(a.get() == p) << a.fileName;
    }
}

} // namespace
