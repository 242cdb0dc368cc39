/*
 * Implements the grouped engine list on top of MegaListbox. Group rows carry a marker tag, engine
 * rows carry their id, and Event_Open makes column 0 a check-box column. A box change goes through
 * DoCellAction, which pushes a group's state down to its engines and then calls TrackSelectedRows.
 * TrackSelectedRows rebuilds that group's remembered id set and derives the group's box from its
 * engines. CheckedRows, keyed by group caption, is the source for GetAllSelectedIds and for
 * re-ticking engines when a group is expanded again. The list paints its own cell backgrounds and
 * group captions through the two paint slots set in the constructor.
 */
#include "cLSTgroups.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/ListColumn.h"
#include "framework/threads/Thread.h"

using fw::Integer;
using fw::String;

namespace {
const fw::Color kBelowRows(0xE8EFFA);
const fw::Color kGroupFill(0xCDDCF3);
const fw::Color kSelectedFocus(0x3875D7);
const fw::Color kColumnLine(0xD9D9D9);
const fw::Color kWhite(0xFFFFFF);
const fw::Color kBlack(0x000000);
} // namespace

cLSTgroups::cLSTgroups(fw::ControlParent parent) : MegaListbox(parent) {
    // The list paints its own group and engine rows.
    fw::Listbox::CellBackgroundPaint = [this](fw::Graphics& g, Integer row, Integer column) {
        return Groups_CellBackgroundPaint(g, row, column);
    };
    fw::Listbox::CellTextPaint = [this](fw::Graphics& g, Integer row, Integer column, Integer x, Integer) {
        return Groups_CellTextPaint(g, row, column, x);
    };
}

// Remembered sets are emptied on every opening, before the base Open runs.
void cLSTgroups::Event_Open() {
    CheckedRows.clear();
    TextFont("SmallSystem");
    TextSize(0);
    ColumnType(0, TypeCheckbox);
    MegaListbox::Event_Open();
}

void cLSTgroups::AddGroup(const String& caption) {
    AddFolder(caption);
    // The marker tag is what IsGroup tests; engine rows carry their id there instead.
    CellTag(LastIndex(), 0, fw::Variant(String("<group>")));
}

fw::Boolean cLSTgroups::IsGroup(Integer row) const {
    // Out-of-range rows count as non-groups, so callers may probe past the last row.
    if (row < 0 || row >= ListCount()) return false;
    return CellTag(row, 0).StringValue() == String("<group>");
}

Integer cLSTgroups::GetGroupForRow(Integer row) const {
    // Clamps row to the last row, then walks up. For example, with rows G0, E1, E2, G3, E4: row 4
    // gives 3, row 2 gives 0, and row 3 gives 3.
    for (Integer r = std::min(row, ListCount() - 1); r >= 0; --r)
        if (IsGroup(r)) return r;
    return -1;
}

Integer cLSTgroups::CheckboxValue(Integer row, Integer column) const {
    return CellState(row, column);
}

void cLSTgroups::CheckboxValue(Integer row, Integer column, Integer state) {
    CellState(row, column, state);
}

fw::Int64 cLSTgroups::RowId(Integer row) const {
    return CellTag(row, 0).Int64Value();
}

// A linear search by caption; returns null when the group was never tracked or has been forgotten.
std::shared_ptr<cSelectedGroups> cLSTgroups::Remembered(const String& caption) const {
    for (const auto& [key, set] : CheckedRows)
        if (key == caption) return set;
    return nullptr;
}

void cLSTgroups::Forget(const String& caption) {
    std::erase_if(CheckedRows, [&](const auto& entry) { return entry.first == caption; });
}

fw::Boolean cLSTgroups::isChecked(fw::Int64 id) const {
    for (const auto& entry : CheckedRows)
        if (entry.second->HasValue(id)) return true;
    return false;
}

// For a group row, a checked group expands (raising ExpandRow) and an unchecked one drops its
// remembered set. Then every engine row down to the next group takes the group's state, and the
// group is re-tracked. For an engine row, only its group is re-tracked.
void cLSTgroups::DoCellAction(Integer row) {
    if (IsGroup(row)) {
        const bool checked = CellState(row, 0) == Checked;
        if (checked)
            Expanded(row, true);
        else
            Forget(List(row));
        for (Integer r = row + 1; r < ListCount() && !IsGroup(r); ++r) {
            CellCheck(r, 0, checked);
            fw::Thread::YieldToNext();
        }
        TrackSelectedRows(row);
        return;
    }
    const Integer group = GetGroupForRow(row);
    if (group != -1) TrackSelectedRows(group);
}

// Collects the tags of the checked engine rows under groupRow; any unchecked row marks the group
// partial. The result then replaces the group's entry in CheckedRows, or is appended under its
// caption. For example, two of three engines checked gives Indeterminate, and all three give
// Checked.
void cLSTgroups::TrackSelectedRows(Integer groupRow) {
    auto set = std::make_shared<cSelectedGroups>();
    bool partial = false;
    for (Integer r = groupRow + 1; r < ListCount() && !IsGroup(r); ++r) {
        if (CellState(r, 0) == Checked)
            set->AddRowInfo(CellTag(r, 0));
        else
            partial = true;
        // Yielding after each row lets other threads run during long walks over the list.
        fw::Thread::YieldToNext();
    }
    CellState(groupRow, 0, set->Count() < 0 ? Unchecked : partial ? Indeterminate : Checked);
    const String caption = List(groupRow);
    for (auto& entry : CheckedRows)
        if (entry.first == caption) {
            entry.second = std::move(set);
            return;
        }
    CheckedRows.emplace_back(caption, std::move(set));
}

std::vector<fw::Int64> cLSTgroups::GetAllSelectedIds() const {
    std::vector<fw::Int64> ids;
    std::vector<String> done;
    auto append = [&](const std::shared_ptr<cSelectedGroups>& set) {
        for (Integer i = 0; i <= set->Count(); ++i)
            ids.push_back(set->GetRowInfo(i).Int64Value());
    };
    // Groups in the order the list shows them; remembered sets of groups the
    // list no longer shows come last.
    for (Integer r = 0; r < ListCount(); ++r) {
        if (!IsGroup(r)) continue;
        if (auto set = Remembered(List(r))) append(set);
        // done records every shown group caption, even one with no remembered set, so the second
        // pass adds only sets of groups that are no longer shown.
        done.push_back(List(r));
    }
    for (const auto& [key, set] : CheckedRows)
        if (std::find(done.begin(), done.end(), key) == done.end()) append(set);
    return ids;
}

// Ticks every engine row with each id; an id listed under two groups ticks both, and ids with no
// row are ignored. An unchecked group is marked Checked for now; the final TrackAllSelectedRows
// corrects each group box from its engines.
void cLSTgroups::SelectRows(const std::vector<fw::Int64>& ids) {
    for (fw::Int64 id : ids) {
        for (Integer r = 0; r < ListCount(); ++r) {
            if (IsGroup(r) || RowId(r) != id) continue;
            CellCheck(r, 0, true);
            const Integer group = GetGroupForRow(r);
            if (group != -1 && CellState(group, 0) == Unchecked) CellState(group, 0, Checked);
        }
        fw::Thread::YieldToNext();
    }
    TrackAllSelectedRows();
}

void cLSTgroups::TrackAllSelectedRows() {
    for (Integer r = ListCount() - 1; r >= 0; --r) {
        if (IsGroup(r)) TrackSelectedRows(r);
        fw::Thread::YieldToNext();
    }
}

// Clears every box, checks the group with this caption and handles it as a click would, which
// expands it and ticks its engines. With no matching caption, everything stays cleared.
void cLSTgroups::SelectSearchEngine(const String& caption) {
    SelectAll(0, false);
    for (Integer r = 0; r < ListCount(); ++r) {
        if (IsGroup(r) && List(r) == caption) {
            CellState(r, 0, Checked);
            DoCellAction(r);
            break;
        }
        fw::Thread::YieldToNext();
    }
    TrackAllSelectedRows();
}

Integer cLSTgroups::CountSelected() const {
    Integer n = 0;
    for (Integer r = 0; r < ListCount(); ++r)
        if (!IsGroup(r) && CellState(r, 0) == Checked) ++n;
    return n;
}

void cLSTgroups::Event_CellAction(Integer row, Integer column) {
    DoCellAction(row);
    MegaListbox::Event_CellAction(row, column);
}

// Acts on the selected row, not on the row argument. The box toggles between Checked and
// Unchecked, with Indeterminate becoming Checked; the row is then handled like a box click and
// passed to the base.
void cLSTgroups::Event_DoubleClick(Integer row) {
    const Integer selected = ListIndex();
    if (selected < 0) return;
    CellState(selected, 0, CellState(selected, 0) == Checked ? Unchecked : Checked);
    DoCellAction(selected);
    MegaListbox::Event_CellAction(selected, 0);
}

void cLSTgroups::Event_ExpandRow(Integer row) {
    // The owner adds the group's engines first; engines whose ids are in the remembered set are
    // then ticked again, which restores a collapsed group's selection.
    if (auto handler = ExpandRow) handler(row, CellState(row, 0) == Checked);
    if (auto set = Remembered(List(row))) {
        for (Integer r = row + 1; r < ListCount() && !IsGroup(r); ++r)
            if (set->HasValue(RowId(r))) CellCheck(r, 0, true);
    }
    ScrollBarVertical(ScrollBarVertical());
}

void cLSTgroups::Event_CollapseRow(Integer row) {
    ScrollBarVertical(ScrollBarVertical());
}

fw::Boolean cLSTgroups::Groups_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    const Integer w = g.Width(), h = g.Height();
    // True wherever this list painted the background itself: the base list
    // would otherwise paint its white background over it. Only a selected row
    // is left to the base list, which draws its highlight there.
    bool painted = true;
    // Rows past the end of the list get the below-rows fill.
    if (row >= ListCount()) {
        g.ForeColor(kBelowRows);
        g.FillRect(0, 0, w, h);
    } else if (Selected(row)) {
        // With focus and several rows selected, the cell gets a one-pixel white top line over the
        // focus colour and returns at once, without the column line.
        if (HasFocus() && SelCount() > 1) {
            g.ForeColor(kWhite);
            g.FillRect(0, 0, w, h);
            g.ForeColor(kSelectedFocus);
            g.FillRect(0, 1, w, h - 1);
            return true;
        }
        painted = false;
    } else if (IsGroup(row)) {
        // Group rows get white under the group fill. The fill is inset one pixel at the left in
        // column 0, and one pixel at the top on every row but the first.
        const Integer x = column == 0 ? 1 : 0;
        const Integer y = row == 0 ? 0 : 1;
        g.ForeColor(kWhite);
        g.FillRect(0, 0, w, h);
        g.ForeColor(kGroupFill);
        g.FillRect(x, y, w, h);
    } else {
        // Engine rows get a one-pixel white left edge, then the below-rows fill, plus a 20-pixel
        // group-coloured strip in column 0.
        g.ForeColor(kWhite);
        g.FillRect(0, 0, 1, h);
        g.ForeColor(kBelowRows);
        g.FillRect(1, 0, w, h);
        if (column == 0) {
            g.ForeColor(kGroupFill);
            g.FillRect(1, 0, 20, h);
        }
    }
    if (ListCount() > 0) {
        // The separator sits at the column's last pixel; for example, a column 200 wide gets its
        // line at x 199.
        const Integer c = Column(column)->WidthActual();
        g.ForeColor(kColumnLine);
        g.DrawLine(c - 1, 0, c - 1, h);
    }
    return painted;
}

fw::Boolean cLSTgroups::Groups_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x) {
    // Only group rows are drawn here. Returning false lets the list still draw the caption itself,
    // in the colour set just before returning.
    if (!IsGroup(row)) return false;
    const bool selected = Selected(row);
    g.Bold(true);
    g.TextSize(13);
    g.ForeColor(selected ? kBlack : kWhite);
    // The caption's highlight: the list draws the caption at x on this
    // baseline, past the disclosure triangle and the box; the highlight lies
    // one pixel under it, shortened to the same room.
    const Integer baseline = (DefaultRowHeight() - g.TextHeight()) / 2 + g.TextAscent() + 1;
    g.DrawString(Cell(row, column), x, baseline + 1, Column(0)->WidthActual() - x - 2, true);
    g.ForeColor(selected ? kWhite : kBlack);
    return false;
}
