#pragma once
// Column width expressions and their resolution into pixels.
//
// An expression is a pixel count ("150"), a percentage of the list's inner
// width ("35%"), or a share of the width left after the pixel and percentage
// columns ("*" = "1*", "200*"). An empty expression (a column that the width
// list does not reach) counts as "*". Widths are whole pixels; shares are
// rounded down and the pixels left over go to the last share column, so the
// share columns fill the rest exactly. Min and max limits apply last.
#include "framework/core/String.h"

#include <vector>

namespace fw {

struct ListColumnWidth {
    enum Kind { Pixels, Percent, Share };
    Kind kind = Share;
    Double value = 1;

    // Reads one expression; blanks around it are ignored. Text that is not a
    // number reads as 0 of its kind.
    static ListColumnWidth Parse(const String& expression);
};

// A limit expression ("40", "10%", "" for none) in pixels for `innerWidth`;
// `none` when empty.
Integer ResolveListWidthLimit(const String& expression, Integer innerWidth, Integer none);

// The widths of the columns for an inner width. minWidths and maxWidths are in
// pixels (max < 0: no limit); they may be shorter than `widths`.
std::vector<Integer> ResolveListColumnWidths(const std::vector<ListColumnWidth>& widths, Integer innerWidth,
                                             const std::vector<Integer>& minWidths = {},
                                             const std::vector<Integer>& maxWidths = {});

} // namespace fw
