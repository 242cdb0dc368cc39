#pragma once
// Full-width horizontal lines, one colour per row, drawn in one pass: the
// same pixels as setting ForeColor and calling DrawLine(x1, y, x2, y) for
// each row, without a painter per line. ForeColor is left at the last row's.
#include "framework/core/Color.h"
#include "framework/gui/Graphics.h"

#include <functional>

namespace fw {

// Rows top ... top + count - 1; `colorOfRow(k)` gives row top + k's colour and
// may yield. Nothing for count <= 0.
void DrawRowLines(Graphics& g, Integer x1, Integer x2, Integer top, Integer count,
                  const std::function<Color(Integer k)>& colorOfRow);

} // namespace fw
