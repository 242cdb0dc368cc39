#pragma once
// PDFFontMetrics: a face's metrics in thousandths of an em (heights upward
// from the baseline), read once from its "post", "hhea" and "OS/2" tables.
#include "framework/core/Ref.h"

class PDFFont;

class PDFFontMetrics {
public:
    // NilObjectException when the face lacks "post" or "hhea".
    explicit PDFFontMetrics(const fw::Ref<PDFFont>& font);

    fw::Single Ascent = 0;
    fw::Single Descent = 0;
    fw::Single Leading = 0;
    fw::Single AvgAdvanceWidth = 0;
    fw::Single MaxAdvanceWidth = 0;
    fw::Single MinLeftSideBearing = 0;
    fw::Single MinRightSideBearing = 0;
    fw::Single CapHeight = 0;
    fw::Single xHeight = 0;
    fw::Single ItalicAngle = 0;
    fw::Single UnderlinePosition = 0;
    fw::Single UnderlineThickness = 0;
    fw::Single StemV = 0;
    fw::Single StemH = 0;
    fw::Single StrikeoutPosition = 0;
    fw::Single StrikeoutThickness = 0;

protected:
    void GetInfoFromFontFile(const fw::Ref<PDFFont>& font);
};
