/*
 * Builds the text, colour and picture of one rank cell. DisplayText and Fill depend only on the
 * column heading and the cell text. Make then draws the chosen text and colour into a pill-shaped
 * picture.
 */
#include "RankBadge.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <cstdlib>

namespace RankBadge {

namespace {

// The heading is lowercased first, so "Change" and "CHANGE" both match.
bool IsChange(const fw::String& heading) {
    return fw::Lowercase(heading) == "change";
}

// std::atof gives 0 for text that does not start with a number, so such cells count as neither a
// rise nor a fall.
double Number(const fw::String& text) {
    return std::atof(text.str().c_str());
}

} // namespace

fw::String DisplayText(const fw::String& heading, const fw::String& cell) {
    if (!IsChange(heading)) return cell;
    // Only the exact text "0" becomes "-". A cell such as "0.0" falls through and is returned
    // unchanged, because its value is not above 0.
    if (cell == "0") return "-";
    if (Number(cell) > 0) return "+" + cell;
    return cell;
}

fw::Color Fill(const fw::String& heading, const fw::String& cell, fw::Boolean selected) {
    // Selection overrides the value, so a selected rise or fall is white too.
    if (selected) return fw::RGB(255, 255, 255);
    if (IsChange(heading)) {
        const double value = Number(cell);
        if (value > 0) return fw::RGB(0x66, 0xFF, 0x33);
        if (value < 0) return fw::RGB(0xB8, 0x2E, 0x00);
    }
    return fw::RGB(0x4D, 0x4D, 0x4D);
}

fw::Ref<fw::Picture> Make(const fw::String& text, fw::Integer width, fw::Color fill, fw::Boolean selected) {
    auto badge = fw::Picture::New(width, 16, 32);
    // When the picture cannot be created, the empty reference is returned and nothing is drawn.
    if (!badge) return badge;
    auto g = badge->Graphics();
    g->TextFont("smallSystem");
    g->TextSize(0);
    g->Bold(true);
    g->ForeColor(fill);
    g->FillRect(0, 0, badge->Width(), badge->Height());
    // The mask is painted white, then a black rounded rectangle with 16-pixel corners goes over
    // it, giving the pill its outline.
    auto mask = badge->Mask(true)->Graphics();
    mask->ForeColor(fw::RGB(255, 255, 255));
    mask->FillRect(0, 0, badge->Width(), badge->Height());
    mask->ForeColor(fw::RGB(0, 0, 0));
    mask->FillRoundRect(0, 0, badge->Width(), badge->Height(), 16, 16);
    g->ForeColor(selected ? fw::RGB(0x4D, 0x4D, 0x4D) : fw::RGB(255, 255, 255));
    // The baseline centres the text in the 16-pixel height: a text height of 12 and an ascent of 9
    // give (16 - 12) / 2 + 9 = 11.
    g->DrawString(text, 8, (16 - g->TextHeight()) / 2 + g->TextAscent());
    return badge;
}

} // namespace RankBadge
