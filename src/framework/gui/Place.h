#pragma once
// Place: sets a newly made control's bounds (window coordinates) and answers
// it, so that a window's constructor can make and place a control in one
// expression.
#include "framework/core/Types.h"

namespace fw {

template <class T> T* Place(T* control, Integer left, Integer top, Integer width, Integer height) {
    control->SetBounds(left, top, width, height);
    return control;
}

} // namespace fw
