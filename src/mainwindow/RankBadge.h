#pragma once
// RankBadge: the pill a rank value of the results table is drawn in. A
// "Change" value shows "-" for 0 and a "+" before a rise; its badge is green
// for a rise, red for a fall and grey otherwise, as are "Rank" and
// "Last Rank" badges; a selected row's badge is white.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

namespace fw {
class Picture;
} // namespace fw

namespace RankBadge {

// The text shown for a cell of a rank column with that heading.
fw::String DisplayText(const fw::String& heading, const fw::String& cell);
fw::Color Fill(const fw::String& heading, const fw::String& cell, fw::Boolean selected);
// The badge: `width` wide, 16 high, a rounded mask, the text in white (grey
// when selected) 8 pixels in.
fw::Ref<fw::Picture> Make(const fw::String& text, fw::Integer width, fw::Color fill, fw::Boolean selected);

} // namespace RankBadge
