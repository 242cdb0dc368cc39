#pragma once
// cLSTgroups: the check window's engine list. One folder row per country (a
// group, its column-0 tag "<group>") with one row per engine under it (its
// column-0 tag the engine id as decimal text). Column 0 holds check boxes; a
// group's box is checked when all of its engines are, indeterminate when some
// are, unchecked when none is. Each group remembers its checked engines, so
// that they survive collapsing and expanding it.
//
// Raises to its owner: CellAction(row, column) after a box changed, Open, and
// ExpandRow(row, groupChecked) when a group expands (the owner adds the
// group's engine rows).
#include "cSelectedGroups.h"

#include "controls/lists/MegaListbox.h"

#include <memory>
#include <utility>
#include <vector>

class cLSTgroups : public MegaListbox {
public:
    explicit cLSTgroups(fw::ControlParent parent);

    void AddGroup(const fw::String& caption);
    fw::Boolean IsGroup(fw::Integer row) const;
    // The row itself for a group row, else the nearest group row above; −1 when none.
    fw::Integer GetGroupForRow(fw::Integer row) const;
    fw::Integer CheckboxValue(fw::Integer row, fw::Integer column) const;
    void CheckboxValue(fw::Integer row, fw::Integer column, fw::Integer state);
    fw::Boolean isChecked(fw::Int64 id) const;
    void TrackSelectedRows(fw::Integer groupRow);
    // The remembered ids of every group, groups in list order, ids in row order.
    std::vector<fw::Int64> GetAllSelectedIds() const;
    void SelectRows(const std::vector<fw::Int64>& ids);
    void TrackAllSelectedRows();
    void SelectSearchEngine(const fw::String& caption);
    fw::Integer CountSelected() const;

    // Hides the base's one-argument slot: this list's owner hears of the
    // group's box as well.
    std::function<void(fw::Integer row, fw::Boolean groupChecked)> ExpandRow;

protected:
    void DoCellAction(fw::Integer row);

    void Event_Open() override;
    void Event_CellAction(fw::Integer row, fw::Integer column) override;
    void Event_DoubleClick(fw::Integer row) override;
    void Event_ExpandRow(fw::Integer row) override;
    void Event_CollapseRow(fw::Integer row) override;
    using MegaListbox::Event_DoubleClick;

private:
    fw::Boolean Groups_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column);
    fw::Boolean Groups_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x);
    fw::Int64 RowId(fw::Integer row) const;
    std::shared_ptr<cSelectedGroups> Remembered(const fw::String& caption) const;
    void Forget(const fw::String& caption);

    // Group caption -> its remembered engines, in the order groups were first tracked.
    std::vector<std::pair<fw::String, std::shared_ptr<cSelectedGroups>>> CheckedRows;
};
