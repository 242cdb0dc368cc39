/*
 * Draws a tip balloon into one cached picture and mask and paints the image made from them. The
 * setters clear the cached picture, so redrawBackground rebuilds it. ShowAt, Icon and DoRefresh
 * call redrawBackground; msg alone only stores the text. The image is recreated on every call,
 * while the picture is redrawn only when it is missing or its size differs from the window.
 * Event_Paint draws that image over a cleared window.
 */
#include "mainwindow/TipsWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "pluginkit/WindowTransparencyMBS.h"

// These constants hold the ArrowDirection values for the top edge (0) and the bottom edge (1).
fw::Integer TipsWindow::ArrowDown = 1;
fw::Integer TipsWindow::ArrowUp = 0;

namespace {
constexpr fw::Integer kArrow = 20;
const fw::Color kBodyColour = fw::RGB(71, 71, 71);
const fw::Color kBodyMask = fw::RGB(15, 15, 15); // opacity 240/255
const fw::Color kShadow = fw::RGB(51, 51, 51);
const fw::Color kWhite = fw::RGB(255, 255, 255);
const fw::Color kFieldBack = fw::RGB(43, 43, 43);
} // namespace

TipsWindow::TipsWindow() = default;
TipsWindow::~TipsWindow() = default;

// Clearing the picture forces a full redraw at the next rebuild; nothing is drawn here.
void TipsWindow::msg(const fw::String& text) {
    mmsg = text;
    p.reset();
}

void TipsWindow::Icon(const fw::Ref<fw::Picture>& icon) {
    mIcon = icon;
    p.reset();
    redrawBackground();
}

void TipsWindow::DoRefresh() {
    redrawBackground();
    Refresh(true);
}

void TipsWindow::ShowAt(fw::RectControl*) {}

void TipsWindow::ShowAt(Integer x, Integer y) {
    Left(x);
    Top(y);
    redrawBackground();
}

// Hides the title bar, makes the window transparent, gives it a dark back colour and restyles each
// label, text field and text area. The base open runs last.
void TipsWindow::Event_Open() {
    HideTitleBar(true);
    pluginkit::MakeTransparentMBS(this);
    BackColor(fw::RGB(38, 38, 38));
    HasBackColor(true);
    for (Integer i = 0; i < ControlCount(); ++i) {
        fw::Control* c = Control(i);
        if (auto* label = dynamic_cast<fw::StaticText*>(c)) {
            label->TextColor(kWhite);
            label->Bold(false);
        } else if (auto* field = dynamic_cast<fw::TextField*>(c)) {
            // On the dark field back, the light EditFieldBackGroundColor serves as the text
            // colour.
            field->TextColor(EditFieldBackGroundColor);
            field->BackColor(kFieldBack);
            field->UseFocusRing(false);
        } else if (auto* area = dynamic_cast<fw::TextArea*>(c)) {
            area->TextColor(EditFieldBackGroundColor);
            area->BackColor(kFieldBack);
            area->UseFocusRing(false);
        }
    }
    OSXWindow::Event_Open();
}

void TipsWindow::redrawBackground() {
    // The margin is set only on the arrow edge: 20 pixels on that side, 0 on the others.
    Integer top = 0, bottom = 0, left = 0, right = 0;
    switch (ArrowDirection) {
    case 0:
        top = kArrow;
        break;
    case 1:
        bottom = kArrow;
        break;
    case 2:
        left = kArrow;
        break;
    case 3:
        right = kArrow;
        break;
    default:
        break;
    }
    const Integer W = Width(), H = Height();
    // The picture is rebuilt only when it is missing or the window size changed; otherwise the
    // cached picture is reused as it is.
    if (!p || p->Width() != W || p->Height() != H) {
        p = fw::Picture::New(W, H, 32);
        // When no picture can be made, the painted image is cleared too, so Event_Paint draws
        // nothing but the cleared window.
        if (!p) {
            pic.reset();
            return;
        }
        fw::Graphics& g = *p->Graphics();
        fw::Graphics& m = *p->Mask(true)->Graphics();
        // Clearing the mask first leaves everything outside the body and arrow unpainted on it.
        m.ClearRect(0, 0, W, H);

        g.ForeColor(kBodyColour);
        m.ForeColor(kBodyMask);
        g.FillRoundRect(left, top, W - left - right, H - top - bottom, 20, 20);
        m.FillRoundRect(left, top, W - left - right, H - top - bottom, 20, 20);

        // For W = 300, cx is 140, so a top arrow has its base from x 130 to 150 at y 20 and its
        // tip at (140, 0). The vector begins with a 0 before the three point pairs.
        const Integer cx = (W - 20) / 2;
        std::vector<Integer> triangle;
        if (ArrowDirection == 0)
            triangle = {0, cx - 10, 20, cx + 10, 20, cx, 0};
        else if (ArrowDirection == 1)
            triangle = {0, cx - 10, H - 20, cx + 10, H - 20, cx, H};
        if (!triangle.empty()) {
            g.FillPolygon(triangle);
            m.FillPolygon(triangle);
        }

        // With an icon, the text moves right by the icon's width plus 4.
        Integer iconRoom = 0;
        if (mIcon) {
            g.DrawPicture(mIcon, 14, top + 10);
            iconRoom = mIcon->Width() + 4;
        }
        g.TextFont("System");
        g.TextSize(12);
        g.Bold(true);
        // For W = 300 with no side margin and no icon, the text starts at x 20 and wraps at 260
        // pixels.
        const Integer x = left + 20 + iconRoom;
        const Integer wrap = W - left - iconRoom - 40;
        // The grey copy is drawn one pixel lower first, so the white text on top shows a shadow
        // below it.
        g.ForeColor(kShadow);
        g.DrawString(mmsg, x, top + 21, wrap);
        g.ForeColor(kWhite);
        g.DrawString(mmsg, x, top + 20, wrap);
    }
    // The painted image is remade from the picture and its mask on every call, even when the
    // cached picture was reused.
    pic = pluginkit::CGCreateImageMBS(pluginkit::BitmapMBS(p), pluginkit::BitmapMBS(p->Mask(true)));
}

// The whole window is cleared before the image is drawn over the full window rectangle, so nothing
// from an earlier paint stays visible.
void TipsWindow::Event_Paint(fw::Graphics& g) {
    pluginkit::CGContextMBS ctx(this);
    const pluginkit::CGRectMBS r = pluginkit::CGMakeRectMBS(0, 0, Width(), Height());
    ctx.ClearRect(r);
    if (pic) ctx.DrawPicture(pic, r);
    OSXWindow::Event_Paint(g);
}
