// The results table: the query and its rows, the cell drawing, the view
// switcher and column search, and the table's mouse and keys.
#include "RankBadge.h"
#include "ResultLinks.h"
#include "SavedFilterTag.h"
#include "WNDMain.h"
#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "controls/GradientCanvas.h"
#include "controls/TBFilterList.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Numbers.h"
#include "framework/db/RecordSet.h"
#include "framework/gui/Application.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Picture.h"
#include "framework/threads/Thread.h"
#include "platform/search/HISearchField.h"
#include "platform/search/MacMenu.h"
#include "preferences/MGlobalsResources.h"
#include "preferences/Preferences.h"
#include "siblings/CNVSiteloreDetails.h"
#include "support/Localization.h"
#include "support/Math.h"
#include "support/mURLs.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr fw::Integer kMaxKeywordIds = 29;
constexpr const char* kHeaderTag = "<h>";
constexpr const char* kOwnTag = "<b>";
// Stands for the check date in the query text until it is bound.
constexpr const char* kDateMark = "\x01"
                                  "date"
                                  "\x01";

bool SameText(const fw::String& a, const char* b) {
    return fw::Lowercase(a) == fw::Lowercase(fw::String(b));
}

bool TagIs(const fw::Variant& tag, const char* text) {
    return !tag.IsNull() && SameText(tag.StringValue(), text);
}

bool IsLinkHeading(const fw::String& h) {
    return SameText(h, "Found URL") || SameText(h, "Keyword");
}

bool IsRankHeading(const fw::String& h) {
    return SameText(h, "Rank") || SameText(h, "Last Rank") || SameText(h, "Change");
}

void Yield() {
    fw::Thread::YieldToNext();
}

std::vector<std::string> SplitFields(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        out.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string Key(const fw::String& heading) {
    return fw::Lowercase(heading).str();
}

fw::Integer GoToWidth() {
    auto p = MGlobals::GoToNormal();
    return p ? p->Width() : 0;
}

} // namespace

// --- Query and rows ---

fw::Integer WNDMain::GetHeaderForRow(fw::Integer row) {
    // Walks upward from the row above, so a header row passed in is not its own answer; -1 means
    // no header lies above.
    for (fw::Integer n = row - 1; n >= 0; --n)
        if (n < LSTResults->ListCount() && TagIs(LSTResults->CellTag(n, 0), kHeaderTag)) return n;
    return -1;
}

void WNDMain::SetFilterMenu() {
    // One menu item per column heading, so menu item 1 matches column 0.
    auto menu = MacMenu::New();
    menu->TextSize(12);
    for (fw::Integer c = 0; c < LSTResults->ColumnCount(); ++c)
        menu->Append(LSTResults->Heading(c));
    HISearchField1->Menu(menu);
}

fw::Boolean WNDMain::LSTResults_SortColumn(fw::Integer) {
    // Sorting just reruns the query, because ShowResults groups and orders by the sorted column;
    // True tells the list the sort is handled.
    ShowResults();
    return true;
}

// Rebuilds the table from scratch on each call, so every change of site, keywords, view, filter,
// sort or search text ends here; when no site row is selected or there is no database, the table
// is left empty.
void WNDMain::ShowResults() {
    LSTResults->DeleteAllRows();
    if (!SiteRowSelected() || !DBGlobals::MyDB) return;
    const fw::Int64 siteId = LSTWebSites->GetIDForSelectedURL();
    // Page 1 of the panel is the graph, which draws its own data instead of filling the table.
    if (PagePanel1->Value() == 1) {
        renderGraph();
        return;
    }

    // Keywords: the first 29 selected rows, ids as 64-bit numbers.
    fw::String ids;
    fw::Integer taken = 0;
    // At most kMaxKeywordIds selected keywords go into the IN list, and the thread yields after
    // each row so a long keyword list does not stall other work.
    for (fw::Integer r = 0; r < LSTKeyWORDS->ListCount() && taken < kMaxKeywordIds; ++r) {
        if (LSTKeyWORDS->Selected(r)) {
            ids += fw::Str(LSTKeyWORDS->GetKeywordID(r)) + ",";
            ++taken;
        }
        Yield();
    }
    fw::String keywordCondition;
    // The id list always ends in a comma, which the substr drops: ids "4,9," gives "IN (4,9)".
    // With no keyword selected, no keyword condition is added.
    if (taken > 0)
        keywordCondition =
            " AND (checks.keywordid IN (" + fw::String(ids.str().substr(0, ids.str().size() - 1)) + "))";

    // The check shown.
    const fw::String drawerDate = HistoryDrawerDate();
    // A date picked in the history drawer wins and is remembered in dateToSearch; otherwise the
    // date shown last is kept, and only when there is none is the site's latest check used.
    if (!drawerDate.empty())
        dateToSearch = drawerDate;
    else if (dateToSearch.empty())
        dateToSearch = DBGlobals::MyDB->GetMaxDateForUrl(siteId);
    // A site with no checks leaves the table empty.
    if (dateToSearch.empty()) return;

    // Column search: only while the user is in the field.
    fw::String searchCondition;
    const fw::String searchText = HISearchField1->Text();
    // The search text is applied only while the field has focus; single quotes are doubled for the
    // LIKE literal, so O'Neil becomes O''Neil.
    if (HISearchField1->HasFocus() && !searchText.empty()) {
        const fw::String column = DBGlobals::GetDBColumnForHeader(HISearchField1->DescriptiveText());
        if (!column.empty())
            searchCondition = " AND " + column + " LIKE '%" + fw::ReplaceAll(searchText, "'", "''") + "%' ";
    } else {
        // Clearing the field is guarded by PreventFilterChange, so that HISearchField1_TextChanged
        // does not start another ShowResults from inside this one.
        PreventFilterChange = true;
        HISearchField1->Text("");
        PreventFilterChange = false;
    }

    // The filter chosen in the pop-up.
    fw::String columnList, filterCondition, groupColumn;
    const fw::Integer filterRow = popFilters->ListIndex();
    if (filterRow >= 0) {
        // A saved filter supplies the columns, an extra WHERE clause and its own group column.
        if (auto filter = SavedFilterIn(popFilters->RowTag(filterRow))) {
            columnList = filter->Columns;
            filterCondition = " AND (" + filter->Where + ") ";
            groupColumn = filter->GroupBy;
        }
    }
    if (columnList.empty()) columnList = "foundurl,rank,change,keyword,title";
    const fw::Integer sorted = LSTResults->SortedColumn();
    // A sorted column overrides the filter's grouping: rows are grouped by the database column
    // behind the sorted heading, and by name when neither gives one.
    if (sorted >= 0 && sorted < LSTResults->ColumnCount())
        groupColumn = DBGlobals::GetDBColumnForHeader(LSTResults->Heading(sorted));
    if (groupColumn.empty()) groupColumn = "name";

    // Widths the user gave the columns survive the rebuild.
    for (fw::Integer c = 0; c + 1 < LSTResults->ColumnCount(); ++c)
        ColWidths[Key(LSTResults->Heading(c))] = LSTResults->Column(c)->WidthActual();

    const std::vector<std::string> fields = SplitFields(columnList.str());
    const fw::Integer count = static_cast<fw::Integer>(fields.size());
    LSTResults->ColumnCount(count);
    fw::String widths;
    fw::Integer others = 0;
    // Each column but the last takes its remembered width or 150; for example, two such columns of
    // 150 in a 500-wide list give others = 300 and the width string "150,150,200*".
    for (fw::Integer i = 0; i < count; ++i) {
        const fw::String heading = DBGlobals::GetHeaderForDBColumn(fields[i]);
        LSTResults->Heading(i, heading);
        LSTResults->Column(i)->MinWidthActual(40);
        const auto known = ColWidths.find(Key(heading));
        const fw::Integer w = known == ColWidths.end() ? 150 : known->second;
        if (i + 1 < count) {
            widths += fw::Str(w) + ",";
            others += w;
        }
    }
    widths += others < LSTResults->Width() ? "200*" : "200";
    LSTResults->ColumnWidths(widths);

    // The view: every stored result, or the user's own pages.
    const bool allResults = [&] {
        auto b = GradientCanvas1->GetButtonByTag("Search");
        return b && b->Value();
    }();
    fw::String selected = columnList, secondary = ",rank";
    // In the all-results view the found flag is also selected so the user's own rows can be
    // marked, and the secondary order becomes the keyword id instead of the rank.
    if (allResults) {
        selected = columnList + ",found";
        secondary = ",keywordid";
    } else {
        filterCondition += " AND Found=1 ";
    }
    const fw::String direction =
        sorted >= 0 && sorted < LSTResults->ColumnCount() && LSTResults->ColumnSortDirection(sorted) == 1
            ? "DESC"
            : "ASC";
    // The group column is put first in the selection, so field 1 of every record is the group
    // value read below; kDateMark stands in for the date so the date can be bound rather than
    // pasted into the SQL.
    fw::String sql = DBGlobals::MyDB->GetSQLToDisplayResults(
        groupColumn + "," + selected, siteId, keywordCondition, searchCondition, filterCondition, kDateMark,
        groupColumn, secondary, direction);
    // The check date goes in as a bound value.
    sql = fw::ReplaceAll(sql, fw::String("datetime('") + kDateMark + "')", "datetime(?)");

    // The search menu follows the new headings.
    const fw::String searched = HISearchField1->DescriptiveText();
    // The menu is rebuilt from the new headings; the item with the previously searched heading is
    // checked again, or item 1 when that heading is gone, and menu items count from 1.
    SetFilterMenu();
    if (auto menu = HISearchField1->Menu()) {
        fw::Integer item = menu->GetMenuIndexWithText(searched);
        if (item < 1) item = 1;
        if (menu->Count() >= item) {
            menu->Checked(item, true);
            HISearchField1->DescriptiveText(menu->Text(item));
        }
    }

    auto rs = DBGlobals::MyDB->SQLSelectReadOnly(sql, {fw::DatabaseValue(dateToSearch)});
    if (!rs) return;

    // Where each column's value is in the record.
    std::vector<fw::Integer> fieldOf(count, -1);
    // fieldOf maps each table column to its 1-based record field, or -1 when no field matches, in
    // which case the cell stays empty.
    for (fw::Integer i = 0; i < count; ++i) {
        const fw::String column = DBGlobals::GetDBColumnForHeader(LSTResults->Heading(i));
        if (column.empty()) continue;
        for (fw::Integer f = 1; f <= rs->FieldCount(); ++f)
            if (fw::Lowercase(rs->ColumnName(f)) == fw::Lowercase(column)) {
                fieldOf[i] = f;
                break;
            }
    }
    fw::Integer foundField = -1;
    for (fw::Integer f = 1; f <= rs->FieldCount(); ++f)
        if (SameText(rs->ColumnName(f), "found")) foundField = f;

    std::string previous;
    std::vector<fw::String> cells(count);
    // A header row, tagged kHeaderTag in column 0, is inserted whenever the group value changes,
    // compared without case. Data rows get a 20-pixel offset in column 0; LSTResults_Change relies
    // on that offset to find the rows under a header.
    for (; !rs->EOF_(); rs->MoveNext()) {
        const fw::String group = rs->IdxField(1).StringValue();
        const std::string groupKey = Key(group);
        if (groupKey != previous) {
            LSTResults->AddRow(group);
            LSTResults->CellTag(LSTResults->LastIndex(), 0, fw::Variant(fw::String(kHeaderTag)));
            previous = groupKey;
        }
        for (fw::Integer i = 0; i < count; ++i)
            cells[i] = fieldOf[i] > 0 ? rs->IdxField(fieldOf[i]).StringValue() : fw::String();
        LSTResults->AddRow(cells);
        const fw::Integer row = LSTResults->LastIndex();
        LSTResults->CellAlignmentOffset(row, 0, 20);
        // Rows the user owns (found = 1) have every cell tagged kOwnTag, which
        // LSTResults_CellTextPaint draws in bold.
        if (foundField > 0 && rs->IdxField(foundField).IntegerValue() == 1)
            for (fw::Integer i = 0; i < count; ++i)
                LSTResults->CellTag(row, i, fw::Variant(fw::String(kOwnTag)));
        Yield();
    }
    LSTResults->ScrollBarVertical(true);
    LSTResults->ScrollBarHorizontal(true);
}

// --- Cell drawing ---

fw::Boolean WNDMain::LSTResults_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column) {
    const fw::Integer count = LSTResults->ListCount();
    // Rows past the end of the list get the plain light fill.
    if (row >= count) {
        g.ForeColor(fw::RGB(0xE8, 0xEF, 0xFA));
        g.FillRect(0, 0, g.Width(), g.Height());
    } else if (!LSTResults->Selected(row)) {
        if (TagIs(LSTResults->CellTag(row, 0), kHeaderTag)) {
            g.ForeColor(fw::RGB(0xCD, 0xDC, 0xF3));
            // Header rows get the darker band, kept one pixel off the left edge in column 0 and
            // off the top except in row 0.
            g.FillRect(column == 0 ? 1 : 0, row == 0 ? 0 : 1, g.Width(), g.Height());
        } else {
            g.ForeColor(fw::RGB(0xE8, 0xEF, 0xFA));
            g.FillRect(1, 0, g.Width(), g.Height());
            // The darker 20-pixel strip in column 0 lies under the 20-pixel indent that
            // ShowResults gives data rows.
            if (column == 0) {
                g.ForeColor(fw::RGB(0xCD, 0xDC, 0xF3));
                g.FillRect(1, 0, 20, g.Height());
            }
        }
    } else if (LSTResults->HasFocus() && LSTResults->SelCount() > 1) {
        // With several rows selected and the list focused, a one-pixel white line is left at the
        // top above the highlight, and True keeps the list from painting over it.
        g.ForeColor(fw::RGB(255, 255, 255));
        g.FillRect(0, 0, g.Width(), g.Height());
        g.ForeColor(MGlobals::DarkHighLightColor());
        g.FillRect(0, 1, g.Width(), g.Height() - 1);
        g.ForeColor(fw::RGB(255, 255, 255));
        return true;
    }
    // With no rows at all, only the first cell draws the no-data message: first in white one pixel
    // lower as a shadow, then in black.
    if (count == 0) {
        if (row == 0 && column == 0) {
            g.TextFont("System");
            g.TextSize(0);
            g.ForeColor(fw::RGB(255, 255, 255));
            g.DrawString(Localization::kNoRankData(), 5, g.TextAscent() + 6);
            g.ForeColor(fw::RGB(0, 0, 0));
            g.DrawString(Localization::kNoRankData(), 5, g.TextAscent() + 5);
        }
    } else {
        // A grey divider is drawn at the cell's right edge.
        const fw::Integer w = LSTResults->Column(column)->WidthActual();
        g.ForeColor(fw::RGB(0xD9, 0xD9, 0xD9));
        g.DrawLine(w - 1, 0, w - 1, g.Height());
    }
    // The text that follows is drawn in the list's text colour, not in the
    // last fill's.
    g.ForeColor(fw::RGB(0, 0, 0));
    // This list fills a cell white when the handler answers False: only a
    // selected row is left to it, for its own highlight.
    return row < count && LSTResults->Selected(row) ? false : true;
}

fw::Boolean WNDMain::LSTResults_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column,
                                              fw::Integer x, fw::Integer) {
    const fw::Integer rowHeight = LSTResults->DefaultRowHeight();
    const fw::Integer width = LSTResults->Column(column)->WidthActual();
    const bool selected = LSTResults->Selected(row);
    // Centres the text in the row: with a row height of 20, text height 14 and ascent 11, the
    // baseline is 3 + 11 + 1 = 15.
    auto baseline = [&] { return (rowHeight - g.TextHeight()) / 2 + g.TextAscent() + 1; };
    bool headerDrawn = false;
    const fw::Variant tag = LSTResults->CellTag(row, column);
    if (TagIs(tag, kHeaderTag)) {
        g.Bold(true);
        g.TextSize(0);
        g.TextFont("System");
        g.ForeColor(selected ? fw::RGB(0, 0, 0) : fw::RGB(255, 255, 255));
        // The shadow lies one pixel under the list's own drawing of the text, at its x.
        g.DrawString(LSTResults->Cell(row, column), x, baseline() + 1, width - x - 2, true);
        // This colour is the one the list then draws the header text in, since the header branch
        // ends by answering False.
        g.ForeColor(selected ? fw::RGB(255, 255, 255) : fw::RGB(0, 0, 0));
        headerDrawn = true;
    } else if (TagIs(tag, kOwnTag)) {
        g.Bold(true);
    }
    const fw::String heading = LSTResults->Heading(column);
    if (!headerDrawn && IsLinkHeading(heading)) {
        const fw::Color kept = g.ForeColor();
        // Link cells draw the go-to icon 10 pixels from the right edge and then clip their own
        // text before it: width 200, offset 20 and an icon 16 wide leave 200 - 4 - 20 - 16 - 10 =
        // 150 pixels.
        auto picture = selected ? MGlobals::GoToSelected() : MGlobals::GoToNormal();
        if (picture)
            g.DrawPicture(picture.shared(), width - picture->Width() - 10,
                          (rowHeight - picture->Height()) / 2);
        g.ForeColor(kept);
        const fw::Integer offset = LSTResults->CellAlignmentOffset(row, column);
        const fw::Integer room = width - 4 - offset - GoToWidth() - 10;
        if (room > 0) g.DrawString(LSTResults->Cell(row, column), offset, baseline(), room, true);
        return true;
    }
    if (IsRankHeading(heading)) {
        fw::String text = LSTResults->Cell(row, column);
        if (text.empty()) {
            // An empty rank cell shows a centred "N/A" instead of a badge.
            const fw::Integer x = static_cast<fw::Integer>(width - g.StringWidth("N/A")) / 2;
            g.DrawString("N/A", x, baseline(), width - 4, true);
            return true;
        }
        g.Bold(true);
        const fw::String shown = RankBadge::DisplayText(heading, text);
        // The badge is the text width plus 16, centred and moved 4 pixels left, and vertically
        // centred on an assumed height of 16.
        const fw::Integer badgeWidth = static_cast<fw::Integer>(g.StringWidth(shown) + 16);
        if (auto badge =
                RankBadge::Make(shown, badgeWidth, RankBadge::Fill(heading, text, selected), selected))
            g.DrawPicture(badge.shared(), (width - badge->Width()) / 2 - 4, (rowHeight - 16) / 2);
        g.Bold(false);
        return true;
    }
    // False leaves every other cell to the list's own text drawing, in bold for rows tagged
    // kOwnTag.
    return false;
}

// --- Views and column search ---

void WNDMain::GradientCanvas1_Open() {
    // The button order and tags matter: "Ranking"/"Search" and "table"/"graph" are the tags that
    // ShowResults and GradientCanvas1_ButtonAction look up, and each pair starts with its first
    // button pressed.
    GradientCanvas1->TextSize = 11;
    auto add = [this](const char* caption, const char* tag, bool sticky, bool pressed, bool isText, bool flex,
                      bool aqua) {
        auto b = std::make_shared<GradientButton>(caption);
        b->isText = isText;
        b->IsFlexSpace = flex;
        b->IsAquaButton = aqua;
        if (tag) b->Tag = fw::Variant(fw::String(tag));
        b->Sticky = sticky;
        if (pressed) b->Pressed(true);
        GradientCanvas1->AddButton(b);
    };
    add("Show: ", nullptr, false, false, true, false, false);
    add("Ranking", "Ranking", true, true, false, false, false);
    add("Search Results", "Search", true, false, false, false, false);
    add("", nullptr, false, false, false, true, false);
    add("Table", "table", true, true, false, false, true);
    add("Graph", "graph", true, false, false, false, true);
}

void WNDMain::GradientCanvas1_ButtonAction(const std::shared_ptr<GradientButton>& button, fw::Integer) {
    if (!button) return;
    const fw::String tag = button->Tag.IsNull() ? fw::String() : button->Tag.StringValue();
    // Each pair behaves like radio buttons: pressing one releases its partner by tag.
    auto release = [this](const char* other) {
        const fw::Integer index = GradientCanvas1->GetButtonIndexByTag(other);
        if (index >= 0) GradientCanvas1->Value(index, false);
    };
    if (SameText(tag, "graph")) {
        // The search field is hidden in the graph view, because only the table uses it.
        HISearchField1->SetVisible(false);
        release("table");
        PagePanel1->Value(1);
        renderGraph();
    } else if (SameText(tag, "table")) {
        HISearchField1->SetVisible(true);
        release("graph");
        PagePanel1->Value(0);
        ShowResults();
    } else if (SameText(tag, "Ranking")) {
        release("Search");
        ShowResults();
    } else if (SameText(tag, "Search")) {
        release("Ranking");
        ShowResults();
    }
}

void WNDMain::PagePanel1_Change() {
    // The window background follows the page: the grey for the table page, near-white for the
    // graph.
    BackColor(PagePanel1->Value() == 0 ? fw::RGB(111, 123, 141) : fw::RGB(254, 254, 254));
    Invalidate();
}

namespace {
// True tells the menu that the item is handled, even when no button has the tag.
fw::Boolean PressView(GradientCanvas* bar, const char* tag) {
    const fw::Integer index = bar->GetButtonIndexByTag(tag);
    if (index >= 0) bar->Pressbutton(index);
    return true;
}
} // namespace

fw::Boolean WNDMain::_ViewShowYourRanking_Action() {
    return PressView(GradientCanvas1, "Ranking");
}
fw::Boolean WNDMain::_ViewShowAllResults_Action() {
    return PressView(GradientCanvas1, "Search");
}
fw::Boolean WNDMain::_ViewShowTable_Action() {
    return PressView(GradientCanvas1, "Table");
}
fw::Boolean WNDMain::_ViewShowGraph_Action() {
    return PressView(GradientCanvas1, "Graph");
}

// Item 1 is checked and its heading becomes the descriptive text, which ShowResults maps to the
// database column that the search runs against.
void WNDMain::HISearchField1_Open() {
    HISearchField1->UseFocusRing(false);
    HISearchField1->CancelButton(true);
    HISearchField1->SearchIcon(true);
    SetFilterMenu();
    if (auto menu = HISearchField1->Menu(); menu && menu->Count() >= 1) {
        HISearchField1->DescriptiveText(menu->Text(1));
        menu->Checked(1, true);
    }
}

void WNDMain::HISearchField1_MenuItemSelected(const std::shared_ptr<MacMenu>& menu, fw::Integer index) {
    if (!menu) return;
    // Only one item is checked at a time; the new column is used the next time ShowResults runs.
    for (fw::Integer i = 1; i <= menu->Count(); ++i)
        menu->Checked(i, false);
    HISearchField1->DescriptiveText(menu->Text(index));
    menu->Checked(index, true);
}

void WNDMain::HISearchField1_TextChanged() {
    // PreventFilterChange is set only while ShowResults itself clears the field.
    if (!PreventFilterChange) ShowResults();
}

void WNDMain::HISearchField1_Cancel() {
    HISearchField1->Text("");
}

void WNDMain::ToggleSiteloreView() {
    // The details panel and the list share its height: the list grows by the panel's height when
    // it hides and shrinks before it shows, and the choice is kept in the preferences.
    if (cDomainDetails->Visible()) {
        Preferences::SetBooleanValue("DomainDetails_Visible", false);
        cDomainDetails->Visible(false);
        LSTResults->Height(LSTResults->Height() + cDomainDetails->Height());
    } else {
        Preferences::SetBooleanValue("DomainDetails_Visible", true);
        LSTResults->Height(LSTResults->Height() - cDomainDetails->Height());
        cDomainDetails->Visible(true);
    }
}

// --- Mouse and keys ---

fw::Boolean WNDMain::LinkZoneContains(fw::Integer column, fw::Integer x) {
    // The zone is the strip at the column's right edge covering the icon plus 10 pixels, in
    // scrolled coordinates: left 100, width 200, icon 16 and no scroll give the open range 274 to
    // 300.
    const fw::Integer left = LSTResults->ColumnLeft(column);
    const fw::Integer width = LSTResults->Column(column)->WidthActual();
    const fw::Integer scroll = LSTResults->ScrollPositionX();
    const fw::Integer start = left + width - GoToWidth() - 10 - scroll;
    const fw::Integer end = left + width - scroll;
    return start < x && x < end;
}

fw::Boolean WNDMain::LSTResults_MouseDown(fw::Integer x, fw::Integer y) {
    // Clicks at y of 22 or less fall in the heading area.
    if (y <= 22) return false;
    const fw::Integer column = LSTResults->ColumnFromXY(x, y);
    const fw::Integer row = LSTResults->RowFromXY(x, y);
    if (column < 0 || row < 0) return false;
    if (TagIs(LSTResults->CellTag(row, 0), kHeaderTag)) return false;
    // Answers True only for a click on the icon zone of a link column in a data row; every other
    // click is left to the list.
    return IsLinkHeading(LSTResults->Heading(column)) && LinkZoneContains(column, x);
}

fw::String WNDMain::KeywordLinkAddress(fw::Integer row, fw::Integer column) {
    const fw::Integer header = GetHeaderForRow(row);
    if (header < 0 || !DBGlobals::MyDB) return fw::String();
    // The engine name is the text of the group header above the row, which is used to look up the
    // engine's address template.
    const fw::String engine = LSTResults->Cell(header, 0);
    std::string address =
        DBGlobals::MyDB->GetFieldFromTable("searchengines", "url", "name", engine).StringValue().str();
    const fw::Integer rankColumn = LSTResults->GetColumnFromHeader("Rank");
    // The rank cell is parsed as a number and truncated: "7.5" gives 7.
    const fw::Integer rank =
        rankColumn >= 0 ? static_cast<fw::Integer>(std::atof(LSTResults->Cell(row, rankColumn).str().c_str()))
                        : 0;
    const fw::Integer r = Math::roundIntDown(rank);
    // Templates holding these markers are replaced by a fixed search address; the page offset is
    // rank + 1, so rank 7 gives 8, while the second form uses 0 for a rank of 0.
    if (address.find("[^YID]") != std::string::npos) {
        const fw::String region = mURLs::GetValueForVariable(address, "region");
        address =
            (ResultLinks::YIDWebPageHost + "/search?n=10&p=[^0]&b=" + fw::Str(r + 1) + "&vc=" + region).str();
    } else if (address.find("[^BID]") != std::string::npos) {
        const fw::String market = mURLs::GetValueForVariable(address, "market");
        const fw::Integer start = r > 0 ? r + 1 : 0;
        address =
            (ResultLinks::BIDWebPageHost + "/search?q=[^0]&go=&first=" + fw::Str(start) + "&setmkt=" + market)
                .str();
    }
    // Only the first occurrence of each placeholder is replaced: [^0] by the form-encoded keyword,
    // [^1] by 100 and [^4] by the rank.
    auto replaceFirst = [&address](const std::string& what, const std::string& with) {
        const size_t at = address.find(what);
        if (at != std::string::npos) address.replace(at, what.size(), with);
    };
    replaceFirst("[^0]", ResultLinks::FormEncode(LSTResults->Cell(row, column)).str());
    replaceFirst("[^1]", "100");
    replaceFirst("[^4]", fw::Str(r).str());
    return fw::String(address);
}

void WNDMain::LSTResults_MouseUp(fw::Integer x, fw::Integer y) {
    const fw::Integer column = LSTResults->ColumnFromXY(x, y);
    const fw::Integer row = LSTResults->RowFromXY(x, y);
    if (column < 0 || row < 0 || !LinkZoneContains(column, x)) return;
    const fw::String heading = LSTResults->Heading(column);
    // A Found URL cell is opened as it stands; a Keyword cell opens the engine's search page built
    // by KeywordLinkAddress.
    if (SameText(heading, "Found URL"))
        ResultLinks::OpenWebAddress(LSTResults->Cell(row, column));
    else if (SameText(heading, "Keyword"))
        ResultLinks::OpenWebAddress(KeywordLinkAddress(row, column));
}

void WNDMain::LSTResults_Change() {
    const fw::Integer i = LSTResults->ListIndex();
    // No valid selection clears the details panel.
    if (i < 0 || i >= LSTResults->ListCount()) {
        cDomainDetails->Clear();
        return;
    }
    if (TagIs(LSTResults->CellTag(i, 0), kHeaderTag)) {
        fw::Integer r = i + 1;
        // Picking a header selects every row after it whose column-0 offset exceeds 5, that is the
        // data rows up to the next header, which ShowResults left at the default offset.
        while (r <= LSTResults->ListCount() - 1 && LSTResults->CellAlignmentOffset(r, 0) > 5) {
            LSTResults->Selected(r, true);
            ++r;
        }
        // Scrolls back to the header when the group runs past the visible rows: height 300, header
        // 20 and row height 20 give 14 rows, so with the scroll at 10 a group ending at row 30
        // scrolls to the header.
        const double visible = static_cast<double>(LSTResults->Height() - LSTResults->HeaderHeight()) /
                               std::max<fw::Integer>(1, LSTResults->GetRowHeight());
        if (LSTResults->ScrollPosition() + visible < r) LSTResults->ScrollPosition(i);
        return;
    }
    const fw::Integer column = LSTResults->GetColumnFromHeader("Found URL");
    cDomainDetails->GetInfo(column >= 0 ? LSTResults->Cell(i, column) : fw::String());
}

fw::Boolean WNDMain::LSTResults_KeyDown(const fw::String& key) {
    // The keys are handled only while several rows are selected, such as a whole group.
    if (LSTResults->SelCount() <= 1) return false;
    if (key == fw::Chr(31)) {
        // Key code 31 moves the selection to the row after the current index.
        const fw::Integer next = LSTResults->ListIndex() + 1;
        if (next < LSTResults->ListCount()) LSTResults->ListIndex(next);
        return true;
    }
    if (key == fw::Chr(30)) {
        // Key code 30 moves to the nearest unselected row above, which skips past the selected
        // group.
        for (fw::Integer r = LSTResults->ListIndex() - 1; r >= 0; --r)
            if (!LSTResults->Selected(r)) {
                LSTResults->ListIndex(r);
                break;
            }
        return true;
    }
    return false;
}

void WNDMain::LSTResults_MouseDrag(fw::Integer, fw::Integer) {}

fw::Boolean WNDMain::LSTResults_CellClick(fw::Integer, fw::Integer, fw::Integer, fw::Integer) {
    return false;
}

void WNDMain::LSTResults_CellMouseOver(fw::Integer, fw::Integer) {}

void WNDMain::LSTResults_CellMouseExit(fw::Integer, fw::Integer) {}
