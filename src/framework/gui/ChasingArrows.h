#pragma once
// fw::ChasingArrows: the small busy indicator; it spins while visible.
#include "RectControl.h"

namespace fw {

class ChasingArrows : public RectControl {
public:
    explicit ChasingArrows(ControlParent parent);
};

} // namespace fw
