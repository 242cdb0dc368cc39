#pragma once
// fw::StyleRun: a piece of styled text in one style. An empty Font and a Size
// of 0 mean the default font and size.
#include "Color.h"
#include "String.h"

namespace fw {

class StyleRun {
public:
    String Text;
    String Font;
    Integer Size = 0; // points
    Boolean Bold = false;
    Boolean Italic = false;
    Boolean Underline = false;
    fw::Color TextColor;

    // Same style (the text is not compared; font names ignore case).
    bool SameStyle(const StyleRun& o) const {
        return Font == o.Font && Size == o.Size && Bold == o.Bold && Italic == o.Italic &&
               Underline == o.Underline && TextColor == o.TextColor;
    }
};

} // namespace fw
