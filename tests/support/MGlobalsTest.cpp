/*
 * Checks the global helpers: how the message box splits its text, which buttons a button code
 * gives, what each answer returns, and when the box becomes a sheet. It also checks the small
 * value conversions. Dialogs go to a recorder that also plays back scripted answers.
 */
#include "support/MGlobals.h"

#include <gtest/gtest.h>

using fw::ScriptedDialogs;

TEST(MGlobalsMsgBox, SplitsTitleAndExplanationAtCarriageReturns) {
    struct Case {
        const char* text;
        const char* message;
        const char* explanation;
    };
    // The message is the text before the first \r\r and the explanation is the text after the last
    // one, so a middle part is dropped. Without a separator, both get the whole text.
    for (Case c : std::initializer_list<Case>{
             {"A\r\rB", "A", "B"},
             {"A\r\rB\r\rC", "A", "C"},
             {"A", "A", "A"},
             {"", "", ""},
         }) {
        ScriptedDialogs::Scope rec;
        EXPECT_EQ(MGlobals::MsgBox(c.text, 0), 6);
        ASSERT_EQ(rec->shown.size(), 1u);
        EXPECT_EQ(rec->shown[0].Main.str(), c.message);
        EXPECT_EQ(rec->shown[0].Informative.str(), c.explanation);
        EXPECT_EQ(rec->shown[0].Icon, fw::MessageDialog::Stop);
    }
}

TEST(MGlobalsMsgBox, ButtonsAndAnswers) {
    {
        ScriptedDialogs::Scope rec;
        // Codes 0 and -1 both give a lone OK button, and each call answers 6.
        for (int buttons : {0, -1})
            EXPECT_EQ(MGlobals::MsgBox("Only OK", buttons), 6);
        for (const auto& s : rec->shown)
            EXPECT_EQ(s.Buttons, std::vector<fw::String>{"OK"});
    }
    for (int buttons : {20, 36}) {
        ScriptedDialogs::Scope rec;
        // Answers are button indexes, taken in order: 0 (OK) gives 6 and 1 (Cancel) gives 7.
        rec->answers = {0, 1};
        EXPECT_EQ(MGlobals::MsgBox("Sure?\r\rReally.", buttons), 6);
        EXPECT_EQ(MGlobals::MsgBox("Sure?\r\rReally.", buttons), 7);
        EXPECT_EQ(rec->shown[0].Buttons, (std::vector<fw::String>{"OK", "Cancel"}));
        EXPECT_FALSE(rec->shown[0].Sheet);
    }
    {
        ScriptedDialogs::Scope rec;
        rec->answers = {2}; // neither OK nor Cancel
        // An index that matches neither button returns 0.
        EXPECT_EQ(MGlobals::MsgBox("x", 20), 0);
    }
}

TEST(MGlobalsMsgBox, ShownAsASheetOfTheParent) {
    ScriptedDialogs::Scope rec;
    int token = 0; // the recorder only notes that a parent was given
    MGlobals::MsgBox("x", 20, reinterpret_cast<fw::Window*>(&token));
    EXPECT_TRUE(rec->shown.at(0).Sheet);
}

TEST(MGlobalsValues, Conversions) {
    EXPECT_EQ(MGlobals::BooltoString(true).str(), "true");
    EXPECT_EQ(MGlobals::BooltoString(false).str(), "false");
    // Only true in any letter case, and 1, convert to true; a leading space or 11 does not.
    for (const char* t : {"true", "True", "TRUE", "1"})
        EXPECT_TRUE(MGlobals::StringToBool(t)) << t;
    for (const char* f : {"yes", "0", " true", "", "false", "11"})
        EXPECT_FALSE(MGlobals::StringToBool(f)) << f;
    EXPECT_EQ(MGlobals::BoolToInt(true), 1);
    EXPECT_EQ(MGlobals::BoolToInt(false), 0);
    EXPECT_TRUE(MGlobals::IntToBool(1));
    // Only exactly 1 counts as true.
    for (int v : {0, 2, -1})
        EXPECT_FALSE(MGlobals::IntToBool(v)) << v;
    EXPECT_EQ(MGlobals::OSTypeToUInt("chrp"), 0x63687270u);
    // Characters pack big-endian, with the first in the top byte. A short text leaves the low
    // bytes zero, so ab gives 0x61620000.
    EXPECT_EQ(MGlobals::OSTypeToUInt("ab"), 0x61620000u);
}
