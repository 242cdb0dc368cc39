// Listbox: data, hierarchy, columns, selection, scrolling and layout.
#include "framework/gui/Listbox.h"

#include "framework/gui/DragItemDropTarget.h"
#include "framework/gui/Font.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/ListColumnWidths.h"
#include "framework/gui/ListboxView.h"
#include "framework/gui/TextField.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <string>

namespace fw {

namespace {

// Separates the cells of one row's text and the headings of all columns in whole-row and
// whole-heading reads and writes.
const String kTab = String("\t");

// Splits on CR, LF or CRLF. A final line break adds no empty last line, but blank lines in between
// are kept: "a\r\nb\n" gives ["a","b"], "a\n\nb" gives ["a","","b"], and "" gives no lines.
std::vector<String> SplitLines(const String& text) {
    std::vector<String> lines;
    const std::string& b = text.str();
    size_t start = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' || b[i] == '\n') {
            lines.emplace_back(b.substr(start, i - start));
            // CRLF counts as one break, not two, so it adds no empty line between.
            if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < b.size()) lines.emplace_back(b.substr(start));
    return lines;
}

} // namespace

// The horizontal bar starts off and the vertical bar appears as needed; the highlight colour
// starts as the application palette's active highlight. ColumnCount(1) builds column 0 with its
// per-column settings before any row exists.
Listbox::Listbox(ControlParent parent) : RectControl(parent, new ListboxView(nullptr)) {
    auto* view = static_cast<ListboxView*>(Widget());
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::StrongFocus);
    view->viewport()->setMouseTracking(true);
    view->viewport()->setAutoFillBackground(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QColor h = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    m_highlight = RGB(h.red(), h.green(), h.blue());
    ColumnCount(1);
    // Last: from here on the view reports to this list.
    view->Attach(this);
}

// The view is detached so it no longer reports to this list. Column objects are shared and can
// outlive the list, so their back-pointer is cleared; ListColumn then skips the list in Changed
// and WidthActual.
Listbox::~Listbox() {
    if (ListboxView* v = View()) v->Detach();
    for (auto& c : m_columns)
        c->m_list = nullptr;
}

ListboxView* Listbox::View() const {
    return static_cast<ListboxView*>(Widget());
}

QWidget* Listbox::Viewport() const {
    ListboxView* v = View();
    return v ? v->viewport() : nullptr;
}

// Child controls are parented to the viewport rather than to the frame widget; the argument is not
// used.
QWidget* Listbox::ChildHost(Integer) {
    return Viewport();
}

// --- Checks ---

void Listbox::CheckRow(Integer row) const {
    // Valid rows are 0 to ListCount()-1. Callers that give -1 a meaning ("all rows" or "none")
    // test for it before calling.
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException("Row " + String(std::to_string(row)) + " is out of bounds");
}

void Listbox::CheckColumn(Integer column) const {
    if (column < 0 || column >= ColumnCount())
        throw OutOfBoundsException("Column " + String(std::to_string(column)) + " is out of bounds");
}

void Listbox::CheckCell(Integer row, Integer column) const {
    CheckRow(row);
    CheckColumn(column);
}

// There is no bounds check here; callers check first. The answer is null when the row stores no
// cell for that column, e.g. a new row holds only cell 0, and readers then fall back to empty text
// or defaults.
const ListboxCell* Listbox::FindCell(Integer row, Integer column) const {
    return m_rows[row].Find(column);
}

// Formatting, tags and states live in an extra block that exists only once something has been
// written there; reading goes through this method and falls back to defaults, while writing goes
// through CellExtra.
const ListboxCellExtra* Listbox::FindExtra(Integer row, Integer column) const {
    const ListboxCell* c = FindCell(row, column);
    return c ? c->extra.get() : nullptr;
}

ListboxCellExtra& Listbox::CellExtra(Integer row, Integer column) {
    return m_rows[row].CellAt(column).Extra();
}

// --- Rows ---

Integer Listbox::InsertRowAt(Integer row, const String& text, Integer depth, Boolean folder) {
    // The row must lie in 0..ListCount(), which callers check; a negative depth becomes 0. Stored
    // row indices at or after the insert point move up by one so they keep naming the same rows.
    // m_lastIndex lets AddRow(cells) find the row just placed.
    ListboxRow r;
    r.cells.resize(1);
    r.cells[0].text = text;
    r.depth = std::max(0, depth);
    r.folder = folder;
    if (row == ListCount())
        m_rows.push_back(std::move(r));
    else
        m_rows.insert(m_rows.begin() + row, std::move(r));
    // Moving insertAt keeps children added during an ExpandRow handler in order. For example,
    // expanding childless row 2 gives insertAt 3; the first child goes to 3 and insertAt becomes
    // 4, so the next child lands at 4.
    for (Expansion& e : m_expansions) {
        if (e.parent >= row) ++e.parent;
        if (e.insertAt >= row) ++e.insertAt;
    }
    if (m_editor && m_editRow >= row) ++m_editRow;
    if (m_anchorRow >= row) ++m_anchorRow;
    if (m_pressRow >= row) ++m_pressRow;
    m_lastIndex = row;
    // -2 marks the cached first selected row as unknown; ListIndex searches for it again when
    // asked.
    if (m_selCount > 0) m_firstSelected = -2;
    RowsChanged();
    return row;
}

void Listbox::AddRowInternal(const String& text, Boolean folder) {
    // While an ExpandRow handler runs, the innermost expansion is on the stack and its rows become
    // children of that folder. If the folder was erased meanwhile (parent -1), rows are appended
    // at depth 0 instead.
    if (!m_expansions.empty() && m_expansions.back().parent >= 0) {
        Expansion& e = m_expansions.back();
        // Children go after the ones added so far; InsertRowAt moves insertAt on.
        InsertRowAt(std::min(e.insertAt, ListCount()), text, e.depth, folder);
        return;
    }
    InsertRowAt(ListCount(), text, 0, folder);
}

void Listbox::AddRow(const String& text) {
    AddRowInternal(text, false);
}

void Listbox::AddRow(const std::vector<String>& cells) {
    AddRowInternal(cells.empty() ? String() : cells[0], false);
    // Cell 0 goes in through AddRowInternal so the row lands where AddRow would put it, possibly
    // under an expanding folder; the other cells are then filled on that row. An empty vector adds
    // a row with empty text.
    ListboxRow& r = m_rows[m_lastIndex];
    for (size_t i = 1; i < cells.size(); ++i)
        r.CellAt(static_cast<Integer>(i)).text = cells[i];
}

void Listbox::AddFolder(const String& text) {
    AddRowInternal(text, true);
}

void Listbox::InsertRow(Integer row, const String& text, Integer indent) {
    // ListCount() itself is allowed and appends; the indent becomes the depth, with negatives
    // taken as 0. The row is placed where asked, even during an ExpandRow handler.
    if (row < 0 || row > ListCount())
        throw OutOfBoundsException("Row " + String(std::to_string(row)) + " is out of bounds");
    InsertRowAt(row, text, indent, false);
}

void Listbox::InsertFolder(Integer row, const String& text, Integer indent) {
    if (row < 0 || row > ListCount())
        throw OutOfBoundsException("Row " + String(std::to_string(row)) + " is out of bounds");
    InsertRowAt(row, text, indent, true);
}

// Returns one past the last row below `row` whose depth is greater than the row's own. For depths
// [0,1,2,1,0], SubtreeEnd(0) is 4 and SubtreeEnd(1) is 3; a row with no children gives row+1.
Integer Listbox::SubtreeEnd(Integer row) const {
    const Integer depth = m_rows[row].depth;
    Integer end = row + 1;
    while (end < ListCount() && m_rows[end].depth > depth)
        ++end;
    return end;
}

bool Listbox::EraseRows(Integer first, Integer count) {
    // Returns whether any erased row was selected, so the caller can raise Change once all state
    // is consistent again; a count of 0 or less changes nothing.
    if (count <= 0) return false;
    const Integer end = first + count;
    if (m_editor && m_editRow >= first && m_editRow < end) {
        // The edited row is gone: drop the editor without storing or events.
        TextField* ed = m_editor;
        m_editor = nullptr;
        ed->KeyDown = nullptr;
        ed->LostFocus = nullptr;
        ed->GotFocus = nullptr;
        ed->TextChange = nullptr;
        if (ed->HasFocus() && Widget()) Widget()->setFocus();
        ed->Close();
    } else if (m_editor && m_editRow >= end) {
        m_editRow -= count;
    }
    bool lostSelection = false;
    // Each selected row that goes lowers the selection count, so m_selCount stays equal to the
    // number of selected rows.
    for (Integer i = first; i < end; ++i) {
        if (m_rows[i].selected) {
            lostSelection = true;
            --m_selCount;
        }
    }
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + end);
    // An expansion whose folder is erased gets parent -1, which makes AddRowInternal append at
    // depth 0. An insertAt inside the erased range snaps to its start: erasing 3 rows from 4 (end
    // 7) turns insertAt 5 into 4 and 9 into 6.
    for (Expansion& e : m_expansions) {
        if (e.parent >= end)
            e.parent -= count;
        else if (e.parent >= first)
            e.parent = -1;
        if (e.insertAt >= end)
            e.insertAt -= count;
        else if (e.insertAt > first)
            e.insertAt = first;
    }
    // Anchor and press rows inside the erased range become -1 (none); rows after it move down by
    // the count.
    auto shift = [&](Integer& r) {
        if (r >= end)
            r -= count;
        else if (r >= first)
            r = -1;
    };
    shift(m_anchorRow);
    shift(m_pressRow);
    // m_lastIndex stays on an existing row, or becomes -1 when the list is empty.
    if (m_lastIndex >= ListCount()) m_lastIndex = ListCount() - 1;
    m_firstSelected = m_selCount > 0 ? -2 : -1;
    RowsChanged();
    // The scroll position is pulled back so the last page still ends at the last row; e.g. with 10
    // rows left and 5 fully visible rows, a position of 8 becomes 5.
    const Integer maxPos = MaxScrollPosition();
    if (m_scrollPosition > maxPos) m_scrollPosition = maxPos;
    return lostSelection;
}

void Listbox::RemoveRow(Integer row) {
    CheckRow(row);
    // The row is removed with all rows below it in the hierarchy; Change is raised only when a
    // selected row went.
    if (EraseRows(row, SubtreeEnd(row) - row)) RaiseChange();
}

void Listbox::DeleteAllRows() {
    // Going through EraseRows clears the editor's handlers before it closes, so nothing is stored
    // and no cell events fire.
    if (m_editor) EraseRows(m_editRow, 1); // drops the editor silently
    const bool hadSelection = m_selCount > 0;
    m_rows.clear();
    m_selCount = 0;
    m_firstSelected = -1;
    m_anchorRow = m_pressRow = -1;
    m_lastIndex = -1;
    m_scrollPosition = 0;
    // Open expansions lose their folder, so an ExpandRow handler that clears the list appends its
    // later rows at the top level.
    for (Expansion& e : m_expansions)
        e.parent = -1;
    RowsChanged();
    if (hadSelection) RaiseChange();
}

// The scroll bars are only marked for recomputing; EnsureLayout brings them up to date later, and
// the whole viewport repaints.
void Listbox::RowsChanged() {
    m_scrollDirty = true;
    if (QWidget* vp = Viewport()) vp->update();
}

String Listbox::List(Integer row) const {
    CheckRow(row);
    const ListboxCell* c = FindCell(row, 0);
    return c ? c->text : String();
}

void Listbox::List(Integer row, const String& text) {
    Cell(row, 0, text);
}

String Listbox::Cell(Integer row, Integer column) const {
    // Row -1 with column -1 gives the whole list: rows joined by EndOfLine and cells by tabs, so a
    // 2x2 list reads "a\tb", EndOfLine, "c\td". Missing cells give empty text, so every column
    // keeps its position.
    if (row == -1 && column == -1) {
        std::string out;
        for (Integer r = 0; r < ListCount(); ++r) {
            if (r > 0) out += EndOfLine.str();
            out += Cell(r, -1).str();
        }
        return String(std::move(out));
    }
    // Row -1 alone gives one column of every row, one line per row.
    if (row == -1) {
        CheckColumn(column);
        std::string out;
        for (Integer r = 0; r < ListCount(); ++r) {
            if (r > 0) out += EndOfLine.str();
            if (const ListboxCell* c = FindCell(r, column)) out += c->text.str();
        }
        return String(std::move(out));
    }
    CheckRow(row);
    // Column -1 gives the row's cells for every column, joined by tabs.
    if (column == -1) {
        std::string out;
        for (Integer c = 0; c < ColumnCount(); ++c) {
            if (c > 0) out += '\t';
            if (const ListboxCell* cell = FindCell(row, c)) out += cell->text.str();
        }
        return String(std::move(out));
    }
    CheckColumn(column);
    const ListboxCell* c = FindCell(row, column);
    return c ? c->text : String();
}

void Listbox::Cell(Integer row, Integer column, const String& text) {
    // Column -1 splits the text at tabs. Parts beyond ColumnCount are dropped, and columns with no
    // part keep their text: "x\ty" on three columns sets columns 0 and 1 and leaves column 2. Row
    // -1 is not accepted here; CheckRow throws.
    if (column == -1) {
        CheckRow(row);
        std::vector<String> parts = Split(text, kTab);
        for (Integer c = 0; c < ColumnCount() && c < static_cast<Integer>(parts.size()); ++c)
            m_rows[row].CellAt(c).text = parts[c];
        InvalidateCell(row, -1);
        return;
    }
    CheckCell(row, column);
    m_rows[row].CellAt(column).text = text;
    InvalidateCell(row, column);
}

Variant Listbox::RowTag(Integer row) const {
    CheckRow(row);
    return m_rows[row].extra ? m_rows[row].extra->tag : Variant();
}

void Listbox::RowTag(Integer row, const Variant& tag) {
    CheckRow(row);
    m_rows[row].Extra().tag = tag;
}

Ref<Picture> Listbox::RowPicture(Integer row) const {
    CheckRow(row);
    // With no extra block, or no picture in it, the answer is an empty Ref.
    return m_rows[row].extra ? Ref<Picture>(m_rows[row].extra->picture) : Ref<Picture>();
}

void Listbox::RowPicture(Integer row, const std::shared_ptr<Picture>& picture) {
    CheckRow(row);
    m_rows[row].Extra().picture = picture;
    // Only column 0's cell is repainted for a row picture.
    InvalidateCell(row, 0);
}

Variant Listbox::CellTag(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e ? e->tag : Variant();
}

void Listbox::CellTag(Integer row, Integer column, const Variant& tag) {
    CheckCell(row, column);
    CellExtra(row, column).tag = tag;
}

Boolean Listbox::CellBold(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e && e->bold;
}

void Listbox::CellBold(Integer row, Integer column, Boolean v) {
    CheckCell(row, column);
    CellExtra(row, column).bold = v;
    InvalidateCell(row, column);
}

Boolean Listbox::CellItalic(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e && e->italic;
}

void Listbox::CellItalic(Integer row, Integer column, Boolean v) {
    CheckCell(row, column);
    CellExtra(row, column).italic = v;
    InvalidateCell(row, column);
}

String Listbox::CellHelpTag(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e ? e->helpTag : String();
}

void Listbox::CellHelpTag(Integer row, Integer column, const String& text) {
    CheckCell(row, column);
    CellExtra(row, column).helpTag = text;
}

Boolean Listbox::CellCheck(Integer row, Integer column) const {
    // Only Checked reads as true; Indeterminate reads as false.
    return CellState(row, column) == Checked;
}

void Listbox::CellCheck(Integer row, Integer column, Boolean v) {
    CellState(row, column, v ? Checked : Unchecked);
}

Integer Listbox::CellState(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e ? e->state : Unchecked;
}

void Listbox::CellState(Integer row, Integer column, Integer state) {
    CheckCell(row, column);
    // Values outside Unchecked..Indeterminate are stored as Unchecked.
    if (state < Unchecked || state > Indeterminate) state = Unchecked;
    CellExtra(row, column).state = state;
    InvalidateCell(row, column);
}

Integer Listbox::CellType(Integer row, Integer column) const {
    CheckCell(row, column);
    // This answers the cell's own setting, TypeDefault when it has none; EffectiveType adds the
    // column's fallback.
    const ListboxCellExtra* e = FindExtra(row, column);
    return e ? e->type : TypeDefault;
}

void Listbox::CellType(Integer row, Integer column, Integer type) {
    CheckCell(row, column);
    CellExtra(row, column).type = type;
    InvalidateCell(row, column);
}

Integer Listbox::ColumnType(Integer column) const {
    CheckColumn(column);
    // m_columnTypes, m_columnAlignments, m_columnOffsets and m_sortDirections are kept as long as
    // m_columns by ColumnCount, so any column that passes the check has an entry.
    return m_columnTypes[column];
}

void Listbox::ColumnType(Integer column, Integer type) {
    CheckColumn(column);
    m_columnTypes[column] = type;
    InvalidateCell(-1, column);
}

Integer Listbox::CellAlignment(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e ? e->alignment : AlignDefault;
}

void Listbox::CellAlignment(Integer row, Integer column, Integer alignment) {
    CheckCell(row, column);
    CellExtra(row, column).alignment = alignment;
    InvalidateCell(row, column);
}

Integer Listbox::ColumnAlignment(Integer column) const {
    CheckColumn(column);
    return m_columnAlignments[column];
}

void Listbox::ColumnAlignment(Integer column, Integer alignment) {
    CheckColumn(column);
    m_columnAlignments[column] = alignment;
    InvalidateCell(-1, column);
}

Integer Listbox::CellAlignmentOffset(Integer row, Integer column) const {
    CheckCell(row, column);
    const ListboxCellExtra* e = FindExtra(row, column);
    return e ? e->alignmentOffset : 0;
}

void Listbox::CellAlignmentOffset(Integer row, Integer column, Integer offset) {
    CheckCell(row, column);
    CellExtra(row, column).alignmentOffset = offset;
    InvalidateCell(row, column);
}

Integer Listbox::ColumnAlignmentOffset(Integer column) const {
    CheckColumn(column);
    return m_columnOffsets[column];
}

void Listbox::ColumnAlignmentOffset(Integer column, Integer offset) {
    CheckColumn(column);
    m_columnOffsets[column] = offset;
    InvalidateCell(-1, column);
}

Integer Listbox::EffectiveType(Integer row, Integer column) const {
    // There are no bounds checks here; callers pass a valid cell. A cell's type other than
    // TypeDefault overrides the column's type.
    const ListboxCellExtra* e = FindExtra(row, column);
    const Integer t = e ? e->type : TypeDefault;
    return t != TypeDefault ? t : m_columnTypes[column];
}

Integer Listbox::EffectiveAlignment(Integer row, Integer column) const {
    const ListboxCellExtra* e = FindExtra(row, column);
    const Integer a = e ? e->alignment : AlignDefault;
    return a != AlignDefault ? a : m_columnAlignments[column];
}

Integer Listbox::EffectiveOffset(Integer row, Integer column) const {
    const ListboxCellExtra* e = FindExtra(row, column);
    // Unlike type and alignment, offsets add up: a cell offset of 3 in a column with offset 10
    // gives 13.
    return (e ? e->alignmentOffset : 0) + m_columnOffsets[column];
}

// --- Hierarchy ---

void Listbox::Hierarchical(Boolean v) {
    // Resetting the cached row height to -1 makes RowHeight compute it again on next use.
    m_hierarchical = v;
    m_rowHeight = -1;
    Invalidate();
}

Boolean Listbox::RowIsFolder(Integer row) const {
    CheckRow(row);
    return m_rows[row].folder;
}

Integer Listbox::RowDepth(Integer row) const {
    CheckRow(row);
    return m_rows[row].depth;
}

Boolean Listbox::Expanded(Integer row) const {
    CheckRow(row);
    // A row that is not a folder never reads as expanded, whatever its flag holds.
    return m_rows[row].folder && m_rows[row].expanded;
}

void Listbox::Expanded(Integer row, Boolean v) {
    CheckRow(row);
    ListboxRow& r = m_rows[row];
    // Rows that are not folders, or that are already in the wanted state, are left alone and raise
    // no event.
    if (!r.folder || r.expanded == v) return;
    if (v) {
        r.expanded = true;
        // The pushed expansion aims new rows after the folder's current subtree at one level
        // deeper; for a childless folder at row 2, depth 0, it is {2, 3, 1}.
        m_expansions.push_back({row, SubtreeEnd(row), r.depth + 1});
        // The guard pops the expansion when this scope ends, even if the ExpandRow handler throws,
        // so later AddRow calls stop adding children.
        struct Pop {
            std::vector<Expansion>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{m_expansions};
        InvalidateCell(row, 0);
        Event_ExpandRow(row);
        return;
    }
    r.expanded = false;
    InvalidateCell(row, 0);
    // The children go first, so that the owner sees the new row count.
    const bool lostSelection = EraseRows(row + 1, SubtreeEnd(row) - row - 1);
    if (lostSelection) RaiseChange();
    Event_CollapseRow(row);
}

// --- Columns and headings ---

void Listbox::ColumnCount(Integer count) {
    // There is always at least one column. An editor in a column that goes away is ended first.
    count = std::max(1, count);
    const Integer old = ColumnCount();
    if (count == old) return;
    if (m_editor && m_editColumn >= count) EndEdit(false);
    m_columns.resize(count);
    // Surviving columns keep their ListColumn objects, so Refs handed out for them stay attached.
    for (Integer i = old; i < count; ++i)
        m_columns[i] = std::make_shared<ListColumn>(this, i);
    m_headings.resize(count);
    m_columnTypes.resize(count, TypeNormal);
    m_columnAlignments.resize(count, AlignLeft);
    m_columnOffsets.resize(count, 0);
    // New columns start as normal, left-aligned, with offset 0 and sort direction 1; a sorted or
    // heading column that no longer exists becomes -1.
    m_sortDirections.resize(count, 1);
    if (m_sortedColumn >= count) m_sortedColumn = -1;
    if (m_headingIndex >= count) m_headingIndex = -1;
    // New columns take their entries from the stored ColumnWidths list. For example, after
    // ColumnWidths("100,50%,*") on one column, ColumnCount(3) gives columns 1 and 2 "50%" and "*".
    if (count > old && !m_columnWidths.empty()) {
        std::vector<String> parts = Split(m_columnWidths, String(","));
        for (Integer i = old; i < count && i < static_cast<Integer>(parts.size()); ++i)
            m_columns[i]->m_widthExpression = Trim(parts[i]);
    }
    ColumnGeometryChanged();
}

Ref<ListColumn> Listbox::Column(Integer column) const {
    CheckColumn(column);
    return Ref<ListColumn>(m_columns[column]);
}

void Listbox::HasHeading(Boolean v) {
    // The heading strip shifts the rows down by ContentTop, so row positions and the scroll range
    // are recomputed.
    m_hasHeading = v;
    RowsChanged();
}

String Listbox::Heading(Integer column) const {
    // Column -1 joins all headings with tabs; setting column -1 splits at tabs in the same way as
    // Cell.
    if (column == -1) return Join(m_headings, kTab);
    CheckColumn(column);
    return m_headings[column];
}

void Listbox::Heading(Integer column, const String& text) {
    if (column == -1) {
        std::vector<String> parts = Split(text, kTab);
        for (Integer c = 0; c < ColumnCount() && c < static_cast<Integer>(parts.size()); ++c)
            m_headings[c] = parts[c];
    } else {
        CheckColumn(column);
        m_headings[column] = text;
    }
    // Only the heading strip, from the top down to ContentTop, is repainted.
    if (QWidget* vp = Viewport()) vp->update(0, 0, vp->width(), ContentTop());
}

void Listbox::HeaderHeight(Integer v) {
    m_headerHeight = std::max(0, v);
    RowsChanged();
}

void Listbox::InitialValue(const String& text) {
    m_initialValue = text;
    // Rows are added after any that exist; nothing is cleared. With HasHeading on,
    // "Name\tSize\na\t1" sets the headings Name and Size and adds one row with the cells a and 1.
    // HasHeading must be set first for the first line to become the headings.
    std::vector<String> lines = SplitLines(text);
    size_t first = 0;
    if (m_hasHeading && !lines.empty()) {
        Heading(-1, lines[0]);
        first = 1;
    }
    for (size_t i = first; i < lines.size(); ++i) {
        AddRow(Split(lines[i], kTab));
    }
}

void Listbox::ColumnWidths(const String& text) {
    m_columnWidths = text;
    // The list is split at commas and each entry trimmed; columns the list does not reach get "",
    // which is one share. The whole text is kept so that columns added later pick up their
    // entries. This overwrites expressions set through ListColumn.
    std::vector<String> parts = text.empty() ? std::vector<String>{} : Split(text, String(","));
    for (Integer i = 0; i < ColumnCount(); ++i)
        m_columns[i]->m_widthExpression = i < static_cast<Integer>(parts.size()) ? Trim(parts[i]) : String();
    ColumnGeometryChanged();
}

void Listbox::ColumnGeometryChanged() {
    // Widths are only marked stale; EnsureColumnWidths resolves them on next use.
    m_widthsDirty = true;
    m_scrollDirty = true;
    if (m_editor) PlaceEditor();
    if (QWidget* vp = Viewport()) vp->update();
}

Integer Listbox::InnerWidth() const {
    QWidget* vp = Viewport();
    // The viewport width excludes the vertical scroll bar, so a bar that appears or goes changes
    // the widths; without a viewport it is 0.
    return vp ? vp->width() : 0;
}

void Listbox::EnsureColumnWidths() {
    const Integer inner = InnerWidth();
    // Widths are cached and resolved again only when marked stale or when the inner width differs
    // from the one they were resolved for.
    if (!m_widthsDirty && inner == m_widthsFor) return;
    std::vector<ListColumnWidth> specs;
    std::vector<Integer> mins, maxs;
    specs.reserve(m_columns.size());
    for (const auto& c : m_columns) {
        specs.push_back(ListColumnWidth::Parse(c->m_widthExpression));
        // Limits are resolved against the current inner width, with 0 meaning no minimum and -1
        // meaning no maximum.
        mins.push_back(ResolveListWidthLimit(c->m_minWidth, inner, 0));
        maxs.push_back(ResolveListWidthLimit(c->m_maxWidth, inner, -1));
    }
    std::vector<Integer> widths = ResolveListColumnWidths(specs, inner, mins, maxs);
    for (size_t i = 0; i < widths.size(); ++i)
        m_columns[i]->m_actual = widths[i];
    m_widthsDirty = false;
    m_widthsFor = inner;
    // A new total width changes the horizontal scroll range, so the bars are marked for an update.
    m_scrollDirty = true;
}

Integer Listbox::TotalColumnWidth() {
    EnsureColumnWidths();
    // Summing in 64 bits and capping at 1e9 keeps the total within Integer even for many wide
    // columns.
    Int64 total = 0;
    for (const auto& c : m_columns)
        total += c->m_actual;
    return static_cast<Integer>(std::min<Int64>(total, 1000000000));
}

Integer Listbox::ColumnLeftInView(Integer column) {
    EnsureColumnWidths();
    // Column lefts are in viewport pixels and shift left by the horizontal scroll: with widths 100
    // and 150 and a scroll of 30, column 2 starts at 220.
    Integer x = -m_scrollX;
    for (Integer i = 0; i < column; ++i)
        x += m_columns[i]->m_actual;
    return x;
}

// --- Sorting ---

void Listbox::SortedColumn(Integer column) {
    // This only records the column; Sort or a header press does the sorting. -1 means no sorted
    // column.
    if (column != -1) CheckColumn(column);
    m_sortedColumn = column;
}

Integer Listbox::ColumnSortDirection(Integer column) const {
    CheckColumn(column);
    return m_sortDirections[column];
}

void Listbox::ColumnSortDirection(Integer column, Integer direction) {
    CheckColumn(column);
    // Any negative value means descending (-1); zero and positives mean ascending (1).
    m_sortDirections[column] = direction < 0 ? -1 : 1;
    // Only a change on the column shown as the heading index repaints.
    if (column == m_headingIndex) Invalidate();
}

void Listbox::HeadingIndex(Integer column) {
    if (column != -1) CheckColumn(column);
    m_headingIndex = column;
    if (QWidget* vp = Viewport()) vp->update(0, 0, vp->width(), ContentTop());
}

int Listbox::CompareForSort(Integer row1, Integer row2, Integer column) {
    Integer result = 0;
    // A CompareRows handler that returns true supplies `result` itself. Otherwise texts compare
    // with String::Compare, a missing cell counting as empty text.
    if (Event_CompareRows(row1, row2, column, result)) return result;
    const ListboxCell* a = FindCell(row1, column);
    const ListboxCell* b = FindCell(row2, column);
    return String::Compare(a ? a->text.str() : std::string_view(), b ? b->text.str() : std::string_view());
}

// Sorts the sibling blocks between first and end, where each block is a row with its whole
// subtree, so children travel with their parent. The stable sort keeps equal rows in order, and
// descending order swaps the compared rows. During the sort the rows have not moved yet, so the
// row numbers a CompareRows handler sees are their places before sorting.
void Listbox::SortRange(Integer first, Integer end, Integer depth, Integer column, Integer direction) {
    // Blocks: a row with all rows under it.
    std::vector<std::pair<Integer, Integer>> blocks;
    for (Integer i = first; i < end;) {
        // Capping at `end` keeps a block from running past the range being sorted.
        Integer e = std::min(SubtreeEnd(i), end);
        blocks.emplace_back(i, e);
        i = e;
    }
    if (blocks.size() > 1) {
        std::stable_sort(blocks.begin(), blocks.end(), [&](const auto& x, const auto& y) {
            return direction < 0 ? CompareForSort(y.first, x.first, column) < 0
                                 : CompareForSort(x.first, y.first, column) < 0;
        });
        // Rows are moved into a temporary in their new order and then moved back over the same
        // span, since the blocks differ in length.
        std::vector<ListboxRow> moved;
        moved.reserve(end - first);
        for (const auto& b : blocks)
            for (Integer i = b.first; i < b.second; ++i)
                moved.push_back(std::move(m_rows[i]));
        std::move(moved.begin(), moved.end(), m_rows.begin() + first);
    }
    for (Integer i = first; i < end;) {
        Integer e = std::min(SubtreeEnd(i), end);
        // Only a block of more than two rows has at least two children to order; e.g. a parent at
        // 5 with children 6 and 7 sorts rows 6..8.
        if (e - i > 2) SortRange(i + 1, e, depth + 1, column, direction);
        i = e;
    }
}

void Listbox::Sort() {
    // Nothing happens without a valid sorted column or with fewer than two rows.
    if (m_sortedColumn < 0 || m_sortedColumn >= ColumnCount() || ListCount() < 2) return;
    // The editor is ended first because its row index would no longer name its row after sorting.
    if (m_editor) EndEdit(true);
    SortRange(0, ListCount(), 0, m_sortedColumn, m_sortDirections[m_sortedColumn]);
    // Selected flags travel with their rows, so only the cached first selected row is reset and
    // the anchor is dropped.
    m_firstSelected = m_selCount > 0 ? -2 : -1;
    m_anchorRow = -1;
    Invalidate();
}

void Listbox::PressHeader(Integer column) {
    CheckColumn(column);
    m_sortedColumn = column;
    HeadingIndex(column);
    // A SortColumn handler that returns true replaces the built-in sort.
    if (!Event_SortColumn(column)) Sort();
}

// --- Selection ---

void Listbox::SelectionType(Integer v) {
    // Any value other than SelectionMultiple means single selection.
    m_selectionType = v == SelectionMultiple ? SelectionMultiple : SelectionSingle;
}

Integer Listbox::ListIndex() const {
    // m_firstSelected caches the answer: a row when known, -1 when nothing is selected, -2 when it
    // must be searched for again. The search runs only when needed, from the top.
    if (m_selCount == 0) return -1;
    if (m_firstSelected < 0) {
        m_firstSelected = -1;
        for (Integer i = 0; i < ListCount(); ++i)
            if (m_rows[i].selected) {
                m_firstSelected = i;
                break;
            }
    }
    return m_firstSelected;
}

bool Listbox::SetSelectedInternal(Integer row, bool v) {
    ListboxRow& r = m_rows[row];
    // Returns false when the row already has the wanted state, so callers raise Change only on a
    // real change.
    if (r.selected == v) return false;
    r.selected = v;
    if (v) {
        ++m_selCount;
        // The cache stays exact where it can: the first selection sets it and selecting an earlier
        // row lowers it. When it was already unknown, it stays unknown.
        if (m_firstSelected == -1 && m_selCount == 1)
            m_firstSelected = row;
        else if (m_firstSelected >= 0 && row < m_firstSelected)
            m_firstSelected = row;
        else if (m_firstSelected < 0)
            m_firstSelected = -2;
    } else {
        --m_selCount;
        // Deselecting the cached row makes it unknown: with rows 3 and 7 selected, deselecting 3
        // gives -2, and ListIndex then finds 7.
        m_firstSelected = m_selCount == 0 ? -1 : (m_firstSelected == row ? -2 : m_firstSelected);
    }
    InvalidateCell(row, -1);
    return true;
}

bool Listbox::DeselectAllInternal() {
    if (m_selCount == 0) return false;
    // The scan stops as soon as the count reaches 0.
    for (Integer i = 0; i < ListCount() && m_selCount > 0; ++i)
        SetSelectedInternal(i, false);
    return true;
}

void Listbox::ListIndex(Integer row) {
    if (row != -1) CheckRow(row);
    // Every row but `row` is deselected, and the scan stops once only `row`, if it is already
    // selected, remains. -1 clears the selection.
    for (Integer i = 0; i < ListCount() && m_selCount > (row >= 0 && m_rows[row].selected ? 1 : 0); ++i)
        if (i != row) SetSelectedInternal(i, false);
    if (row >= 0) {
        SetSelectedInternal(row, true);
        m_anchorRow = row;
        ScrollRowIntoView(row);
    }
    // Change is raised on every call, whether or not the selection moved.
    RaiseChange();
}

Boolean Listbox::Selected(Integer row) const {
    CheckRow(row);
    return m_rows[row].selected;
}

void Listbox::Selected(Integer row, Boolean v) {
    CheckRow(row);
    // Change is raised only when the row's state changed.
    if (SetSelectedInternal(row, v)) RaiseChange();
}

void Listbox::RaiseChange() {
    // A change made inside a Change handler is reported once more after the
    // handler returns, not by re-entering it.
    if (m_inChange) {
        m_changePending = true;
        return;
    }
    m_inChange = true;
    struct Reset {
        Listbox* list;
        ~Reset() {
            list->m_inChange = false;
            list->m_changePending = false;
        }
    } reset{this};
    // The handler runs again while it made further changes, at most 64 rounds. For example, a
    // handler that selects another row sets the pending flag and runs once more; if that round
    // changes nothing, the loop ends.
    int rounds = 0;
    do {
        m_changePending = false;
        Event_Change();
    } while (m_changePending && ++rounds < 64);
}

// --- Scrolling and layout ---

Integer Listbox::ContentTop() const {
    return m_hasHeading ? m_headerHeight : 0;
}

Integer Listbox::RowHeight() {
    // A DefaultRowHeight above 0 wins. Otherwise the font's text height plus 4 is cached, e.g. 13
    // gives 17, and -1 asks for it to be measured again.
    if (m_defaultRowHeight > 0) return m_defaultRowHeight;
    if (m_rowHeight < 0) m_rowHeight = Font::TextHeight(Font::Resolve(m_textFont, m_textSize, m_bold)) + 4;
    return m_rowHeight;
}

Integer Listbox::VisibleRowSlots() {
    QWidget* vp = Viewport();
    const Integer h = (vp ? vp->height() : 0) - ContentTop();
    if (h <= 0) return 0;
    const Integer rh = std::max(1, RowHeight());
    // Rounds up to count a partly visible last row: 100 pixels with rows of 17 gives 6 slots.
    return (h + rh - 1) / rh;
}

Integer Listbox::FullyVisibleRows() {
    QWidget* vp = Viewport();
    const Integer h = (vp ? vp->height() : 0) - ContentTop();
    // Rounds down but gives at least 1: 100 pixels with rows of 17 gives 5 full rows.
    return std::max(1, h / std::max(1, RowHeight()));
}

Integer Listbox::MaxScrollPosition() {
    // The last position puts the last row at the bottom: 20 rows with 5 fully visible gives 15,
    // and a list that fits gives 0.
    return std::max(0, ListCount() - FullyVisibleRows());
}

Integer Listbox::ScrollPosition() const {
    return m_scrollPosition;
}

void Listbox::ScrollPosition(Integer row) {
    // The requested row is clamped into range, and the editor follows the scroll.
    const Integer v = std::clamp(row, 0, MaxScrollPosition());
    if (v == m_scrollPosition) return;
    m_scrollPosition = v;
    m_scrollDirty = true;
    if (m_editor) PlaceEditor();
    if (QWidget* vp = Viewport()) vp->update();
}

Integer Listbox::ScrollPositionX() const {
    return m_scrollX;
}

void Listbox::ScrollPositionX(Integer pixels) {
    // Horizontal scrolling is in pixels, from 0 to the total column width minus the inner width.
    const Integer v = std::clamp(pixels, 0, std::max(0, TotalColumnWidth() - InnerWidth()));
    if (v == m_scrollX) return;
    m_scrollX = v;
    m_scrollDirty = true;
    if (m_editor) PlaceEditor();
    if (QWidget* vp = Viewport()) vp->update();
}

void Listbox::ScrollRowIntoView(Integer row) {
    // The list scrolls as little as needed: a row above goes to the top, and a row below goes to
    // the bottom. With 5 full rows at position 0, row 8 gives position 4, showing rows 4 to 8.
    if (row < m_scrollPosition)
        ScrollPosition(row);
    else if (row >= m_scrollPosition + FullyVisibleRows())
        ScrollPosition(row - FullyVisibleRows() + 1);
}

static Qt::ScrollBarPolicy PolicyFor(bool on, bool autoHide) {
    // A bar that is on shows only when needed in auto-hide mode, and always otherwise.
    if (!on) return Qt::ScrollBarAlwaysOff;
    return autoHide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
}

void Listbox::ScrollBarVertical(Boolean v) {
    // Assigning the current value recomputes the bar too.
    m_scrollBarVertical = v;
    // The new policy can show or hide the bar, so EnsureLayout settles widths and ranges right
    // away.
    if (ListboxView* view = View()) view->setVerticalScrollBarPolicy(PolicyFor(v, m_autoHide));
    m_scrollDirty = true;
    EnsureLayout();
}

void Listbox::ScrollBarHorizontal(Boolean v) {
    m_scrollBarHorizontal = v;
    if (ListboxView* view = View()) view->setHorizontalScrollBarPolicy(PolicyFor(v, m_autoHide));
    m_scrollDirty = true;
    EnsureLayout();
}

void Listbox::AutoHideScrollbars(Boolean v) {
    m_autoHide = v;
    // Both bars are set again so that their policies take the new auto-hide mode.
    ScrollBarVertical(m_scrollBarVertical);
    ScrollBarHorizontal(m_scrollBarHorizontal);
}

void Listbox::UpdateScrollBars() {
    ListboxView* view = View();
    m_scrollDirty = false;
    // The dirty flag is cleared before anything else, so the update is not repeated for the same
    // state.
    if (!view) return;
    m_scrollPosition = std::clamp(m_scrollPosition, 0, MaxScrollPosition());
    const Integer maxX = std::max(0, TotalColumnWidth() - InnerWidth());
    m_scrollX = std::clamp(m_scrollX, 0, maxX);
    // While this is set, OnScrollBarMoved ignores the bar moves made here, so it does not write
    // the positions back; the guard clears it even on an exception.
    m_syncingScrollBars = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_syncingScrollBars};
    QScrollBar* vb = view->verticalScrollBar();
    // The vertical bar counts rows (step 1, a page of full rows); the horizontal bar counts pixels
    // (step 16, a page of the inner width).
    vb->setRange(0, MaxScrollPosition());
    vb->setPageStep(FullyVisibleRows());
    vb->setSingleStep(1);
    vb->setValue(m_scrollPosition);
    QScrollBar* hb = view->horizontalScrollBar();
    hb->setRange(0, std::max(0, TotalColumnWidth() - InnerWidth()));
    hb->setPageStep(std::max(1, InnerWidth()));
    hb->setSingleStep(16);
    hb->setValue(m_scrollX);
}

void Listbox::EnsureLayout() {
    // Scroll bars that come or go change the inner width, which changes the
    // column widths and so the horizontal range: settle in a few rounds.
    for (int round = 0; round < 4; ++round) {
        const Integer inner = InnerWidth();
        const Integer height = Viewport() ? Viewport()->height() : 0;
        EnsureColumnWidths();
        if (m_scrollDirty) UpdateScrollBars();
        // The loop stops once the inner width and height stay the same and the widths are current,
        // after at most four rounds.
        if (InnerWidth() == inner && (Viewport() ? Viewport()->height() : 0) == height && !m_widthsDirty)
            break;
        // Forces the scroll bars to be updated again in the next round.
        m_scrollDirty = true;
    }
}

void Listbox::OnScrollBarMoved() {
    if (m_syncingScrollBars) return;
    ListboxView* view = View();
    if (!view) return;
    // The vertical position is clamped to the row range; the horizontal position is only kept at 0
    // or more.
    m_scrollPosition = std::clamp(view->verticalScrollBar()->value(), 0, MaxScrollPosition());
    m_scrollX = std::max(0, view->horizontalScrollBar()->value());
    if (m_editor) PlaceEditor();
    if (QWidget* vp = Viewport()) vp->update();
}

QPoint Listbox::ToViewport(Integer x, Integer y) const {
    QWidget* vp = Viewport();
    // Control coordinates become viewport coordinates by taking off the viewport's offset in the
    // frame: with the viewport at (1,1), control (10,20) is (9,19). ToControl is the inverse.
    return vp ? QPoint(x, y) - vp->pos() : QPoint(x, y);
}

QPoint Listbox::ToControl(const QPoint& p) const {
    QWidget* vp = Viewport();
    return vp ? p + vp->pos() : p;
}

Integer Listbox::RowAtViewportY(Integer y) {
    const Integer top = ContentTop();
    // The heading strip gives -1. A y below the last row gives a row number past the end, which
    // callers check: with ContentTop 20, rows of 17, position 3 and y 60, the row is 3 + 40/17 =
    // 5.
    if (y < top) return -1;
    return m_scrollPosition + (y - top) / std::max(1, RowHeight());
}

Integer Listbox::ColumnAtViewportX(Integer x) {
    EnsureColumnWidths();
    Integer left = -m_scrollX;
    for (Integer i = 0; i < ColumnCount(); ++i) {
        const Integer w = m_columns[i]->m_actual;
        // -1 means x lies left of the first column or right of the last one.
        if (x >= left && x < left + w) return i;
        left += w;
    }
    return -1;
}

Integer Listbox::ColumnEdgeNear(Integer x) {
    EnsureColumnWidths();
    Integer edge = -m_scrollX;
    for (Integer i = 0; i < ColumnCount(); ++i) {
        edge += m_columns[i]->m_actual;
        // A right edge takes hits up to 3 pixels on either side. The first edge in range decides,
        // and a column the user may not resize answers -1 without looking further.
        if (x > edge - 4 && x < edge + 4) return m_columns[i]->m_userResizable ? i : -1;
    }
    return -1;
}

Integer Listbox::RowFromXY(Integer x, Integer y) {
    // The layout is settled first so that widths, row height and scroll positions are current.
    EnsureLayout();
    const QPoint p = ToViewport(x, y);
    QWidget* vp = Viewport();
    // -1 for points outside the viewport, in the heading strip, below the last row or right of the
    // last column.
    if (!vp || p.y() >= vp->height() || p.x() < 0 || p.x() >= vp->width()) return -1;
    const Integer row = RowAtViewportY(p.y());
    if (row < 0 || row >= ListCount() || ColumnAtViewportX(p.x()) < 0) return -1;
    return row;
}

Integer Listbox::ColumnFromXY(Integer x, Integer y) {
    // A column answers only where RowFromXY finds a row.
    return RowFromXY(x, y) < 0 ? -1 : ColumnAtViewportX(ToViewport(x, y).x());
}

QRect Listbox::CellBounds(Integer row, Integer column) {
    CheckCell(row, column);
    EnsureLayout();
    const Integer rh = RowHeight();
    const QPoint origin = ToControl(QPoint(0, 0));
    // The rectangle is in control coordinates and can lie outside the visible area: a row scrolled
    // above the top gets a negative offset from the content top.
    return QRect(origin.x() + ColumnLeftInView(column),
                 origin.y() + ContentTop() + (row - m_scrollPosition) * rh, m_columns[column]->m_actual, rh);
}

void Listbox::InvalidateCell(Integer row, Integer column) {
    QWidget* vp = Viewport();
    if (!vp) return;
    // -1 for both repaints everything; a row of -1 repaints the column's whole strip under the
    // heading, and a column of -1 the whole row.
    if (row < 0 && column < 0) {
        vp->update();
        return;
    }
    const Integer rh = std::max(1, RowHeight());
    QRect r(0, ContentTop(), vp->width(), vp->height());
    if (row >= 0) {
        // Rows above the scroll position or below the viewport's bottom are off screen and need no
        // repaint.
        if (row < m_scrollPosition) return;
        const Integer y = ContentTop() + (row - m_scrollPosition) * rh;
        if (y >= vp->height()) return;
        r.setTop(y);
        r.setHeight(rh);
    }
    // The rectangle narrows to the column only while the widths are current; with stale widths the
    // whole row or strip is repainted, and no widths are resolved here.
    if (column >= 0 && column < ColumnCount() && !m_widthsDirty) {
        r.setLeft(ColumnLeftInView(column));
        r.setWidth(m_columns[column]->m_actual);
    }
    vp->update(r);
}

void Listbox::Refresh(Boolean) {
    if (QWidget* vp = Viewport()) {
        // repaint() from inside a paint would be a recursive repaint, so during painting the
        // update is only scheduled; the argument is not used.
        if (vp->paintingActive())
            vp->update();
        else
            vp->repaint();
    }
}

void Listbox::Invalidate(Boolean) {
    // The repaint is only scheduled; the argument is not used.
    if (QWidget* vp = Viewport()) vp->update();
}

// --- Appearance ---

void Listbox::DefaultRowHeight(Integer v) {
    // A value of 0 or less falls back to the font-based height.
    m_defaultRowHeight = v;
    m_rowHeight = -1;
    RowsChanged();
}

void Listbox::TextFont(const String& name) {
    // An empty name means "System"; the row height is measured again with the new font.
    m_textFont = name.empty() ? String("System") : name;
    m_rowHeight = -1;
    RowsChanged();
}

void Listbox::TextSize(Double size) {
    m_textSize = size;
    m_rowHeight = -1;
    RowsChanged();
}

void Listbox::Bold(Boolean v) {
    m_bold = v;
    m_rowHeight = -1;
    RowsChanged();
}

void Listbox::GridLinesHorizontal(Integer style) {
    m_gridH = style;
    Invalidate();
}

void Listbox::GridLinesVertical(Integer style) {
    m_gridV = style;
    Invalidate();
}

void Listbox::Border(Boolean v) {
    m_border = v;
}

void Listbox::HighlightColor(Color c) {
    // This replaces the palette highlight that the constructor chose.
    m_highlight = c;
    Invalidate();
}

// --- Drops ---

void Listbox::AcceptTextDrop() {
    // The drop target is made once, on the viewport, and reused by later calls. Its handlers
    // forward to this list's events, and DragOver converts viewport points to control coordinates
    // first.
    if (!m_dropTarget) {
        m_dropTarget = new DragItemDropTarget(Viewport());
        m_dropTarget->DragOver = [this](Integer x, Integer y, const Ref<DragItem>& obj, Integer action) {
            const QPoint c = ToControl(QPoint(x, y));
            return Event_DragOver(c.x(), c.y(), obj, action);
        };
        m_dropTarget->DragExit = [this](const Ref<DragItem>& obj, Integer action) {
            Event_DragExit(obj, action);
        };
        m_dropTarget->DropObject = [this](const Ref<DragItem>& obj, Integer action) {
            Event_DropObject(obj, action);
        };
    }
    m_dropTarget->AcceptTextDrop();
}

void Listbox::AcceptFileDrop(const String& fileType) {
    // The file and raw-data forms go through AcceptTextDrop first, so they make the target when
    // needed and also accept text.
    AcceptTextDrop();
    m_dropTarget->AcceptFileDrop(fileType);
}

void Listbox::AcceptRawDataDrop(const String& mimeType) {
    AcceptTextDrop();
    m_dropTarget->AcceptRawDataDrop(mimeType);
}

// --- Events: the base raises the owner's slot ---

void Listbox::Event_Change() {
    // Each Event_ method calls the owner's slot when one is set. A Boolean one answers false when
    // no slot is set, which the callers treat as not handled.
    if (Change) Change();
}
Boolean Listbox::Event_CellClick(Integer row, Integer column, Integer x, Integer y) {
    return CellClick ? CellClick(row, column, x, y) : false;
}
void Listbox::Event_DoubleClick() {
    if (DoubleClick) DoubleClick();
}
void Listbox::Event_CellAction(Integer row, Integer column) {
    if (CellAction) CellAction(row, column);
}
void Listbox::Event_CellGotFocus(Integer row, Integer column) {
    if (CellGotFocus) CellGotFocus(row, column);
}
void Listbox::Event_CellLostFocus(Integer row, Integer column) {
    if (CellLostFocus) CellLostFocus(row, column);
}
void Listbox::Event_CellTextChange(Integer row, Integer column) {
    if (CellTextChange) CellTextChange(row, column);
}
Boolean Listbox::Event_CellKeyDown(Integer row, Integer column, const String& key) {
    return CellKeyDown ? CellKeyDown(row, column, key) : false;
}
void Listbox::Event_ExpandRow(Integer row) {
    if (ExpandRow) ExpandRow(row);
}
void Listbox::Event_CollapseRow(Integer row) {
    if (CollapseRow) CollapseRow(row);
}
Boolean Listbox::Event_HeaderPressed(Integer column) {
    return HeaderPressed ? HeaderPressed(column) : false;
}
Boolean Listbox::Event_SortColumn(Integer column) {
    return SortColumn ? SortColumn(column) : false;
}
Boolean Listbox::Event_CompareRows(Integer row1, Integer row2, Integer column, Integer& result) {
    return CompareRows ? CompareRows(row1, row2, column, result) : false;
}
Boolean Listbox::Event_CellBackgroundPaint(Graphics& g, Integer row, Integer column) {
    return CellBackgroundPaint ? CellBackgroundPaint(g, row, column) : false;
}
Boolean Listbox::Event_CellTextPaint(Graphics& g, Integer row, Integer column, Integer x, Integer y) {
    return CellTextPaint ? CellTextPaint(g, row, column, x, y) : false;
}
Boolean Listbox::Event_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY) {
    return MouseWheel ? MouseWheel(x, y, deltaX, deltaY) : false;
}
Boolean Listbox::Event_ConstructContextualMenu(const MenuItem::Ptr& base, Integer x, Integer y) {
    return ConstructContextualMenu ? ConstructContextualMenu(base, x, y) : false;
}
Boolean Listbox::Event_ContextualMenuAction(const MenuItem::Ptr& hitItem) {
    return ContextualMenuAction ? ContextualMenuAction(hitItem) : false;
}
Boolean Listbox::Event_DragRow(const Ref<DragItem>& drag, Integer row) {
    return DragRow ? DragRow(drag, row) : false;
}
Boolean Listbox::Event_DragReorderRows(Integer newPosition, Integer parentRow) {
    return DragReorderRows ? DragReorderRows(newPosition, parentRow) : false;
}
Boolean Listbox::Event_DragOver(Integer x, Integer y, const Ref<DragItem>& obj, Integer action) {
    return DragOver ? DragOver(x, y, obj, action) : false;
}
void Listbox::Event_DragExit(const Ref<DragItem>& obj, Integer action) {
    if (DragExit) DragExit(obj, action);
}
void Listbox::Event_DropObject(const Ref<DragItem>& obj, Integer action) {
    if (DropObject) DropObject(obj, action);
}

} // namespace fw
