#pragma once
// fw::Separator: a line, horizontal when wider than tall, else vertical.
#include "RectControl.h"

namespace fw {

class Separator : public RectControl {
public:
    explicit Separator(ControlParent parent);
};

} // namespace fw
