// The report text editor: loading a section description or a header, Apply
// handing the text back (or nothing with no reports window), the discard
// questions, and the font, size and colour buttons.
#include "reports/dialogs/WNDReportEditor.h"

#include "DialogsTestSupport.h"
#include "controls/TigerButton.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Toolbar.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "pluginkit/WindowModifiedMBS.h"
#include "reports/dialogs/TBReportEditor.h"
#include "support/Localization.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own recording reports window and scripted message boxes, which record every
// question and answer from a queue.
class ReportEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Held by pointer so a test can remove the reports window partway through.
        reports = std::make_unique<reporttest::RecordingReports>();
        dialogs = std::make_unique<fw::ScriptedDialogs::Scope>();
    }
    void TearDown() override {
        // OpenInstance is null once the editor has closed, so only an editor left open is closed
        // here.
        if (auto* e = WNDReportEditor::OpenInstance()) e->CloseNow();
        reporttest::Flush();
    }
    static fw::Ref<FilterDetails> Item(const char* name) {
        auto item = fw::New<FilterDetails>();
        item->FIltername = name;
        return item;
    }
    static void Press(WNDReportEditor* e, fw::ToolItem* item) { e->TBReportEditor1->Press(item); }
    // Waits for the close timer and the closing it starts.
    static bool WaitClosed() {
        return reporttest::WaitFor([] { return WNDReportEditor::OpenInstance() == nullptr; });
    }
    // A single run in Verdana 14, colour 0x2040A0, bold or not; used both as a stored description
    // style and as header text.
    static fw::Ref<fw::StyledText> Styled(const char* text, bool bold) {
        auto st = fw::New<fw::StyledText>();
        fw::StyleRun run;
        run.Text = text;
        run.Font = "Verdana";
        run.Size = 14;
        run.Bold = bold;
        run.TextColor = fw::Color(0x2040A0);
        st->AppendStyleRun(run);
        return st;
    }

    reporttest::ShellScope shell;
    std::unique_ptr<reporttest::RecordingReports> reports;
    std::unique_ptr<fw::ScriptedDialogs::Scope> dialogs;
};

TEST_F(ReportEditorTest, ASectionDescriptionLoadsInItsFontAndApplyWritesItIntoTheSection) {
    auto section = Item("Top ten");
    section->Description = "Keywords in the top ten.";
    // A plain description is also set, so the editor loads that text in the section's font and the
    // styled text ("ignored") is not shown.
    section->DescriptionStyle = Styled("ignored", true)->RTFData();
    section->Font = "Courier";
    section->FontSize = 14;
    section->FontColor = fw::Color(0x336699);
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(section, "filter");
    EXPECT_EQ(e->Title().str(), "Edit Description For: \"Top ten\"");
    EXPECT_EQ(e->txtEditor->Text().str(), "Keywords in the top ten.");
    EXPECT_EQ(e->txtEditor->TextFont().str(), "Courier");
    EXPECT_EQ(e->txtEditor->TextSize(), 14);
    EXPECT_EQ(e->txtEditor->TextColor(), fw::Color(0x336699));
    // Text that has just been loaded does not count as modified.
    EXPECT_FALSE(pluginkit::ModifiedMBS(*e));

    e->txtEditor->Text("Changed.");
    EXPECT_TRUE(pluginkit::ModifiedMBS(*e));
    // Index 3 of the size menu is "12"; UserChange acts as if the user had picked it.
    e->TBSize->ListIndex(3); // "12"
    e->TBSize->UserChange();
    // Kept to check that Apply leaves the stored style untouched when the section has a plain
    // description.
    const fw::String rtf = section->DescriptionStyle;
    Press(e, e->TBReportEditor1->TBApply);
    ASSERT_EQ(reports->filters.size(), 1u);
    // The very section object goes back to the reports window, changed in place.
    EXPECT_EQ(reports->filters[0].get(), section.get());
    EXPECT_EQ(section->Description.str(), "Changed.");
    EXPECT_EQ(section->Font.str(), "Courier");
    EXPECT_EQ(section->FontSize, 12);
    EXPECT_EQ(section->FontColor, fw::Color(0x336699));
    EXPECT_EQ(section->DescriptionStyle.str(), rtf.str());
    EXPECT_TRUE(WaitClosed());
    // Apply asks no discard question.
    EXPECT_TRUE((*dialogs)->shown.empty()); // applied: nothing to ask
}

TEST_F(ReportEditorTest, StyledOnlyDescriptionIsStoredBackAsPlainText) {
    auto section = Item("Styled");
    // Only a style is stored, with no plain description, so the editor shows the styled text.
    section->DescriptionStyle = Styled("Bold words", true)->RTFData();
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(section, "FILTER");
    EXPECT_EQ(e->txtEditor->Text().str(), "Bold words");
    EXPECT_TRUE(e->txtEditor->StyledText().StyleRun(0).Bold);
    // Index 4 of the font menu is "Verdana".
    e->TBFont->ListIndex(4); // "Verdana"
    e->TBFont->UserChange();
    // Apply stores the text as the plain Description with the newly chosen font, and the stored
    // style ends up equal to the original RTF.
    Press(e, e->TBReportEditor1->TBApply);
    EXPECT_EQ(section->Description.str(), "Bold words");
    EXPECT_EQ(section->Font.str(), "Verdana");
    EXPECT_EQ(section->DescriptionStyle.str(), Styled("Bold words", true)->RTFData().str());
}

TEST_F(ReportEditorTest, HeaderAndFooterAreHandedBackAsStyledText) {
    // The localized name is "Edit Header", as the title check shows.
    auto header = Item(Localization::kEditHeader().str().c_str());
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(header, "Header"); // action words ignore case
    EXPECT_EQ(e->Title().str(), "Edit Description For: \"Edit Header\"");
    EXPECT_EQ(e->txtEditor->Text().str(), "");
    // With nothing loaded a header starts in Arial 11 black.
    EXPECT_EQ(e->txtEditor->TextFont().str(), "Arial");
    EXPECT_EQ(e->txtEditor->TextSize(), 11);
    EXPECT_EQ(e->txtEditor->TextColor(), fw::Color(0x000000));

    // Replaces the empty header with the bold Verdana 14 blue text.
    e->txtEditor->StyledText(*Styled("Report for (%URL%)", true));
    Press(e, e->TBReportEditor1->TBApply);
    ASSERT_EQ(reports->headers.size(), 1u);
    const fw::StyledText& back = *reports->headers[0];
    EXPECT_EQ(back.Text().str(), "Report for (%URL%)");
    EXPECT_TRUE(back.StyleRun(0).Bold);
    EXPECT_FALSE(back.StyleRun(0).Font.empty()); // the family the area resolved the name to
    EXPECT_EQ(back.StyleRun(0).Size, 14);
    EXPECT_EQ(back.StyleRun(0).TextColor, fw::Color(0x2040A0));
    ASSERT_TRUE(WaitClosed());

    // An empty footer is an empty styled text, not none.
    e = WNDReportEditor::Instance();
    e->ShowMe(Item("Edit Footer"), "Footer");
    Press(e, e->TBReportEditor1->TBApply);
    ASSERT_EQ(reports->footers.size(), 1u);
    ASSERT_TRUE(reports->footers[0]);
    EXPECT_EQ(reports->footers[0]->Text().str(), "");
}

TEST_F(ReportEditorTest, ChangedTextIsOnlyDroppedAfterTheQuestion) {
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(Item("Edit Header"), "header");
    e->txtEditor->Text("Unsaved");
    (*dialogs)->answers = {1}; // Cancel: stays open with its text
    Press(e, e->TBReportEditor1->TBCancel);
    // The question comes up after the press returns, so the test waits for it.
    ASSERT_TRUE(reporttest::WaitFor([&] { return (*dialogs)->shown.size() == 1; }));
    EXPECT_EQ((*dialogs)->shown[0].Main.str(), "Are you sure you want discard your changes?");
    EXPECT_EQ((*dialogs)->shown[0].Informative.str(), "You will lose any modifications that you have made.");
    // Flushing lets any pending close run before the test checks that the editor is still open.
    reporttest::Flush();
    ASSERT_EQ(WNDReportEditor::OpenInstance(), e);
    EXPECT_EQ(e->txtEditor->Text().str(), "Unsaved");
    // Quitting is refused the same way.
    (*dialogs)->answers = {1};
    // QueryClose(true) returns false, so the editor stays open while quitting.
    EXPECT_FALSE(e->QueryClose(true));

    (*dialogs)->answers = {0};
    Press(e, e->TBReportEditor1->TBCancel);
    EXPECT_TRUE(WaitClosed());
    EXPECT_TRUE(reports->headers.empty());
}

TEST_F(ReportEditorTest, AnotherItemAsksFirstEvenUnchangedAndCancelKeepsTheFirst) {
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(Item("Edit Header"), "header");
    e->txtEditor->Text("Header text");
    // Clears the modified flag, yet opening another item below still asks.
    pluginkit::ModifiedMBS(*e, false);
    (*dialogs)->answers = {1};
    // Answering 1 keeps the first item loaded: the title does not change, and Apply then hands
    // back only a header.
    e->ShowMe(Item("Edit Footer"), "Footer");
    ASSERT_EQ((*dialogs)->shown.size(), 1u);
    EXPECT_EQ(
        (*dialogs)->shown[0].Main.str(),
        "You are currently editing a report item. Would you like to discard the changes you have made to "
        "the current report item?");
    EXPECT_EQ(e->Title().str(), "Edit Description For: \"Edit Header\"");
    Press(e, e->TBReportEditor1->TBApply);
    EXPECT_EQ(reports->headers.size(), 1u);
    EXPECT_TRUE(reports->footers.empty());
    EXPECT_TRUE(WaitClosed());
}

TEST_F(ReportEditorTest, ApplyWithNoReportsWindowOnlyCloses) {
    auto section = Item("Orphan");
    section->Description = "Before";
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(section, "filter");
    e->txtEditor->Text("After");
    // Destroying the recorder removes it from ReportsWindowLink, so Apply has nowhere to send the
    // text.
    reports.reset(); // the reports window closed meanwhile
    Press(e, e->TBReportEditor1->TBApply);
    EXPECT_TRUE(WaitClosed());
    // The section keeps its old text and no question is asked.
    EXPECT_EQ(section->Description.str(), "Before");
    EXPECT_TRUE((*dialogs)->shown.empty());
}

TEST_F(ReportEditorTest, ColourPickerColoursTheWholeTextAndTheSelectionColourMovesTheDot) {
    WNDReportEditor* e = WNDReportEditor::Instance();
    e->ShowMe(Item("Edit Header"), "header");
    e->txtEditor->Text("Some text");
    // The answer is queued before Action opens the picker, and the poll answers the picker once it
    // is up.
    reporttest::AnswerColorPicker(0xCC0000);
    e->TBcolor->Action();
    // The chosen colour goes both to the button's dot and to the whole text.
    EXPECT_EQ(e->TBcolor->dotColor, fw::Color(0xCC0000));
    EXPECT_EQ(e->txtEditor->TextColor(), fw::Color(0xCC0000));
    // A negative value cancels the picker, and the colour stays as it was.
    reporttest::AnswerColorPicker(-1);
    e->TBcolor->Action();
    EXPECT_EQ(e->txtEditor->TextColor(), fw::Color(0xCC0000));

    e->txtEditor->StyledText(*Styled("Blue", false));
    e->txtEditor->SelStart(1);
    e->txtEditor->SelLength(2);
    // Selecting inside text coloured 0x2040A0 moves the dot to that colour.
    EXPECT_EQ(e->TBcolor->dotColor, fw::Color(0x2040A0));
}

} // namespace
