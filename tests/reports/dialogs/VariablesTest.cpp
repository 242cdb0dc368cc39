// Report variables: their storage in the preferences, the grouped list with
// in-place editing of custom variables, and the sheet's add, remove, OK and
// Cancel.
#include "reports/dialogs/VariableSaving.h"
#include "reports/dialogs/WNDVariables.h"
#include "reports/dialogs/cLSTVariables.h"

#include "DialogsTestSupport.h"
#include "controls/AddRemoveButtons.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableString.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace {

using reporttest::RecordingReports;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Flattens a dictionary into (key, value) text pairs in iteration order, so comparisons check
// order as well as content.
Entries EntriesOf(const fw::Dictionary& d) {
    Entries out;
    for (fw::Integer i = 0; i < d.Count(); ++i)
        out.emplace_back(d.Key(i).StringValue().str(), d.ValueAt(i).StringValue().str());
    return out;
}

// Reads the "Report_Variables" preference as pairs. It returns an empty list when the preference
// is absent or is not a dictionary, and reads each value as the TransportableString that Save
// writes.
Entries Stored() {
    Entries out;
    auto stored = fw::RefCast<TransportableDictionary>(Preferences::ObjectValue("Report_Variables"));
    if (!stored) return out;
    for (fw::Integer i = 0; i < stored->Count(); ++i) {
        const fw::String k = stored->Key(i);
        out.emplace_back(k.str(), fw::RefCast<TransportableString>(stored->Value(k))->Value.str());
    }
    return out;
}

// Tests VariableSaving on its own, with fresh preferences and no window.
class VariableSavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Reset();
        Preferences::TestSetup();
    }
    void TearDown() override { Preferences::Reset(); }
};

// Load with nothing stored leaves existing entries as they were.
TEST_F(VariableSavingTest, NothingStoredLeavesTheDictionaryAsItWas) {
    fw::Dictionary d;
    d.Value("(%URL%)", "example.org");
    VariableSaving::Load(d);
    EXPECT_EQ(EntriesOf(d), (Entries{{"(%URL%)", "example.org"}}));
}

// Save turns every value into text, so the integer 12 is stored as "12".
TEST_F(VariableSavingTest, SavesEveryEntryAsTextAndLoadsThemBack) {
    fw::Dictionary d;
    d.Value("(%-Client%)", "ACME");
    d.Value("(%DAY%)", fw::Variant(fw::Integer(12)));
    VariableSaving::Save(d);
    EXPECT_EQ(Stored(), (Entries{{"(%-Client%)", "ACME"}, {"(%DAY%)", "12"}}));

    // Stored entries overwrite, other entries stay, and the dictionary is the same one.
    fw::Dictionary into;
    into.Value("(%day%)", "old");
    into.Value("(%URL%)", "kept");
    // same is a copy taken before Load, yet it sees every change. The test relies on
    // fw::Dictionary copies sharing one dictionary, which Load updates in place.
    fw::Dictionary same = into;
    VariableSaving::Load(into);
    // The stored "(%DAY%)" matches the existing "(%day%)" regardless of case. That entry keeps its
    // spelling and takes the value "12"; "(%URL%)" is untouched, and "(%-Client%)" is appended.
    EXPECT_EQ(EntriesOf(same), (Entries{{"(%day%)", "12"}, {"(%URL%)", "kept"}, {"(%-Client%)", "ACME"}}));

    // A token no longer given is gone; an empty dictionary stores an empty one.
    d.Remove("(%-Client%)");
    // Save replaces the stored dictionary as a whole, so a removed key disappears instead of
    // lingering.
    VariableSaving::Save(d);
    EXPECT_EQ(Stored(), (Entries{{"(%DAY%)", "12"}}));
    // An empty dictionary still stores an empty TransportableDictionary, not nothing.
    VariableSaving::Save(fw::Dictionary());
    ASSERT_TRUE(fw::RefCast<TransportableDictionary>(Preferences::ObjectValue("Report_Variables")));
    EXPECT_TRUE(Stored().empty());

    // No dictionary: the stored value stays.
    VariableSaving::Save(d);
    // Passing a null pointer leaves the stored value untouched.
    VariableSaving::Save(static_cast<const fw::Dictionary*>(nullptr));
    EXPECT_EQ(Stored(), (Entries{{"(%DAY%)", "12"}}));
}

TEST_F(VariableSavingTest, ValuesOfAnotherKindReadAsAbsentOrAreSkipped) {
    // A stored value that is not a dictionary loads as if nothing were stored.
    Preferences::SetObjectValue("Report_Variables", fw::New<TransportableString>("not a dictionary"));
    fw::Dictionary d;
    VariableSaving::Load(d);
    EXPECT_EQ(d.Count(), 0);

    auto stored = fw::New<TransportableDictionary>();
    stored->Value("(%-A%)", fw::New<TransportableString>("a"));
    // Within a stored dictionary, an entry whose value is a nested dictionary or null is skipped,
    // so only "(%-A%)" reaches d.
    stored->Value("(%-B%)", fw::New<TransportableDictionary>());
    stored->Value("(%-C%)", nullptr);
    Preferences::SetObjectValue("Report_Variables", stored);
    VariableSaving::Load(d);
    EXPECT_EQ(EntriesOf(d), (Entries{{"(%-A%)", "a"}}));
}

// --- The list and the sheet ---

class VariablesSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The six built-ins are put into reports.variables, the dictionary the sheet lists and
        // that OK writes back to.
        reporttest::EnsureApp();
        Preferences::Reset();
        Preferences::TestSetup();
        const char* builtIns[][2] = {{"(%URL%)", "www.example.org"},
                                     {"(%TODAY%)", "Sunday, 13 December 2026"},
                                     {"(%TIME%)", "19:30:00"},
                                     {"(%DAY%)", "13"},
                                     {"(%MONTH%)", "12"},
                                     {"(%YEAR%)", "2026"}};
        for (auto& b : builtIns)
            reports.variables.Value(b[0], b[1]);
        parent = fw::Window::New<fw::Window>();
        parent->Width(700);
        parent->Height(500);
        parent->Show();
    }
    void TearDown() override {
        parent->Close();
        reporttest::Flush();
        Preferences::Reset();
    }
    // ShowWithin returns while the sheet is still open, so the test waits until the list is
    // visible and then drives the sheet directly.
    WNDVariables* Show() {
        WNDVariables* sheet = WNDVariables::Instance();
        sheet->ShowWithin(parent);
        reporttest::WaitFor([&] { return sheet->LSTVariables->Widget()->isVisible(); });
        return sheet;
    }
    // Renders each row as text: "# " for a header, "* " for a custom variable and two spaces
    // otherwise, then the name and, for non-headers, "=value", for example "* (%-Client%)=ACME".
    static std::vector<std::string> Rows(cLSTVariables* list) {
        std::vector<std::string> rows;
        for (fw::Integer r = 0; r < list->ListCount(); ++r)
            rows.push_back((list->IsHeader(r)           ? "# "
                            : list->IsCustomVariable(r) ? "* "
                                                        : "  ") +
                           list->VariableName(r).str() +
                           (list->IsHeader(r) ? "" : "=" + list->VariableValue(r).str()));
        return rows;
    }
    // Edits a cell through its in-place editor, ended by Return.
    static void Edit(cLSTVariables* list, fw::Integer row, fw::Integer column, const char* text) {
        // The click opens the in-place editor. The assertion stops the helper before it uses a
        // missing editor, and Chr(13) commits the text.
        reporttest::ClickCell(list, row, column);
        ASSERT_NE(list->ActiveCell(), nullptr);
        list->ActiveCell()->Text(text);
        list->ActiveCell()->KeyDown(fw::Chr(13));
    }

    reporttest::ShellScope shell;
    RecordingReports reports;
    fw::Window* parent = nullptr;
};

TEST_F(VariablesSheetTest, ListsBuiltInsAndCustomVariablesInTheirGroups) {
    reports.variables.Value("(%-Client%)", "ACME");
    reports.variables.Value("(%cname%)", "Client name");
    WNDVariables* sheet = Show();
    // "(%cname%)" sits under Custom without the custom mark, so it is listed there but not treated
    // as a custom variable.
    EXPECT_EQ(Rows(sheet->LSTVariables),
              (std::vector<std::string>{"# Built In", "  (%URL%)=www.example.org",
                                        "  (%TODAY%)=Sunday, 13 December 2026", "  (%TIME%)=19:30:00",
                                        "  (%DAY%)=13", "  (%MONTH%)=12", "  (%YEAR%)=2026", "# Custom",
                                        "* (%-Client%)=ACME", "  (%cname%)=Client name"}));
    // With no selection, Remove is disabled and Add is enabled.
    EXPECT_FALSE(sheet->AddRemoveButtons1->RemoveEnabled());
    EXPECT_TRUE(sheet->AddRemoveButtons1->AddEnabled());
    sheet->PushButton2->Push();
}

TEST_F(VariablesSheetTest, HeaderRowsKeepTheirFillAndTheirCaptionsHighlightLiesUnderIt) {
    WNDVariables* sheet = Show();
    cLSTVariables* list = sheet->LSTVariables;
    QWidget* vp = static_cast<QAbstractScrollArea*>(list->Widget())->viewport();
    QImage img(vp->size(), QImage::Format_RGB32);
    vp->render(&img);
    // Rows start below the heading when the list has one, so row r spans y from top + r*h up to
    // top + (r+1)*h.
    const int top = list->HasHeading() ? static_cast<int>(list->HeaderHeight()) : 0;
    const int h = static_cast<int>(list->GetRowHeight());
    auto count = [&](int row, QRgb colour, int x0, int x1) {
        int n = 0;
        for (int y = top + row * h; y < top + (row + 1) * h; ++y)
            for (int x = x0; x < x1; ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
        return n;
    };
    const int width = img.width();
    // "Built In" (row 0): most of the row is the header's fill.
    EXPECT_GT(count(0, qRgb(241, 245, 250), 0, width), width * h / 2);
    EXPECT_LT(count(1, qRgb(241, 245, 250), 0, width), width * h / 4); // a variable row is not
    // No white highlight left of where the list draws the caption.
    EXPECT_EQ(count(0, qRgb(255, 255, 255), 0, 2), 0);
    sheet->PushButton2->Push();
}

TEST_F(VariablesSheetTest, ListAddsRowsToGroupsAndEditsOnlyCustomRows) {
    WNDVariables* sheet = Show();
    cLSTVariables* list = sheet->LSTVariables;
    // Added into "Built In", the row goes after that group's last built-in, at index 7, and is
    // marked custom. An unknown header name appends the row at the end of the list, unmarked.
    list->AddToHeader("Built In", "(%-Mine%)", "a(%b");
    list->AddToHeader("Nowhere", "(%ZZ%)", "z");
    const auto rows = Rows(list);
    EXPECT_EQ(rows[7], "* (%-Mine%)=a(%b"); // custom, inside Built In, value unchanged
    EXPECT_EQ(rows[8], "# Custom");
    EXPECT_EQ(rows.back(), "  (%ZZ%)=z");

    // A built-in row opens no editor.
    reporttest::ClickCell(list, 1, 0);
    // Clicking either column of a built-in row opens no editor.
    EXPECT_EQ(list->ActiveCell(), nullptr);
    reporttest::ClickCell(list, 1, 1);
    EXPECT_EQ(list->ActiveCell(), nullptr);

    // Tokens are completed, values lose every "(%".
    reporttest::ClickCell(list, 7, 0);
    ASSERT_NE(list->ActiveCell(), nullptr);
    // The name editor allows 20 characters and is sized for 10, the value editor allows 200, and
    // Chr(27) closes each one without committing.
    EXPECT_EQ(list->ActiveCell()->LimitText(), 20);
    EXPECT_EQ(list->ActiveCell()->TextSize(), 10);
    list->ActiveCell()->KeyDown(fw::Chr(27));
    reporttest::ClickCell(list, 7, 1);
    ASSERT_NE(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->ActiveCell()->LimitText(), 200);
    list->ActiveCell()->KeyDown(fw::Chr(27));

    // Each case is typed into row 7 and committed. Names gain any missing "(%-" prefix or "%)"
    // suffix ("Name" becomes "(%-Name%)", "" becomes "(%-%)"), while values lose every "(%"
    // ("a(%b(%c" becomes "abc") and other markup stays as typed.
    struct Case {
        fw::Integer column;
        const char* typed;
        const char* stored;
    } cases[] = {{0, "Name", "(%-Name%)"},
                 {0, "(%-Name%)", "(%-Name%)"},
                 {0, "", "(%-%)"},
                 {0, "(%-Client", "(%-Client%)"},
                 {0, "Client%)", "(%-Client%)"},
                 {1, "a(%b(%c", "abc"},
                 {1, "Total (%) (%-X%)", "Total ) -X%)"},
                 {1, "<b>\"quoted\"</b>", "<b>\"quoted\"</b>"}};
    for (const Case& c : cases) {
        Edit(list, 7, c.column, c.typed);
        EXPECT_EQ(list->Cell(7, c.column).str(), c.stored) << c.typed;
    }
    sheet->PushButton2->Push();
}

TEST_F(VariablesSheetTest, AddRemoveAndOKWriteBackTheCustomVariables) {
    reports.variables.Value("(%-Old%)", "gone after removal");
    reports.variables.Value("(%-Rename%)", "keeps its value");
    reports.variables.Value("(%cname%)", "kept");
    WNDVariables* sheet = Show();
    cLSTVariables* list = sheet->LSTVariables;

    // Add with the "Built In" header selected: into that group, as a custom row.
    list->ListIndex(0);
    EXPECT_FALSE(sheet->AddRemoveButtons1->RemoveEnabled());
    sheet->AddRemoveButtons1->PushAdd();
    EXPECT_EQ(Rows(list)[7], "* (%-NEW%)=New Variable");
    // Twice with no group selected: two rows at the end, both "(%-NEW%)".
    list->ListIndex(-1);
    sheet->AddRemoveButtons1->PushAdd();
    sheet->AddRemoveButtons1->PushAdd();
    fw::Integer last = list->ListCount() - 1;
    Edit(list, last, 1, "lower wins");

    // Remove the old custom variable; the remove button follows the selection.
    const fw::Integer old = list->IndexOf("(%-Old%)");
    list->ListIndex(old);
    EXPECT_TRUE(sheet->AddRemoveButtons1->RemoveEnabled());
    sheet->AddRemoveButtons1->PushRemove();
    EXPECT_EQ(list->IndexOf("(%-Old%)"), -1);
    // After the removal the selection keeps the same index, which now points at the row that
    // followed.
    EXPECT_EQ(list->ListIndex(), old);

    // The typed name "(%-renamed" is completed to "(%-renamed%)", and the row keeps its value.
    Edit(list, list->IndexOf("(%-Rename%)"), 0, "(%-renamed");
    sheet->PushButton1->Push();

    // The three "(%-NEW%)" rows become one entry holding the lowest row's value, and the removed
    // "(%-Old%)" is gone. The same list reaches both the window dictionary and the preferences.
    const Entries expected{{"(%URL%)", "www.example.org"},
                           {"(%TODAY%)", "Sunday, 13 December 2026"},
                           {"(%TIME%)", "19:30:00"},
                           {"(%DAY%)", "13"},
                           {"(%MONTH%)", "12"},
                           {"(%YEAR%)", "2026"},
                           {"(%cname%)", "kept"},
                           {"(%-NEW%)", "lower wins"},
                           {"(%-renamed%)", "keeps its value"}};
    EXPECT_EQ(EntriesOf(reports.variables), expected);
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(reports.updates, 0); // OK starts no rendering
    reporttest::Flush();

    // The next showing lists them afresh, the new variable under "Custom".
    WNDVariables* again = Show();
    EXPECT_NE(again->LSTVariables->IndexOf("(%-NEW%)"), -1);
    EXPECT_GT(again->LSTVariables->IndexOf("(%-NEW%)"), again->LSTVariables->IndexOf("Custom"));
    again->PushButton2->Push();
}

TEST_F(VariablesSheetTest, NamesDifferingOnlyInCaseBecomeOneAndCancelWritesNothing) {
    WNDVariables* sheet = Show();
    cLSTVariables* list = sheet->LSTVariables;
    sheet->AddRemoveButtons1->PushAdd();
    sheet->AddRemoveButtons1->PushAdd();
    const fw::Integer last = list->ListCount() - 1;
    // The two names differ only in case, so they count as one variable.
    Edit(list, last - 1, 0, "(%-client%)");
    Edit(list, last, 0, "(%-CLIENT%)");
    Edit(list, last, 1, "second");

    // Cancel first: nothing reaches the window or the preferences.
    sheet->PushButton2->Push();
    reporttest::Flush();
    EXPECT_EQ(reports.variables.Count(), 6);
    EXPECT_TRUE(Stored().empty());

    sheet = Show();
    list = sheet->LSTVariables;
    sheet->AddRemoveButtons1->PushAdd();
    sheet->AddRemoveButtons1->PushAdd();
    Edit(list, list->ListCount() - 2, 0, "(%-client%)");
    Edit(list, list->ListCount() - 1, 0, "(%-CLIENT%)");
    Edit(list, list->ListCount() - 1, 1, "second");
    sheet->PushButton1->Push();
    // After OK the two rows are one entry (6 built-ins + 1 = 7), found by a third spelling and
    // holding the value of the lower row.
    EXPECT_EQ(reports.variables.Count(), 7);
    EXPECT_EQ(reports.variables.Value("(%-Client%)").StringValue().str(), "second");
}

} // namespace
