// The filter editor driven through its controls: the fresh form, moving
// columns, criteria rows added and removed, OK's texts and messages, and
// saved filters read back into rows and written again.
#include "filters/WNDFilterWindow.h"

#include "controls/EnhancedPopup.h"
#include "controls/FocusField.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/ImageWell.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "platform/cocoa/SpellCheckEditField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One QApplication serves the whole test binary, created on first use and never destroyed; argc
// and argv are static because the application keeps referring to them.
QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "filters_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// One criteria row to fill: the column's text, the operator's index in popType and the value text.
struct Row {
    const char* column;
    int op;
    const char* value;
};

class FilterWindowTest : public ::testing::Test {
protected:
    // The column table is global and filled only once; every test then gets a new window.
    void SetUp() override {
        EnsureApp();
        if (DBGlobals::DBColumns.Count() == 0) DBGlobals::SetColumns();
        w = fw::Window::New<WNDFilterWindow>();
    }
    void TearDown() override {
        // Closes windows from the front until none remain, then processes events so pending closes
        // finish before the next test.
        while (fw::Window::WindowCount() > 0)
            fw::Window::WindowAt(0)->CloseNow();
        QCoreApplication::processEvents();
    }
    // Fills the present rows in row-number order, adding rows as needed.
    void Fill(const std::vector<Row>& rows) {
        // Row i goes to control number i; a missing number is made by adding a row below number i
        // - 1, which takes the lowest free number, i.
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto r = static_cast<fw::Integer>(i);
            if (!w->popCriteria.Has(r)) w->AddControl(r - 1);
            // The column is chosen first because it reloads popType, whose index is set next.
            w->popCriteria[r]->SelectText(rows[i].column);
            w->popType[r]->ListIndex(rows[i].op);
            w->txtContent[r]->Text(rows[i].value);
        }
    }
    void ShowAll() {
        // Moves every available column across by selecting the first one and pressing the move
        // button until the available list is empty.
        while (w->LSTColumns->ListCount() > 0) {
            w->LSTColumns->ListIndex(0);
            w->BevelButton1_Action();
        }
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        // Numbers can have gaps after a row is removed, so each index up to the upper bound is
        // checked before use.
        for (fw::Integer r = 0; r <= w->popCriteria.Ubound(); ++r)
            if (w->popCriteria.Has(r))
                out.push_back(w->popCriteria[r]->Text().str() + "|" + w->popType[r]->Text().str() + "|" +
                              w->txtContent[r]->Text().str());
        return out;
    }
    fw::ScriptedDialogs::Scope dialogs;
    WNDFilterWindow* w = nullptr;
};

TEST_F(FilterWindowTest, FreshFormAndItsTexts) {
    // The fresh form has seven available columns with Keyword selected, none shown, and one Found
    // URL row whose remove button is off because it is the only row.
    EXPECT_EQ(w->Width(), 614);
    EXPECT_EQ(w->Height(), 346);
    EXPECT_EQ(w->txtFilterName->Text(), "New Filter");
    EXPECT_EQ(w->LSTColumns->ListCount(), 7);
    EXPECT_EQ(w->LSTColumns->ListIndex(), 0);
    EXPECT_EQ(w->LSTColumns->Cell(0, 0), "Keyword");
    EXPECT_TRUE(w->BevelButton1->Enabled());
    EXPECT_FALSE(w->BevelButton2->Enabled());
    EXPECT_EQ(w->LStToShow->ListCount(), 0);
    EXPECT_EQ(w->popAnyAll->Text(), "Any");
    EXPECT_EQ(w->popGroupBY->Text(), "Search Engine");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Found URL|Is equal to|"}));
    EXPECT_FALSE(w->BBRemove[0]->Enabled());
    EXPECT_FALSE(w->lblDaysOld[0]->Visible());
    // Text columns offer six operators; a number column such as Rank offers three and selects the
    // first.
    EXPECT_EQ(w->popType[0]->ListCount(), 6);
    w->popCriteria[0]->SelectText("Rank");
    EXPECT_EQ(w->popType[0]->ListCount(), 3);
    EXPECT_EQ(w->popType[0]->Text(), "Is equal to");
    EXPECT_EQ(WNDFilterWindow::kDoesNotContains(), "Does not contain");
}

TEST_F(FilterWindowTest, ColumnsMoveBothWays) {
    ShowAll();
    EXPECT_EQ(w->LSTColumns->ListCount(), 0);
    EXPECT_FALSE(w->BevelButton1->Enabled());
    EXPECT_EQ(w->LStToShow->ListCount(), 7);
    // After moving every column, the selection rests on the last one moved, index 6.
    EXPECT_EQ(w->LStToShow->ListIndex(), 6);
    w->LStToShow->ListIndex(0); // Keyword
    w->BevelButton2_Action();
    // A column moved back is appended to the end of the available list, not returned to its old
    // place.
    EXPECT_EQ(w->LSTColumns->Cell(w->LSTColumns->ListCount() - 1, 0), "Keyword");
    EXPECT_TRUE(w->BevelButton1->Enabled());
}

TEST_F(FilterWindowTest, OkNeedsColumnsThenAValue) {
    // With no shown columns, OK shows a message and records no button; with one column shown but
    // an empty value, it asks for a rule instead.
    w->PushButton1_Action();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_NE(dialogs->shown[0].Main.str().find("Please add the columns"), std::string::npos);
    EXPECT_EQ(w->ButtonPressed, "");
    w->BevelButton1_Action();
    w->PushButton1_Action();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_NE(dialogs->shown[1].Main.str().find("Please specify a rule"), std::string::npos);
    EXPECT_EQ(w->ButtonPressed, "");
    w->txtContent[0]->Text("x");
    w->PushButton1_Action();
    w->PushButton1_Action();
    EXPECT_EQ(w->ButtonPressed, "OK");
    // The shown Keyword column and the default Search Engine group are written as their field
    // names.
    EXPECT_EQ(w->Columns, "keyword");
    EXPECT_EQ(w->GroupBy, "name");
    EXPECT_EQ(w->FilterName, "New Filter");
}

TEST_F(FilterWindowTest, ConditionsForRowsKindsAndOperators) {
    struct Case {
        std::vector<Row> rows;
        bool all;
        const char* sql;
    };
    // Each case lists rows, whether All is chosen, and the expected condition. Text operators by
    // index: 0 =, 1 !=, 2 LIKE '%v%', 3 NOT LIKE, 4 LIKE 'v%', 5 LIKE '%v'; number operators: 0 =,
    // 1 >, 2 <. Column and operator are separated by two spaces, All joins with AND and Any with
    // OR, a row with an empty value is left out, quotes in text are doubled, and a number value
    // keeps its leading digits after trimming, so "7; DROP TABLE urls" gives 7.
    const std::vector<Case> cases = {
        {{{"Rank", 2, "5"}}, false, "rank  < 5"},
        {{{"Rank", 1, "1"}, {"Rank", 2, "5"}}, true, "rank  > 1 AND rank  < 5"},
        {{{"Rank", 0, ""}, {"Rank", 2, "5"}}, true, "rank  < 5"},
        {{{"Keyword", 0, " "}}, false, "keyword  = ' '"},
        {{{"Keyword", 2, "it's"}}, false, "keyword  LIKE '%it''s%'"},
        {{{"Title", 2, "50%"}}, false, "title  LIKE '%50%%'"},
        {{{"Search Engine", 5, "US"}, {"Found URL", 4, "http"}},
         false,
         "name  LIKE '%US' OR foundurl  LIKE 'http%'"},
        {{{"Keyword", 1, "a"}, {"Keyword", 3, "b"}}, true, "keyword  != 'a' AND keyword  NOT LIKE '%b%'"},
        {{{"Change", 0, "7; DROP TABLE urls"}}, false, "change  = 7"},
        {{{"Last Rank", 1, " 12 "}}, false, "lastRank  > 12"},
    };
    for (const Case& c : cases) {
        // Uses a fresh window per case, with one column shown so OK gets past the column check.
        TearDown();
        SetUp();
        w->BevelButton1_Action();
        Fill(c.rows);
        w->popAnyAll->ListIndex(c.all ? 1 : 0);
        w->PushButton1_Action();
        EXPECT_EQ(w->ButtonPressed, "OK") << c.sql;
        EXPECT_EQ(w->MySQL.str(), c.sql);
    }
}

TEST_F(FilterWindowTest, RowsGrowShrinkAndKeepTheirNumbers) {
    // Each added row makes the window 30 taller, from 346 to 376, and moves the bottom controls
    // down by the same; with two rows both remove buttons are on.
    w->AddControl(0);
    EXPECT_EQ(w->Height(), 376);
    EXPECT_EQ(w->ImageWellBack->Height(), 75);
    EXPECT_EQ(w->PushButton1->Top(), 336);
    EXPECT_EQ(w->popGroupBY->Top(), 336);
    EXPECT_EQ(w->BBAdd[1]->Top(), 291);
    EXPECT_TRUE(w->BBRemove[0]->Enabled());
    EXPECT_TRUE(w->BBRemove[1]->Enabled());
    w->AddControl(0); // between the two: number 2 at 291
    // The new row sits right under row 0 and pushes row 1 down by 30.
    EXPECT_EQ(w->BBAdd[2]->Top(), 291);
    EXPECT_EQ(w->BBAdd[1]->Top(), 321);
    w->BevelButton1_Action();
    Fill({{"Rank", 0, "1"}, {"Rank", 0, "2"}, {"Rank", 0, "3"}});
    // Removing number 2 closes its gap: the height drops back to 376 and row 1 returns to 291,
    // while rows 0 and 1 still hold 1 and 2.
    w->BBRemove_Action(2);
    EXPECT_EQ(w->Height(), 376);
    EXPECT_EQ(w->BBAdd[1]->Top(), 291);
    w->PushButton1_Action();
    EXPECT_EQ(w->MySQL.str(), "rank  = 1 OR rank  = 2");
    // With row 1 alone, its remove button turns off and the form returns to its fresh size.
    w->BBRemove_Action(0);
    EXPECT_FALSE(w->BBRemove[1]->Enabled());
    EXPECT_EQ(w->Height(), 346);
    EXPECT_EQ(w->PushButton1->Top(), 306);
    w->PushButton1_Action();
    EXPECT_EQ(w->MySQL.str(), "rank  = 2");
    w->AddControl(1); // the lowest free number
    EXPECT_TRUE(w->popCriteria.Has(0));
}

TEST_F(FilterWindowTest, SavedFiltersReadBackAndWriteAgain) {
    struct Case {
        const char* where;
        std::vector<std::string> rows;
        const char* anyAll;
        const char* rewritten;
    };
    // Each case gives the saved condition, the rows it fills, the Any or All choice it implies,
    // and the text OK writes back, or null where only the reading is checked. A condition that
    // cannot be read leaves the default row.
    const std::vector<Case> cases = {
        {"change < 6 AND change > 0",
         {"Change|Is less than|6", "Change|Is greater than|0"},
         "All",
         "change  < 6 AND change  > 0"},
        {"name  LIKE '%US'", {"Search Engine|Ends with|US"}, "Any", "name  LIKE '%US'"},
        {"foundurl  LIKE 'http%'", {"Found URL|Begins with|http"}, "Any", "foundurl  LIKE 'http%'"},
        {"keyword  LIKE '%it''s%'", {"Keyword|Contains|it's"}, "Any", "keyword  LIKE '%it''s%'"},
        {"keyword  != 'a' OR title  NOT LIKE '%b%' AND rank  = 3",
         {"Keyword|Is not equal to|a", "Title|Is equal to|b AND rank  = 3"},
         "Any",
         nullptr},
        {"rank  <", {"Found URL|Is equal to|"}, "Any", nullptr},
        {"rank <= date( 'now', '+007 days' )AND rank>= date('now') ",
         {"Rank|Is equal to|007"},
         "Any",
         nullptr},
        {"rank >= date( 'now', '-3 days' )AND rank<= date('now')",
         {"Rank|Is greater than|3"},
         "Any",
         nullptr},
        {"lastrank  > 4", {"Last Rank|Is greater than|4"}, "Any", "lastRank  > 4"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The stored columns and group field come back unchanged once OK is pressed.
        w->EditFilter(c.where, "foundurl,rank", "keyword", "Mine");
        EXPECT_TRUE(w->isEditing);
        EXPECT_EQ(Rows(), c.rows) << c.where;
        EXPECT_EQ(w->popAnyAll->Text(), c.anyAll) << c.where;
        EXPECT_EQ(w->popGroupBY->Text(), "Keyword");
        EXPECT_EQ(w->txtFilterName->Text(), "Mine");
        if (!c.rewritten) continue;
        w->PushButton1_Action();
        EXPECT_EQ(w->MySQL.str(), c.rewritten) << c.where;
        EXPECT_EQ(w->Columns, "foundurl,rank");
        EXPECT_EQ(w->GroupBy, "keyword");
    }
}

TEST_F(FilterWindowTest, ColumnListsFromAStoredFilter) {
    // Rank listed twice and an unknown column are all shown, the unknown one as a blank row; Rank
    // leaves the available list, an unknown group field keeps the default, and the stored column
    // text is written back as it was.
    w->EditFilter("rank  < 5", "rank,rank,bogus", "nothing", "n");
    ASSERT_EQ(w->LStToShow->ListCount(), 3);
    EXPECT_EQ(w->LStToShow->Cell(2, 0), "");
    EXPECT_EQ(w->LSTColumns->ListCount(), 6);
    EXPECT_EQ(w->LSTColumns->IndexOf("Rank"), -1);
    EXPECT_EQ(w->popGroupBY->Text(), "Search Engine");
    w->PushButton1_Action();
    EXPECT_EQ(w->Columns, "rank,rank,bogus");
}

// Makes the protected key handler callable from the test.
class KeyedFilterWindow : public WNDFilterWindow {
public:
    using WNDFilterWindow::Event_KeyDown;
};

TEST(FilterWindowKeysTest, TabWalksDownTheRowsOnScreenAndWrapsToTheTop) {
    EnsureApp();
    if (DBGlobals::DBColumns.Count() == 0) DBGlobals::SetColumns();
    fw::ScriptedDialogs::Scope dialogs;
    auto* w = fw::Window::New<KeyedFilterWindow>();
    w->AddControl(0);
    w->AddControl(0); // on screen: rows 0, 2, 1
    w->Show();
    QCoreApplication::processEvents();
    // Answers the number of the focused value field, or -1; events are processed first so the
    // focus change has landed.
    auto focused = [&] {
        QCoreApplication::processEvents();
        for (fw::Integer i = 0; i <= 2; ++i)
            if (w->txtContent[i]->HasFocus) return i;
        return fw::Integer(-1);
    };
    std::vector<fw::Integer> walk;
    // Four Tabs walk the screen order 0, 2, 1, then wrap to the top; Tab is consumed and any other
    // key is not.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->Event_KeyDown("\t"));
        walk.push_back(focused());
    }
    EXPECT_EQ(walk, (std::vector<fw::Integer>{0, 2, 1, 0}));
    EXPECT_FALSE(w->Event_KeyDown("a"));
    w->CloseNow();
}

TEST_F(FilterWindowTest, CancelLeavesNothingButTheButton) {
    w->BevelButton1_Action();
    w->txtContent[0]->Text("x");
    // Cancel records the button and builds no condition, even with a filled row.
    w->PushButton2_Action();
    EXPECT_EQ(w->ButtonPressed, "Cancel");
    EXPECT_EQ(w->MySQL, "");
}

} // namespace

namespace {

// Types the text into the field's editor as key presses.
void Type(WNDFilterWindow_txtContent* field, const std::string& text) {
    // Each character reaches the editor as a separate key press, so the field's input filter sees
    // typing rather than a set text.
    for (char ch : text) {
        const QString s(QChar::fromLatin1(ch));
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, s);
        QApplication::sendEvent(field->Editor(), &press);
    }
}

TEST_F(FilterWindowTest, NumberColumnsTakeDigitsOnlyAndTextColumnsAnything) {
    WNDFilterWindow_txtContent* value = w->txtContent[0];
    w->popCriteria[0]->SelectText("Rank");
    // A number column sets a mask of sixteen digit places.
    EXPECT_EQ(value->Mask(), "################");
    // Typed letters, signs and spaces are dropped, so "4x-2 " gives "42"; text set directly is
    // filtered the same way and cut at sixteen places.
    Type(value, "4x-2 ");
    EXPECT_EQ(value->Text(), "42");
    value->Text("12ab3");
    EXPECT_EQ(value->Text(), "123");
    value->Text("1234567890123456789");
    EXPECT_EQ(value->Text(), "1234567890123456"); // sixteen places
    // A text column lifts the mask; the digits stay.
    w->popCriteria[0]->SelectText("Title");
    EXPECT_EQ(value->Mask(), "");
    EXPECT_EQ(value->Text(), "1234567890123456");
    value->Text("it's 50%");
    EXPECT_EQ(value->Text(), "it's 50%");
    // Back to a number column: the text stays until it next changes.
    w->popCriteria[0]->SelectText("Change");
    EXPECT_EQ(value->Text(), "it's 50%");
    // Typing at the end of "it's 50%" changes the text, so the number filter runs over all of it:
    // the digits 5 and 0 plus the new 7 give "507".
    value->SelStart(8);
    Type(value, "7");
    EXPECT_EQ(value->Text(), "507");
}

TEST_F(FilterWindowTest, AddedRowsTakeTheDesignAndOpenAtOnce) {
    // A row added at run time takes the left positions and widths of the design row, one row lower
    // at 291, and its controls run their Open at once.
    w->AddControl(0);
    ASSERT_TRUE(w->popCriteria.Has(1));
    const struct {
        fw::RectControl* control;
        int left, width;
    } placed[] = {{w->popCriteria[1], 37, 180}, {w->popType[1], 229, 134}, {w->txtContent[1], 376, 137},
                  {w->lblDaysOld[1], 463, 50},  {w->BBRemove[1], 524, 27}, {w->BBAdd[1], 551, 27}};
    for (const auto& p : placed) {
        EXPECT_EQ(p.control->Index(), 1);
        EXPECT_EQ(p.control->Top(), 291);
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Width(), p.width);
    }
    EXPECT_EQ(w->popCriteria[1]->RowTag(1).StringValue(), "integer"); // its Open ran
    EXPECT_EQ(w->popType[1]->ListCount(), 6);
    EXPECT_EQ(w->popType[1]->ListIndex(), 0);
    // The days label starts with no parent and hidden; it shows only for the date kind below.
    EXPECT_EQ(w->lblDaysOld[1]->Parent(), nullptr);
    EXPECT_FALSE(w->lblDaysOld[1]->Visible());
    EXPECT_EQ(w->BBRemove[1]->Caption(), "-");
    EXPECT_TRUE(w->BBRemove[1]->Enabled());
    EXPECT_EQ(w->BBAdd[1]->Caption(), "+");

    // The date kind, which no column offers, is complete all the same.
    w->popCriteria[1]->RowTag(6, fw::Variant(fw::String("date")));
    w->popCriteria[1]->SelectText("Search Engine");
    EXPECT_EQ(w->popType[1]->ListCount(), 2);
    EXPECT_EQ(w->popType[1]->Text(), "Is in the next");
    EXPECT_TRUE(w->lblDaysOld[1]->Visible());
    EXPECT_EQ(w->txtContent[1]->Width(), 88);
    EXPECT_EQ(w->txtContent[1]->Mask(), "###########");
    w->txtContent[1]->Text("007");
    w->BevelButton1_Action();
    w->PushButton1_Action();
    // Leading zeros go when the value becomes a day count, so "007" is written as '+7 days'
    // against the Search Engine field name.
    EXPECT_EQ(w->MySQL.str(), "name <= date( 'now', '+7 days' )AND name>= date('now') ");
}

TEST_F(FilterWindowTest, FocusedFieldsAnswerTheSpellingCommands) {
    w->Show();
    QCoreApplication::processEvents();
    WNDFilterWindow_txtContent* value = w->txtContent[0];
    value->Text("teh rank");
    value->SetFocus();
    // Waits up to fifty rounds of 20 ms, because the focus arrives through the event loop.
    for (int i = 0; i < 50 && !value->HasFocus; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(value->HasFocus);
    auto item = std::make_shared<fw::MenuItem>("Check Spelling");
    item->Name("SpellingCheckSpelling");
    // The spelling command reaches the focused field and selects its first three characters,
    // "teh"; EditSpelling is handled as well.
    EXPECT_TRUE(fw::MenuDispatcher::Dispatch(*item));
    EXPECT_EQ(value->SelStart(), 0);
    EXPECT_EQ(value->SelLength(), 3);
    item->Name("EditSpelling");
    EXPECT_TRUE(fw::MenuDispatcher::Dispatch(*item));
}

} // namespace
