#pragma once
// Marks a paint or print pass. While one is in progress no fiber is resumed and
// no fiber is switched out: a yield inside painting code returns at once, since
// a fiber may repaint widgets or open a modal box, which cannot happen in the
// middle of a paint. The GUI layer holds one for every paint event and print run.
#include "framework/core/Types.h"

namespace fw {

class PaintInProgress {
public:
    PaintInProgress() { ++s_depth; }
    ~PaintInProgress();
    PaintInProgress(const PaintInProgress&) = delete;
    PaintInProgress& operator=(const PaintInProgress&) = delete;

    static Boolean Active() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

} // namespace fw
