/*
 * Lays out and writes a text block: the string is split into paragraphs, each paragraph is wrapped
 * greedily to Width using the font's metrics, and the lines and their widths are cached.
 * Event_AddObjects resolves the font from the page resources and fills that cache.
 * Event_AppendPDFCode then writes text operators from the cached lines. The box puts the first
 * baseline at Top and starts one ascent above it. Alignment offsets and underline or strikeout
 * segments all come from the same cached widths.
 */
#include "pdf/content/PDFText.h"

#include "framework/core/Numbers.h"
#include "framework/threads/Thread.h"
#include "pdf/content/AutomaticBusyCursorOff.h"
#include "pdf/content/TextParagraphs.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/fonts/PDFFontMetrics.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <algorithm>
#include <string_view>

// Defaults are black fill and stroke, filled but not stroked, spacings of 1.0 (written as zero
// extra spacing), left alignment, wrapping on and clipping off.
PDFText::PDFText(fw::String text, fw::String font, fw::Double size, fw::Double left, fw::Double top) {
    Text = std::move(text);
    Font = std::move(font);
    Size = size;
    Left = left;
    Top = top;
    FillColor(fw::RGB(0, 0, 0));
    StrokeColor(fw::RGB(0, 0, 0));
    CharacterSpacing = 1.0;
    WordSpacing = 1.0;
    LineSpacing = 1.0;
    Fill(true);
    Stroke(false);
    Alignment = 0;
    Bold = false;
    Italic = false;
    Underline = false;
    Wrap = true;
    Clip = false;
}

PDFText::~PDFText() = default;

// Keeps the current font when bold, italic and the name all match, by either comparison; otherwise
// it builds a new font and takes the cached one for its long name. Only when no font existed
// before do Bold and Italic take the values the resolved font reports.
void PDFText::VerifyFont() {
    const bool adopt = !mFont;
    if (mFont && mFont->Bold() == Bold && mFont->Italic() == Italic &&
        (mFont->FontName().ExactEquals(Font) || mFont->FontName() == Font))
        return;
    mFont = nullptr;
    auto font = fw::New<PDFFont>(Font, Bold, Italic);
    mFont = PDFUtil::CreateOrGetCachedFont(
        font, PDFUtil::GenerateLongFontName(font->FontName(), font->Bold(), font->Italic()));
    if (adopt) {
        Bold = mFont->Bold();
        Italic = mFont->Italic();
    }
}

// Metrics are per 1000 units, so an ascent of 718 at size 12 gives 8.616.
fw::Double PDFText::Ascent() {
    VerifyFont();
    return Size * (mFont->Metrics().Ascent * 0.001);
}

// Negated, so a metric of -207 at size 12 gives 2.484.
fw::Double PDFText::Descent() {
    VerifyFont();
    return -(Size * (mFont->Metrics().Descent * 0.001));
}

fw::Double PDFText::LineHeight() {
    VerifyFont();
    const PDFFontMetrics& m = mFont->Metrics();
    // The sum Ascent() + Descent() gives, in the same steps.
    return Size * (m.Ascent * 0.001) + -(Size * (m.Descent * 0.001));
}

// Does not call VerifyFont, so mFont must already be set.
fw::Double PDFText::GetStringWidth(const fw::String& s, fw::Double scale) {
    return mFont->GetNormalizedStringWidth(s) * scale;
}

// Rebuilds both caches from scratch on every call. The two lists grow together, one width per
// line. Empty text leaves both empty, which makes the height 0.
void PDFText::CacheWrappedLines() {
    VerifyFont();
    AutomaticBusyCursorOff busy;
    mCachedWrappedLines.clear();
    mCachedWrappedLineWidths.clear();
    // Each paragraph is wrapped where it stands in Text, without a copy.
    if (!Text.str().empty()) {
        const fw::Double scale = Size * 0.001;
        pdf_content::ForEachParagraph(Text.str(),
                                      [&](std::string_view paragraph) { WrapParagraph(paragraph, scale); });
    }
    mPreparedForPass = true;
}

void PDFText::WrapLine(const fw::String& paragraph, fw::Double scale) {
    WrapParagraph(paragraph.str(), scale);
}

void PDFText::WrapParagraph(std::string_view text, fw::Double scale) {
    PDFFont& font = *mFont;
    // A Width of 0 or less, or Wrap off, keeps the paragraph as one line at its natural width.
    if (!(Width > 0) || !Wrap) {
        mCachedWrappedLines.emplace_back(text);
        mCachedWrappedLineWidths.push_back(font.NormalizedWidth(text) * scale);
        return;
    }
    const fw::Double space = font.SpaceWidth() * Size * 0.001;
    // Words are split at single blanks, so a line is the stretch of the
    // paragraph from its first word to its last. `from` is where the current
    // line's first word starts, npos while it has none.
    size_t from = std::string_view::npos;
    size_t to = 0;
    fw::Double currentWidth = 0;
    auto close = [&] {
        mCachedWrappedLines.emplace_back(from == std::string_view::npos ? std::string_view()
                                                                        : text.substr(from, to - from));
        mCachedWrappedLineWidths.push_back(currentWidth - space);
    };
    size_t start = 0;
    while (true) {
        const size_t blank = text.find(' ', start);
        const size_t end = blank == std::string_view::npos ? text.size() : blank;
        const fw::Double wordWidth = font.NormalizedWidth(text.substr(start, end - start)) * scale;
        const fw::Double candidate = currentWidth + space + wordWidth;
        if (candidate > Width) {
            close();
            from = start;
            currentWidth = space + wordWidth;
        } else {
            if (from == std::string_view::npos) from = start;
            currentWidth = candidate;
        }
        to = end;
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    close();
}

// Rewraps first, then takes the widest cached line rounded to an integer; no lines gives 0.
fw::Integer PDFText::CalculateActualWidth() {
    CacheWrappedLines();
    if (mCachedWrappedLineWidths.empty()) return 0;
    fw::Double widest = mCachedWrappedLineWidths[0];
    for (fw::Double w : mCachedWrappedLineWidths) {
        if (w > widest) widest = w;
    }
    return fw::ToInteger(widest);
}

// Also rewraps: three lines of height 11.1 at spacing 1.5 give 1.5 × 33.3 = 49.95.
fw::Double PDFText::CalculateHeight() {
    CacheWrappedLines();
    return LineSpacing * (static_cast<fw::Double>(mCachedWrappedLines.size()) * LineHeight());
}

// Top is the first baseline and y grows downward, so the box starts one ascent higher: Top 100
// with an ascent of 8.616 gives 91.384.
fw::Double PDFText::CalculateVisibleTop() {
    return Top - Ascent();
}

fw::Double PDFText::BoxWidth() {
    return Wrap && Width > 0 ? Width : CalculateActualWidth();
}

fw::Ref<PDFVector> PDFText::Event_GetPointTopLeft() {
    return fw::New<PDFVector>(Left, CalculateVisibleTop());
}

fw::Ref<PDFVector> PDFText::Event_GetPointTopRight() {
    const fw::Double w = BoxWidth();
    return fw::New<PDFVector>(Left + w, CalculateVisibleTop());
}

fw::Ref<PDFVector> PDFText::Event_GetPointBottomLeft() {
    const fw::Double top = CalculateVisibleTop();
    return fw::New<PDFVector>(Left, top + CalculateHeight());
}

fw::Ref<PDFVector> PDFText::Event_GetPointBottomRight() {
    const fw::Double w = BoxWidth();
    const fw::Double top = CalculateVisibleTop();
    return fw::New<PDFVector>(Left + w, top + CalculateHeight());
}

fw::Ref<PDFVector> PDFText::Event_GetPointCenter() {
    const fw::Double w = BoxWidth();
    const fw::Double top = CalculateVisibleTop();
    return fw::New<PDFVector>(Left + w / 2, top + CalculateHeight() / 2);
}

// Replaces any font chosen by VerifyFont with the one from the page's font resources, then wraps
// with it so the cached widths match what will be written.
void PDFText::Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                               fw::Boolean embedFonts) {
    mFont = PDFUtil::CreateOrGetFont(resources->Fonts, objects, Font, Bold, Italic, embedFonts);
    CacheWrappedLines();
}

// The offset is (Width - line width) / Alignment, rounded. Width 100 and a 60-wide line give 20
// with Alignment 2 and 40 with Alignment 1.
fw::Double PDFText::LineStart(size_t k) const {
    if (Alignment == 0) return 0;
    return fw::ToInteger((Width - mCachedWrappedLineWidths[k]) / Alignment);
}

fw::Double PDFText::Baseline(size_t k) {
    if (Alignment == 0) return -static_cast<fw::Double>(k) * LineSpacing * LineHeight();
    return static_cast<fw::Double>(k) * fw::ToInteger(-Size * LineSpacing);
}

fw::String PDFText::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                     const fw::Ref<PDFGraphicsState>& state) {
    std::string code;
    Event_AppendPDFCode(code, xobjects, pageHeight, state);
    return fw::String(std::move(code));
}

// Writes nothing for an empty text or font, or when neither fill nor stroke is on. Modes 0, 1 and
// 2 are the PDF text render modes fill, stroke, and fill then stroke.
void PDFText::Event_AppendPDFCode(std::string& code, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                  const fw::Ref<PDFGraphicsState>& state) {
    if (Text.empty() || Font.empty()) return;
    fw::Integer mode;
    if (Fill() && Stroke())
        mode = 2;
    else if (Fill())
        mode = 0;
    else if (Stroke())
        mode = 1;
    else
        return;

    // Written straight into the container's buffer: a table writes one text
    // per cell.
    code += state->Push().str();
    code += '\n';
    AppendTransformCode(code, Left, Top, pageHeight);
    code += '\n';
    const fw::Double lineHeight = LineHeight();
    // The clip starts one ascent above the first baseline and reaches down through all the cached
    // lines.
    if (Clip && Width > 0) {
        const fw::Double h = LineSpacing * (static_cast<fw::Double>(mCachedWrappedLines.size()) * lineHeight);
        code += "0 ";
        PDFUtil::AppendFStr(code, Ascent(), 3);
        code += ' ';
        PDFUtil::AppendFStr(code, Width, 3);
        code += ' ';
        PDFUtil::AppendFStr(code, -h, 3);
        code += " re W n\n";
    }
    code += "BT\n";
    // Each operator is written in place and then kept or taken back by the
    // state filter.
    PDFGraphicsState& filter = *state;
    const size_t start = code.size();
    code += '/';
    code += mFont->PostScriptName().str();
    code += ' ';
    PDFUtil::AppendFStr(code, Size, 3);
    code += " Tf";
    filter.ProcessAppended(code, start, 6);
    // The others are put together on the stack.
    auto process = [&](fw::Double value, char op1, char op2, fw::Integer key) {
        char buf[PDFUtil::kFStrRoom + 3];
        char* p = PDFUtil::WriteFStr(buf, value, 3);
        p[0] = ' ';
        p[1] = op1;
        p[2] = op2;
        filter.AppendProcessed(code, std::string_view(buf, static_cast<size_t>(p + 3 - buf)), key);
    };
    // Spacings of 1.0 are written as 0, meaning no extra space. The leading is the distance that '
    // and T* move in AppendTextCode.
    process(CharacterSpacing - 1, 'T', 'c', 7);
    process(WordSpacing - 1, 'T', 'w', 8);
    process(LineSpacing * lineHeight, 'T', 'L', 10);
    process(mode, 'T', 'r', 9);
    AppendCommonPDFCode(code, filter);
    AppendTextCode(code, filter, 0);
    code += "ET\n";
    // Decorations are path operators, so they go after ET, still inside the saved state and
    // translation.
    if (Underline || StrikeThrough) code += GetUnderlineCode(filter).str();
    code += state->Pop().str();
    code += '\n';
    mPreparedForPass = false;
}

fw::String PDFText::GetTextCode(PDFGraphicsState& state, fw::Integer offset) {
    std::string code;
    AppendTextCode(code, state, offset);
    return fw::String(std::move(code));
}

// Lines come from the cache, so CacheWrappedLines must have run first. Left-aligned text shows
// each later line with ', which moves down by the leading, and uses T* to pass empty lines. Other
// alignments set the matrix at the first line's start and move each later line with Td relative to
// the line before. Starts of 20 and then 35 give a move of 15 across plus the fixed step down.
void PDFText::AppendTextCode(std::string& code, PDFGraphicsState& state, fw::Integer offset) {
    AutomaticBusyCursorOff busy;
    if (mCachedWrappedLines.empty()) return;
    const bool left = Alignment == 0;
    const char* show = left ? "'" : "Tj";
    fw::Double previousX = 0;
    fw::Double step = 0;
    if (!left) {
        previousX = LineStart(0);
        step = fw::ToInteger(-Size * LineSpacing);
        code += "1 0 0 1 ";
        PDFUtil::AppendFStr(code, offset + previousX, 3);
        code += " 0 Tm\n";
    }
    const PDFFont& font = *mFont;
    if (!mCachedWrappedLines[0].empty()) {
        PDFUtil::AppendTextForPDFWithFont(code, mCachedWrappedLines[0], font);
        code += "Tj\n";
    }
    for (size_t k = 1; k < mCachedWrappedLines.size(); ++k) {
        if (!left) {
            const fw::Double x = LineStart(k);
            PDFUtil::AppendFStr(code, x - previousX, 3);
            code += ' ';
            PDFUtil::AppendFStr(code, step, 3);
            code += " Td\n";
            previousX = x;
        }
        if (!mCachedWrappedLines[k].empty()) {
            PDFUtil::AppendTextForPDFWithFont(code, mCachedWrappedLines[k], font);
            code += show;
            code += '\n';
        } else if (left) {
            code += "T*\n";
        }
    }
}

fw::String PDFText::DecorationCode(PDFGraphicsState& state, fw::Double position, fw::Double thickness) {
    const fw::String& lf = PDFUtil::kLF();
    std::string code = state.Process(PDFUtil::FStr(thickness * 0.001 * Size, 3) + " w", 11).str();
    for (size_t k = 0; k < mCachedWrappedLines.size(); ++k) {
        const fw::Double x1 = LineStart(k);
        const fw::Double x2 = x1 + mCachedWrappedLineWidths[k];
        const fw::Double y = Baseline(k) + position * 0.001 * Size;
        const std::string ys = PDFUtil::FStr(y, 3).str();
        code += PDFUtil::FStr(x1, 3).str() + " " + ys + " m " + PDFUtil::FStr(x2, 3).str() + " " + ys + " l" +
                lf.str();
        fw::Thread::YieldToNext();
    }
    code += "S" + lf.str();
    return fw::String(std::move(code));
}

// Underline segments come before strikeout segments; with neither set, the result is an empty
// string.
fw::String PDFText::GetUnderlineCode(PDFGraphicsState& state) {
    if (!Underline && !StrikeThrough) return fw::String();
    const fw::Ref<PDFFontMetrics> metrics = mFont->GetFontMetrics();
    fw::String code;
    if (Underline) code += DecorationCode(state, metrics->UnderlinePosition, metrics->UnderlineThickness);
    if (StrikeThrough) code += DecorationCode(state, metrics->StrikeoutPosition, metrics->StrikeoutThickness);
    return code;
}
