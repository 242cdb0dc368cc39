#pragma once
// The row store of fw::Listbox. Rows are kept flat in display order; a row's
// depth places it under the nearest row above it with a smaller depth. Every
// cell keeps its text inline; the rarely used settings live in an extra block
// made on first use, so a large plain list stays small.
#include "framework/core/Variant.h"
#include "framework/gui/Picture.h"

#include <memory>
#include <vector>

namespace fw {

struct ListboxCellExtra {
    Variant tag;
    String helpTag;
    Integer type = 0;      // 0 = the column's type
    Integer state = 0;     // check box: 0 unchecked, 1 checked, 2 indeterminate
    Integer alignment = 0; // 0 = the column's alignment
    Integer alignmentOffset = 0;
    Boolean bold = false;
    Boolean italic = false;
};

struct ListboxCell {
    String text;
    std::unique_ptr<ListboxCellExtra> extra;

    ListboxCellExtra& Extra() {
        if (!extra) extra = std::make_unique<ListboxCellExtra>();
        return *extra;
    }
};

struct ListboxRowExtra {
    Variant tag;
    std::shared_ptr<fw::Picture> picture;
};

struct ListboxRow {
    std::vector<ListboxCell> cells; // only as many as were set; the rest are empty
    std::unique_ptr<ListboxRowExtra> extra;
    Integer depth = 0;
    Boolean folder = false;
    Boolean expanded = false;
    Boolean selected = false;

    ListboxCell& CellAt(Integer column) {
        if (static_cast<size_t>(column) >= cells.size()) cells.resize(column + 1);
        return cells[column];
    }
    const ListboxCell* Find(Integer column) const {
        return static_cast<size_t>(column) < cells.size() ? &cells[column] : nullptr;
    }
    ListboxRowExtra& Extra() {
        if (!extra) extra = std::make_unique<ListboxRowExtra>();
        return *extra;
    }
};

} // namespace fw
