#pragma once
// pluginkit::CGRectMBS: a rectangle in PDF units. As a drawing target its
// Left and Top are measured from the lower-left corner of the target graphics,
// y growing upwards (Top is the distance of the lower edge from the bottom).
#include "framework/core/Types.h"

namespace pluginkit {

class CGRectMBS {
public:
    CGRectMBS() = default;
    CGRectMBS(fw::Double left, fw::Double top, fw::Double width, fw::Double height)
        : m_left(left), m_top(top), m_width(width), m_height(height) {}

    fw::Double Left() const { return m_left; }
    fw::Double Top() const { return m_top; }
    fw::Double Width() const { return m_width; }
    fw::Double Height() const { return m_height; }

private:
    fw::Double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

inline CGRectMBS CGMakeRectMBS(fw::Double left, fw::Double top, fw::Double width, fw::Double height) {
    return CGRectMBS(left, top, width, height);
}

} // namespace pluginkit
