#include "PaintInProgress.h"

#include "Scheduler.h"

namespace fw {

PaintInProgress::~PaintInProgress() {
    // Fibers that became ready during the paint run at the next tick.
    if (--s_depth == 0) detail::Scheduler::Instance().Arm();
}

} // namespace fw
