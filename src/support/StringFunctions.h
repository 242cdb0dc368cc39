#pragma once
// Text searches, width measuring and shortening, and record-id lists.
// Searches ignore case; positions are 1-based characters.
#include "framework/core/String.h"

#include <functional>
#include <vector>

namespace StringFunctions {

// Position of whichever of `a` and `b` occurs first from `start` (0 and 1 both
// search from the beginning); 0 when neither occurs.
fw::Integer FindEither(const fw::String& text, const fw::String& a, const fw::String& b, fw::Integer start);

// Position of the first character of `set`, tried in the set's own order, that
// occurs in `text` from `start`; -1 when none occurs or the set is empty.
fw::Integer FindAnyCharacter(const fw::String& text, const fw::String& set, fw::Integer start);

// Width of `text` in that font and size (pixels at 72 dpi, i.e. points).
fw::Double GetStringWidth(const fw::String& text, const fw::String& fontName, fw::Integer fontSize);

// `text` when it is at most `maxWidth` wide, else the first shortened form
// narrower than `maxWidth`: "..." in the middle (middle) or at the end; "" when
// even "..." is too wide.
fw::String TruncString(const fw::String& text, fw::Integer maxWidth, fw::Boolean middle,
                       const fw::String& fontName, fw::Integer fontSize);
// The same with a caller-supplied measure.
fw::String TruncString(const fw::String& text, fw::Double maxWidth, fw::Boolean middle,
                       const std::function<fw::Double(const fw::String&)>& width);

// Record-id lists: every id in decimal followed by the delimiter, the last one
// too ("3,15,7,"). Split gives a 0 for the empty last field; the result starts
// with `firstIndex` zero entries.
std::vector<fw::Int64> SplitInt64(const fw::String& text, const fw::String& delimiter,
                                  fw::Integer firstIndex = 0);
fw::String JoinInt64(const std::vector<fw::Int64>& ids, const fw::String& delimiter,
                     fw::Integer firstIndex = 0);

} // namespace StringFunctions
