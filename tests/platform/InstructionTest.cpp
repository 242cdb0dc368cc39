// The instruction-text field: the instruction shown while empty and
// unfocused, answered as an empty entry, and the TextChanged it raises.
#include "PlatformTestSupport.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "platform/windows/InstructionalSingleLineEditField.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The instruction shows in kGrey and a real entry in kBlack.
const fw::Color kGrey = fw::RGB(192, 192, 192);
const fw::Color kBlack = fw::RGB(0, 0, 0);

// A hidden window with the field and a push button at top 40 that can take the focus away. changes
// counts TextChanged calls.
class Host : public fw::Window {
public:
    Host() {
        Visible(false);
        Field = new InstructionalSingleLineEditField(this);
        Field->TextChanged = [this] { ++changes; };
        Other = new fw::PushButton(this);
        Other->Top(40);
    }
    InstructionalSingleLineEditField* Field;
    fw::PushButton* Other;
    int changes = 0;
};

class InstructionField : public ::testing::Test {
protected:
    // Waits until Qt reports the window active, then gives the focus to the button so the field
    // starts unfocused. The counter is reset after setup so each test starts from 0.
    void SetUp() override {
        platformtest::EnsureApp();
        w = fw::Window::New<Host>();
        w->Show();
        QApplication::setActiveWindow(w->Widget());
        platformtest::WaitFor([&] { return w->Widget()->isActiveWindow(); });
        w->Other->SetFocus();
        w->changes = 0;
    }
    void TearDown() override {
        w->CloseNow();
        platformtest::Flush();
    }
    // Returns only once HasFocus reports the new focus, so the checks that follow see its effects.
    void Focus(fw::RectControl* c) {
        c->SetFocus();
        platformtest::WaitFor([&] { return c->HasFocus(); });
    }
    Host* w = nullptr;
};

// Text shows the grey instruction, while GetText answers an empty entry.
TEST_F(InstructionField, NewFieldShowsTheInstructionAsAnEmptyEntry) {
    EXPECT_EQ(w->Field->Text(), "Enter Data Here...");
    EXPECT_EQ(w->Field->TextColor(), kGrey);
    EXPECT_EQ(w->Field->GetText(), "");
}

// Gaining the focus clears the field without TextChanged. Losing it puts the grey instruction back
// and raises exactly one.
TEST_F(InstructionField, FocusEmptiesSilentlyAndLosingItPutsTheInstructionBack) {
    Focus(w->Field);
    EXPECT_EQ(w->Field->Text(), "");
    EXPECT_EQ(w->Field->TextColor(), kBlack);
    EXPECT_EQ(w->changes, 0);
    Focus(w->Other);
    EXPECT_EQ(w->Field->Text(), "Enter Data Here...");
    EXPECT_EQ(w->Field->TextColor(), kGrey);
    EXPECT_EQ(w->changes, 1);
}

// A black entry is left as it is when the field gains the focus.
TEST_F(InstructionField, FocusWithAnEntryChangesNothing) {
    w->Field->Text("keyword");
    EXPECT_EQ(w->Field->TextColor(), kBlack);
    w->changes = 0;
    Focus(w->Field);
    EXPECT_EQ(w->Field->Text(), "keyword");
    EXPECT_EQ(w->changes, 0);
}

// Without the focus, emptying from code brings the instruction back at once and raises two
// changes. With the focus, the field stays empty and black after one change.
TEST_F(InstructionField, EmptyingFromCodeDependsOnTheFocus) {
    w->Field->Text("abc");
    w->changes = 0;
    w->Field->Text("");
    EXPECT_EQ(w->Field->Text(), "Enter Data Here..."); // back at once, two changes
    EXPECT_EQ(w->changes, 2);
    Focus(w->Field);
    w->Field->Text("abc");
    w->changes = 0;
    w->Field->Text("");
    EXPECT_EQ(w->Field->Text(), "");
    EXPECT_EQ(w->Field->TextColor(), kBlack);
    EXPECT_EQ(w->changes, 1);
}

// Text that equals the instruction ignoring case becomes grey with an empty entry. The same length
// with other letters, or a prefix, counts as a real entry.
TEST_F(InstructionField, TextEqualToTheInstructionInAnyCaseCountsAsIt) {
    const struct {
        const char* text;
        fw::Color colour;
        const char* entry;
    } cases[] = {{"enter data here...", kGrey, ""},
                 {"Enter Data HereXXX", kBlack, "Enter Data HereXXX"}, // same length, other text
                 {"Enter", kBlack, "Enter"}};
    for (const auto& c : cases) {
        w->Field->Text(c.text);
        EXPECT_EQ(w->Field->TextColor(), c.colour) << c.text;
        EXPECT_EQ(w->Field->GetText(), c.entry) << c.text;
    }
    w->Field->Text("ENTER DATA HERE...");
    Focus(w->Field); // grey text is removed on gaining the focus
    EXPECT_EQ(w->Field->Text(), "");
}

// Setting InstructionalText leaves the old instruction on screen, and GetText then returns it as
// an entry. The new text appears only after the field gains and loses the focus.
TEST_F(InstructionField, ANewInstructionShowsOnlyWhenPutInPlaceAgain) {
    w->Field->InstructionalText = "Search";
    EXPECT_EQ(w->Field->Text(), "Enter Data Here...");
    EXPECT_EQ(w->Field->GetText(), "Enter Data Here...");
    Focus(w->Field);
    EXPECT_EQ(w->Field->Text(), "");
    Focus(w->Other);
    EXPECT_EQ(w->Field->Text(), "Search");
}

} // namespace
