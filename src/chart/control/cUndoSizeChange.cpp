/*
 * Keeps the four axis ends from before a zoom, in the order ZoomTo passes them.
 */
#include "chart/control/cUndoSizeChange.h"

namespace chart {

void cUndoSizeChange::Constructor(fw::Int64 minX, fw::Int64 maxY, fw::Int64 maxX, fw::Int64 minY) {
    MinX = minX;
    MaxY = maxY;
    MaxX = maxX;
    MinY = minY;
}

} // namespace chart
