#pragma once
// The check box of a list cell whose text its owner draws: the list itself
// draws none for such a cell, so owners that draw the text draw the box too,
// in the list's place and look.
#include "framework/gui/Graphics.h"

namespace ListCheckbox {

// Room the box takes at the left of the cell's text.
inline constexpr fw::Integer kWidth = 20;

// Draws the box, ticked or not, vertically centred in a row of `rowHeight`;
// the pen and colour of g are left as they were.
void Draw(fw::Graphics& g, fw::Integer rowHeight, fw::Boolean checked);

} // namespace ListCheckbox
