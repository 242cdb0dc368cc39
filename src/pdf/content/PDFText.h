#pragma once
// PDFText: a block of text in one font, size, style and colour. It measures
// its text from the font's glyph widths, breaks it into lines at blanks when
// it has a Width (a word is never split; a word wider than the block stands
// alone), aligns each line within Width, and writes one text object followed
// by the stroked underline and strike-through lines.
//
// Top is the first baseline. The block answers no extent hooks: GetWidth,
// GetHeight, GetLeft and GetTop are 0, and callers measure with
// CalculateHeight, CalculateActualWidth, CalculateVisibleTop and the corner
// points. Every measure lays the text out again from the current settings.
#include "pdf/content/PDFVectorShapeBase.h"

#include <boost/container/small_vector.hpp>
#include <string_view>
#include <vector>

class PDFFont;

class PDFText : public PDFVectorShapeBase {
public:
    // Filled in black, not stroked; spacings 1; left-aligned; wraps.
    PDFText(fw::String text, fw::String font, fw::Double size, fw::Double left, fw::Double top);
    ~PDFText() override;

    // The largest line width of a fresh layout, as a whole number.
    fw::Integer CalculateActualWidth();
    // LineSpacing x lines x LineHeight, from a fresh layout.
    fw::Double CalculateHeight();
    // Top - Ascent: the top of the first line.
    fw::Double CalculateVisibleTop();
    fw::Double Ascent();
    // Positive for a descent below the baseline.
    fw::Double Descent();
    fw::Double LineHeight();

    // Line ends of any kind (CR, LF, CR LF) start new paragraphs.
    fw::String Text;
    fw::Double Top = 0;
    // Family name.
    fw::String Font;
    fw::Double Size = 0;
    fw::Boolean Bold = false;
    fw::Boolean Italic = false;
    // 1 means none: the operand written is the value - 1.
    fw::Double CharacterSpacing = 1.0;
    fw::Double WordSpacing = 1.0;
    fw::Double LineSpacing = 1.0;
    // Above 0: wrap and clip width; always the width lines are aligned in.
    fw::Double Width = 0;
    // 0 left; otherwise the divisor of the free space: 1 right, 2 centred.
    fw::Integer Alignment = 0;
    fw::Boolean Underline = false;
    fw::Boolean StrikeThrough = false;
    fw::Boolean Wrap = true;
    fw::Double Left = 0;
    fw::Boolean Clip = false;

protected:
    fw::Double GetStringWidth(const fw::String& s, fw::Double scale);
    void CacheWrappedLines();
    void WrapLine(const fw::String& paragraph, fw::Double scale);
    fw::String GetTextCode(PDFGraphicsState& state, fw::Integer offset);
    void AppendTextCode(std::string& out, PDFGraphicsState& state, fw::Integer offset);
    // Makes the font object match Font, Bold and Italic.
    void VerifyFont();
    fw::String GetUnderlineCode(PDFGraphicsState& state);

    void Event_AdjustLeftEvent(fw::Double distance) override { Left = Left + distance; }
    void Event_AdjustTopEvent(fw::Double distance) override { Top = Top + distance; }
    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
    void Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                             const fw::Ref<PDFGraphicsState>& state) override;
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override;

    fw::Ref<PDFFont> mFont;
    // Most blocks are one line: it is kept in place.
    boost::container::small_vector<fw::String, 1> mCachedWrappedLines;
    fw::Boolean mPreparedForPass = false;
    boost::container::small_vector<fw::Double, 1> mCachedWrappedLineWidths;
    fw::Double mFirstLineXOffset = 0;

private:
    // The block's width for its right-hand points.
    fw::Double BoxWidth();
    // Lays out one paragraph of Text.
    void WrapParagraph(std::string_view paragraph, fw::Double scale);
    // Start of line k: 0 when left-aligned, else (Width - w(k)) / Alignment
    // as a whole number.
    fw::Double LineStart(size_t k) const;
    // Baseline of line k relative to the first.
    fw::Double Baseline(size_t k);
    fw::String DecorationCode(PDFGraphicsState& state, fw::Double position, fw::Double thickness);
};
