#pragma once
// PDFFont: one font of PDF text, a family name with bold and italic flags.
// The constructor finds the installed face (and may clear a flag the face
// lacks); LoadFontData reads the face through the font's companions (the CID
// font, which owns the descriptor and the font file) once; then widths are
// measured in thousandths of an em and the font writes its /Font dictionary:
// Type0 when embedded, Type1 for a standard family, else TrueType.
//
// Character codes are Unicode code points. A face read through its (1, 0)
// table is asked with the Mac Roman code of a character, in measuring as in
// drawing, so layout and output agree.
#include "pdf/document/PDFObject.h"

#include <exception>
#include <unordered_map>

class PDFCIDFont;
class PDFFontGlyphMetricsArray;
class PDFFontMetrics;
class PDFToUnicodeCMap;
class PDFTrueTypeCMap;
class PDFTrueTypeCMapSubtable;
class PDFTrueTypeFontTable;

class PDFFont : public PDFObject {
public:
    // Raises PDFDocumentException code 7 when no face serves the request.
    PDFFont(const fw::String& familyName, fw::Boolean bold, fw::Boolean italic);

    fw::Boolean Bold() const { return mBold; }
    const fw::String& FontName() const { return mFontName; }
    fw::Boolean Italic() const { return mItalic; }
    // Same family (case ignored) and flags.
    fw::Boolean Matches(const fw::Ref<PDFFont>& other) const;
    // The name the page resources list the font under and text selects it by
    // in "Tf": the PostScript name as a PDF name is written (bytes outside
    // the regular characters as #xx), with "_2", "_3"... when another font of
    // the same document has that PostScript name (two long names served by
    // one face, such as "Arial" and "Helvetica").
    const fw::String& PostScriptName() const { return mResourceName; }
    // The PostScript name as written after /BaseFont and /FontName.
    const fw::String& BaseFontName() const { return mBaseFontName; }
    // The face's PostScript name as read from its "name" table.
    const fw::String& FacePostScriptName() const { return mPostScriptFontName; }
    // Makes the resource name distinct from the ones of a document's other fonts.
    void ResourceSuffix(fw::Integer n);

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    fw::Integer ATSFontHandle() const { return mATSFontHandle; }
    fw::Ref<PDFTrueTypeCMap> GetCMap() const;
    fw::Ref<PDFTrueTypeFontTable> GetTable(const fw::String& tag) const;
    // Advance width of a glyph; past the face's last horizontal metric, the last advance.
    fw::Double GetGlyphWidth(fw::Integer glyph) const;
    // Advance width of a character code (cached per code).
    fw::Double GetCharacterWidth(fw::Integer code);
    fw::Ref<PDFTrueTypeCMapSubtable> GetDefaultEncodingTable() const;
    fw::Ref<PDFFontMetrics> GetFontMetrics() const;
    // The same metrics without taking a reference: texts measure with them
    // once per pass. Raises as GetFontMetrics and its use would.
    const PDFFontMetrics& Metrics() const;
    // The sum of the characters' widths; invalid UTF-8 bytes measure as "?".
    fw::Double GetNormalizedStringWidth(const fw::String& text);
    // The same for bytes that are not a string of their own (a word of a line).
    fw::Double NormalizedWidth(std::string_view text);
    fw::Double SpaceWidth() const { return mSpaceWidth; }
    // False when the face's licence restricts embedding (fsType & 0x000F == 2).
    fw::Boolean CanLegallyEmbed() const;
    // Reads the face: companions, widths, metrics, PostScript name, ToUnicode map.
    void LoadFontData();
    // Raises again what ended LoadFontData, if it failed.
    void RaiseLoadFailure() const;

    fw::Ref<PDFCIDFont> CIDFont;
    fw::Boolean ShouldEmbed = false;
    fw::Ref<PDFToUnicodeCMap> ToUnicode;

protected:
    fw::Boolean IsStandardFont() const;
    void FindPostScriptName();
    void ReadPostScriptName();
    void FindATSFontHandle();

    fw::Boolean mBold = false;
    fw::String mFontName;
    fw::Boolean mItalic = false;
    fw::Integer mByteOffset = 0;
    fw::String mPostScriptFontName;
    fw::Integer mATSFontHandle = 0;
    fw::Integer mObjectIndex = 0;
    fw::Double mSpaceWidth = 0;
    std::unordered_map<fw::Integer, fw::Double> mCachedCharacterWidths;
    fw::Ref<PDFFontGlyphMetricsArray> mWidthsForSimpleFont;

private:
    const fw::Ref<PDFCIDFont>& Companion() const;
    std::exception_ptr mLoadFailure;
    fw::Integer mResourceSuffix = 0;
    // Both written once per text, so kept escaped.
    fw::String mBaseFontName;
    fw::String mResourceName;
    void NamesChanged();
    fw::Double mLatinWidths[256] = {};
    bool mLatinKnown[256] = {};
};
