/*
 * Keeps one run's style and text, binds a font for it and cuts the text into pieces, one for each
 * line of the enclosing block that the run reaches. The output calls read what _CacheWrappedLines
 * left: mCachedWrappedLines, mFirstLineMetricsIndex and mFirstLineXOffset, together with the same
 * shared line arrays. Widths and metrics are in thousandths of the size, hence the Size × 0.001
 * scale throughout.
 */
#include "pdf/content/PDFStyleRun.h"

#include "framework/core/Numbers.h"
#include "framework/core/StyleRun.h"
#include "framework/threads/Thread.h"
#include "pdf/content/AutomaticBusyCursorOff.h"
#include "pdf/content/PDFText.h"
#include "pdf/content/TextParagraphs.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFFontMetrics.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <algorithm>
#include <string_view>

PDFStyleRun::PDFStyleRun(const fw::String& text, const fw::String& font, fw::Double size) {
    Text = text;
    Font = font;
    Size = size;
    FillColor = fw::RGB(0, 0, 0);
    StrokeColor = fw::RGB(0, 0, 0);
    CharacterSpacing = 1;
    WordSpacing = 1;
    Fill = true;
    Stroke = false;
    Bold = false;
    Italic = false;
    Underline = false;
}

// Starts from the defaults at size 12; CopyStyleRun then sets text, font, size, bold, italic,
// underline and fill colour, while stroke, spacings and strike-through keep their defaults.
PDFStyleRun::PDFStyleRun(const fw::StyleRun& run) : PDFStyleRun(fw::String(), fw::String(), 12) {
    CopyStyleRun(run, true);
}

PDFStyleRun::~PDFStyleRun() = default;

void PDFStyleRun::CopyStyleRun(const fw::StyleRun& run, fw::Boolean copyText) {
    if (copyText) Text = run.Text;
    Font = run.Font;
    Size = run.Size;
    Bold = run.Bold;
    Italic = run.Italic;
    Underline = run.Underline;
    FillColor = run.TextColor;
    if (Font.empty()) Font = "Helvetica";
}

void PDFStyleRun::CopyPDFText(const fw::Ref<PDFText>& text, fw::Boolean copyText) {
    Bold = text->Bold;
    CharacterSpacing = text->CharacterSpacing;
    Fill = text->Fill();
    FillColor = text->FillColor();
    Font = text->Font;
    Italic = text->Italic;
    Stroke = text->Stroke();
    StrokeColor = text->StrokeColor();
    Size = text->Size;
    Underline = text->Underline;
    StrikeThrough = text->StrikeThrough;
    WordSpacing = text->WordSpacing;
    if (copyText) Text = text->Text;
}

void PDFStyleRun::VerifyFont() {
    // Keeps the bound font while its name, bold and italic match the run, so a font bound by
    // _AddObjects survives later layouts; otherwise builds a PDFFont and takes the cached font
    // stored under the long name of font, bold and italic.
    if (mFont && mFont->FontName() == Font && mFont->Bold() == Bold && mFont->Italic() == Italic) return;
    mFont = nullptr;
    auto font = fw::New<PDFFont>(Font, Bold, Italic);
    mFont =
        PDFUtil::CreateOrGetCachedFont(font, PDFUtil::GenerateLongFontName(font->FontName(), Bold, Italic));
}

void PDFStyleRun::_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                              fw::Boolean embedFonts) {
    // Takes the font from, or adds it to, the page's font resources, replacing any font bound by
    // VerifyFont.
    mFont = PDFUtil::CreateOrGetFont(resources->Fonts, objects, Font, Bold, Italic, embedFonts);
}

fw::Double PDFStyleRun::Ascent() {
    VerifyFont();
    return Size * (mFont->GetFontMetrics()->Ascent * 0.001);
}

fw::Double PDFStyleRun::Descent() {
    // Negated so a descent given below the baseline as a negative number comes out positive; it
    // reads mFont without calling VerifyFont.
    return -(Size * (mFont->GetFontMetrics()->Descent * 0.001));
}

fw::Double PDFStyleRun::LineHeight() {
    return Ascent() + Descent();
}

fw::Double PDFStyleRun::GetStringWidth(const fw::String& s, fw::Double scale) {
    // Normalized widths are per 1000 units of size: width 500 with scale 12 × 0.001 gives 6.
    return mFont->GetNormalizedStringWidth(s) * scale;
}

fw::Integer PDFStyleRun::_GetHeight() const {
    return fw::ToInteger(Size * static_cast<fw::Double>(mCachedWrappedLines.size()));
}

fw::Boolean PDFStyleRun::_StyleMatches(const fw::Ref<PDFStyleRun>& other) const {
    // Fill colour counts only when the run fills and stroke colour only when it strokes, so two
    // unfilled runs with different fill colours still match.
    return Bold == other->Bold && CharacterSpacing == other->CharacterSpacing && Fill == other->Fill &&
           (!Fill || FillColor == other->FillColor) && Font == other->Font && Italic == other->Italic &&
           Size == other->Size && StrikeThrough == other->StrikeThrough && Stroke == other->Stroke &&
           (!Stroke || StrokeColor == other->StrokeColor) && Underline == other->Underline &&
           WordSpacing == other->WordSpacing && _colorspace == other->_colorspace;
}

void PDFStyleRun::_CacheWrappedLines(fw::Double width, fw::Boolean wrap, std::vector<fw::Double>& lineWidths,
                                     std::vector<fw::Double>& lineHeights,
                                     std::vector<fw::Double>& lineDescents) {
    const fw::Double scale = Size * 0.001;
    VerifyFont();
    mCachedWrappedLines.clear();
    // Empty or unequal arrays become one empty open line, so a run laid out alone starts its own
    // block.
    if (lineWidths.empty() || lineHeights.size() != lineWidths.size() ||
        lineDescents.size() != lineWidths.size()) {
        lineWidths.assign(1, 0);
        lineHeights.assign(1, 0);
        lineDescents.assign(1, 0);
    }
    // The run's first piece goes on the last, open line: piece i belongs to line
    // mFirstLineMetricsIndex + i, and the width earlier runs left there is where the run starts.
    mFirstLineMetricsIndex = static_cast<fw::Integer>(lineWidths.size()) - 1;
    mFirstLineXOffset = lineWidths.back();
    for (std::string_view paragraph : pdf_content::TextParagraphs(Text.str())) {
        WrapLine(fw::String(paragraph), scale, width, lineWidths, lineHeights, lineDescents,
                 mCachedWrappedLines);
        fw::Thread::YieldToNext();
    }
    // The line opened after the last paragraph stays open for the next run.
    lineWidths.pop_back();
    lineHeights.pop_back();
    lineDescents.pop_back();
}

void PDFStyleRun::WrapLine(const fw::String& paragraph, fw::Double scale, fw::Double width,
                           std::vector<fw::Double>& lineWidths, std::vector<fw::Double>& lineHeights,
                           std::vector<fw::Double>& lineDescents, std::vector<fw::String>& lines) {
    AutomaticBusyCursorOff busy;
    const fw::Double lineHeight = LineHeight();
    const fw::Double descent = Descent();
    // A line may hold several runs, so closing keeps the tallest height and the deepest descent
    // seen on it.
    auto closeLine = [&] {
        lineHeights.back() = std::max(lineHeights.back(), lineHeight);
        lineDescents.back() = std::max(lineDescents.back(), descent);
    };
    auto openLine = [&] {
        lineWidths.push_back(0);
        lineHeights.push_back(0);
        lineDescents.push_back(0);
    };

    // Width 0, negative or NaN: the whole paragraph becomes one piece added to the current line.
    if (!(width > 0)) {
        lines.push_back(paragraph);
        lineWidths.back() += GetStringWidth(paragraph, scale);
        closeLine();
        openLine();
        return;
    }

    const fw::Double space = mFont->SpaceWidth() * Size * 0.001;
    // running counts one space before every word, the first included; the width stored for a line
    // subtracts that one space again.
    fw::Double running = lineWidths.back();
    // The text collected for the open line, each word after one blank.
    std::string pending;
    const std::string& text = paragraph.str();
    size_t start = 0;
    while (true) {
        const size_t blank = text.find(' ', start);
        const std::string_view word(text.data() + start,
                                    (blank == std::string::npos ? text.size() : blank) - start);
        const fw::Double wordWidth = GetStringWidth(fw::String(word), scale);
        const fw::Double candidate = running + space + wordWidth;
        // The test includes that extra space, so a line fills only to Width less one space.
        // Example, Width 100, space 3, empty line, words 40, 50, 30: 43 and 96 fit, 129 does not;
        // the line is stored 93 wide with two words, and the third starts a line at running 33,
        // stored as 30.
        if (candidate > width) {
            // With nothing pending the run has no text on the line it leaves: that line keeps the
            // values earlier runs gave it and gets an empty piece. Words are never split, so an
            // overwide word sits alone on a line.
            if (!pending.empty()) {
                lineWidths.back() = running - space;
                closeLine();
            }
            openLine();
            lines.emplace_back(pending.empty() ? std::string() : pending.substr(1));
            pending.assign(1, ' ');
            pending.append(word);
            running = space + wordWidth;
        } else {
            // Two blanks in a row give an empty word, which still adds a blank to the piece and a
            // space to running.
            pending += ' ';
            pending.append(word);
            running = candidate;
        }
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    lineWidths.back() = running - space;
    closeLine();
    openLine();
    lines.emplace_back(pending.empty() ? std::string() : pending.substr(1));
}

fw::String PDFStyleRun::_GetPDFCode(fw::Double width, fw::Integer alignment,
                                    const std::vector<fw::Double>& lineWidths,
                                    const std::vector<fw::Double>& lineHeights, PDFGraphicsState& state,
                                    fw::Double& offset) {
    fw::Integer mode;
    // PDF render modes: 0 fill, 1 stroke, 2 fill then stroke. With neither paint the run writes
    // nothing and offset stays as it was.
    if (Fill && Stroke)
        mode = 2;
    else if (Fill)
        mode = 0;
    else if (Stroke)
        mode = 1;
    else
        return fw::String();
    fw::String code = state.Process("/" + mFont->PostScriptName() + " " + PDFUtil::FStr(Size, 3) + " Tf", 6);
    // Spacings are stored with 1 as normal and written as the extra amount: 1 gives 0 Tc, 1.25
    // gives 0.25 Tc.
    code += state.Process(PDFUtil::FStr(CharacterSpacing - 1, 3) + " Tc", 7);
    code += state.Process(PDFUtil::FStr(WordSpacing - 1, 3) + " Tw", 8);
    code += state.Process(PDFUtil::FStr(mode, 3) + " Tr", 9);
    code += PDFUtil::GetPDFColorCode(Fill, FillColor, Stroke, StrokeColor, _colorspace, state);
    code += GetTextCode(width, alignment, lineWidths, lineHeights, state, offset);
    return code;
}

fw::String PDFStyleRun::GetTextCode(fw::Double width, fw::Integer alignment,
                                    const std::vector<fw::Double>& lineWidths,
                                    const std::vector<fw::Double>& lineHeights, PDFGraphicsState& state,
                                    fw::Double& offset) {
    AutomaticBusyCursorOff busy;
    const std::string& lf = PDFUtil::kLF().str();
    std::string code;
    for (size_t i = 0; i < mCachedWrappedLines.size(); ++i) {
        const size_t k = static_cast<size_t>(mFirstLineMetricsIndex) + i;
        // Each piece sets TL to its own line's height, since ' and T* move down by the current
        // leading.
        code += state.Process(PDFUtil::FStr(lineHeights.at(k), 3) + " TL", 10).str();
        const fw::String e = PDFUtil::EncodeTextForPDFWithFont(mCachedWrappedLines[i], mFont);
        if (!e.empty()) {
            if (alignment != 0) {
                fw::Double x = (width - lineWidths.at(k)) / alignment;
                if (i == 0) x += mFirstLineXOffset;
                // Td is relative to the current line start, so only the difference from offset is
                // written and offset then holds the absolute x; ' and T* keep that x on later
                // lines.
                code += PDFUtil::FStr(x - offset, 3).str() + " 0 Td" + lf;
                offset = x;
            }
            // The first piece continues the current line with Tj; later pieces use ', which moves
            // down first. Left aligned, no Td is written and the first piece follows the previous
            // run's text.
            code += e.str() + (i == 0 ? "Tj" : "'") + lf;
        } else if (i > 0) {
            // An empty later piece still moves down a line, so whatever follows lands on the right
            // line.
            code += "T*" + lf;
        }
    }
    return fw::String(std::move(code));
}

fw::String PDFStyleRun::_GetUnderlineCode(fw::Double width, fw::Integer alignment,
                                          const std::vector<fw::Double>& lineWidths,
                                          const std::vector<fw::Double>& lineHeights,
                                          PDFGraphicsState& state) {
    // Stroke is requested only when the run has a decoration; the colour code is returned even
    // without one.
    fw::String code = PDFUtil::GetPDFColorCode(false, FillColor, Underline || StrikeThrough, StrokeColor,
                                               _colorspace, state);
    if (!Underline && !StrikeThrough) return code;
    const fw::Ref<PDFFontMetrics> metrics = mFont->GetFontMetrics();
    if (Underline)
        code += DecorationCode(width, alignment, lineWidths, lineHeights, metrics->UnderlinePosition,
                               metrics->UnderlineThickness);
    if (StrikeThrough)
        code += DecorationCode(width, alignment, lineWidths, lineHeights, metrics->StrikeoutPosition,
                               metrics->StrikeoutThickness);
    return code;
}

fw::String PDFStyleRun::DecorationCode(fw::Double width, fw::Integer alignment,
                                       const std::vector<fw::Double>& lineWidths,
                                       const std::vector<fw::Double>& lineHeights, fw::Double position,
                                       fw::Double thickness) {
    const std::string& lf = PDFUtil::kLF().str();
    std::string code = PDFUtil::FStr(Size * (thickness * 0.001), 3).str() + " w ";
    size_t k = static_cast<size_t>(mFirstLineMetricsIndex);
    fw::Double y = Size * (position * 0.001);
    for (size_t j = 1; j <= k; ++j) {
        y -= lineHeights.at(j);
        fw::Thread::YieldToNext();
    }
    // Starts after the width earlier runs took on the line, plus the line's alignment shift as in
    // GetTextCode; later lines start at their own shift, 0 when left aligned.
    fw::Double x = mFirstLineXOffset;
    if (alignment != 0) x += (width - lineWidths.at(k)) / alignment;
    for (size_t i = 0; i < mCachedWrappedLines.size(); ++i, ++k) {
        const fw::Double w = GetStringWidth(mCachedWrappedLines[i], Size * 0.001);
        const std::string ys = PDFUtil::FStr(y, 3).str();
        code +=
            PDFUtil::FStr(x, 3).str() + " " + ys + " m " + PDFUtil::FStr(x + w, 3).str() + " " + ys + " l ";
        if (i + 1 < mCachedWrappedLines.size()) {
            x = alignment != 0 ? (width - lineWidths.at(k + 1)) / alignment : 0;
            y -= lineHeights.at(k + 1);
        }
        fw::Thread::YieldToNext();
    }
    code += "S" + lf;
    return fw::String(std::move(code));
}
