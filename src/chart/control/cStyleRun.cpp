/*
 * Sets a run's defaults: plain black 12-point System text.
 */
#include "chart/control/cStyleRun.h"

namespace chart {

void cStyleRun::Constructor() {
    Bold = Italic = Underline = false;
    Superscript = Subscript = false;
    TextSize = 12;
    TextFont = "System";
    TextColour = fw::RGB(0, 0, 0);
    // A size of 12 gives raised and lowered text of 10 points, offset by 7 (12 / 2 + 1).
    SuperscriptTextSize = SubscriptTextSize = TextSize - 2;
    SuperscriptTextFont = SubscriptTextFont = TextFont;
    SuperScriptOffset = SubScriptOffset = TextSize / 2 + 1;
}

} // namespace chart
