/*
 * Runs the filter sheet, which turns the form into the four outcome strings and reads a saved
 * filter back into the form. The constructor lays out the fixed controls and design row 0, fills
 * both column lists and the group-by popup from DBGlobals, and wires the handlers. Criteria rows
 * live as parallel control arrays indexed by row number: AddControl opens a gap and creates a row,
 * and BBRemove_Action closes it again. PushButton1_Action writes one SQL fragment per non-empty
 * row, and EditFilter splits a stored condition and lets ReadPiece map each piece back to a
 * column, an operator index and a value. Operator indices must therefore match the order in which
 * popCriteria_Change and popType_Open fill the operator popup.
 */
#include "WNDFilterWindow.h"

#include "filters/WNDFilterWindow_BBAdd.h"
#include "filters/WNDFilterWindow_BBRemove.h"
#include "filters/WNDFilterWindow_lblDaysOld.h"
#include "filters/WNDFilterWindow_popCriteria.h"
#include "filters/WNDFilterWindow_popType.h"
#include "filters/WNDFilterWindow_txtContent.h"
#include "framework/gui/Place.h"

#include "controls/EnhancedPopup.h"
#include "controls/FocusField.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImageWell.h"
#include "framework/gui/Keyboard.h"
#include "framework/gui/Picture.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Separator.h"
#include "framework/gui/StaticText.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "support/Resources.h"
#include "support/StringFunctions.h"
#include "support/StringUtils.h"
#include "support/TextCatalog.h"
#include "support/kCommonStrings.h"

#include <string>
#include <vector>

namespace {

// Window-level texts sit directly under "WNDFilterWindow.<name>", without the row array segment
// that FilterRowTexts adds.
fw::String Text(const char* name, const char* english) {
    return TextCatalog::GetLocalizedString(fw::String("WNDFilterWindow.") + name, english);
}

// The criteria column popup's items: caption and kind.
const std::vector<std::pair<const char*, const char*>>& CriteriaColumns() {
    // Index i here is matched to item i of a row's column popup in popCriteria_Open; the kind
    // string chooses the operator set and the SQL form.
    static const std::vector<std::pair<const char*, const char*>> columns = {
        {"Found URL", "string"}, {"Rank", "integer"}, {"Last Rank", "integer"},   {"Change", "integer"},
        {"Keyword", "string"},   {"Title", "string"}, {"Search Engine", "string"}};
    return columns;
}

// Strips spaces, tabs, CR and LF at both ends; a string made only of these gives "".
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string RemoveAll(std::string s, char c) {
    std::erase(s, c);
    return s;
}

// Every piece of `s` between occurrences of `sep`.
std::vector<std::string> SplitAt(const std::string& s, const std::string& sep) {
    // Example: "a,,b" with "," gives {"a", "", "b"}; an empty string gives one empty piece, and a
    // string without `sep` gives itself.
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
        parts.push_back(s.substr(from, at - from));
    parts.push_back(s.substr(from));
    return parts;
}

// A value from its first apostrophe on, back as typed: the quoted literal
// loses its quotes and doubled apostrophes become one; whatever follows the
// literal is kept without apostrophes.
std::string Unquote(const std::string& v) {
    std::string out;
    // A leading apostrophe opens the literal; without one, the loop copies until the first lone
    // apostrophe. Example: "'it''s' x" gives "it's x".
    size_t i = (!v.empty() && v.front() == '\'') ? 1 : 0;
    for (; i < v.size(); ++i) {
        if (v[i] != '\'') {
            out += v[i];
        } else if (i + 1 < v.size() && v[i + 1] == '\'') {
            out += '\'';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    // Copies the remainder after the closing apostrophe, dropping any further apostrophes.
    for (; i < v.size(); ++i)
        if (v[i] != '\'') out += v[i];
    return out;
}

// One condition as read back: the DB column name, the value text and the index to select in the
// row's operator popup.
struct Piece {
    std::string column;
    std::string value;
    fw::Integer op = 0;
};

// One single condition read back; false when it cannot be read.
bool ReadPiece(const std::string& piece, Piece& out) {
    // The column is cut from the start of the piece up to the first space or "=" as FindEither
    // reports it; when neither is found, the column is empty.
    const fw::Integer end = StringFunctions::FindEither(fw::String(piece), " ", "=", 0);
    out.column = end > 0 ? piece.substr(0, end - 1) : "";
    std::string value;
    // A quoted value starts at the first apostrophe. Unquoted values, from the number operators,
    // start at the first of > = < ! after the column.
    const auto apostrophe = piece.find('\'');
    if (apostrophe != std::string::npos) {
        value = piece.substr(apostrophe);
    } else {
        // A piece with no quote and no comparison sign cannot be read, and EditFilter stops
        // loading at it.
        const fw::Integer sign =
            StringFunctions::FindAnyCharacter(fw::String(piece), ">=<!", end > 0 ? end : 0);
        if (sign < 0) return false;
        value = Trim(piece.substr(sign));
    }
    if (value.empty()) return false;
    // Unquote also runs over any text after the literal, so date pieces keep stray text here; the
    // branches below replace it.
    value = apostrophe != std::string::npos ? Unquote(value) : value;

    // "= " marks the equality and date forms. The character before '=' picks the operator: '!'
    // gives index 1, '<' and '>' give the two date operators, anything else gives 0.
    const auto eq = piece.find("= ");
    if (eq != std::string::npos) {
        const char before = eq > 0 ? piece[eq - 1] : '\0';
        // Takes the text after `mark` up to the next space. Example: "... <= date( 'now', '+7
        // days' )AND ..." with '+' gives "7".
        auto between = [&](char mark) {
            const auto at = piece.find(mark, eq);
            if (at == std::string::npos) return;
            const auto stop = piece.find(' ', at + 1);
            value = piece.substr(at + 1, stop == std::string::npos ? std::string::npos : stop - at - 1);
        };
        // Index 1 is "Is not equal to" for text columns; for a '>' date piece it is "Was in the
        // last".
        if (before == '!') {
            out.op = 1;
        } else if (before == '<') {
            out.op = 0;
            between('+');
        } else if (before == '>') {
            out.op = 1;
            between('-');
        } else {
            out.op = 0;
        }
    } else if (piece.find(" NOT LIKE '%") != std::string::npos) {
        out.op = 3;
        value = RemoveAll(value, '%');
    } else if (!value.empty() && value.front() == '%') {
        out.op = value.size() > 1 && value.back() == '%' ? 2 : 5;
    } else if (!value.empty() && value.back() == '%') {
        out.op = 4;
    } else {
        // No "= " and no '%' is left for the integer forms: '>' gives index 1 (greater than),
        // otherwise 2 (less than).
        out.op = piece.find('>') != std::string::npos ? 1 : 2;
    }
    out.value = value;
    return true;
}

} // namespace

// Each of these thirteen texts is looked up anew on every call through Text; callers get the
// catalog's current wording.
fw::String WNDFilterWindow::kIsEqualTo() {
    return Text("kIsEqualTo", "Is equal to");
}
fw::String WNDFilterWindow::kIsNotEqualTo() {
    return Text("kIsNotEqualTo", "Is not equal to");
}
fw::String WNDFilterWindow::kContains() {
    return Text("kContains", "Contains");
}
fw::String WNDFilterWindow::kDoesNotContains() {
    return Text("kDoesNotContains", "Does not contain");
}
fw::String WNDFilterWindow::kBeginsWith() {
    return Text("kBeginsWith", "Begins with");
}
fw::String WNDFilterWindow::kEndsWith() {
    return Text("kEndsWith", "Ends with");
}
fw::String WNDFilterWindow::kIsGreaterThan() {
    return Text("kIsGreaterThan", "Is greater than");
}
fw::String WNDFilterWindow::kIsLessThan() {
    return Text("kIsLessThan", "Is less than");
}
fw::String WNDFilterWindow::kIsInTheNext() {
    return Text("kIsInTheNext", "Is in the next");
}
fw::String WNDFilterWindow::kWasInTheLast() {
    return Text("kWasInTheLast", "Was in the last");
}
fw::String WNDFilterWindow::kCreateMsg() {
    return Text("kCreateMsg", "Create a new filter based on the following conditions");
}
fw::String WNDFilterWindow::kFollowingCriteriaMsg() {
    return Text("kFollowingCriteriaMsg", "of the following criteria are met");
}
fw::String WNDFilterWindow::kNewFilterName() {
    return Text("kNewFilterName", "New Filter");
}

namespace {

using fw::Place;

fw::StaticText* Label(fw::Window* w, const fw::String& text, fw::Integer l, fw::Integer t, fw::Integer wd,
                      fw::Integer h) {
    auto* s = Place(new fw::StaticText(w), l, t, wd, h);
    s->Text(text);
    return s;
}

// Shared set-up for both column lists. Each row shows the header caption in column 0, and the DB
// column name rides in that cell's tag.
void SetUpColumnList(MegaListbox* l, const char* heading) {
    l->ColumnCount(1);
    l->HasHeading(true);
    l->Heading(0, heading);
    l->TextFont("smallSystem");
    l->TextSize(0);
    l->DefaultRowHeight(18);
    l->SelectionType(0);
    l->ScrollBarVertical(true);
    l->ScrollBarHorizontal(false);
    l->SortColumn = [](fw::Integer) { return true; }; // a heading click never sorts
}

} // namespace

// Fixed controls come first and the list contents after them, then the handlers, so filling the
// lists runs none of this window's handlers.
WNDFilterWindow::WNDFilterWindow() {
    Title("Filter Window");
    Frame(8);
    Width(614);
    Height(346);
    Resizeable(false);
    CloseButton(false);

    txtFilterName = Place(new SpellCheckEditField(this), 105, 78, 489, 22);
    txtFilterName->MultiLine(false);
    txtFilterName->ScrollBarVertical(false);
    txtFilterName->LimitText(200);
    // Available and chosen lists sit side by side, with the two move buttons between them; both
    // buttons start disabled until a selection exists.
    LSTColumns = Place(new MegaListbox(this), 20, 119, 253, 79);
    SetUpColumnList(LSTColumns, "Available Columns");
    BevelButton1 = Place(new fw::BevelButton(this), 277, 119, 60, 36);
    BevelButton1->Caption(">>");
    BevelButton1->Enabled(false);
    BevelButton2 = Place(new fw::BevelButton(this), 277, 162, 60, 36);
    BevelButton2->Caption("<<");
    BevelButton2->Enabled(false);
    LStToShow = Place(new MegaListbox(this), 341, 119, 253, 79);
    SetUpColumnList(LStToShow, "Columns To Show");
    LStToShow->EnableDragReorder(true);
    ImageWellBack = Place(new fw::ImageWell(this), 20, 249, 574, 45);
    MakeDesignRow();
    StaticText1 = Label(this, kCommonStrings::kIf(), 20, 216, 15, 20);
    popAnyAll = Place(new fw::PopupMenu(this), 35, 217, 65, 20);
    // Wider than the original 165 pixels: the sentence did not fit this font.
    StaticText2 = Label(this, kFollowingCriteriaMsg(), 108, 215, 240, 20);
    PushButton1 = Place(new fw::PushButton(this), 514, 306, 80, 20);
    PushButton1->Caption(kCommonStrings::kOK());
    PushButton1->Default(true);
    PushButton2 = Place(new fw::PushButton(this), 422, 306, 80, 20);
    PushButton2->Caption(kCommonStrings::kCancel());
    PushButton2->Cancel(true);
    Canvas1 = Place(new fw::Canvas(this), 20, 14, 32, 32);
    StaticText3 = Label(this, kCreateMsg(), 64, 14, 530, 32);
    Separator1 = Place(new fw::Separator(this), 20, 58, 574, 1);
    StaticText4 = Label(this, "Filter Name:", 20, 78, 80, 20);
    StaticText5 = Label(this, "Group By:", 20, 306, 100, 20);
    popGroupBY = Place(new EnhancedPopup(this), 93, 306, 172, 20);

    txtFilterName->Text(kNewFilterName());
    // DBColumns and HeaderColumns are read with the same index, so they must have the same length
    // and order; the group-by popup stores the DB name as its row tag.
    for (fw::Integer i = 0; i < DBGlobals::DBColumns.Count(); ++i) {
        LSTColumns->AddRow(DBGlobals::HeaderColumns[i]);
        LSTColumns->CellTag(i, 0, fw::Variant(DBGlobals::DBColumns[i]));
        popGroupBY->AddRow(DBGlobals::HeaderColumns[i], fw::Variant(DBGlobals::DBColumns[i]));
    }
    popAnyAll->AddRow(kCommonStrings::kAny());
    popAnyAll->AddRow(kCommonStrings::kAll());
    popAnyAll->ListIndex(0);
    // Item 6 is the default grouping column whenever there are at least seven columns; with fewer,
    // nothing is selected and GroupBy comes out empty.
    if (popGroupBY->ListCount() > 6) popGroupBY->ListIndex(6);

    // Any selection change in either list re-evaluates both move buttons.
    LSTColumns->Change = [this] { EnableMoveButtons(); };
    LStToShow->Change = [this] { EnableMoveButtons(); };
    BevelButton1->Action = [this] { BevelButton1_Action(); };
    BevelButton2->Action = [this] { BevelButton2_Action(); };
    PushButton1->Action = [this] { PushButton1_Action(); };
    PushButton2->Action = [this] { PushButton2_Action(); };
    Canvas1->Paint = [](fw::Graphics& g) { g.DrawPicture(Resources::GetPNGPicture("new-filter.png"), 0, 0); };
    // Selecting the first available column, after Change is wired, enables ">>"; the explicit call
    // that follows covers an empty list.
    if (LSTColumns->ListCount() > 0) LSTColumns->ListIndex(0);
    EnableMoveButtons();
}

void WNDFilterWindow::MakeDesignRow() {
    // Design values first, handlers after: the column popup's first item is
    // selected without a change reaching the window.
    auto design = [this](auto* control, auto& array) {
        control->ApplyDesign();
        array.Add(control);
        control->AttachHandlers(this);
    };
    design(new WNDFilterWindow_popCriteria(this, 0), popCriteria);
    design(new WNDFilterWindow_popType(this, 0), popType);
    design(new WNDFilterWindow_txtContent(this, 0), txtContent);
    design(new WNDFilterWindow_lblDaysOld(this, 0), lblDaysOld);
    design(new WNDFilterWindow_BBRemove(this, 0), BBRemove);
    design(new WNDFilterWindow_BBAdd(this, 0), BBAdd);
}

// Only the first min(items, 7) entries get a kind. Untagged items read as an empty kind, which
// popCriteria_Change treats as text.
void WNDFilterWindow::popCriteria_Open(fw::Integer row) {
    EnhancedPopup* column = popCriteria[row];
    for (fw::Integer i = 0; i < column->ListCount() && i < static_cast<fw::Integer>(CriteriaColumns().size());
         ++i)
        column->RowTag(i, fw::Variant(fw::String(CriteriaColumns()[static_cast<size_t>(i)].second)));
}

// The operator order must match the switch in PushButton1_Action and the indices ReadPiece
// returns.
void WNDFilterWindow::popType_Open(fw::Integer row) {
    fw::PopupMenu* op = popType[row];
    for (const fw::String& t :
         {kIsEqualTo(), kIsNotEqualTo(), kContains(), kDoesNotContains(), kBeginsWith(), kEndsWith()})
        op->AddRow(t);
    op->ListIndex(0);
}

void WNDFilterWindow::lblDaysOld_Open(fw::Integer row) {
    lblDaysOld[row]->Parent(nullptr);
}

void WNDFilterWindow::BBAdd_Action(fw::Integer row) {
    AddControl(row);
}

void WNDFilterWindow::popCriteria_Change(fw::Integer row) {
    // During MakeDesignRow the column popup can change before the row's operator and value
    // controls exist; this guard leaves the row untouched then.
    if (!popType.Has(row) || !txtContent.Has(row)) return;
    fw::PopupMenu* op = popType[row];
    WNDFilterWindow_txtContent* value = txtContent[row];
    op->DeleteAllRows();
    EnhancedPopup* column = popCriteria[row];
    // No selection gives an empty kind and so the text operator set.
    const fw::String kind = column->ListIndex() >= 0 ? column->RowTag(column->ListIndex()).StringValue() : "";
    if (kind == "date") {
        op->AddRow(kIsInTheNext());
        op->AddRow(kWasInTheLast());
        lblDaysOld[row]->Visible(true);
        value->Width(88);
        value->Mask("###########");
    } else if (kind == "integer") {
        value->Mask("################");
        op->AddRow(kIsEqualTo());
        op->AddRow(kIsGreaterThan());
        op->AddRow(kIsLessThan());
    } else {
        for (const fw::String& t :
             {kIsEqualTo(), kIsNotEqualTo(), kContains(), kDoesNotContains(), kBeginsWith(), kEndsWith()})
            op->AddRow(t);
        lblDaysOld[row]->Visible(false);
        value->Width(137);
        value->Mask("");
    }
    op->ListIndex(0);
}

// A move button is usable only while its source list has a selection.
void WNDFilterWindow::EnableMoveButtons() {
    BevelButton1->Enabled(LSTColumns->ListIndex() >= 0);
    BevelButton2->Enabled(LStToShow->ListIndex() >= 0);
}

void WNDFilterWindow::MoveColumn(MegaListbox* from, MegaListbox* to) {
    const fw::Integer row = from->ListIndex();
    // Moves nothing unless exactly one row is selected.
    if (row < 0 || from->SelCount() != 1) return;
    to->AddRow(from->Cell(row, 0));
    to->CellTag(to->ListCount() - 1, 0, from->CellTag(row, 0));
    // The moved column lands at the end of the target list and becomes its selection, so it can be
    // moved straight back.
    to->ListIndex(to->ListCount() - 1);
    from->RemoveSingleRow(row);
    EnableMoveButtons();
}

void WNDFilterWindow::BevelButton1_Action() {
    MoveColumn(LSTColumns, LStToShow);
}

void WNDFilterWindow::BevelButton2_Action() {
    MoveColumn(LStToShow, LSTColumns);
}

void WNDFilterWindow::PushButton2_Action() {
    ButtonPressed = "Cancel";
    Hide();
}

// Only RectControls are moved. The test is >=, so a control whose top is exactly `from` moves as
// well.
void WNDFilterWindow::ShiftControls(fw::Integer from, fw::Integer delta) {
    for (fw::Integer i = 0; i < ControlCount(); ++i) {
        auto* c = dynamic_cast<fw::RectControl*>(Control(i));
        if (c && c->Top() >= from) c->Top(c->Top() + delta);
    }
}

// Rows are spaced by the "+" button's height plus a 5-pixel gap.
void WNDFilterWindow::AddControl(fw::Integer row) {
    if (!BBAdd.Has(row)) return;
    const fw::Integer h = BBAdd[row]->Height();
    SmoothResize(0, h + 5, 1);
    const fw::Integer top = BBAdd[row]->Top() + h + 5;
    // The shift runs before the new controls exist, so they are not moved. Their tops are then set
    // to the freed line.
    ShiftControls(top, h + 5);
    // Each new control takes row 0's design values, the handlers and the
    // lowest free row number, and has opened by the time it is placed.
    fw::RectControl* made[] = {new WNDFilterWindow_popCriteria(this), new WNDFilterWindow_popType(this),
                               new WNDFilterWindow_txtContent(this),  new WNDFilterWindow_lblDaysOld(this),
                               new WNDFilterWindow_BBRemove(this),    new WNDFilterWindow_BBAdd(this)};
    for (fw::RectControl* c : made)
        c->Top(top);
    // made[4] is the new "-" button. Enabling it and the "-" of the row it follows lets either row
    // be removed once two rows exist.
    made[4]->Enabled(true);
    BBRemove[row]->Enabled(true);
    ImageWellBack->Height(ImageWellBack->Height() + h + 5);
    popGroupBY->Refresh();
}

// Undoes AddControl: the row's controls leave their arrays, and the window, the backing well and
// every control below shrink or move up by height plus 5.
void WNDFilterWindow::BBRemove_Action(fw::Integer row) {
    if (!BBRemove.Has(row)) return;
    fw::BevelButton* remove = BBRemove[row];
    const fw::Integer h = remove->Height();
    txtContent.Remove(row);
    popCriteria.Remove(row);
    popType.Remove(row);
    lblDaysOld.Remove(row);
    BBAdd.Remove(row);
    Height(Height() - h - 5);
    // The bottom is read from the "-" button before that button is removed from its array.
    const fw::Integer bottom = remove->Top() + h;
    BBRemove.Remove(row);
    ShiftControls(bottom, -(h + 5));
    // With one row left, its "-" is disabled, so at least one criteria row always remains.
    if (BBRemove.Count() == 1)
        for (fw::Integer i = 0; i <= BBRemove.Ubound(); ++i)
            if (BBRemove.Has(i)) BBRemove[i]->Enabled(false);
    ImageWellBack->Height(ImageWellBack->Height() - h - 5);
}

void WNDFilterWindow::PushButton1_Action() {
    // Popup index 0 is "Any", which joins the conditions with OR; "All" joins them with AND.
    const std::string conjunction = popAnyAll->ListIndex() == 0 ? " OR " : " AND ";
    if (LStToShow->ListCount() == 0) {
        fw::MsgBox("Please add the columns to show using this filter.\n\nMove columns from the 'Available "
                   "Columns' list into the 'Columns To Show' list. These columns will be shown in the "
                   "results list.");
        return;
    }
    std::string columns;
    // Columns are joined by commas from the cell tags, giving the DB column names in display
    // order; EditFilter splits them at the same comma.
    for (fw::Integer i = 0; i < LStToShow->ListCount(); ++i) {
        if (i > 0) columns += ",";
        columns += LStToShow->CellTag(i, 0).StringValue().str();
    }
    const fw::String groupBy = popGroupBY->ListIndex() >= 0
                                   ? popGroupBY->RowTag(popGroupBY->ListIndex()).StringValue()
                                   : fw::String();

    std::string sql;
    // Rows are walked by row number, not by screen position, and rows with an empty value add
    // nothing.
    for (fw::Integer row = 0; row <= txtContent.Ubound(); ++row) {
        if (!txtContent.Has(row)) continue;
        const std::string value = txtContent[row]->Text().str();
        if (value.empty()) continue;
        EnhancedPopup* columnPopup = popCriteria[row];
        const std::string column = DBGlobals::GetDBColumnForHeader(columnPopup->Text()).str();
        const fw::String kind =
            columnPopup->ListIndex() >= 0 ? columnPopup->RowTag(columnPopup->ListIndex()).StringValue() : "";
        const fw::Integer op = popType[row]->ListIndex();
        // The conjunction goes in only between two written conditions, never at the front.
        if (!sql.empty()) sql += conjunction;
        // Every operator text below starts with its own space, so the column is followed by two
        // spaces, for example "Title  LIKE '%abc%'".
        sql += column + " ";
        if (kind == "date") {
            const std::string n = fw::Str(fw::ValInt64(fw::String(value))).str();
            // Date operator 0 is "Is in the next". Example: value "7" gives "col <= date( 'now',
            // '+7 days' )AND col>= date('now') ". Operator 1 mirrors this with '-'.
            if (op == 0)
                sql += "<= date( 'now', '+" + n + " days' )AND " + column + ">= date('now') ";
            else
                sql += ">= date( 'now', '-" + n + " days' )AND " + column + "<= date('now')";
        } else if (kind == "integer") {
            // Only the number goes into the condition.
            const std::string n = fw::Str(fw::ValInt64(fw::String(Trim(value)))).str();
            // Operator order follows popCriteria_Change: 0 is equal, 1 greater than, 2 less than.
            sql += (op == 1 ? " > " : op == 2 ? " < " : " = ") + n;
        } else {
            const std::string v = StringUtils::SQLify(fw::String(value)).str();
            // The case numbers follow the text operator order: equal, not equal, contains, does
            // not contain, begins with, ends with.
            switch (op) {
            case 1:
                sql += " != '" + v + "'";
                break;
            case 2:
                sql += " LIKE '%" + v + "%'";
                break;
            case 3:
                sql += " NOT LIKE '%" + v + "%'";
                break;
            case 4:
                sql += " LIKE '" + v + "%'";
                break;
            case 5:
                sql += " LIKE '%" + v + "'";
                break;
            default:
                sql += " = '" + v + "'";
                break;
            }
        }
    }
    // SQL is empty only when every row's value was empty, so at least one filled row is required
    // before the sheet closes.
    if (Trim(sql).empty()) {
        fw::MsgBox("Please specify a rule to apply to the filter.\n\nYou need to enter a condition that must "
                   "be met to filter your content.");
        return;
    }
    // The outcome fields are set only on success; a failed check leaves them and ButtonPressed as
    // they were, and the sheet stays open.
    Columns = fw::String(columns);
    GroupBy = groupBy;
    FilterName = txtFilterName->Text();
    MySQL = fw::String(sql);
    ButtonPressed = "OK";
    Hide();
}

void WNDFilterWindow::EditFilter(const fw::String& where, const fw::String& columns,
                                 const fw::String& groupBy, const fw::String& name) {
    // Each stored column moves from the available list into the shown list; the match is by header
    // caption, so a column whose caption is not found is only added.
    for (const std::string& piece : SplitAt(columns.str(), ",")) {
        const fw::String caption = DBGlobals::GetHeaderForDBColumn(fw::String(piece));
        LStToShow->AddRow(caption);
        LStToShow->CellTag(LStToShow->ListCount() - 1, 0, fw::Variant(fw::String(piece)));
        const fw::Integer at = LSTColumns->IndexOf(caption);
        if (at >= 0) LSTColumns->RemoveSingleRow(at);
    }
    popGroupBY->SelectRowTag(groupBy);
    txtFilterName->Text(name);
    const std::string condition = where.str();
    std::string conjunction;
    // " OR " is tested before " AND ", so a condition holding both is split at " OR " and shown as
    // "Any".
    if (condition.find(" OR ") != std::string::npos) {
        conjunction = " OR ";
        popAnyAll->ListIndex(0);
    } else if (condition.find(" AND ") != std::string::npos) {
        conjunction = " AND ";
        popAnyAll->ListIndex(1);
    }
    // isEditing is set before the rows are built and is never cleared here.
    isEditing = true;
    const std::vector<std::string> pieces =
        conjunction.empty() ? std::vector<std::string>{condition} : SplitAt(condition, conjunction);
    for (size_t k = 0; k < pieces.size(); ++k) {
        Piece p;
        // Loading stops at the first piece that cannot be read; the rows already filled stay.
        if (!ReadPiece(pieces[k], p)) break;
        const auto row = static_cast<fw::Integer>(k);
        // Each later piece gets a new row below the previous one. Under the lowest-free-number
        // rule, that row is number k.
        if (k > 0) AddControl(row - 1);
        if (!popCriteria.Has(row)) break;
        popCriteria[row]->SelectText(DBGlobals::GetHeaderForDBColumn(fw::String(p.column)));
        // An operator index beyond the popup's current items is skipped, leaving the default
        // selection.
        if (p.op < popType[row]->ListCount()) popType[row]->ListIndex(p.op);
        // '%' is removed once more, since ReadPiece keeps it in the LIKE values except for "does
        // not contain".
        txtContent[row]->Text(fw::String(RemoveAll(p.value, '%')));
    }
    EnableMoveButtons();
}

// Fields are checked in row-number order, and the first one holding the focus wins.
FocusField* WNDFilterWindow::FocusedValueField() {
    for (fw::Integer i = 0; i <= txtContent.Ubound(); ++i)
        if (txtContent.Has(i) && txtContent[i]->HasFocus) return txtContent[i];
    return nullptr;
}

FocusField* WNDFilterWindow::TopValueField() {
    FocusField* top = nullptr;
    for (fw::Integer i = 0; i <= txtContent.Ubound(); ++i)
        if (txtContent.Has(i) && (!top || txtContent[i]->Top() < top->Top())) top = txtContent[i];
    return top;
}

// Tab moves by screen position, not row number. Example: with tops 249, 279 and 309, Tab from 279
// goes to 309, and Tab from 309 finds nothing below and wraps to 249.
fw::Boolean WNDFilterWindow::Event_KeyDown(const fw::String& key) {
    if (key != fw::String("\t")) return SmoothWindow::Event_KeyDown(key);
    FocusField* next = nullptr;
    if (FocusField* current = FocusedValueField()) {
        // The nearest row above or below on the screen.
        const bool up = fw::Keyboard::ShiftKey();
        for (fw::Integer i = 0; i <= txtContent.Ubound(); ++i) {
            if (!txtContent.Has(i)) continue;
            FocusField* f = txtContent[i];
            const bool beyond = up ? f->Top() < current->Top() : f->Top() > current->Top();
            // Among the fields beyond the current one, the one with the closest top wins.
            if (beyond && (!next || (up ? f->Top() > next->Top() : f->Top() < next->Top()))) next = f;
        }
    }
    // With no value field focused, or none further in the chosen direction, the topmost field
    // takes the focus; Shift+Tab from the top row therefore stays there.
    if (!next) next = TopValueField();
    if (next) next->SetFocus();
    // Tab is always consumed, even when there is no value field to focus.
    return true;
}

// Before any change, the field that held the focus is noted; the topmost field is then focused and
// redrawn, all focus is cleared, and the noted field, if any, gets the focus back before the base
// handler runs.
void WNDFilterWindow::Event_Activate() {
    FocusField* noted = FocusedValueField();
    if (FocusField* top = TopValueField()) {
        top->SetFocus();
        top->Refresh();
    }
    ClearFocus();
    if (noted) noted->SetFocus();
    SmoothWindow::Event_Activate();
}
