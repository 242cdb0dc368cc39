/*
 * Builds one line of styled runs and paints it into a picture. Every Add method but AddStyle goes
 * through Appended, which takes a fresh run from CopyPrevStyle, sets its text and appends it; the
 * caller then sets the raised or lowered flag and font on that same run. ReturnStyleTextPicture
 * draws the runs left to right on one baseline of a scratch picture, tracking the tallest ascent
 * and deepest descent, then copies only that band into a picture of its own size. ClearTextStyle
 * and Destructor both empty the list.
 */
#include "chart/control/cStyledText.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/threads/Thread.h"

#include <algorithm>

namespace chart {

using fw::Integer;

void cStyledText::ClearTextStyle() {
    StyleArray.Redim(0);
}

void cStyledText::Destructor() {
    StyleArray.Redim(0);
}

fw::Integer cStyledText::NumberOfStyles() {
    return StyleArray.Ubound();
}

fw::Ref<cStyleRun> cStyledText::CopyPrevStyle() {
    try {
        auto run = fw::New<cStyleRun>();
        run->Constructor();
        // Element 0 is the empty slot, so an upper bound of 0 means there are no runs and the
        // constructor's defaults are returned.
        if (StyleArray.Ubound() == 0) return run;
        const cStyleRun& last = *StyleArray(StyleArray.Ubound());
        run->Bold = last.Bold;
        run->Italic = last.Italic;
        run->Underline = last.Underline;
        run->TextSize = last.TextSize;
        run->TextFont = last.TextFont;
        run->TextColour = last.TextColour;
        run->Superscript = last.Superscript;
        run->SuperscriptTextSize = last.SuperscriptTextSize;
        run->SuperscriptTextFont = last.SuperscriptTextFont;
        run->SuperScriptOffset = last.SuperScriptOffset;
        run->Subscript = last.Subscript;
        run->SubscriptTextSize = last.SubscriptTextSize;
        run->SubscriptTextFont = last.SubscriptTextFont;
        run->SubScriptOffset = last.SubScriptOffset;
        // The style is inherited, the characters are not.
        run->Text = "";
        return run;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error.  Exception in CopyPrevStyle");
    }
    return nullptr;
}

fw::Ref<cStyleRun> cStyledText::Appended(const fw::String& text) {
    fw::Ref<cStyleRun> run = CopyPrevStyle();
    run->Text = text; // nil: the caller hears of it, nothing is appended
    StyleArray.Append(run);
    return run;
}

void cStyledText::AddString(const fw::String& text) {
    Appended(text);
}

void cStyledText::AddStyle(const fw::Ref<cStyleRun>& run) {
    StyleArray.Append(run);
}

void cStyledText::AddSubString(const fw::String& text) {
    // Flags are copied too, so a run added after a raised one is still raised; raised is tested
    // first when drawing.
    Appended(text)->Subscript = true;
}

void cStyledText::AddSuperString(const fw::String& text) {
    Appended(text)->Superscript = true;
}

void cStyledText::AddSuperString(const fw::String& font, const fw::String& text) {
    fw::Ref<cStyleRun> run = Appended(text);
    run->Superscript = true;
    run->SuperscriptTextFont = font;
}

void cStyledText::AddSubString(const fw::String& font, const fw::String& text) {
    fw::Ref<cStyleRun> run = Appended(text);
    run->Subscript = true;
    run->SubscriptTextFont = font;
}

fw::Ref<fw::Picture> cStyledText::ReturnStyleTextPicture(Integer width, Integer height, Integer depth,
                                                         Integer angle) {
    try {
        fw::Ref<fw::Picture> scratch = fw::Picture::New(width, height, depth);
        if (!scratch) return nullptr;
        scratch->Transparent(1);
        fw::Graphics& g = *scratch->Graphics();
        auto apply = [&g](const cStyleRun& r) {
            g.Bold(r.Bold);
            g.Italic(r.Italic);
            g.Underline(r.Underline);
            g.ForeColor(r.TextColour);
            g.TextSize(r.TextSize);
            g.TextFont(r.TextFont);
        };
        // The last run's style sets the base line height: with a 16-pixel height the baseline sits
        // at scratch row 24.
        fw::Ref<cStyleRun> base = CopyPrevStyle();
        apply(*base);
        const Integer th = g.TextHeight(), ta = g.TextAscent();
        const Integer b = th + th / 2;
        Integer a = ta, d = th - ta, x = 1;
        for (Integer i = 1; i <= StyleArray.Ubound(); ++i) {
            const fw::Ref<cStyleRun>& run = StyleArray(i);
            if (!run) continue;
            apply(*run);
            if (run->Superscript) {
                g.TextSize(run->SuperscriptTextSize);
                g.TextFont(run->SuperscriptTextFont);
                // An offset of 7 and a raised ascent of 8 lift the band's top to at least 15 above
                // the baseline.
                a = std::max(a, run->SuperScriptOffset + g.TextAscent());
                if (!run->Text.empty()) g.DrawString(run->Text, x, b - run->SuperScriptOffset);
            } else if (run->Subscript) {
                g.TextSize(run->SubscriptTextSize);
                g.TextFont(run->SubscriptTextFont);
                // Lowered text deepens the band by its offset plus its own descent.
                d = std::max(d, run->SubScriptOffset + g.TextHeight() - g.TextAscent());
                if (!run->Text.empty()) g.DrawString(run->Text, x, b + run->SubScriptOffset);
            } else {
                a = std::max(a, g.TextAscent());
                if (!run->Text.empty()) g.DrawString(run->Text, x, b);
            }
            // Measured in the font last set, which is the raised or lowered one where that was
            // used.
            x = fw::ToInteger(x + g.StringWidth(run->Text));
            // Lets other threads run between the runs of a long line.
            fw::Thread::YieldToNext();
        }
        // With baseline 24 and ascent 15, the band starts at scratch row 9; its width is where the
        // pen stopped.
        const Integer length = x, band = a + d, top = b - a;
        fw::Ref<fw::Picture> result =
            angle == 270 ? fw::Picture::New(band, length, depth) : fw::Picture::New(length, band, depth);
        if (!result) {
            fw::MsgBox("Error creating scratch drawing picture");
            return nullptr;
        }
        result->Transparent(1);
        fw::Graphics& out = *result->Graphics();
        const fw::Color white = fw::RGB(255, 255, 255);
        // Pixels of the band outside the scratch picture come out white
        // (transparent, as the result is).
        auto source = [&](Integer sx, Integer sy) {
            if (sx < 0 || sy < 0 || sx >= width || sy >= height) return white;
            return g.Pixel(sx, sy);
        };
        if (angle == 270) {
            // Row r takes scratch column length - 1 - r, so the line's end is at the top and it
            // reads upward: with length 100, row 0 holds column 99.
            for (Integer r = 0; r < length; ++r) {
                for (Integer c = 0; c < band; ++c)
                    out.Pixel(c, r, source(length - 1 - r, top + c));
                fw::Thread::YieldToNext();
            }
        } else {
            // Any angle but 270 gets the band as drawn, unturned.
            for (Integer r = 0; r < band; ++r)
                for (Integer c = 0; c < length; ++c)
                    out.Pixel(c, r, source(c, top + r));
        }
        return result;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error.  Exception in ReturnStyleTextPicture");
    }
    return nullptr;
}

} // namespace chart
