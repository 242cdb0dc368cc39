// The native menu and the native search field.
#include "PlatformTestSupport.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "macos/Gestalt.h"
#include "macos/MenuManager.h"
#include "macos/SearchField.h"
#include "platform/search/HISearchField.h"
#include "platform/search/MacMenu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using fw::Integer;
using fw::String;

namespace {

using Error = std::tuple<std::string, std::string, Integer>;

// Builds a native menu with the given items. When a vector is passed, every error reported from
// Constructor on is stored as (operation, function, status), because the hook is set before
// Constructor is called.
MacMenu::Ptr MenuOf(std::initializer_list<const char*> items, std::vector<Error>* errors = nullptr) {
    MacMenu::Ptr m = MacMenu::Create();
    if (errors)
        m->MacOSError = [errors](const String& op, const String& fn, Integer st) {
            errors->emplace_back(op.str(), fn.str(), st);
        };
    m->Constructor();
    for (const char* t : items)
        m->Append(t);
    return m;
}

// Menu items are numbered from 1 to Count.
std::vector<std::string> Texts(const MacMenu::Ptr& m) {
    std::vector<std::string> out;
    for (Integer i = 1; i <= m->Count(); ++i)
        out.push_back(m->Text(i).str());
    return out;
}

// The pop-up chooser is reset after each test so one test's chooser cannot answer another's menu.
class NativeMenu : public ::testing::Test {
protected:
    void SetUp() override { platformtest::EnsureApp(); }
    void TearDown() override { fw::MenuItem::SetPopUpChooser(nullptr); }
};

// A new menu is retained once, and wrapping its reference again retains it a second time. Dropping
// one holder keeps the menu valid, and dropping the last disposes of it.
TEST_F(NativeMenu, NewMenuHoldsOneCountAndIsDisposedWithItsLastHolder) {
    MacMenu::Ptr m = MenuOf({"a"});
    const Integer ref = m->Operator_Convert();
    EXPECT_EQ(macos::GetMenuRetainCount(ref), 1);
    EXPECT_EQ(macos::GetMenuID(ref), 37);
    MacMenu::Ptr second = MacMenu::New(ref);
    EXPECT_EQ(macos::GetMenuRetainCount(ref), 2);
    m.reset();
    EXPECT_TRUE(macos::IsValidMenu(ref));
    second.reset();
    EXPECT_FALSE(macos::IsValidMenu(ref));
}

// The copy keeps the items after the original is dropped, and the native menu goes away when the
// copy does.
TEST_F(NativeMenu, CopySurvivesTheOriginal) {
    MacMenu::Ptr m = MenuOf({"one", "two"});
    MacMenu::Ptr copy = MacMenu::New(m);
    m.reset();
    EXPECT_EQ(Texts(copy), (std::vector<std::string>{"one", "two"}));
    const Integer ref = copy->Operator_Convert();
    EXPECT_EQ(macos::GetMenuRetainCount(ref), 1);
    copy.reset();
    EXPECT_FALSE(macos::IsValidMenu(ref));
}

// Insert at 1 puts an item in front, and Insert at Count()+1 appends. Remove(2) drops "b", and
// Text(2) then renames "c". Clearing bold leaves underline on. The index lookup for "c" finds item
// 2 even though it now reads "C", and it returns 0 when nothing matches.
TEST_F(NativeMenu, ItemsInsertRemoveAndTheirProperties) {
    MacMenu::Ptr m = MenuOf({"b", "c"});
    m->Insert(1, "a");
    m->Insert(m->Count() + 1, "d");
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "b", "c", "d"}));
    m->Remove(2);
    m->Text(2, "C");
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "C", "d"}));
    m->Checked(1, true);
    m->Enabled(2, false);
    m->Bold(3, true);
    m->Underline(3, true);
    m->Bold(3, false);
    m->Indent(1, 2);
    m->Icon(1, "cnfg");
    EXPECT_TRUE(m->Checked(1));
    EXPECT_FALSE(m->Enabled(2));
    EXPECT_TRUE(m->Enabled(1));
    EXPECT_FALSE(m->Bold(3));
    EXPECT_TRUE(m->Underline(3));
    EXPECT_FALSE(m->Italic(3));
    EXPECT_EQ(m->Indent(1), 2);
    EXPECT_EQ(macos::MenuItemIcon(m->Operator_Convert(), 1), 0x636E6667u);
    EXPECT_EQ(m->GetMenuIndexWithText("c"), 2);
    EXPECT_EQ(m->GetMenuIndexWithText("zz"), 0);
}

// Sizes 8 and 25 leave the size at 0. Size 0 keeps the family, and an empty family name reads back
// as "System" with the size still 12. No error is reported until an unknown family, which gives
// exactly one.
TEST_F(NativeMenu, FontSizeAndFamily) {
    std::vector<Error> errors;
    MacMenu::Ptr m = MenuOf({"a"}, &errors);
    for (Integer size : {8, 25}) {
        m->TextSize(size);
        EXPECT_EQ(m->TextSize(), 0);
    }
    m->TextFont("DejaVu Sans");
    m->TextSize(24);
    EXPECT_EQ(m->TextSize(), 24);
    EXPECT_EQ(m->TextFont(), "DejaVu Sans");
    m->TextSize(0);
    EXPECT_EQ(m->TextFont(), "DejaVu Sans");
    m->TextSize(12);
    m->TextFont("");
    EXPECT_EQ(m->TextFont(), "System");
    EXPECT_EQ(m->TextSize(), 12);
    EXPECT_TRUE(errors.empty());
    m->TextFont("No Such Family Anywhere");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], (Error{"SetTextFont", "SetMenuFont", macos::fontFamilyNotFoundErr}));
}

// A menu made by Create without Constructor has no native menu: every call does nothing and reads
// give 0 or false. On a real menu, bad indices give empty text, false, 0 or null, and four errors
// are reported for the five calls.
TEST_F(NativeMenu, EmptyObjectAndBadIndicesGiveNeutralValues) {
    std::vector<Error> errors;
    MacMenu::Ptr empty = MacMenu::Create();
    empty->Append("x");
    empty->Insert(1, "x");
    empty->Remove(1);
    empty->Checked(1, true);
    empty->Indent(1, 3);
    empty->TextSize(12);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_FALSE(empty->Checked(1));
    EXPECT_EQ(empty->Operator_Convert(), 0);
    MacMenu::Ptr m = MenuOf({"a"}, &errors);
    EXPECT_EQ(m->Text(99), "");
    EXPECT_FALSE(m->Enabled(-1));
    EXPECT_EQ(m->Indent(0), 0);
    EXPECT_EQ(m->Submenu(5), nullptr);
    EXPECT_FALSE(m->Bold(7));
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], (Error{"GetText", "CopyMenuItemTextAsCFString", macos::menuItemNotFoundErr}));
    EXPECT_EQ(errors[1], (Error{"GetEnabled", "GetMenuItemAttributes", macos::menuItemNotFoundErr}));
}

// Each submenu's ID matches the item it hangs from, 1 to 3. Passing null leaves item 1's submenu
// in place. Every read returns a new wrapper over the same native menu, so references are
// compared, not pointers.
TEST_F(NativeMenu, SubmenusAreNumberedPerParentAndWrappedAnew) {
    MacMenu::Ptr m = MenuOf({"a", "b", "c", "d"});
    EXPECT_EQ(m->Submenu(1), nullptr);
    MacMenu::Ptr subs[3] = {MenuOf({"x"}), MenuOf({"y"}), MenuOf({"p", "q", "r"})};
    for (Integer i = 0; i < 3; ++i)
        m->Submenu(i + 1, subs[i]);
    for (Integer i = 0; i < 3; ++i)
        EXPECT_EQ(macos::GetMenuID(subs[i]->Operator_Convert()), i + 1);
    m->Submenu(1, nullptr); // leaves the item unchanged
    const MacMenu::Ptr first = m->Submenu(1), again = m->Submenu(1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, again);
    EXPECT_EQ(first->Operator_Convert(), again->Operator_Convert());
}

// A chooser that returns null stands for a dismissed menu, and no Action follows. Chooser indices
// count from 0, so Item(1)->Item(2) is item "r" of the submenu on "b", and Action reports it with
// 1-based index 3.
TEST_F(NativeMenu, ShowRaisesActionForTheChosenMenuAndItem) {
    MacMenu::Ptr m = MenuOf({"a", "b"});
    MacMenu::Ptr sub = MenuOf({"p", "q", "r"});
    m->Submenu(2, sub);
    std::vector<std::pair<Integer, Integer>> actions;
    m->Action = [&](const MacMenu::Ptr& menu, Integer index) {
        actions.emplace_back(menu->Operator_Convert(), index);
    };
    fw::MenuItem::SetPopUpChooser(
        [](const fw::MenuItem::Ptr&, Integer, Integer) { return fw::MenuItem::Ptr(); });
    m->Show(10, 10);
    EXPECT_TRUE(actions.empty());
    fw::MenuItem::SetPopUpChooser(
        [](const fw::MenuItem::Ptr& root, Integer, Integer) { return root->Item(1)->Item(2); });
    m->Show(10, 10);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], std::make_pair(sub->Operator_Convert(), 3));
}

// ----- Search field -----

class Host : public fw::Window {
public:
    // Hidden 300x120 window whose search field counts every event in its own field and records the
    // last menu choice. The push button is there to take focus away from the field.
    Host() {
        Visible(false);
        Width(300);
        Height(120);
        Field = new HISearchField(this);
        Field->SetBounds(10, 10, 200, 22);
        Field->Open = [this] { ++opens; };
        Field->CloseEvent = [this] { ++closes; };
        Field->TextChanged = [this] { ++changes; };
        Field->TextAccepted = [this] { ++accepted; };
        Field->Cancel = [this] { ++cancels; };
        Field->GotFocus = [this] { ++gots; };
        Field->LostFocus = [this] { ++losts; };
        Field->MenuItemSelected = [this](const MacMenu::Ptr& m, Integer i) {
            chosenMenu = m;
            chosenIndex = i;
        };
        Button = new fw::PushButton(this);
        Button->SetBounds(10, 60, 80, 20);
    }
    HISearchField* Field;
    fw::PushButton* Button;
    int opens = 0, closes = 0, changes = 0, accepted = 0, cancels = 0, gots = 0, losts = 0;
    MacMenu::Ptr chosenMenu;
    Integer chosenIndex = 0;
};

class SearchField : public ::testing::Test {
protected:
    void SetUp() override { platformtest::EnsureApp(); }
    // The creation status, function availability and pop-up chooser are reset so that a failure
    // forced in one test does not carry into the next.
    void TearDown() override {
        if (w && !w->IsClosed()) w->CloseNow();
        platformtest::Flush();
        macos::SetSearchFieldCreateStatus(0);
        macos::ResetFunctionAvailability();
        fw::MenuItem::SetPopUpChooser(nullptr);
    }
    // The window is made active and the test waits for it, because the focus tests need an active
    // window.
    void Open() {
        w = fw::Window::New<Host>();
        w->Show();
        QApplication::setActiveWindow(w->Widget());
        platformtest::WaitFor([&] { return w->Widget()->isActiveWindow(); });
    }
    QLineEdit* Edit() { return macos::SearchFieldWidget(w->Field->ViewRef()); }
    Host* w = nullptr;
};

// Open is raised once. The defaults are a "Descriptive Text" placeholder, no cancel button and no
// icon. The line edit follows the field's bounds and enabled state after a Refresh, possibly
// later, hence the wait.
TEST_F(SearchField, NewFieldShowsThePlaceholderOnlyAndFollowsTheCanvas) {
    Open();
    EXPECT_EQ(w->opens, 1);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(w->Field->DescriptiveText(), "Descriptive Text");
    EXPECT_FALSE(w->Field->CancelButton());
    EXPECT_FALSE(w->Field->SearchIcon());
    EXPECT_EQ(Edit()->geometry(), QRect(10, 10, 200, 22));
    w->Field->SetBounds(20, 30, 150, 24);
    w->Field->Enabled(false);
    w->Field->Refresh();
    platformtest::WaitFor([&] { return !Edit()->isEnabled(); });
    EXPECT_EQ(Edit()->geometry(), QRect(20, 30, 150, 24));
    EXPECT_FALSE(Edit()->isEnabled());
    w->Field->CancelButton(true);
    w->Field->SearchIcon(true);
    w->Field->DescriptiveText("Keyword");
    EXPECT_TRUE(w->Field->CancelButton());
    EXPECT_TRUE(w->Field->SearchIcon());
    EXPECT_EQ(Edit()->placeholderText(), "Keyword");
}

// Hiding the field through Visible leaves the line edit shown; only SetVisible hides it and reads
// back false.
TEST_F(SearchField, VisibilityFollowsSetVisibleNotTheCanvas) {
    Open();
    EXPECT_TRUE(w->Field->SetVisible());
    w->Field->Visible(false);
    EXPECT_TRUE(Edit()->isVisible());
    w->Field->SetVisible(false);
    EXPECT_FALSE(Edit()->isVisible());
    EXPECT_FALSE(w->Field->SetVisible());
}

// Setting the text raises TextChanged even when it is unchanged. Typing "d" gives "abcd" and a
// third change. Return raises TextAccepted, and the cancel press raises Cancel.
TEST_F(SearchField, TextEventsAndTheCancelButton) {
    Open();
    w->Field->Text("abc");
    w->Field->Text("abc"); // unchanged text: still raised
    EXPECT_EQ(w->changes, 2);
    EXPECT_EQ(w->Field->Text(), "abc");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
    QApplication::sendEvent(Edit(), &key);
    EXPECT_EQ(w->changes, 3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Edit(), &enter);
    EXPECT_EQ(w->accepted, 1);
    w->Field->CancelButton(true);
    macos::PressSearchFieldCancel(w->Field->ViewRef());
    EXPECT_EQ(w->cancels, 1);
    EXPECT_EQ(w->Field->Text(), "abcd"); // the owner clears it, not the field
}

// After selecting 1–3, moving the start to 3 keeps the length 3. A length of 0 keeps the start. A
// start of 99 is cut to 8, the text's length.
TEST_F(SearchField, SelectionKeepsItsLengthOrStart) {
    Open();
    w->Field->Text("abcdefgh");
    w->Field->SelStart(1);
    w->Field->SelLength(3);
    w->Field->SelStart(3);
    EXPECT_EQ(w->Field->SelStart(), 3);
    EXPECT_EQ(w->Field->SelLength(), 3);
    w->Field->SelLength(0);
    EXPECT_EQ(w->Field->SelStart(), 3);
    EXPECT_EQ(w->Field->SelLength(), 0);
    w->Field->SelStart(99); // out of range: kept inside the text
    EXPECT_EQ(w->Field->SelStart(), 8);
}

// The chooser picks Item(2), counted from 0, which is "Title"; the field reports it as 3. The menu
// in the event and each Menu() read are new wrappers over the same native menu. After
// Menu(nullptr), Menu() returns a wrapper whose reference is 0.
TEST_F(SearchField, SearchMenuChoiceIsOneBased) {
    Open();
    MacMenu::Ptr menu = MenuOf({"Keyword", "Found URL", "Title"});
    w->Field->SearchIcon(true);
    w->Field->Menu(menu);
    fw::MenuItem::SetPopUpChooser(
        [](const fw::MenuItem::Ptr& root, Integer, Integer) { return root->Item(2); });
    macos::PressSearchFieldIcon(w->Field->ViewRef());
    ASSERT_NE(w->chosenMenu, nullptr);
    EXPECT_EQ(w->chosenIndex, 3);
    EXPECT_EQ(w->chosenMenu->Operator_Convert(), menu->Operator_Convert());
    EXPECT_NE(w->chosenMenu, menu);
    const MacMenu::Ptr a = w->Field->Menu(), b = w->Field->Menu();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Operator_Convert(), menu->Operator_Convert());
    w->Field->Menu(nullptr);
    ASSERT_NE(w->Field->Menu(), nullptr);
    EXPECT_EQ(w->Field->Menu()->Operator_Convert(), 0);
}

// HandleClick returns true before focus arrives, so the test waits. GotFocus is raised exactly
// once, while LostFocus need only be raised at least once.
TEST_F(SearchField, FocusChangesBecomeTheFieldsEvents) {
    Open();
    w->Button->SetFocus();
    const int before = w->gots;
    EXPECT_TRUE(w->Field->HandleClick(5, 5));
    platformtest::WaitFor([&] { return w->Field->HasFocus(); });
    EXPECT_TRUE(w->Field->HasFocus());
    EXPECT_EQ(w->gots, before + 1);
    w->Button->SetFocus();
    platformtest::WaitFor([&] { return !w->Field->HasFocus(); });
    EXPECT_GE(w->losts, 1);
}

TEST_F(SearchField, FocusPartsTranslateByTheFieldsFocus) {
    Open();
    Integer key = 0;
    // The field's key is found by scanning the object map for this field.
    for (const auto& [k, f] : HISearchField::ObjectMap())
        if (f == w->Field) key = k;
    const struct {
        Integer part;
        bool focused;
        int gots, losts;
    } rows[] = {{macos::kControlFocusNoPart, false, 0, 1},   {macos::kControlFocusNextPart, true, 0, 1},
                {macos::kControlFocusPrevPart, false, 1, 0}, {macos::kControlEditTextPart, false, 1, 0},
                {macos::kControlEditTextPart, true, 0, 0},   {7, false, 0, 0}};
    for (const auto& r : rows) {
        if (r.focused) {
            w->Field->HandleClick(1, 1);
            platformtest::WaitFor([&] { return w->Field->HasFocus(); });
        } else {
            w->Button->SetFocus();
            platformtest::WaitFor([&] { return !w->Field->HasFocus(); });
        }
        w->gots = w->losts = 0;
        macos::SearchFieldEvent e{macos::SearchFieldEvent::SetFocusPart};
        e.part = r.part;
        EXPECT_EQ(HISearchField::ForwardCarbonEventToObject(key, &e), macos::eventNotHandledErr); // passed on
        EXPECT_EQ(w->gots, r.gots) << r.part << " " << r.focused;
        EXPECT_EQ(w->losts, r.losts) << r.part << " " << r.focused;
    }
}

// With creation forced to fail, Open is still raised and there is no view. Setting the text still
// raises TextChanged, clicks still return true, and Menu() gives null, unlike a field with a view.
TEST_F(SearchField, RefusedCreationKeepsAWorkingControl) {
    macos::SetSearchFieldCreateStatus(-50);
    Open();
    EXPECT_EQ(w->opens, 1);
    EXPECT_EQ(w->Field->ViewRef(), 0);
    EXPECT_EQ(w->Field->Text(), "");
    w->Field->Text("x");
    EXPECT_EQ(w->changes, 1);
    EXPECT_EQ(w->Field->Menu(), nullptr);
    EXPECT_FALSE(w->Field->HasFocus());
    EXPECT_TRUE(w->Field->HandleClick(1, 1));
}

// Without HIViewSetVisible, Open is never raised, but Close still raises CloseEvent.
TEST_F(SearchField, WithoutTheViewCallNothingOpens) {
    macos::SetFunctionAvailable("HIViewSetVisible", false);
    Open();
    EXPECT_EQ(w->opens, 0);
    EXPECT_EQ(w->Field->ViewRef(), 0);
    w->Field->Close();
    EXPECT_EQ(w->closes, 1);
}

TEST_F(SearchField, ClosedFieldAnswersNoEvents) {
    Open();
    // The view and the key are read before closing, since Close removes the key from the object
    // map.
    const macos::HIViewRef view = w->Field->ViewRef();
    Integer key = 0;
    for (const auto& [k, f] : HISearchField::ObjectMap())
        if (f == w->Field) key = k;
    ASSERT_NE(key, 0);
    w->Field->Close();
    EXPECT_EQ(HISearchField::ObjectMap().count(key), 0u);
    // After closing, an event forwarded to the old key is not handled, and pressing the old view's
    // cancel raises no Cancel.
    const macos::SearchFieldEvent e{macos::SearchFieldEvent::CancelClicked};
    EXPECT_EQ(HISearchField::ForwardCarbonEventToObject(key, &e), macos::eventNotHandledErr);
    macos::PressSearchFieldCancel(view);
    EXPECT_EQ(w->cancels, 0);
}

} // namespace
