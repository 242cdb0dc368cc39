/*
 * Draws the dark panel's whole look from a cached picture, which is rebuilt only when the window's
 * size changes or DoRefresh forces it. Opening restyles the text controls and builds the first
 * background. Dragging the background moves the window, with its top held at or below the main
 * screen's available top. Closing animates the window out unless the application is quitting.
 */
#include "platform/windows/WNDOSXFloatingWindow.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Application.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Screen.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/System.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "pluginkit/WindowTransparencyMBS.h"

namespace {

constexpr fw::Color kPanelBack = fw::RGB(38, 38, 38);

bool IsTextEntry(fw::Control* c) {
    return dynamic_cast<fw::TextField*>(c) || dynamic_cast<fw::TextArea*>(c);
}

// On a page of a page panel other than the shown one (directly or through its container).
bool OnHiddenPage(fw::RectControl* c) {
    fw::RectControl* container = c->Parent();
    if (!container) return false;
    if (auto* pages = dynamic_cast<fw::PagePanel*>(container); pages && pages->Value() != c->PanelIndex())
        return true;
    fw::RectControl* outer = container->Parent();
    if (auto* pages = dynamic_cast<fw::PagePanel*>(outer); pages && pages->Value() != container->PanelIndex())
        return true;
    return false;
}

} // namespace

WNDOSXFloatingWindow::WNDOSXFloatingWindow() = default;
WNDOSXFloatingWindow::~WNDOSXFloatingWindow() = default;

void WNDOSXFloatingWindow::Event_Open() {
    pluginkit::MakeTransparentMBS(this);
    HideTitleBar(true);
    BackColor(kPanelBack);
    HasBackColor(true);
    // Only controls listed directly by the window are restyled: labels become white and plain,
    // text fields and areas get light text on a dark fill with no focus ring.
    for (Integer i = 0; i < ControlCount(); ++i) {
        fw::Control* c = Control(i);
        if (auto* label = dynamic_cast<fw::StaticText*>(c)) {
            label->TextColor(fw::RGB(255, 255, 255));
            label->Bold(false);
        } else if (auto* field = dynamic_cast<fw::TextField*>(c)) {
            field->TextColor(fw::RGB(239, 239, 239));
            field->BackColor(fw::RGB(43, 43, 43));
            field->UseFocusRing(false);
        } else if (auto* area = dynamic_cast<fw::TextArea*>(c)) {
            area->TextColor(fw::RGB(239, 239, 239));
            area->BackColor(fw::RGB(43, 43, 43));
            area->UseFocusRing(false);
        }
    }
    DoRefresh(false);
    // The base Open runs last, so the subclass's Open handler sees the panel already styled and
    // its background already built.
    OSXWindow::Event_Open();
}

void WNDOSXFloatingWindow::redrawBackground(Boolean force) {
    const Integer width = Width(), height = Height();
    // The cached picture is reused unless there is none yet, its size differs from the window's,
    // or force is set.
    if (!p || p->Width() != width || p->Height() != height || force) {
        fw::Ref<fw::Picture> np = fw::Picture::New(width, height, 32);
        // If no new picture can be made, any old picture is kept, and it is still converted below.
        if (np) {
            p = np;
            fw::Graphics& g = *p->Graphics();
            fw::Graphics& m = *p->Mask(true)->Graphics();
            m.ForeColor(fw::RGB(255, 255, 255));
            m.ClearRect(0, 0, width, height);
            m.ForeColor(kPanelBack);
            g.ForeColor(fw::RGB(0, 0, 0));
            g.FillRoundRect(0, 0, width, height, 20, 20);
            m.FillRoundRect(0, 0, width, height, 20, 20);

            // The header is 20 rows tall. The strip is drawn fully rounded, then rows 10 to 19 are
            // overdrawn square and darker, so only its top corners stay round.
            headerHeight = 20;
            g.ForeColor(fw::RGB(83, 83, 83));
            g.FillRoundRect(0, 0, width, headerHeight, 20, 20);
            g.ForeColor(fw::RGB(66, 66, 66));
            g.FillRect(0, headerHeight / 2, width, headerHeight / 2);

            g.TextSize(0);
            g.TextFont("smallSystem");
            g.Bold(true);
            const fw::String title = Title();
            // Centres the title. For a 300-wide window and a 100-wide title, x = (300 - 100) / 2 =
            // 100. y centres the text's height in the strip and adds the ascent to reach the
            // baseline.
            const Integer x = fw::ToInteger(width - g.StringWidth(title)) / 2;
            const Integer y = (headerHeight - g.TextHeight()) / 2 + g.TextAscent();
            // A black copy one row lower is drawn first, as a shadow under the white title.
            g.ForeColor(fw::RGB(0, 0, 0));
            g.DrawString(title, x, y + 1);
            g.ForeColor(fw::RGB(255, 255, 255));
            g.DrawString(title, x, y);

            g.ForeColor(fw::RGB(221, 221, 221));
            for (Integer i = 0; i < ControlCount(); ++i) {
                auto* c = dynamic_cast<fw::RectControl*>(Control(i));
                if (!c || !IsTextEntry(c) || !c->Visible()) continue;
                if (c->Parent() && !c->Parent()->Visible()) continue;
                if (OnHiddenPage(c)) continue;
                const Integer L = c->Left(), T = c->Top(), W = c->Width(), H = c->Height();
                g.DrawLine(L - 1, T - 1, L + W, T - 1);
                g.DrawLine(L + W, T - 1, L + W, T + H);
                g.DrawLine(L - 1, T + H + 1, L + W, T + H);
                g.DrawLine(L - 1, T - 1, L - 1, T + H + 1);
            }
        }
    }
    if (p) pic = pluginkit::CGCreateImageMBS(pluginkit::BitmapMBS(p), pluginkit::BitmapMBS(p->Mask(true)));
}

// The framework graphics is ignored. Painting clears the whole window through a native context and
// then draws the cached image over it.
void WNDOSXFloatingWindow::Event_Paint(fw::Graphics& /*g*/) {
    pluginkit::CGContextMBS ctx(this);
    redrawBackground(false);
    const pluginkit::CGRectMBS r = pluginkit::CGMakeRectMBS(0, 0, Width(), Height());
    ctx.ClearRect(r);
    ctx.DrawPicture(pic, r);
}

void WNDOSXFloatingWindow::DoRefresh(Boolean force) {
    redrawBackground(force);
    Refresh(true);
    InvalidateShadow();
}

fw::Boolean WNDOSXFloatingWindow::Event_MouseDown(Integer x, Integer y) {
    // A contextual click is left unhandled. Any other click clears focus, records the drag origin
    // and is claimed, whatever the subclass's handler answers.
    if (fw::IsContextualClick()) return false;
    ClearFocus();
    DownX = x;
    DownY = y;
    OSXWindow::Event_MouseDown(x, y); // the subclass's MouseDown; its answer does not count
    return true;
}

void WNDOSXFloatingWindow::Event_MouseDrag(Integer x, Integer y) {
    // x and y are window-relative, so the window follows the mouse's offset from the down point:
    // down at x 10, now at 25, and Left grows by 15.
    const Integer left = Left(), top = Top();
    const Integer newLeft = left + x - DownX;
    if (newLeft != Left()) Left(newLeft);
    Integer newTop = top + y - DownY;
    if (newTop != Top()) {
        // Only the top is clamped, to the first screen's available top; the left edge is not
        // limited.
        const Integer availableTop = fw::Screen(0).AvailableTop();
        if (newTop < availableTop) newTop = availableTop;
        Top(newTop);
    }
}

// Returning false never cancels the close. The transition call animates the window out, unless the
// whole application is quitting.
fw::Boolean WNDOSXFloatingWindow::Event_CancelClose(Boolean appQuitting) {
    if (!appQuitting)
        pluginkit::TransitionWindowMBS(this, nullptr, 4, 2, Left(), Top(), Width(), Height(), false, 0.3);
    return false;
}

fw::Boolean WNDOSXFloatingWindow::_FileClose_Action() {
    Close();
    return true;
}
