#pragma once
// fw::ProgressWheel: the spinning wheel busy indicator, a chasing-arrows
// control under its own name so that layout code can tell it apart.
#include "ChasingArrows.h"

namespace fw {

class ProgressWheel : public ChasingArrows {
public:
    using ChasingArrows::ChasingArrows;
};

} // namespace fw
