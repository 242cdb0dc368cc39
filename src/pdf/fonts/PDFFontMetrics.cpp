/*
 * Fills the metrics once, in the constructor, from the font's tables. Each raw font-unit value is
 * scaled to thousandths of an em by the CID font's UnitsPerEM, and the italic angle is read as a
 * 16.16 fixed-point number.
 */
#include "pdf/fonts/PDFFontMetrics.h"

#include "pdf/fonts/PDFCIDFont.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFTrueTypeFontTable.h"

#include <cmath>

PDFFontMetrics::PDFFontMetrics(const fw::Ref<PDFFont>& font) {
    GetInfoFromFontFile(font);
}

void PDFFontMetrics::GetInfoFromFontFile(const fw::Ref<PDFFont>& font) {
    const fw::Double u = font->CIDFont->UnitsPerEM;
    // With 2048 units per em, an ascent of 1854 becomes 1854 * 1000 / 2048 ≈ 905.3.
    auto scaled = [u](fw::Double v) { return static_cast<fw::Single>(v * 1000 / u); };

    fw::Ref<PDFTrueTypeFontTable> post = font->GetTable("post");
    fw::MemoryBlock p = post->Data;
    p.LittleEndian(false);
    // In 16.16 fixed point a stored -786432 gives -786432 / 65536 = -12 degrees.
    ItalicAngle = static_cast<fw::Single>(p.Long(4) / 65536.0);
    UnderlinePosition = scaled(p.Short(8));
    // The thickness is kept positive whatever sign is stored.
    UnderlineThickness = scaled(std::abs(p.Short(10)));

    fw::Ref<PDFTrueTypeFontTable> hhea = font->GetTable("hhea");
    fw::MemoryBlock h = hhea->Data;
    h.LittleEndian(false);
    Ascent = scaled(h.Short(4));
    Descent = scaled(h.Short(6));
    Leading = scaled(h.Short(8));
    MaxAdvanceWidth = scaled(h.UShort(10));
    MinLeftSideBearing = scaled(h.Short(12));
    MinRightSideBearing = scaled(h.Short(14));

    // StemV is not measured from a stem; it is the width of character 108.
    StemV = static_cast<fw::Single>(font->GetCharacterWidth(108));

    fw::Ref<PDFTrueTypeFontTable> os2 = font->GetTable("OS/2");
    if (os2) {
        fw::MemoryBlock o = os2->Data;
        o.LittleEndian(false);
        StrikeoutThickness = scaled(o.Short(26));
        StrikeoutPosition = scaled(o.Short(28));
    } else {
        // Without OS/2 the strikeout is estimated from the underline and the ascent: an ascent of
        // 905 gives a position of 271.5.
        StrikeoutThickness = UnderlineThickness * 0.75f;
        StrikeoutPosition = Ascent * 0.3f;
    }
}
