#pragma once
// PDFCIDFont: the data behind a loaded font (its descriptor, the advance of
// every glyph, the default character-to-glyph table) and, when the font is
// embedded, its CIDFontType2 descendant dictionary with /DW and /W.
#include "pdf/document/PDFObject.h"

#include <vector>

class PDFFont;
class PDFFontDescriptor;
class PDFFontMetrics;
class PDFTrueTypeCMap;
class PDFTrueTypeCMapSubtable;
class PDFTrueTypeFontTable;

class PDFCIDFont : public PDFObject {
public:
    // Reads the font's file through a new descriptor, the widths and the
    // default table; PDFDocumentException (code 5) when a table is missing.
    explicit PDFCIDFont(const fw::Ref<PDFFont>& font);

    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _ClearReferences() override;

    fw::Ref<PDFTrueTypeFontTable> GetTable(const fw::String& tag) const;
    fw::Ref<PDFTrueTypeCMap> GetCMap() const;
    // The width of the glyph the default table gives for the code (a
    // Unicode code point; Mac Roman for a (1, 0) table).
    fw::Double CharacterWidth(fw::Integer code) const;
    // The glyph's advance; past the last horizontal metric, the last advance;
    // 0 for a negative index.
    fw::Double GlyphWidth(fw::Integer glyph) const;
    // Inline for the codes 0-255: every character a page shows asks.
    fw::Integer GlyphIndex(fw::Integer code) const {
        if (code >= 0 && code < 256) return mLatinGlyphs[code];
        return LookUpGlyphIndex(code);
    }
    // The four upper-case hexadecimal digits of GlyphIndex(code) for a code
    // 0-255 (not NUL-terminated): shown text is mostly in that range.
    const char* LatinGlyphHex(fw::Integer code) const { return mLatinGlyphHex[code]; }
    const fw::Ref<PDFTrueTypeCMapSubtable>& DefaultEncodingTable() const { return mDefaultEncodingTable; }
    fw::Ref<PDFFontMetrics> FontMetrics() const;
    void GetFontMetrics();

    fw::Ref<PDFFontDescriptor> FontDescriptor;
    std::vector<fw::Double> mGlyphWidths;
    // The face's units per em ("head"); 1000 when the face gives 0.
    fw::Integer UnitsPerEM = 0;

protected:
    fw::String GetWidthsArray() const;
    void FillWidthsArray();

    fw::Integer mByteOffset = 0;
    fw::Integer mObjectIndex = 0;
    fw::WeakRef<PDFFont> mFont;
    fw::Ref<PDFTrueTypeCMapSubtable> mDefaultEncodingTable;

private:
    fw::String FontName() const;
    // Glyphs numberOfHMetrics...numGlyphs-1 (from "maxp"), which share the last advance.
    fw::Integer mGlyphCount = 0;
    // Glyphs of codes 0-255, looked up once: text is mostly in that range.
    fw::Integer mLatinGlyphs[256] = {};
    char mLatinGlyphHex[256][4] = {};
    fw::Integer LookUpGlyphIndex(fw::Integer code) const;
};
