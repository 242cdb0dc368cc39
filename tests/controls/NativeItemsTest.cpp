// Toolbar and menu items, the application icon, help tags and drag images.
#include "ControlsTestSupport.h"

#include "controls/CharacterPaletteMenuItem.h"
#include "controls/DragImage.h"
#include "controls/HelpTags.h"
#include "controls/SelectableToolbarItem.h"
#include "controls/ShowToolbarMenuItem.h"
#include "controls/cAppIcon.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Toolbar.h"
#include "macos/CharacterPicker.h"
#include "macos/HIToolbox.h"
#include "pluginkit/WindowTransparencyMBS.h"
#include "support/BundlePicture.h"

#include <QLineEdit>

#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// The enabling pass follows the front window. With no window, or with a window that has no
// toolbar, the item is disabled and reads "Show Toolbar". With a visible toolbar it is enabled and
// reads "Hide Toolbar", and its action hides the toolbar and returns true.
TEST(ShowToolbarMenuItemTest, TextsAndEnablingPerFrontWindow) {
    // Flush first so windows closed by earlier tests are gone; the window count must be zero for
    // the first case.
    ctltest::Flush();
    ASSERT_EQ(fw::Window::WindowCount(), 0);
    auto item = std::make_shared<ShowToolbarMenuItem>("Show/HideToolbar");
    item->RaiseEnableMenu();
    EXPECT_FALSE(item->Enabled());
    EXPECT_EQ(item->Text(), fw::String("Show Toolbar"));
    EXPECT_EQ(item->KeyboardShortcut(), fw::String("command-option-T"));
    EXPECT_FALSE(item->RaiseAction());

    HostWindow* plain = ctltest::OpenHost([](HostWindow*) {});
    item->RaiseEnableMenu();
    EXPECT_FALSE(item->Enabled());
    EXPECT_EQ(item->Text(), fw::String("Show Toolbar"));
    ctltest::CloseHost(plain);

    HostWindow* withBar = ctltest::OpenHost([](HostWindow* w) {
        auto* bar = new fw::Toolbar(w);
        bar->Append("Prefs", "Preferences");
    });
    item->RaiseEnableMenu();
    EXPECT_TRUE(item->Enabled());
    EXPECT_EQ(item->Text(), fw::String("Hide Toolbar"));
    EXPECT_TRUE(item->RaiseAction());
    EXPECT_FALSE(withBar->Toolbar()->Visible());
    // The text follows the toolbar's visibility only on the next enabling pass, after the action
    // has run.
    item->RaiseEnableMenu();
    EXPECT_EQ(item->Text(), fw::String("Show Toolbar"));

    // Without the toolbar calls the item is disabled and keeps its text.
    macos::SetFunctionAvailable("IsWindowToolbarVisible", false);
    // With IsWindowToolbarVisible marked unavailable, the item is disabled even over a window with
    // a toolbar, keeps its text, and its action returns false.
    item->RaiseEnableMenu();
    EXPECT_FALSE(item->Enabled());
    EXPECT_EQ(item->Text(), fw::String("Show Toolbar"));
    EXPECT_FALSE(item->RaiseAction());
    // Availability is reset before the window closes so later tests see the default answers.
    macos::ResetFunctionAvailability();
    ctltest::CloseHost(withBar);
}

// The picker is scripted to return "©", and the item inserts that into whichever field has focus.
// The enabling pass turns the item on again after Enabled(false). A read-only QLineEdit refuses
// the insert.
TEST(CharacterPaletteMenuItemTest, InsertsThePickedCharacterIntoTheFocusedField) {
    // The previous chooser is kept so it can be restored for later tests.
    auto previous = macos::CharacterPicker::SetChooser([] { return fw::String("©"); });
    fw::TextField* field = nullptr;
    HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
        field = new fw::TextField(w);
        field->SetBounds(10, 10, 100, 22);
    });
    field->SetFocus();
    // Focus arrives through the event loop, so the test waits before acting.
    ctltest::WaitFor([&] { return field->HasFocus(); });
    CharacterPaletteMenuItem item;
    EXPECT_EQ(item.Text(), fw::String("Special Characters..."));
    item.Enabled(false);
    item.RaiseEnableMenu();
    EXPECT_TRUE(item.Enabled());
    EXPECT_TRUE(item.RaiseAction());
    EXPECT_EQ(field->Text(), fw::String("©"));
    macos::CharacterPicker::SetChooser(previous);
    ctltest::CloseHost(win);

    QLineEdit readOnly;
    readOnly.setReadOnly(true);
    EXPECT_FALSE(macos::CharacterPicker::InsertInto(&readOnly, "x"));
}

// For each sysv answer, SetSelected runs the item's Action once. The item reports Pushed only when
// sysv is 0x1040 or above, so 0x1039 gives false.
TEST(SelectableToolbarItemTest, MarksItselfFromTenFourOn) {
    for (fw::Integer sysv : {0x1039, 0x1040}) {
        // The scope resets the Gestalt answers at the end of each pass, so the 0x1039 answer never
        // reaches the 0x1040 pass.
        ctltest::GestaltScope gestalt(sysv);
        SelectableToolbarItem* item = nullptr;
        int actions = 0;
        HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
            auto* bar = new fw::Toolbar(w);
            item = SelectableToolbarItem::AddTo(bar, "General", "General");
            SelectableToolbarItem::AddTo(bar, "Colors", "Colors");
            item->Action = [&] { ++actions; };
        });
        item->SetSelected();
        EXPECT_EQ(actions, 1);
        // The hex formatting makes the sysv value in a failure message readable.
        EXPECT_EQ(item->Pushed(), sysv >= 0x1040) << std::hex << sysv;
        ctltest::CloseHost(win);
    }
}

// The 80 x 80 control draws the masked icon. Pixel 75,75 is taken as the background. Pixel 32,32
// must differ from it (the icon), and 70,32, outside the first 64 columns, must match it.
TEST(cAppIconTest, DrawsTheMaskedIconAtSixtyFourSquare) {
    ASSERT_TRUE(AppIcon());
    cAppIcon* icon = nullptr;
    HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
        icon = new cAppIcon(w);
        icon->SetBounds(20, 14, 80, 80);
    });
    icon->Refresh();
    EXPECT_TRUE(AppIcon()->HasMask());
    const fw::UInt32 background = icon->Image().pixel(75, 75) & 0xFFFFFF;
    EXPECT_NE(icon->Image().pixel(32, 32) & 0xFFFFFF, background);
    EXPECT_EQ(icon->Image().pixel(70, 32) & 0xFFFFFF, background);
    ctltest::CloseHost(win);
}

// An empty text shows nothing. For ShowTag(100, 200, text), the record's rectangle has top and
// bottom 200, left 115 (x + 15) and right 100 (x). Every content entry carries the text and the
// content type checked below.
TEST(HelpTagsTest, RecordPlacesTheTagAndEmptyTextShowsNothing) {
    std::vector<macos::HMHelpContentRec> shown;
    auto previous = macos::SetHelpTagDisplay([&](const macos::HMHelpContentRec& r) { shown.push_back(r); });
    HelpTags::ShowTag(100, 200, "");
    EXPECT_TRUE(shown.empty());
    HelpTags::ShowTag(100, 200, "Whole cell text");
    ASSERT_EQ(shown.size(), 1u);
    const auto& r = shown[0];
    EXPECT_EQ(r.absHotRect.top, 200);
    EXPECT_EQ(r.absHotRect.left, 115);
    EXPECT_EQ(r.absHotRect.bottom, 200);
    EXPECT_EQ(r.absHotRect.right, 100);
    EXPECT_EQ(r.tagSide, 9);
    for (const auto& c : r.content) {
        EXPECT_EQ(c.contentType, 0x63667374u);
        EXPECT_EQ(c.text, fw::String("Whole cell text"));
    }
    macos::SetHelpTagDisplay(previous);
}

// Set stores the picture and hot spot on the drag item. When a setter is installed, it receives
// the point negated, so 10,5 becomes -10,-5, along with flags 2 and the 40-wide image. A nonzero
// return, here -50, is shown in a dialog with the error code.
TEST(DragImageTest, OffsetPutsThePointUnderThePointerAndRefusalsAreTold) {
    auto picture = fw::Picture::New(40, 20, 32);
    fw::DragItem drag;
    DragImage::Set(drag, 10, 5, picture);
    ASSERT_TRUE(drag.DragImage());
    EXPECT_EQ(drag.HotSpot(), QPoint(10, 5));

    std::vector<std::pair<float, float>> offsets;
    auto previous =
        macos::SetDragImageSetter([&](fw::DragItem&, const std::shared_ptr<pluginkit::CGImageMBS>& image,
                                      const macos::HIPoint& o, fw::UInt32 flags) {
            EXPECT_EQ(image->Width(), 40);
            offsets.emplace_back(o.x, o.y);
            EXPECT_EQ(flags, 2u);
            return -50;
        });
    // The scope captures the dialogs, so the error message can be read without a real dialog
    // appearing.
    fw::ScriptedDialogs::Scope dialogs;
    DragImage::Set(drag, 10, 5, picture);
    EXPECT_EQ(offsets, (std::vector<std::pair<float, float>>{{-10.0f, -5.0f}}));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, fw::String("SetDragImageWithCGImage Error: -50"));
    macos::SetDragImageSetter(previous);
}

} // namespace
