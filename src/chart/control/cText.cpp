/*
 * Draws one chart text either as a prepared picture or as a string measured at each draw.
 * ChangeText stores the text, measures it in the given graphics and, for a nonzero angle, renders
 * a turned picture into TextPict; RenderStyledText instead fills TextPict from the styled runs.
 * Whenever TextPict is set, Event_Draw draws only that picture.
 */
#include "chart/control/cText.h"

#include "chart/geometry/RotateModules.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

namespace chart {

using fw::ToInteger;

void cText::Constructor() {
    goInit();
    Text = "";
    centreTextVertically = true;
    centreTextHorizontally = true;
    TextFont = "System";
    TextSize = 9;
    TextColour = fw::RGB(0, 0, 0);
    TextUnderLine = false;
    TextAngle = 0;
    DrawOutline = false;
    TextPict = nullptr;
    TextBold = false;
    TextPlacement = "";
    StyledText = fw::New<cStyledText>();
}

void cText::Event_Draw(fw::Graphics* g) {
    g->TextFont(TextFont);
    g->TextSize(TextSize);
    g->ForeColor(TextColour);
    g->Underline(TextUnderLine);
    // The picture path returns before TextDraw is raised.
    if (TextPict) {
        g->DrawPicture(TextPict, Left, Top);
        return;
    }
    const Integer th = g->TextHeight();
    const Integer w = ToInteger(g->StringWidth(Text));
    // Size is reset to the measured text on each draw, so centring puts the text at Left: width 50
    // gives Left + 25 - 25. With height 12, centred text goes down to Top + 9.
    Height = th;
    Width = w;
    if (!Text.empty()) {
        const fw::Int64 x = centreTextHorizontally ? static_cast<fw::Int64>(Left) + Width / 2 - w / 2 : Left;
        const fw::Int64 y = centreTextVertically ? static_cast<fw::Int64>(Top) + Height / 2 + th / 2 - 3
                                                 : static_cast<fw::Int64>(Top) + Height + g->TextAscent() - 3;
        g->DrawString(Text, static_cast<Double>(x), static_cast<Double>(y));
    }
    Event_TextDraw(g);
}

void cText::ChangeText(const String& text, fw::Graphics* g) {
    if (g == nullptr) return;
    const String font = g->TextFont();
    const Double size = g->TextSize();
    const Color colour = g->ForeColor();
    const Boolean bold = g->Bold();
    const Boolean underline = g->Underline();
    g->TextFont(TextFont);
    g->TextSize(TextSize);
    g->ForeColor(TextColour);
    g->Bold(TextBold);
    g->Underline(TextUnderLine);
    Text = text;
    // Styled runs and any earlier picture are dropped, so the plain text shows unless the angle
    // renders a new picture.
    if (StyledText) StyledText->ClearTextStyle();
    TextPict = nullptr;
    Height = g->TextHeight();
    Width = ToInteger(g->StringWidth(text));
    if (TextAngle != 0) {
        if (TextAngle == 270)
            TextPict = RotateModules::RotatePicture(
                RotateModules::ReturnPictFromScientificNotation(Text, "", g), 270);
        else
            TextPict = RotateModules::RotateString(Text, 1, TextAngle, TextColour, TextFont, TextSize, g,
                                                   true, fw::RGB(255, 255, 255));
        if (TextPict) {
            Height = TextPict->Height();
            Width = TextPict->Width();
        }
    }
    g->TextFont(font);
    g->TextSize(size);
    g->ForeColor(colour);
    g->Bold(bold);
    g->Underline(underline);
}

void cText::RefreshText(fw::Graphics* g) {
    ChangeText(Text, g);
}

void cText::RenderStyledText() {
    // Drawn on a 1000 by 1000 scratch picture of 32 bits: anything beyond it comes out white.
    if (StyledText) TextPict = StyledText->ReturnStyleTextPicture(1000, 1000, 32, TextAngle);
    if (TextPict) {
        Height = TextPict->Height();
        Width = TextPict->Width();
    }
}

void cText::Destructor() {
    // Styled runs are emptied and released before the base is torn down.
    if (StyledText) StyledText->Destructor();
    StyledText = nullptr;
    cGraphObject::Destructor();
}

void cText::Event_TextDraw(fw::Graphics* g) {
    if (TextDraw) TextDraw(g);
}

} // namespace chart
