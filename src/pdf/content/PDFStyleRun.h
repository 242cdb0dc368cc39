#pragma once
// PDFStyleRun: one run of a styled text block, text in a single style. It
// lays its text out on the block's shared line arrays (widths, heights,
// descents), continuing the line the previous run left open and leaving its
// own last line open for the next; then it writes its pieces inside the
// block's one text object, and its underline and strike-through after it.
// Coordinates are the block's: origin on the first baseline at the left
// edge, y up; each further baseline lies lower by that line's height.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "pdf/content/PDFPageContentObject.h"

#include <vector>

namespace fw {
class StyleRun;
}
class PDFFont;
class PDFText;

class PDFStyleRun {
public:
    // Filled in black, not stroked, spacings 1, plain.
    PDFStyleRun(const fw::String& text, const fw::String& font, fw::Double size);
    // From a run of the framework's styled text (an empty font is Helvetica).
    explicit PDFStyleRun(const fw::StyleRun& run);
    virtual ~PDFStyleRun();

    // Text (when copyText), font, size, bold, italic, underline and colour of
    // a framework run.
    void CopyStyleRun(const fw::StyleRun& run, fw::Boolean copyText);
    // The style (and the text when copyText) of a single-style block.
    void CopyPDFText(const fw::Ref<PDFText>& text, fw::Boolean copyText);

    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                     fw::Boolean embedFonts);
    // The layout. `wrap` changes nothing: the run wraps whenever width > 0.
    void _CacheWrappedLines(fw::Double width, fw::Boolean wrap, std::vector<fw::Double>& lineWidths,
                            std::vector<fw::Double>& lineHeights, std::vector<fw::Double>& lineDescents);
    // The text operators, with the arrays of the layout that made the run's
    // pieces; `offset` is the block's current horizontal text position.
    fw::String _GetPDFCode(fw::Double width, fw::Integer alignment, const std::vector<fw::Double>& lineWidths,
                           const std::vector<fw::Double>& lineHeights, PDFGraphicsState& state,
                           fw::Double& offset);
    fw::String _GetUnderlineCode(fw::Double width, fw::Integer alignment,
                                 const std::vector<fw::Double>& lineWidths,
                                 const std::vector<fw::Double>& lineHeights, PDFGraphicsState& state);
    // Same style; the text is not compared.
    fw::Boolean _StyleMatches(const fw::Ref<PDFStyleRun>& other) const;
    // Size x pieces, as a whole number.
    fw::Integer _GetHeight() const;

    fw::Double LineHeight();
    fw::Double Ascent();
    // Positive below the baseline; needs the font bound by a layout first.
    fw::Double Descent();

    fw::String Text;
    fw::String Font;
    fw::Double Size = 0;
    fw::Color FillColor;
    fw::Boolean Bold = false;
    fw::Boolean Italic = false;
    fw::Double CharacterSpacing = 1;
    fw::Double WordSpacing = 1;
    fw::Boolean Fill = true;
    fw::Boolean Stroke = false;
    fw::Color StrokeColor;
    fw::Boolean Underline = false;
    fw::Boolean StrikeThrough = false;
    // 0 RGB, 1 CMYK; set by the block before output.
    fw::Integer _colorspace = 0;

protected:
    fw::Double GetStringWidth(const fw::String& s, fw::Double scale);
    void WrapLine(const fw::String& paragraph, fw::Double scale, fw::Double width,
                  std::vector<fw::Double>& lineWidths, std::vector<fw::Double>& lineHeights,
                  std::vector<fw::Double>& lineDescents, std::vector<fw::String>& lines);
    fw::String GetTextCode(fw::Double width, fw::Integer alignment, const std::vector<fw::Double>& lineWidths,
                           const std::vector<fw::Double>& lineHeights, PDFGraphicsState& state,
                           fw::Double& offset);
    void VerifyFont();

    fw::Ref<PDFFont> mFont;
    // One piece per block line the run touches.
    std::vector<fw::String> mCachedWrappedLines;
    fw::Double mFirstLineXOffset = 0;
    fw::Integer mFirstLineMetricsIndex = 0;

private:
    fw::String DecorationCode(fw::Double width, fw::Integer alignment,
                              const std::vector<fw::Double>& lineWidths,
                              const std::vector<fw::Double>& lineHeights, fw::Double position,
                              fw::Double thickness);
};
