#pragma once
// cSelectedGroups: the remembered checked engines of one group of the engine
// list, in the order they were added. Count is the index of the last id (−1
// when empty): callers walk the ids from 0 to Count inclusive.
#include "framework/core/Variant.h"

#include <vector>

class cSelectedGroups {
public:
    void AddRowInfo(const fw::Variant& id);
    fw::Variant GetRowInfo(fw::Integer index) const;
    fw::Integer Count() const { return MyCount; }
    fw::Boolean HasValue(fw::Int64 id) const;

private:
    std::vector<fw::Int64> RowInfo;
    fw::Integer MyCount = -1;
};
