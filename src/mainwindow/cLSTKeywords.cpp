/*
 * Configures the main window's keyword list and links its rows to stored keyword ids. AddKeywords
 * inserts the keyword into the database first and only then appends a row whose column-0 tag holds
 * the new id; the lookups read those tags back. Each scan yields to other threads after every row.
 * Text painting resets the pen colour before the base list draws the cell.
 */
#include "cLSTKeywords.h"

#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Application.h"
#include "framework/gui/Graphics.h"

cLSTKeywords::cLSTKeywords(fw::ControlParent parent) : MegaListbox(parent) {
    // The main window's settings for its keyword list.
    ColumnCount(1);
    HasHeading(false);
    DefaultRowHeight(24);
    TextFont("smallSystem");
    TextSize(0);
    SelectionType(1);
    ScrollBarVertical(true);
    ScrollBarHorizontal(false);
    EnableDrag(true);
    UseAlternateRows(true);
    EvenColor(fw::RGB(0xED, 0xF3, 0xFE));
    OddColor(fw::RGB(0xFF, 0xFF, 0xFF));
    UseGradient(false);
    SelectionGradientStart(fw::RGB(0x50, 0xAB, 0xE9));
    SelectionGradientEnd(fw::RGB(0x02, 0x76, 0xD7));
    SelectionGradientTop(fw::RGB(0x0F, 0x91, 0xE0));
    UseDoubleClick(false);
}

void cLSTKeywords::YieldRow() {
    if (fw::Application* app = fw::Application::Instance()) app->YieldToNextThread();
}

void cLSTKeywords::AddKeywords(const String& keyword, fw::Int64 siteId, Boolean sortAfterwards) {
    if (!DBGlobals::MyDB) return;
    const String text = keyword.empty() ? String("Enter Keyword") : keyword;
    const fw::Int64 id = DBGlobals::MyDB->AddKeywordForURL(text, siteId);
    // A negative id means the insert was refused, so no row is added and LastAddedKeyId keeps its
    // earlier value.
    if (id < 0) return;
    AddRow(text);
    // The row just appended is the last one, so ListCount() - 1 is its index.
    CellTag(ListCount() - 1, 0, fw::Variant(id));
    LastAddedKeyId = id;
    if (sortAfterwards) Sort();
}

fw::Int64 cLSTKeywords::GetKeywordID(Integer row) {
    const fw::Variant tag = CellTag(row, 0);
    // An untagged row answers 0 rather than reading a null variant.
    if (tag.IsNull()) return 0;
    return tag.Int64Value();
}

fw::Integer cLSTKeywords::GetRowByKeywordByID(fw::Int64 id) {
    for (Integer row = 0; row < ListCount(); ++row) {
        if (GetKeywordID(row) == id) return row;
        YieldRow();
    }
    return 0;
}

fw::String cLSTKeywords::GetSelectedKeywordsAsString() {
    String ids;
    for (Integer row = 0; row < ListCount(); ++row) {
        if (CellCheck(row, 0)) {
            // The comma goes only between ids: ticked rows with ids 4 and 9 give "4,9", and no
            // ticked rows give an empty string.
            if (!ids.empty()) ids += ",";
            ids += fw::Str(GetKeywordID(row));
        }
        YieldRow();
    }
    return ids;
}

void cLSTKeywords::Event_PreBackGroundPaint(fw::Graphics&, Integer, Integer) {}

fw::Boolean cLSTKeywords::Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x,
                                              Integer y) {
    // Only when the gradient is off; with the gradient on, the base list chooses the colour
    // itself.
    if (!UseGradient()) {
        // The row bound keeps Selected from being asked about rows past the end of the list.
        const Boolean highlighted = row < ListCount() && Selected(row) && HasFocus();
        g.ForeColor(highlighted ? fw::RGB(255, 255, 255) : fw::RGB(0, 0, 0));
    }
    return MegaListbox::Event_CellTextPaint(g, row, column, x, y);
}
