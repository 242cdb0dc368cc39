// The preferences window driven through its controls: what it shows for a
// store, the clamps of the numeric fields, what each change and closing
// stores, the colour list and the pages.
#include "preferences/WNDPreferences.h"
#include "controls/AddRemoveButtons.h"
#include "controls/AquaButton.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedPopup.h"
#include "controls/SelectableToolbarItem.h"
#include "controls/lists/MegaListbox.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "macos/CoreFoundation.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Creates the process's single QApplication on the first call and returns the same one afterwards.
// argc and argv are static because QApplication needs them valid for its whole life. The instance
// is never deleted, so it outlives every test in the run.
QApplication& EnsureQApp() {
    static int argc = 1;
    static char name[] = "prefs_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Each of the three rounds handles pending events and then delivers deferred deletions, so windows
// closed by a test are destroyed before the next step. Repeating lets deletions that were queued
// during an earlier round run too.
void Flush() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Answers the next colour picker: picks `colour`, or cancels when it is negative.
void AnswerColorPicker(QObject* context, long colour) {
    // The picker is answered by polling every 10 ms rather than once. Pushing the button blocks
    // inside the modal dialog's own loop, and a timer parented to `context` keeps firing there.
    // The timer stops at the first modal QColorDialog it finds, so it answers one picker only, and
    // it is destroyed with `context`.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, [poll, colour] {
        // Any other modal widget casts to null and is ignored, so polling simply goes on.
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        if (colour < 0) {
            dialog->reject();
        } else {
            dialog->setCurrentColor(QColor::fromRgb(static_cast<QRgb>(colour)));
            dialog->accept();
        }
    });
    poll->start(10);
}

// Gives each test a fresh application object, a scripted-dialog scope, a menu bar with a Window
// menu, the bundle resources folder, a reset preference store and a reloaded graph palette.
// TearDown undoes these in reverse order so that stored values and the open window cannot reach
// the next test.
class WNDPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApp();
        app = std::make_unique<fw::Application>();
        dialogs = std::make_unique<fw::ScriptedDialogs::Scope>();
        // Document windows list themselves in the Window menu.
        auto bar = std::make_shared<fw::MenuBar>();
        auto windowMenu = std::make_shared<fw::MenuItem>("Window");
        windowMenu->Name("WindowMenu");
        bar->Append(windowMenu);
        app->MenuBar(bar);
        // If the environment variable is unset, qEnvironmentVariable yields an empty string and
        // the folder becomes just "/resources".
        macos::SetMainBundleResourcesFolder(qEnvironmentVariable("RANKVANE_SOURCE_DIR").toStdString() +
                                            "/resources");
        Preferences::Reset();
        Preferences::TestSetup();
        // The palette is cleared before loading so that it holds only what LoadGraphColors
        // supplies. With an empty store the list then shows 13 colours.
        MGlobals::GraphColors().Clear();
        MGlobals::LoadGraphColors();
    }
    void TearDown() override {
        // A window left open, for example by a failing assertion, is closed here while the
        // application still exists.
        if (auto* w = WNDPreferences::Instance(); w && !w->IsClosed()) w->CloseNow();
        dialogs.reset();
        app.reset();
        // Flushing after the application is reset lets the deferred deletion of closed windows run
        // before the QApplication handles the next test.
        Flush();
        macos::SetMainBundleResourcesFolder("");
        Preferences::Reset();
        MGlobals::GraphColors().Clear();
    }
    // Shows the window through Instance(). The window's controls are filled at this point, which
    // is when the tests read them.
    WNDPreferences* Open() {
        auto* w = WNDPreferences::Instance();
        w->Show();
        return w;
    }
    std::unique_ptr<fw::Application> app;
    std::unique_ptr<fw::ScriptedDialogs::Scope> dialogs;
};

// With an empty store, every control shows its default and nothing is written when the window
// loads. Close then writes each value, including the palette as a 13-entry TransportableArray.
TEST_F(WNDPreferencesTest, EmptyStoreShowsDefaultsAndClosingStoresThemAll) {
    auto* w = Open();
    EXPECT_EQ(w->popMaxResults->Text().str(), "50");
    EXPECT_EQ(w->txtStoreResults->Text().str(), "5");
    EXPECT_EQ(w->popMaxConnections->Text().str(), "3");
    EXPECT_EQ(w->txtDelay->Text().str(), "5");
    EXPECT_EQ(w->txtTimeout->Text().str(), "5");
    EXPECT_FALSE(w->chkExactMatches->Value());
    EXPECT_TRUE(w->chkWWWUrls->Value());
    EXPECT_TRUE(w->chkOneResult->Value());
    EXPECT_TRUE(w->chkCheckUpdate->Value());
    EXPECT_EQ(w->txtCompanyDetails->Text().str(), "Created with Rankvane from Brannic Software");
    EXPECT_EQ(w->LSTColors->ListCount(), 13);
    // Loading stores nothing.
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", -1), -1);
    // Page 0 is General, and the window takes that page's height constant.
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(w->Height(), WNDPreferences::kGeneralHeight);

    // Unchecking the box before Close shows that Close stores the control's current state rather
    // than the default, so Check_Version becomes false.
    w->chkCheckUpdate->Value(false);
    w->Close();
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", -1), 50);
    EXPECT_EQ(Preferences::IntegerValue("Store_Results", -1), 5);
    EXPECT_EQ(Preferences::IntegerValue("Max_Connections", -1), 3);
    EXPECT_EQ(Preferences::IntegerValue("Connection_Delay", -1), 5);
    EXPECT_EQ(Preferences::IntegerValue("Connection_Timeout", -1), 5);
    // Each read passes a default opposite to the expected value, so a key that was never written
    // fails the check.
    EXPECT_FALSE(Preferences::BooleanValue("Exact_URL_Match", true));
    EXPECT_TRUE(Preferences::BooleanValue("Treat_WWW", false));
    EXPECT_TRUE(Preferences::BooleanValue("One_Result", false));
    EXPECT_FALSE(Preferences::BooleanValue("Check_Version", true));
    EXPECT_EQ(Preferences::StringValue("Company_Details", "").str(),
              "Created with Rankvane from Brannic Software");
    auto colors = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Graph_Colors"));
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->Count(), 13);
}

// When the field is left, the delay shows a value clamped to 2..50 and stores nothing, while the
// timeout clamps to 5..50 and is stored at once. Empty or non-numeric text behaves like a number
// below both minimums. Worked cases: "1" gives 2 and 5; "99" gives 50 and 50; "3" stays 3 for the
// delay but rises to 5 for the timeout.
TEST_F(WNDPreferencesTest, NumericFieldsClampWhenLeft) {
    auto* w = Open();
    struct Case {
        const char* typed;
        const char* delayShows;
        const char* timeoutShows;
        int timeoutStored;
    };
    for (const Case& c : {Case{"1", "2", "5", 5}, Case{"99", "50", "50", 50}, Case{"", "2", "5", 5},
                          Case{"3", "3", "5", 5}, Case{"60", "50", "50", 50}, Case{"x", "2", "5", 5}}) {
        // The store is reset each round, so a timeout stored by the previous case cannot satisfy
        // this one and the delay check can expect -1.
        Preferences::Reset();
        Preferences::TestSetup();
        w->txtDelay->Text(c.typed);
        w->txtDelay->LostFocus();
        EXPECT_EQ(w->txtDelay->Text().str(), c.delayShows) << c.typed;
        EXPECT_EQ(Preferences::IntegerValue("Connection_Delay", -1), -1) << "the delay is stored later";
        w->txtTimeout->Text(c.typed);
        w->txtTimeout->LostFocus();
        EXPECT_EQ(w->txtTimeout->Text().str(), c.timeoutShows) << c.typed;
        EXPECT_EQ(Preferences::IntegerValue("Connection_Timeout", -1), c.timeoutStored) << c.typed;
    }
    // Closing applies only the lower bounds; an empty "Store the top" stores 0.
    w->txtDelay->Text("1");
    w->txtStoreResults->Text("");
    // The delay "1" gets no LostFocus call, so it reaches the store only through Close's own lower
    // bound, which gives 2.
    w->Close();
    EXPECT_EQ(Preferences::IntegerValue("Connection_Delay", -1), 2);
    EXPECT_EQ(Preferences::IntegerValue("Store_Results", -1), 0);
}

// Stored values that are not among a popup's choices show a fallback: 777 results shows "10" (not
// the empty-store default of 50), and 12 connections shows "3". Ticking a box stores the box and
// every other shown value at once, which overwrites the odd values with 10 and 3.
TEST_F(WNDPreferencesTest, ChoicesStoreAtOnceAndOddStoredValuesShowDefaults) {
    Preferences::SetIntegerValue("Max_Results", 777);
    Preferences::SetIntegerValue("Max_Connections", 12);
    auto* w = Open();
    EXPECT_EQ(w->popMaxResults->Text().str(), "10");
    EXPECT_EQ(w->popMaxConnections->Text().str(), "3");
    w->chkExactMatches->Value(true); // a click: the state and everything else are stored
    EXPECT_TRUE(Preferences::BooleanValue("Exact_URL_Match", false));
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", -1), 10);
    EXPECT_EQ(Preferences::IntegerValue("Max_Connections", -1), 3);
    // Setting ListIndex puts the popup on its last choice. UserSelected then stands for the user's
    // pick, and that is what stores 1000.
    w->popMaxResults->ListIndex(w->popMaxResults->ListCount() - 1);
    w->popMaxResults->UserSelected();
    EXPECT_EQ(Preferences::IntegerValue("Max_Results", -1), 1000);
    // Zero, a negative value and 9 all show "3". The window is closed and flushed each round so
    // that the reopened window reads the store again.
    for (int stored : {0, -4, 9}) {
        w->CloseNow();
        Flush();
        Preferences::SetIntegerValue("Max_Connections", stored);
        w = Open();
        EXPECT_EQ(w->popMaxConnections->Text().str(), "3") << stored;
    }
}

// Add appends a colour to both the list and the palette without selecting it. With two rows
// selected, Remove is enabled but does nothing, and Select Color changes only the first selected
// row. A cancelled picker changes nothing. Removing rows one at a time empties the palette,
// disables both buttons, and makes Close store an empty array.
TEST_F(WNDPreferencesTest, ColourListEditsThePalette) {
    auto* w = Open();
    auto* list = w->LSTColors;
    auto& palette = MGlobals::GraphColors();
    // With nothing selected, both Remove and Select Color start disabled.
    EXPECT_FALSE(w->AddRemoveButtons1->RemoveEnabled());
    EXPECT_FALSE(w->ABSelectColor->isEnabled());

    w->AddRemoveButtons1->PushAdd();
    EXPECT_EQ(list->ListCount(), 14);
    EXPECT_EQ(palette.Count(), 14);
    EXPECT_EQ(list->SelCount(), 0);
    // The tag of column 1 holds the row's colour. Comparing it with the palette entry at the same
    // index shows the list and the palette stay in step.
    EXPECT_EQ(list->CellTag(13, 1).ColorValue(), palette[13]);

    // Two rows selected: remove does nothing, Select Color edits the first only.
    list->Selected(2, true);
    list->Selected(4, true);
    EXPECT_TRUE(w->AddRemoveButtons1->RemoveEnabled());
    EXPECT_TRUE(w->ABSelectColor->isEnabled());
    w->AddRemoveButtons1->PushRemove();
    EXPECT_EQ(palette.Count(), 14);
    // Row 4's colour is saved so the check after the picker can show that the second selected row
    // was left alone.
    const fw::Color fourth = palette[4];
    QObject context;
    AnswerColorPicker(&context, 0x123456);
    // Push blocks in the modal picker until the polling timer answers it.
    w->ABSelectColor->Push();
    EXPECT_EQ(palette[2], fw::Color(0x123456));
    EXPECT_EQ(list->CellTag(2, 1).ColorValue(), fw::Color(0x123456));
    EXPECT_EQ(palette[4], fourth);

    // A cancelled picker changes nothing.
    QObject context2;
    AnswerColorPicker(&context2, -1);
    w->ABSelectColor->Push();
    EXPECT_EQ(palette[2], fw::Color(0x123456));

    // Removing every row, one by one.
    while (list->ListCount() > 0) {
        // Every selection is cleared first, because Remove does nothing when several rows are
        // selected. Row 0 is then selected alone, so each pass removes exactly one row until the
        // list is empty.
        for (fw::Integer r = 0; r < list->ListCount(); ++r)
            list->Selected(r, false);
        list->Selected(0, true);
        w->AddRemoveButtons1->PushRemove();
    }
    EXPECT_EQ(palette.Count(), 0);
    EXPECT_FALSE(w->AddRemoveButtons1->RemoveEnabled());
    EXPECT_FALSE(w->ABSelectColor->isEnabled());
    w->Close();
    auto colors = fw::RefCast<TransportableArray>(Preferences::ObjectValue("Graph_Colors"));
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->Count(), 0);
}

// Toolbar items switch pages: index 1 is Connections, then back to General, then index 3 is
// Company Details. Each page sets its own height while the window's left and top stay fixed.
TEST_F(WNDPreferencesTest, PagesSetTheHeightAndTheCompanyPageCanBeAskedFor) {
    auto* w = Open();
    const int left = w->Left(), top = w->Top();
    w->TbIcal1->SetSelected();
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    EXPECT_EQ(w->Height(), WNDPreferences::kConnectionsHeight);
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
    w->TbIcal->SetSelected();
    EXPECT_EQ(w->Height(), WNDPreferences::kGeneralHeight);
    // The report appearance dialog's way in: the open window switches page.
    WNDPreferences::Instance()->TBLCompanyDetails->SetSelected();
    // Instance() returns the window that is already open rather than making a second one.
    EXPECT_EQ(WNDPreferences::Instance(), w);
    EXPECT_EQ(w->PagePanel1->Value(), 3);
    EXPECT_EQ(w->Height(), WNDPreferences::kCompanyDetailsHeight);
    w->Close();
    Flush();
    // A new window starts on General again.
    auto* again = Open();
    EXPECT_EQ(again->PagePanel1->Value(), 0);
    EXPECT_EQ(again->Height(), WNDPreferences::kGeneralHeight);
}

} // namespace
