#pragma once
// cUndoSizeChange: one zoom-undo record, the ranges in force before a zoom.
// The ends are kept whole (fractions dropped) but 64-bit, so the seconds of a
// date axis come back intact.
#include "chart/control/cGraphObject.h"

namespace chart {

class cUndoSizeChange : public cGraphObject {
public:
    fw::Int64 MinX = 0; // Xaxis MinValue
    fw::Int64 MaxY = 0; // Yaxis MaxValue
    fw::Int64 MaxX = 0; // Xaxis MaxValue
    fw::Int64 MinY = 0; // Yaxis MinValue

    using cGraphObject::Constructor;
    // Stores the four ends only; nothing else is set up.
    virtual void Constructor(fw::Int64 minX, fw::Int64 maxY, fw::Int64 maxX, fw::Int64 minY);
};

} // namespace chart
