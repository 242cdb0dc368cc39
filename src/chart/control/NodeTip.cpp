/*
 * Shows the tooltip window beside the pointer. showText sizes the window to the wrapped text,
 * keeps it within the available screen area and shows or hides it. redrawBackground rebuilds the
 * cached panel p (gradient, rounded mask and text) only when its size differs from the window's or
 * DoRefresh has cleared it. It always rebuilds the image pic from p, and Event_Paint draws that
 * image.
 */
#include "chart/control/NodeTip.h"

#include "chart/geometry/RotateModules.h"
#include "controls/mGraphics.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Screen.h"
#include "framework/gui/System.h"
#include "framework/gui/WindowNoActivate.h"
#include "pluginkit/WindowTransparencyMBS.h"

namespace chart {

NodeTip::NodeTip() {
    Frame(Floating);
    Placement(PlacementParentScreen);
    Width(100);
    Height(15);
    MinWidth(15);
    MinHeight(15);
    MaxWidth(32000);
    MaxHeight(32000);
    Visible(false);
    Title("Help");
    HasBackColor(true);
    BackColor(fw::RGB(234, 255, 104));
    CloseButton(false);
    Resizeable(false);
    MaximizeButton(false);
    MinimizeButton(true);
    MenuBarVisible(true);
}

NodeTip::~NodeTip() = default;

void NodeTip::Event_Open() {
    if (fw::Ref<fw::Graphics> g = Graphics()) {
        g->TextFont("smallsystem");
        g->ForeColor(fw::RGB(0, 0, 0));
    }
    text = "";
    HideTitleBar(true);
    pluginkit::MakeTransparentMBS(this);
    fw::NeverTakeFocus(this);
    OSXWindow::Event_Open();
}

void NodeTip::showText(const fw::String& s) {
    fw::Ref<fw::Graphics> g = Graphics();
    if (!g) {
        Visible(false);
        return;
    }
    text = s;
    g->TextFont("System");
    g->TextSize(12);
    g->Bold(true);
    Width(250);
    // Text wraps at the width less 40, matching the panel's 20-pixel margins, plus 20 pixels of
    // padding: a 30-pixel block of text gives a height of 50.
    Height(fw::ToInteger(g->StringHeight(text, Width() - 40)) + 10 + 10);
    redrawBackground();
    // The window is centred on the pointer, then kept between the available left and the available
    // width less the window's width and 2 pixels.
    Left(fw::ToInteger(fw::System::MouseX() - Width() / 2.0));
    const fw::Screen screen(RotateModules::RedarEdaGetWindowScreenNumber(this));
    if (Left() < screen.AvailableLeft())
        Left(screen.AvailableLeft());
    else if (Left() > screen.AvailableWidth() - Width() - 2)
        Left(screen.AvailableWidth() - Width() - 2);
    Top(fw::System::MouseY() + 20);
    // A window that would run too low moves above the pointer, to the pointer's y − height − 10.
    if (Top() + Height() > screen.AvailableHeight()) Top(Top() - Height() - 30);
    if (!s.empty()) {
        Visible(true);
        Show();
    } else {
        Visible(false);
    }
}

void NodeTip::redrawBackground() {
    const fw::Integer w = Width(), h = Height();
    if (!p || p->Width() != w || p->Height() != h) {
        p = fw::Picture::New(w, h, 32);
        if (p) {
            fw::Graphics& m = *p->Mask(true)->Graphics();
            // The mask is white outside a near-black rectangle with 20-pixel rounded corners.
            m.ForeColor(fw::RGB(255, 255, 255));
            m.ClearRect(0, 0, w, h);
            m.ForeColor(fw::RGB(15, 15, 15));
            m.FillRoundRect(0, 0, w, h, 20, 20);
            fw::Graphics& g = *p->Graphics();
            g.ForeColor(fw::RGB(225, 225, 225));
            ::mGraphics::gradient(g, 0, p->Height(), fw::RGB(255, 255, 255), fw::RGB(225, 225, 225));
            g.TextSize(12);
            g.TextFont("System");
            g.Bold(true);
            // Plain text only: curve names come from result pages.
            g.ForeColor(fw::RGB(255, 255, 255));
            // The text is drawn in white one pixel lower, then in dark grey, which gives an
            // embossed edge; it wraps at w − 40, starting at x 20.
            g.DrawString(text, 20, 21, w - 40);
            g.ForeColor(fw::RGB(51, 51, 51));
            g.DrawString(text, 20, 20, w - 40);
        }
    }
    if (p) pic = pluginkit::CGCreateImageMBS(pluginkit::BitmapMBS(p), pluginkit::BitmapMBS(p->Mask(true)));
}

void NodeTip::Event_Paint(fw::Graphics& /*g*/) {
    pluginkit::CGContextMBS ctx(this);
    redrawBackground();
    const pluginkit::CGRectMBS r = pluginkit::CGMakeRectMBS(0, 0, Width(), Height());
    ctx.ClearRect(r);
    ctx.DrawPicture(pic, r);
}

void NodeTip::DoRefresh() {
    // Clearing p forces a rebuild even at the same size, so new text reaches the panel.
    p = nullptr;
    redrawBackground();
    Refresh(true);
    InvalidateShadow();
}

} // namespace chart
