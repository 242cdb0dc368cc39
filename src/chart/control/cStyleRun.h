#pragma once
// cStyleRun: one run of a styled line: its characters and their style, normal,
// raised or lowered (raised wins when both are set). The raised and lowered
// fonts, sizes and offsets are derived from the normal ones once, when the
// run is constructed.
#include "framework/core/Color.h"
#include "framework/core/String.h"

namespace chart {

class cStyleRun {
public:
    fw::Boolean Bold = false;
    fw::Boolean Underline = false;
    fw::String TextFont;
    fw::Integer TextSize = 0;
    fw::Color TextColour;
    fw::String Text;
    fw::Boolean Italic = false;
    fw::Boolean Superscript = false;
    fw::Boolean Subscript = false;
    fw::Integer SuperscriptTextSize = 0;
    fw::String SuperscriptTextFont;
    fw::Integer SubScriptOffset = 0;
    fw::Integer SuperScriptOffset = 0;
    fw::String SubscriptTextFont;
    fw::Integer SubscriptTextSize = 0;

    void Constructor();
};

} // namespace chart
