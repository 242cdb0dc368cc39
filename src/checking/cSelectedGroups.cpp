/*
 * Keeps a list of 64-bit ids in the order they were added. MyCount trails the list size by one, so
 * Count gives the last valid index, and GetRowInfo throws for any index outside 0 to size − 1.
 */
#include "cSelectedGroups.h"

#include <algorithm>

void cSelectedGroups::AddRowInfo(const fw::Variant& id) {
    RowInfo.push_back(id.Int64Value());
    ++MyCount;
}

fw::Variant cSelectedGroups::GetRowInfo(fw::Integer index) const {
    if (index < 0 || index >= static_cast<fw::Integer>(RowInfo.size()))
        throw fw::OutOfBoundsException("No remembered engine at that index");
    return fw::Variant(RowInfo[static_cast<size_t>(index)]);
}

fw::Boolean cSelectedGroups::HasValue(fw::Int64 id) const {
    return std::find(RowInfo.begin(), RowInfo.end(), id) != RowInfo.end();
}
