// Standard controls: the framework's event order and the properties that the
// system's windows lean on.
#include "GuiTestSupport.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/ControlArray.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// A shared log written by the handlers. SetUp clears it because it is global and outlives each
// test.
std::vector<std::string> g_log;

class Host : public Window {
public:
    Host() { Visible(false); }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        g_log.clear();
        w = Window::New<Host>();
        w->Show();
        // The result of WaitFor is not checked, so the test goes on even if activation never
        // arrives.
        QApplication::setActiveWindow(w->Widget());
        guitest::WaitFor([&] { return w->Widget()->isActiveWindow(); });
    }
    void TearDown() override {
        w->CloseNow();
        guitest::Flush();
    }
    static void Type(QWidget* target, const QString& text) {
        for (QChar c : text) {
            // Each character goes as a key press with key code 0 and only its text, so fields
            // receive it as typed text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    static void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Sends a bare key with no text, as used for navigation and modifier keys.
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &press);
    }
    Host* w = nullptr;
};

} // namespace

TEST_F(ControlsTest, PopupMenuRaisesUserSelectedOnlyForUserPicks) {
    auto* pop = new PopupMenu(w);
    pop->AddRows({"10", "20", "30"});
    pop->RowTag(2, Variant(Integer(300)));
    // A new popup has no choice: ListIndex is -1 and Text is empty.
    EXPECT_EQ(pop->ListIndex(), -1);
    EXPECT_EQ(pop->Text(), "");
    pop->Change = [] { g_log.push_back("Change"); };
    pop->UserSelected = [] { g_log.push_back("UserSelected"); };

    // Choosing by code raises Change alone, at once. Choosing the same row again raises nothing.
    pop->ListIndex(1); // by code: Change only, at once
    EXPECT_EQ(g_log, (std::vector<std::string>{"Change"}));
    pop->ListIndex(1); // same row: nothing
    EXPECT_EQ(g_log.size(), 1u);

    g_log.clear();
    auto* combo = static_cast<QComboBox*>(pop->Widget());
    // This mimics a user's pick: the index is set, then Qt's activated signal is emitted. The log
    // shows UserSelected before Change.
    combo->setCurrentIndex(2); // what a user's pick does, then Qt's "activated"
    emit combo->activated(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"UserSelected", "Change"}));
    EXPECT_EQ(pop->Text(), "30");
    EXPECT_EQ(pop->RowTag(2).IntegerValue(), 300);

    g_log.clear();
    // Removing row 0 moves the chosen row from index 2 to index 1. No Change is raised because the
    // chosen row is the same.
    pop->RemoveRow(0); // rows above the chosen one: the choice follows its row
    EXPECT_EQ(pop->ListIndex(), 1);
    EXPECT_EQ(pop->Text(), "30");
    EXPECT_TRUE(g_log.empty());
    // Index 5 with two rows left throws.
    EXPECT_THROW(pop->ListIndex(5), OutOfBoundsException);
    // Clearing every row resets the choice to -1 and raises Change.
    pop->DeleteAllRows();
    EXPECT_EQ(pop->ListIndex(), -1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Change"}));
}

TEST_F(ControlsTest, CheckBoxRaisesActionOnEveryChangeOnly) {
    auto* chk = new CheckBox(w);
    // The log records State: 0 for unchecked, 1 for checked, 2 for mixed.
    chk->Action = [chk] { g_log.push_back("Action " + std::to_string(chk->State())); };
    chk->Value(true);                                // by code
    chk->Value(true);                                // no change: no Action
    static_cast<QCheckBox*>(chk->Widget())->click(); // by the user
    chk->State(CheckBox::Indeterminate);
    static_cast<QCheckBox*>(chk->Widget())->click(); // a click on mixed checks it
    EXPECT_EQ(g_log, (std::vector<std::string>{"Action 1", "Action 0", "Action 2", "Action 1"}));
    EXPECT_TRUE(chk->Value());
}

TEST_F(ControlsTest, WindowActivationGivesFirstFocusButNoEventsAfterwards) {
    auto* a = new TextField(w);
    a->GotFocus = [] { g_log.push_back("GotFocus"); };
    a->LostFocus = [] { g_log.push_back("LostFocus"); };
    // Sends a synthetic focus event with the given reason straight to the field's widget.
    auto send = [&](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QCoreApplication::sendEvent(a->Widget(), &e);
    };
    // Only the first FocusIn caused by window activation raises GotFocus. The activation-driven
    // out and in after it raise nothing, and the tab-out raises LostFocus.
    send(QEvent::FocusIn, Qt::ActiveWindowFocusReason);  // the window comes up with a focused field
    send(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // another window comes to the front
    send(QEvent::FocusIn, Qt::ActiveWindowFocusReason);  // and goes away again
    send(QEvent::FocusOut, Qt::TabFocusReason);          // the user tabs on
    EXPECT_EQ(g_log, (std::vector<std::string>{"GotFocus", "LostFocus"}));
}

TEST_F(ControlsTest, LostFocusIsSynchronousAndKeyDownCanSwallow) {
    auto* a = new TextField(w);
    auto* b = new TextField(w);
    a->SetBounds(10, 10, 100, 22);
    b->SetBounds(10, 40, 100, 22);
    a->GotFocus = [] { g_log.push_back("a.GotFocus"); };
    a->LostFocus = [] { g_log.push_back("a.LostFocus"); };
    b->GotFocus = [] { g_log.push_back("b.GotFocus"); };
    // No event loop runs between these calls, yet the log holds a.LostFocus before b.GotFocus. The
    // focus events are raised inside SetFocus itself.
    a->SetFocus();
    b->SetFocus();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.GotFocus", "a.LostFocus", "b.GotFocus"}));

    // KeyDown answers True: the field never sees the key.
    b->KeyDown = [](const String& key) { return key == "x"; };
    // KeyDown answers true for "x" only, so the field receives "a" and "b".
    Type(b->Widget(), "axb");
    EXPECT_EQ(b->Text(), "ab");
    // Keys come as the framework's one-character codes.
    std::vector<Integer> codes;
    // The handler answers false so every key still reaches the field; the comma operator records
    // the code first.
    b->KeyDown = [&](const String& key) { return codes.push_back(Asc(key)), false; };
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Tab,
                      Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        Key(b->Widget(), k);
    // The expected codes: the arrows Left, Right, Up and Down give 28 to 31. Backspace gives 8,
    // Tab 9 and Return 13. Keypad Enter gives 3, not 13, and Escape gives 27.
    EXPECT_EQ(codes, (std::vector<Integer>{28, 29, 30, 31, 8, 9, 13, 3, 27}));
}

TEST_F(ControlsTest, TextFieldMaskLimitAndSelection) {
    auto* f = new TextField(w);
    std::vector<std::string> changes;
    f->TextChange = [&] { changes.push_back(f->Text().str()); };
    // "##" allows two digits. Typing "1a23" keeps 1 and 2: the letter is refused and the 3 exceeds
    // the length.
    f->Mask("##");
    Type(f->Widget(), "1a23"); // digits only, at most two
    EXPECT_EQ(f->Text(), "12");
    f->Text(""); // empty stays allowed; code changes raise TextChange too
    EXPECT_EQ(changes.back(), "");

    f->Mask("");
    // The mask is cleared first, so only the five-character limit cuts "abcdefgh" to "abcde".
    f->LimitText(5);
    Type(f->Widget(), "abcdefgh");
    EXPECT_EQ(f->Text(), "abcde");
    // Starting at 1 with length 3 in "abcde" selects "bcd". Replacing it with X leaves "a" + "X" +
    // "e".
    f->SelStart(1);
    f->SelLength(3);
    EXPECT_EQ(f->SelText(), "bcd");
    f->SelText("X");
    EXPECT_EQ(f->Text(), "aXe");
    f->Password(true);
    EXPECT_EQ(static_cast<QLineEdit*>(f->Widget())->echoMode(), QLineEdit::Password);
}

TEST_F(ControlsTest, TextAreaStylesTheSelectionAndTabMovesFocus) {
    auto* area = new TextArea(w);
    auto* next = new TextField(w);
    area->Text("plain bold");
    // Characters 6 to 9 are "bold", which is made bold; the selection 0 to 4, "plain", stays
    // unbolded.
    area->SelStart(6);
    area->SelLength(4);
    area->SelBold(true);
    EXPECT_TRUE(area->SelBold());
    area->SelStart(0);
    area->SelLength(5);
    EXPECT_FALSE(area->SelBold());
    // Replacing text takes the style of the first replaced character.
    area->SelStart(6);
    area->SelLength(4);
    // "heavy" replaces the bold "bold", so it takes bold from the first replaced character.
    // Characters 7 and 8 are therefore bold.
    area->SelText("heavy");
    EXPECT_EQ(area->Text(), "plain heavy");
    area->SelStart(7);
    area->SelLength(2);
    EXPECT_TRUE(area->SelBold());

    // The text is 11 characters and the limit is 12, so typing "!!!" at the end keeps only one
    // "!".
    area->LimitText(12);
    area->SelStart(11);
    // Typing goes to Editor(), the inner editing widget, rather than to Widget().
    Type(area->Editor(), "!!!");
    EXPECT_EQ(area->Text(), "plain heavy!");

    area->SetFocus();
    // Tab moves focus to the next field instead of inserting a tab character, and the text is
    // unchanged.
    Key(area->Editor(), Qt::Key_Tab);
    EXPECT_TRUE(next->HasFocus());
    EXPECT_EQ(area->Text(), "plain heavy!");
}

TEST_F(ControlsTest, PagePanelHidesControlsWithTheirPage) {
    // Two pages, with a button placed on page 1 through ControlParent.
    auto* panel = new PagePanel(w, 2);
    panel->SetBounds(10, 10, 300, 200);
    auto* onPage1 = new PushButton(ControlParent(panel, 1));
    onPage1->SetBounds(20, 30, 80, 20);
    EXPECT_EQ(onPage1->Left(), 20);
    EXPECT_EQ(onPage1->Top(), 30);
    panel->Change = [] { g_log.push_back("Change"); };
    // Page 0 shows first, so the page-1 button is hidden. Value(1) shows it and raises Change
    // once.
    EXPECT_FALSE(onPage1->Widget()->isVisible());
    panel->Value(1);
    EXPECT_TRUE(onPage1->Widget()->isVisible());
    EXPECT_TRUE(onPage1->Visible());
    EXPECT_EQ(g_log, (std::vector<std::string>{"Change"}));
}

TEST_F(ControlsTest, ControlArrayReusesTheLowestFreeIndex) {
    ControlArray<PushButton> buttons;
    // Members take indexes in the order they are added: 0, 1 and 2.
    auto* b0 = buttons.Add(new PushButton(w));
    auto* b1 = buttons.Add(new PushButton(w));
    auto* b2 = buttons.Add(new PushButton(w));
    EXPECT_EQ(b2->Index(), 2);
    // Closing a member drops it from the array at once: Count falls to 2 and index 1 is free.
    b1->Close();
    EXPECT_EQ(buttons.Count(), 2);
    EXPECT_FALSE(buttons.Has(1));
    guitest::Flush(); // the closed member is gone; the array never touches it
    // The new member takes index 1, the lowest free one. Ubound stays 2, the highest index in use,
    // and index 7 throws.
    auto* again = buttons.Add(new PushButton(w));
    EXPECT_EQ(again->Index(), 1);
    EXPECT_EQ(buttons[0], b0);
    EXPECT_EQ(buttons.Ubound(), 2);
    EXPECT_THROW(buttons[7], OutOfBoundsException);
}

TEST_F(ControlsTest, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton) {
    auto* ok = new PushButton(w);
    auto* cancel = new PushButton(w);
    // Return and Escape are sent to the focused text field and still press the default and cancel
    // buttons. Ctrl+Period also presses the cancel button.
    ok->Default(true);
    cancel->Cancel(true);
    ok->Action = [] { g_log.push_back("ok"); };
    cancel->Action = [] { g_log.push_back("cancel"); };
    auto* field = new TextField(w);
    field->SetFocus();
    Key(field->Widget(), Qt::Key_Return);
    Key(field->Widget(), Qt::Key_Escape);
    Key(field->Widget(), Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}
