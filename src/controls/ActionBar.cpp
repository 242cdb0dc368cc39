/*
 * Draws a row of picture buttons over a tiled background and turns mouse input into button clicks
 * or a width drag. Presses are tested against the Left positions that DrawActionBar stored on the
 * buttons at the last paint, so a newly added button can't be hit until a repaint. A press stores
 * ButtonPressed and its point, and the release fires ButtonAction only within 5 pixels of the
 * press on each axis. A press in the rightmost 16 pixels that hits no button starts a grip drag,
 * and each drag step moves the registered controls before the bar's own width changes.
 */
#include "controls/ActionBar.h"

#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Window.h"
#include "pluginkit/ApplicationMBS.h"
#include "support/Resources.h"

#include <cstdlib>

namespace {

// Keeps the text after the last slash of the executable's path. With no slash, find_last_of gives
// npos and npos + 1 wraps to 0, so the whole path is kept.
fw::String ExecutableName() {
    if (auto* app = fw::Application::Instance()) {
        const std::string path = app->ExecutableFile().str();
        return fw::String(path.substr(path.find_last_of('/') + 1));
    }
    return pluginkit::ApplicationNameMBS();
}

} // namespace

ActionBar::ActionBar(fw::ControlParent parent) : DoubleBufferCanvas(parent) {}

ActionBar::~ActionBar() = default;

void ActionBar::OnOpen() {
    ActionBarBackground = Resources::GetPicture("ActionBar.tiff");
    // The grip check runs after the base Open, so a resizer picture set through SetResizerPic from
    // the owner's Open handler still counts.
    DoubleBufferCanvas::OnOpen();
    if (IncludeResizer && !ResizerImage) {
        fw::MsgBox(ExecutableName() +
                   " could not load the required resources\n\nYou may need to download a new version");
        Resources::RequestQuit(Resources::kMissingResourceExitCode);
    }
}

void ActionBar::OnPaint(fw::Graphics& g) {
    DrawActionBar(g);
}

void ActionBar::AddButton(const ButtonRef& button) {
    ++ButtonCount;
    Buttons.push_back(button);
}

ActionBar::ButtonRef ActionBar::GetButtonByIdentifier(const fw::String& identifier) {
    if (identifier.empty()) return nullptr;
    for (const ButtonRef& b : Buttons)
        if (b && b->Identifier == identifier) return b;
    return nullptr;
}

// Scans in add order and returns the first match. Spans are inclusive at both ends and
// left-aligned buttons share a column, so a click on that column goes to the earlier button.
ActionBar::ButtonRef ActionBar::InTab(fw::Integer x) {
    for (fw::Integer i = 0; i < ButtonCount && i < static_cast<fw::Integer>(Buttons.size()); ++i) {
        const ButtonRef& b = Buttons[i];
        if (b->Left() <= x && x <= b->Left() + b->GetWidth()) return b;
    }
    return nullptr;
}

void ActionBar::DrawActionBar(fw::Graphics& g) {
    if (!ActionBarBackground) return;
    const fw::Integer w = Width();
    // A tile narrower than a pixel would never advance.
    const fw::Integer t = std::max<fw::Integer>(1, ActionBarBackground->Width());
    // Tiles are drawn from 0 while x <= w, so the last tile may start exactly at the right edge
    // and is clipped.
    for (fw::Integer x = 0; x <= w; x += t)
        g.DrawPicture(ActionBarBackground, x, 0);
    // Right-aligned buttons stack leftward from r. Example: width 200 with the resizer gives r
    // 184, so a right-aligned button 40 wide is placed at 144.
    fw::Integer r = w;
    if (IncludeResizer) {
        r = w - 16;
        if (ResizerImage) g.DrawPicture(ResizerImage, r, 0);
    }
    fw::Integer l = 0;
    for (fw::Integer i = 0; i < ButtonCount && i < static_cast<fw::Integer>(Buttons.size()); ++i) {
        ActionButton& b = *Buttons[i];
        fw::Ref<fw::Picture> pic =
            (Buttons[i] == ButtonPressed || b.VALUE) ? b.GetPictureDown() : b.GetPictureNormal();
        if (b.Align != 0) {
            r = r - b.GetWidth();
            b.Left(r);
            if (pic) g.DrawPicture(pic, r, 0);
        } else {
            if (pic) g.DrawPicture(pic, l, 0);
            b.Left(l);
            // Left-aligned buttons overlap by one pixel. With two 30-wide buttons, the first sits
            // at 0 and the second at 29.
            l = l + b.GetWidth() - 1;
        }
    }
    if (!DontDrawRightBorder) {
        g.ForeColor(fw::Color(0xCACACA));
        g.DrawLine(w - 1, 0, w - 1, Height());
    }
}

void ActionBar::DrawNow() {
    DrawActionBar(*Graphics());
}

fw::Boolean ActionBar::Event_MouseDown(fw::Integer x, fw::Integer y) {
    mLastX = x;
    mLastY = y;
    DoResize = false;
    // Buttons are tested before the grip, so a button drawn over the last 16 pixels takes the
    // press.
    if (ButtonRef b = InTab(x)) {
        ButtonPressed = b;
        DrawNow();
        return true;
    }
    // The grip test does not look at IncludeResizer, so this strip starts a drag even when no grip
    // is drawn.
    if (x > Width() - 16) {
        DoResize = true;
        mXAnchor = x;
        AnchorOffset = Width() - x;
        return true;
    }
    ButtonPressed = nullptr;
    return false;
}

void ActionBar::Event_MouseUp(fw::Integer x, fw::Integer y) {
    if (!ButtonPressed) return;
    // Example: a press at x 10 fires on release at 15, but not at 16.
    if (std::abs(x - mLastX) < 6 && std::abs(y - mLastY) < 6 && ButtonAction) ButtonAction(ButtonPressed);
    ButtonPressed = nullptr;
    DrawNow();
}

void ActionBar::Event_MouseDrag(fw::Integer x, fw::Integer y) {
    if (!DoResize || x == mLastX) return;
    fw::Integer delta = x - mLastX;
    // mLastX advances even when the step below is ignored, so the next delta is measured from
    // here.
    mLastX = x;
    const fw::Integer w = Width();
    const fw::Integer e = w - 8;
    // The bar only follows while the pointer is on the far side of e = w − 8 in the drag
    // direction. Example: at width 200, e is 192, and a rightward move from 190 is ignored until x
    // passes 192.
    if (delta < 0 && x > e) return;
    if (delta > 0 && x < e) return;
    // Clamps the new width. Example: Maximum 300, width 295 and delta 10 give delta 5, and at
    // width 300 any rightward delta becomes 0 and stops.
    if (Maximum <= w + delta)
        delta = Maximum - w;
    else if (w + delta <= Minimum)
        delta = Minimum - w;
    if (delta == 0) return;
    ResizeControls(delta);
    Width(w + delta);
}

void ActionBar::ResizeControls(fw::Integer delta) {
    // rightEdge is taken before the bar's width changes. Controls starting left of it grow with
    // the bar; the rest move, by delta / 2 when keepCenter is set (delta 5 moves 2), or move and
    // shrink when adjustWidth is set, which keeps their right edge.
    const fw::Integer rightEdge = Left() + Width();
    for (size_t i = 0; i < ResizeControlsList.size(); ++i) {
        fw::RectControl* c = ResizeControlsList[i];
        if (c->Left() < rightEdge) {
            c->Width(c->Width() + delta);
        } else if (KeepControlCenter[i]) {
            c->Left(c->Left() + delta / 2);
        } else if (AdjustControlWidth[i]) {
            c->Left(c->Left() + delta);
            c->Width(c->Width() - delta);
        } else {
            c->Left(c->Left() + delta);
        }
    }
    if (ControlsResized) ControlsResized(delta);
}

void ActionBar::AddControl(fw::RectControl* control, fw::Boolean adjustWidth, fw::Boolean keepCenter) {
    // The three lists run in parallel, indexed together by ResizeControls, so every registration
    // must push to all three.
    ResizeControlsList.push_back(control);
    AdjustControlWidth.push_back(adjustWidth);
    KeepControlCenter.push_back(keepCenter);
}

void ActionBar::CollectNearbyControls(fw::Integer top, fw::Integer bottom) {
    // Rebuilds the list from scratch. Page panels and any action bar, this one included, are
    // skipped, and each match is registered with both flags off, so it only widens or shifts by
    // the full delta.
    ResizeControlsList.clear();
    AdjustControlWidth.clear();
    KeepControlCenter.clear();
    fw::Window* w = Window();
    if (!w) return;
    for (fw::Integer i = 0; i < w->ControlCount(); ++i) {
        auto* c = dynamic_cast<fw::RectControl*>(w->Control(i));
        if (!c || dynamic_cast<fw::PagePanel*>(c) || dynamic_cast<ActionBar*>(c)) continue;
        if (!(top <= c->Top() && c->Top() + c->Height() <= bottom)) continue;
        if (!(Left() <= c->Left() && c->Left() <= Left() + Width() + 5)) continue;
        AddControl(c, false, false);
    }
}

void ActionBar::Event_MouseMove(fw::Integer x, fw::Integer y) {
    if (IncludeResizer && x > Width() - 16) {
        MouseCursor(fw::MouseCursor::SplitterEastWest());
    } else if (MouseCursor() == fw::MouseCursor::SplitterEastWest().shared()) {
        MouseCursor(fw::MouseCursor::StandardPointer());
    }
}

void ActionBar::Event_MouseExit() {
    if (MouseCursor() == fw::MouseCursor::SplitterEastWest().shared())
        MouseCursor(fw::MouseCursor::StandardPointer());
}
