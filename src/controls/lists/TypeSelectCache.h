#pragma once
// TypeSelectCache: the texts of one list column in ascending order (letter
// case ignored), each with the row it came from, for type-to-select.
//
// The order is the one that inserting the rows one by one, first row first,
// by binary search gives: the search probes halfway between its bounds
// (division truncated) and stops at the first equal text it meets, and the
// new text goes in before that one. Only the order among equal texts depends
// on that search, so it is replayed on counts alone: the whole build takes
// O(n log n) instead of the quadratic cost of moving array elements.
#include "framework/core/String.h"

#include <vector>

class TypeSelectCache {
public:
    void Clear();
    fw::Integer Count() const { return static_cast<fw::Integer>(mRows.size()); }
    // Replaces the cache by the texts of rows 0, 1, ... (texts[row]).
    void Build(const std::vector<fw::String>& texts);
    // The row of the first entry whose first Len(typed) characters equal
    // `typed` or that sorts after it; -1 when there is none.
    fw::Integer Find(const fw::String& typed) const;

    const std::vector<fw::String>& Texts() const { return mTexts; }
    const std::vector<fw::Integer>& Rows() const { return mRows; }

private:
    std::vector<fw::String> mTexts;
    std::vector<fw::Integer> mRows;
};
