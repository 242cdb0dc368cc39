/*
 * Configures the site list shared by two windows and ties each row to a URLItem in its column-0
 * tag, which carries the site's database id and type flags. Rows come from LoadURLSFromDB, which
 * rebuilds the list from the database, or from AddURL, which inserts into the database first and
 * appends a row only on success. The id lookups and the ticked-id string read the tags back
 * through ItemAt. Event_Open adds the badge picture, text indent and button unless
 * HideIconAndKeywordNumber is set, and the paint events draw the background, badge and URL text
 * themselves. Leaving an edited cell writes its text back to the database.
 */
#include "cLSTWebSites.h"

#include "URLItem.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Application.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Picture.h"
#include "support/Resources.h"

#include <memory>

namespace {

// The left offset of the column-0 text, which leaves room for the badge picture drawn at x 4.
constexpr fw::Integer kTextIndent = 20;

// The URLItem a tag holds; nullptr for any other tag. The row owns it.
URLItem* ItemIn(const fw::Variant& tag) {
    // Any tag that does not hold a URLItem, an empty tag included, answers nullptr.
    if (!tag.IsA<URLItem>()) return nullptr;
    return tag.ObjectValue<URLItem>().get();
}

} // namespace

cLSTWebSites::cLSTWebSites(fw::ControlParent parent) : MegaListbox(parent) {
    // The settings both windows give their site list.
    ColumnCount(1);
    HasHeading(false);
    DefaultRowHeight(24);
    TextFont("smallSystem");
    TextSize(0);
    SelectionType(0);
    EnableTypeSelection(false);
    EnableDrag(false);
    ScrollBarVertical(true);
    ScrollBarHorizontal(false);
    UseAlternateRows(true);
    EvenColor(fw::RGB(0xED, 0xF3, 0xFE));
    OddColor(fw::RGB(0xFF, 0xFF, 0xFF));
    UseGradient(true);
    SelectionGradientStart(fw::RGB(0x50, 0xAB, 0xE9));
    SelectionGradientEnd(fw::RGB(0x02, 0x76, 0xD7));
    SelectionGradientTop(fw::RGB(0x0F, 0x91, 0xE0));
    UseDoubleClick(false);
}

URLItem* cLSTWebSites::ItemAt(Integer row) {
    // The range check keeps CellTag from being read outside the list, so callers get -1 or false
    // for such rows.
    if (row < 0 || row >= ListCount()) return nullptr;
    return ItemIn(CellTag(row, 0));
}

void cLSTWebSites::YieldRow() {
    if (fw::Application* app = fw::Application::Instance()) app->YieldToNextThread();
}

fw::Boolean cLSTWebSites::AddURL(const String& url) {
    if (!DBGlobals::MyDB) return false;
    const fw::Int64 id = DBGlobals::MyDB->AddURL(url);
    if (id < 0) return false;
    AddRow(url);
    // The item is held as a shared pointer inside the tag.
    auto item = std::make_shared<URLItem>();
    item->ID = id;
    item->isURL = true;
    CellTag(ListCount() - 1, 0, fw::Variant(item));
    return true;
}

fw::Int64 cLSTWebSites::GetIDForSelectedURL() {
    // ListIndex is negative when nothing is selected.
    if (ListIndex() < 0) return -1;
    return GetIDForRow(ListIndex());
}

fw::Int64 cLSTWebSites::GetIDForRow(Integer row) {
    URLItem* item = ItemAt(row);
    return item ? item->ID : -1;
}

void cLSTWebSites::LoadURLSFromDB() {
    // The rows are cleared before the database check, so the list ends up empty when there is no
    // database.
    DeleteAllRows();
    if (!DBGlobals::MyDB) return;
    fw::Array<String> urls;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetURLS(urls, ids);
    // Stops at the shorter of the two arrays, so no row is left without an id.
    for (Integer i = 0; i < urls.Count() && i < ids.Count(); ++i) {
        AddRow(urls[i]);
        auto item = std::make_shared<URLItem>();
        item->ID = ids[i];
        item->isURL = true;
        CellTag(ListCount() - 1, 0, fw::Variant(item));
        YieldRow();
    }
}

fw::Integer cLSTWebSites::GetWebsiteRowByID(fw::Int64 id) {
    // A negative id answers 0 at once, without scanning the rows.
    if (id < 0) return 0;
    for (Integer row = 0; row < ListCount(); ++row) {
        if (GetIDForRow(row) == id) return row;
        YieldRow();
    }
    return 0;
}

fw::String cLSTWebSites::GetCheckedWebsitesAsString() {
    String ids;
    for (Integer row = 0; row < ListCount(); ++row) {
        if (CellCheck(row, 0)) {
            if (!ids.empty()) ids += ",";
            // A ticked row without a URLItem contributes "-1" to the string.
            ids += fw::Str(GetIDForRow(row));
        }
        YieldRow();
    }
    return ids;
}

fw::Boolean cLSTWebSites::isURLSelected(Integer) {
    return false;
}

fw::Integer cLSTWebSites::URLCount() {
    return 0;
}

fw::Boolean cLSTWebSites::isURL(Integer row) {
    URLItem* item = ItemAt(row);
    return item && item->isURL;
}

fw::Boolean cLSTWebSites::isGroup(Integer row) {
    URLItem* item = ItemAt(row);
    return item && item->isGroup;
}

void cLSTWebSites::Event_Open() {
    MegaListbox::Event_Open();
    // With HideIconAndKeywordNumber set, there is no indent, no picture and no button; RowPic
    // stays empty, so Event_CellBackgroundPaint draws no badge.
    if (HideIconAndKeywordNumber) return;
    ColumnAlignmentOffset(0, kTextIndent);
    RowPic = Resources::GetPNGPicture("website-badge.png");
    auto button = std::make_shared<cListButton>();
    button->Caption = "";
    AddButton(button);
}

void cLSTWebSites::Event_PreBackGroundPaint(fw::Graphics& g, Integer row, Integer) {
    // Selected rows keep the list's own selection background; every other row gets a flat fill
    // over the whole graphics area.
    if (row < ListCount() && Selected(row)) return;
    g.ForeColor(fw::RGB(231, 237, 246));
    g.FillRect(0, 0, g.Width(), g.Height());
}

fw::Boolean cLSTWebSites::Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    const Boolean handled = MegaListbox::Event_CellBackgroundPaint(g, row, column);
    if (row < ListCount() && !HideIconAndKeywordNumber && RowPic)
        g.DrawPicture(RowPic.shared(), 4, (GetRowHeight() - RowPic->Height()) / 2);
    return handled;
}

fw::Boolean cLSTWebSites::Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer,
                                              Integer) {
    // The column being dragged is not drawn, and rows past the end draw nothing; both report the
    // paint as handled.
    if (DraggingColumn() >= 0 && column == DraggingColumn()) return true;
    if (row >= ListCount()) return true;
    if (UseGradient()) g.ForeColor(Selected(row) ? fw::RGB(255, 255, 255) : fw::RGB(0, 0, 0));
    const String text = Cell(row, 0);
    const Integer offset = ColumnAlignmentOffset(0);
    // The space left for the text: a 300-wide column with the 20 indent gives 300 - 20 - 42 = 238.
    // The max with 1 below keeps the width positive on narrow columns.
    const Integer width = Column(column)->WidthActual() - offset - kBadgeRoom;
    // Centres the text box in the row and then adds the ascent to get the baseline: a row of 24,
    // text height 14 and ascent 11 give 5 + 11 = 16.
    const Integer y0 = (GetRowHeight() - g.TextHeight()) / 2 + g.TextAscent();
    if (Selected(row)) {
        // A selected row is drawn in bold twice: first in black one pixel lower, then in white at
        // y0 over it, which leaves a shadow under the white text.
        g.Bold(true);
        g.ForeColor(fw::RGB(0, 0, 0));
        g.DrawString(text, offset, y0 + 1, std::max<Integer>(width, 1), true);
        g.ForeColor(fw::RGB(255, 255, 255));
    } else {
        g.Bold(false);
    }
    g.DrawString(text, offset, y0, std::max<Integer>(width, 1), true);
    return true;
}

void cLSTWebSites::Event_CellLostFocus(Integer row, Integer column) {
    if (row < 0 || row >= ListCount()) return;
    // Only URL items with a non-negative id are written back, and the cell's current text becomes
    // the site's stored URL.
    URLItem* item = ItemIn(CellTag(row, column));
    if (!item || !item->isURL || item->ID < 0 || !DBGlobals::MyDB) return;
    DBGlobals::MyDB->EditURL(item->ID, Cell(row, column));
}
