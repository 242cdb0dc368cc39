// The custom column widths sheet: rows from a section's columns and widths,
// the widths joined on OK (unchecked), nothing on Cancel.
#include "reports/dialogs/WNDColumnWidths.h"

#include "DialogsTestSupport.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using reporttest::WhenModal;

// The sheet is shown against a visible 600 by 400 parent window.
class ColumnWidthsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporttest::EnsureApp();
        // The column list is set up before any sheet is built.
        DBGlobals::SetColumns();
        parent = fw::Window::New<fw::Window>();
        parent->Width(600);
        parent->Height(400);
        parent->Show();
    }
    void TearDown() override {
        parent->Close();
        reporttest::Flush();
    }
    // Shows the sheet for a section, runs `steps` in it and answers the
    // result; the caller's close follows.
    std::string Run(const char* columns, const char* widths, std::function<void(WNDColumnWidths*)> steps) {
        FilterDetails section;
        section.Columns = columns;
        section.ColumnWidths = widths;
        WNDColumnWidths* sheet = WNDColumnWidths::Instance();
        // ShowMe runs a modal loop, so the steps are queued to run inside it; they must push a
        // button or the loop never ends.
        WhenModal([sheet, steps] { steps(sheet); });
        sheet->ShowMe(section, parent);
        // The result is read before Close, because after the close a new sheet starts with an
        // empty result.
        const std::string result = sheet->NewColumnWidths.str();
        EXPECT_EQ(section.ColumnWidths.str(), widths); // only read
        sheet->Close();
        reporttest::Flush();
        return result;
    }
    // Each row as "caption|width".
    static std::vector<std::string> Rows(MegaListbox* list) {
        std::vector<std::string> rows;
        for (fw::Integer r = 0; r < list->ListCount(); ++r)
            rows.push_back(list->Cell(r, 0).str() + "|" + list->Cell(r, 1).str());
        return rows;
    }
    fw::Window* parent = nullptr;
};

TEST_F(ColumnWidthsTest, CaptionsWithWidthsAndZeroWhereNoneIsGiven) {
    std::vector<std::string> rows;
    auto ok = [&](WNDColumnWidths* s) {
        rows = Rows(s->Listbox1);
        // PushButton1 is OK.
        s->PushButton1->Push();
    };
    // With no widths given, each of the five columns shows and returns 0.
    EXPECT_EQ(Run("keyword,rank,change,lastrank,foundurl", "", ok), "0,0,0,0,0");
    EXPECT_EQ(rows,
              (std::vector<std::string>{"Keyword|0", "Rank|0", "Change|0", "Last Rank|0", "Found URL|0"}));

    // Column names match regardless of case ("KEYWORD" shows as Keyword), and the third column,
    // which has no width, gets 0.
    EXPECT_EQ(Run("KEYWORD,rank,change", "100,40", ok), "100,40,0");
    EXPECT_EQ(rows, (std::vector<std::string>{"Keyword|100", "Rank|40", "Change|0"}));

    // Extra widths are shown nowhere and dropped; unknown columns keep a width.
    EXPECT_EQ(Run("rank,nosuchcolumn", "10,20,30,40", ok), "10,20");
    // The unknown column gets an empty caption but keeps its width of 20.
    EXPECT_EQ(rows, (std::vector<std::string>{"Rank|10", "|20"}));

    // With no columns there are no rows and the result is empty, even though a width was given.
    EXPECT_EQ(Run("", "10", ok), "");
    EXPECT_TRUE(rows.empty());
}

TEST_F(ColumnWidthsTest, EditedWidthsAreJoinedUncheckedAndCancelGivesNothing) {
    auto edit = [](WNDColumnWidths* s) {
        // Only the width column can be edited.
        EXPECT_EQ(s->Listbox1->ColumnType(1), fw::Listbox::TypeEditable);
        EXPECT_NE(s->Listbox1->ColumnType(0), fw::Listbox::TypeEditable);
        // Row 1, column 1 is the rank width; each edit is committed with Return (character 13).
        s->Listbox1->EditCell(1, 1);
        ASSERT_NE(s->Listbox1->ActiveCell(), nullptr);
        s->Listbox1->ActiveCell()->Text("5,5");
        s->Listbox1->ActiveCell()->KeyDown(fw::Chr(13));
        s->Listbox1->EditCell(2, 1);
        // A value that is not a number is still accepted as typed.
        s->Listbox1->ActiveCell()->Text(" -7.5x");
        s->Listbox1->ActiveCell()->KeyDown(fw::Chr(13));
    };
    EXPECT_EQ(Run("keyword,rank,change", "100,40,60",
                  [&](WNDColumnWidths* s) {
                      edit(s);
                      s->PushButton1->Push();
                  }),
              "100,5,5, -7.5x");
    EXPECT_EQ(Run("keyword,rank,change", "100,40,60",
                  [&](WNDColumnWidths* s) {
                      edit(s);
                      // PushButton2 is Cancel: edits are thrown away and the result is empty.
                      s->PushButton2->Push();
                  }),
              "");
    // Closed by the caller: the next sheet starts with no rows and no result.
    WNDColumnWidths* fresh = WNDColumnWidths::Instance();
    // The sheet the caller closed inside Run does not leave rows behind for the next one.
    EXPECT_EQ(fresh->Listbox1->ListCount(), 0);
    EXPECT_EQ(fresh->NewColumnWidths.str(), "");
    fresh->Close();
}

} // namespace
