/*
 * Paints the button as a pill: its face, outline and a mask are drawn into an offscreen 32-bit
 * picture the size of the item, and that picture is then drawn onto g at the item's x and y.
 */
#include "CanvasItem.h"

#include "controls/mGraphics.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/StringFunctions.h"

void CanvasItem::Paint(fw::Graphics& g) {
    auto pic = fw::Picture::New(Width, Height, 32);
    if (!pic) return;
    fw::Graphics& p = *pic->Graphics();
    mGraphics::gradient(p, 0, Height, fw::RGB(146, 156, 170), fw::RGB(106, 118, 136));
    p.PenWidth(2);
    p.PenHeight(2);
    p.ForeColor(fw::RGB(184, 187, 193));
    // A corner size equal to Height makes both ends full half-circles, outlined with the 2-pixel
    // pen.
    p.DrawRoundRect(0, 0, Width, Height, Height, Height);

    // The mask is white everywhere and dark inside the same rounded shape, so that only the pill's
    // outline is used when the picture is drawn.
    fw::Graphics& m = *pic->Mask()->Graphics();
    m.ForeColor(fw::RGB(255, 255, 255));
    m.FillRect(0, 0, Width, Height);
    m.ForeColor(fw::RGB(17, 17, 17));
    m.FillRoundRect(0, 0, Width, Height, Height, Height);

    p.ForeColor(fw::RGB(255, 255, 255));
    p.TextFont("SmallSystem");
    p.TextSize(0);
    p.Bold(true);
    // Measured in the bold face it is drawn in, so the shortened caption fits.
    const fw::String text = StringFunctions::TruncString(
        Caption, fw::Double(Width - 8), true, [&](const fw::String& t) { return p.StringWidth(t); });
    // Centred across the width: for example, Width 80 and a caption 50 wide give textX 15.
    const fw::Integer textX = static_cast<fw::Integer>((Width - p.StringWidth(text)) / 2);
    const fw::Integer baseline = (Height - p.TextHeight()) / 2 + p.TextAscent();
    p.DrawString(text, textX, baseline);

    g.DrawPicture(pic, x, y);
}
