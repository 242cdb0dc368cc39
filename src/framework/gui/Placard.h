#pragma once
// fw::Placard: a raised panel, usually behind other controls.
#include "RectControl.h"

namespace fw {

class Placard : public RectControl {
public:
    explicit Placard(ControlParent parent);
};

} // namespace fw
