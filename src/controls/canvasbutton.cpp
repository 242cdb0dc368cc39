/*
 * Keeps a picture button's state and shows the one of its six pictures that fits it. Setters and
 * mouse events change the enabled, value and held state and call RefreshState. RefreshState picks
 * a picture and passes it to SetPic, which makes it the backdrop or draws it on the canvas.
 * RefreshState does nothing until Event_Open sets ImOpen. Initialize derives every picture from
 * one source picture and a mask: it darkens the pressed and on copies and lightens the masks of
 * the disabled ones.
 */
#include "controls/canvasbutton.h"

#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/RGBSurface.h"
#include "framework/gui/System.h"

#include <array>
#include <cmath>

namespace {

using LevelMap = std::array<fw::Integer, 256>;

// Builds a 256-entry level table by applying f to each level from 0 to 255 and converting the
// result with ToInteger.
LevelMap MakeMap(const std::function<double(int)>& f) {
    LevelMap m{};
    for (int v = 0; v < 256; ++v)
        m[v] = fw::ToInteger(f(v));
    return m;
}

fw::Ref<fw::Picture> NewOrFail(fw::Integer w, fw::Integer h, fw::Integer depth) {
    fw::Ref<fw::Picture> p = fw::Picture::New(w, h, depth);
    // Turns a failed picture into an exception, which Initialize catches and answers as False.
    if (!p) throw fw::OutOfMemoryException("Cannot make the picture");
    return p;
}

} // namespace

canvasbutton::canvasbutton(fw::ControlParent parent) : fw::Canvas(parent) {}

canvasbutton::~canvasbutton() = default;

void canvasbutton::StandbyPicture(const fw::Ref<fw::Picture>& p) {
    standbypic = p;
    RefreshState(true);
}
void canvasbutton::PressedPicture(const fw::Ref<fw::Picture>& p) {
    PressedPic = p;
    RefreshState(true);
}
void canvasbutton::DisabledPicture(const fw::Ref<fw::Picture>& p) {
    disabledpic = p;
    RefreshState(true);
}
void canvasbutton::VStandbyPicture(const fw::Ref<fw::Picture>& p) {
    vstandbypic = p;
    RefreshState(true);
}
void canvasbutton::VPressedPicture(const fw::Ref<fw::Picture>& p) {
    vpressedpic = p;
    RefreshState(true);
}
void canvasbutton::VDisabledPicture(const fw::Ref<fw::Picture>& p) {
    Vdisabledpic = p;
    RefreshState(true);
}

void canvasbutton::EnablePress(fw::Boolean b) {
    mEnablePress = b;
    RefreshState(false);
}

void canvasbutton::UseGraphics(fw::Boolean b) {
    mUseGraphics = b;
    // A button drawn straight on the canvas needs no backdrop, so the backdrop is cleared.
    if (b) fw::Canvas::Backdrop(nullptr);
    RefreshState(false);
}

void canvasbutton::Type(fw::Integer n) {
    // A type outside 0..2 becomes 0, a push button. A push button that is on is refreshed so that
    // it shows off.
    mType = (n < 0 || n > 2) ? 0 : n;
    if (mType == 0 && mValue) RefreshState(false);
}

void canvasbutton::Value(fw::Boolean b) {
    // Setting the same value raises nothing, and a push button can't be turned on this way.
    if (b == mValue || (b && mType == 0)) return;
    mValue = b;
    // Action runs before the picture changes.
    DeliverAction();
    RefreshState(false);
}

void canvasbutton::SetEnabled(fw::Boolean b) {
    if (Enabled() == b) return;
    Enabled(b);
    // Presses are enabled or disabled together with the control.
    EnablePress(b);
    RefreshState(false);
}

fw::Boolean canvasbutton::HasDefaultPicture() const {
    return mEnablePress ? static_cast<bool>(standbypic) : static_cast<bool>(vstandbypic);
}

void canvasbutton::DeliverAction() {
    ActionEvent = true;
    if (Action) Action();
    ActionEvent = false;
}

void canvasbutton::RefreshState(fw::Boolean erase) {
    if (!ImOpen) return;
    // The counter lets Event_Paint see that a refresh is already drawing, so it doesn't start
    // another one.
    ++Refreshing;
    if (mType == 0) mValue = false;
    // Enabled: an on button shows vpressedpic when held and vstandbypic otherwise; an off button
    // shows PressedPic when held and standbypic otherwise. Disabled: Vdisabledpic when on,
    // disabledpic when off.
    const bool held = ActionEvent || (!standby && mousein);
    fw::Ref<fw::Picture> p;
    if (mEnablePress)
        p = mValue ? (held ? vpressedpic : vstandbypic) : (held ? PressedPic : standbypic);
    else
        p = mValue ? Vdisabledpic : disabledpic;
    SetPic(p, erase);
    --Refreshing;
}

void canvasbutton::SetPic(const fw::Ref<fw::Picture>& p, fw::Boolean erase) {
    mShown = p;
    if (mUseGraphics) {
        // With erase set, the canvas is repainted first; without it, the picture is drawn over
        // what is there.
        if (erase) Refresh(true);
        if (p) Graphics()->DrawPicture(p, 0, 0);
    } else {
        fw::Canvas::Backdrop(p);
        Refresh(true);
    }
}

void canvasbutton::Event_Paint(fw::Graphics&) {
    if (mUseGraphics && Refreshing == 0) RefreshState(false);
}

void canvasbutton::Event_Open() {
    // With no standby picture set, the design-time backdrop serves as one.
    if (!standbypic) standbypic = fw::Canvas::Backdrop();
    Refreshing = 0;
    standby = true;
    mValue = false;
    mousein = false;
    // ImOpen stays false while OnOpen runs, so any RefreshState calls from the owner's Open draw
    // nothing. The button then draws once afterwards.
    ImOpen = false;
    ActionEvent = false;
    OnOpen();
    ImOpen = true;
    RefreshState(false);
}

void canvasbutton::OnOpen() {
    fw::Canvas::Event_Open();
}

bool canvasbutton::Inside(fw::Integer x, fw::Integer y) const {
    // The edges count as inside, so x == Width is inside.
    return 0 <= x && x <= Width() && 0 <= y && y <= Height();
}

fw::Boolean canvasbutton::Event_MouseDown(fw::Integer, fw::Integer) {
    if (!mEnablePress) return false;
    // When the owner handles a contextual click and answers True, the button stays unpressed and
    // the click isn't taken.
    if (fw::IsContextualClick() && CMMclick && CMMclick()) return false;
    standby = false;
    mousein = true;
    RefreshState(false);
    return true;
}

void canvasbutton::Event_MouseDrag(fw::Integer x, fw::Integer y) {
    const bool inside = Inside(x, y);
    // Redraws only when the pointer crosses the edge.
    if (inside == mousein) return;
    mousein = inside;
    RefreshState(false);
}

void canvasbutton::Event_MouseUp(fw::Integer x, fw::Integer y) {
    mousein = false;
    standby = true;
    // Only a release inside acts. Type 1 flips the value, type 0 stays off, and type 2 acts only
    // while it is off.
    if (Inside(x, y)) {
        if (mType == 1) {
            mValue = !mValue;
            DeliverAction();
        } else if (mType == 0) {
            mValue = false;
            DeliverAction();
        } else if (!mValue) {
            mValue = true;
            DeliverAction();
        }
    }
    RefreshState(false);
    // MouseUp is raised after every release, whether inside or not.
    if (MouseUp) MouseUp(x, y);
}

void canvasbutton::Press() {
    // Ignored while another press is under way or while presses are disabled.
    if (!standby || !mEnablePress) return;
    if (mType == 1) {
        mValue = !mValue;
    } else if (mType == 2) {
        if (mValue) return;
        mValue = true;
    }
    // standby stays false while Action runs, so a Press made from Action returns at once.
    standby = false;
    SetPic(mValue ? PressedPic : vpressedpic, false);
    DeliverAction();
    // After Action, the resting picture for the new value is shown.
    SetPic(mValue ? vstandbypic : standbypic, false);
    standby = true;
}

void canvasbutton::PressToClose() {
    if (!standby || !mEnablePress) return;
    if (mType == 1) {
        mValue = !mValue;
    } else if (mType == 2) {
        if (mValue) return;
        mValue = true;
    }
    standby = false;
    SetPic(mValue ? PressedPic : vpressedpic, false);
    // ActionEvent stays true and standby stays false. RefreshState keeps showing a held picture,
    // and Press calls are ignored until a mouse release resets standby.
    ActionEvent = true;
    if (Action) Action();
}

fw::Boolean canvasbutton::Initialize(const fw::Ref<fw::Picture>& pic, const fw::Ref<fw::Picture>& maskIn,
                                     fw::Boolean pressedOnly) {
    if (!pic) return false;
    try {
        fw::Ref<fw::Picture> mask = maskIn;
        if (!mask) {
            mask = NewOrFail(pic->Width(), pic->Height(), 32);
            mask->Graphics()->DrawPicture(pic, 0, 0);
            // Level 255 stays 255 and the rest fall steeply. For example, 230 becomes about 91 and
            // 128 becomes about 0, so only near-white pixels keep much of their level.
            LevelMap m = MakeMap([](int v) { return v == 255 ? 255.0 : 255.0 * std::pow(v / 255.0, 10); });
            mask->RGBSurface()->Transform(m);
        }
        const fw::Integer w = Width(), h = Height();
        // Centres the picture: a canvas 40 wide with a picture 30 wide gives dx 5.
        const fw::Integer dx = fw::ToInteger((w - pic->Width()) / 2.0);
        const fw::Integer dy = fw::ToInteger((h - pic->Height()) / 2.0);

        standbypic = NewOrFail(w, h, 32);
        {
            // The mask starts white over the whole canvas, and the picture's mask goes at the same
            // centred offset as the picture.
            fw::Graphics& mg = *standbypic->Mask(true)->Graphics();
            mg.ForeColor(fw::Color(0xFFFFFF));
            mg.FillRect(0, 0, w, h);
            mg.DrawPicture(mask, dx, dy);
            standbypic->Graphics()->DrawPicture(pic, dx, dy);
        }

        // Exact copies: draw with the standby mask opaque, then give each
        // copy the saved mask.
        auto exactCopies = [&](int count) {
            std::vector<fw::Ref<fw::Picture>> copies;
            fw::Ref<fw::Picture> scratch = NewOrFail(w, h, 32);
            fw::Ref<fw::Picture> standbyMask = standbypic->Mask(true);
            // The scratch picture's mask keeps the standby mask while it is filled black.
            scratch->Mask(true)->Graphics()->DrawPicture(standbyMask, 0, 0);
            standbyMask->Graphics()->ForeColor(fw::Color(0x000000));
            standbyMask->Graphics()->FillRect(0, 0, w, h);
            for (int i = 0; i < count; ++i) {
                copies.push_back(NewOrFail(w, h, 32));
                copies.back()->Graphics()->DrawPicture(standbypic, 0, 0);
            }
            // The standby mask is restored from scratch before each copy takes it over.
            standbyMask->Graphics()->DrawPicture(scratch->Mask(true), 0, 0);
            for (auto& c : copies)
                c->Mask(true)->Graphics()->DrawPicture(standbyMask, 0, 0);
            return copies;
        };
        if (pressedOnly) {
            PressedPic = exactCopies(1)[0];
        } else {
            auto copies = exactCopies(2);
            PressedPic = copies[0];
            vstandbypic = copies[1];
        }
        // Darkens the pressed copy; level 255 becomes about 142.
        PressedPic->RGBSurface()->Transform(MakeMap([](int v) { return v / 1.8; }));
        if (!pressedOnly) {
            // Darkens the on copy less; level 255 becomes about 196.
            vstandbypic->RGBSurface()->Transform(MakeMap([](int v) { return v / 1.3; }));
            // The on-and-held picture is the same object as PressedPic.
            vpressedpic = PressedPic;
            // Moves each mask level a third of the way toward 255, so 0 becomes 85 and 255 stays
            // 255.
            const LevelMap lighter = MakeMap([](int m) { return m + (255 - m) / 3.0; });
            auto disabledOf = [&](const fw::Ref<fw::Picture>& source) {
                fw::Ref<fw::Picture> d = NewOrFail(w, h, 24);
                d->Graphics()->DrawPicture(source, 0, 0);
                fw::Ref<fw::Picture> dm = d->Mask(true);
                dm->Graphics()->DrawPicture(source->Mask(true), 0, 0);
                dm->RGBSurface()->Transform(lighter);
                return d;
            };
            disabledpic = disabledOf(standbypic);
            Vdisabledpic = disabledOf(vstandbypic);
        }
    } catch (const fw::RuntimeException&) {
        // Any picture that can't be made answers False. Pictures assigned before the failure are
        // kept.
        return false;
    }
    // The picture is refreshed only after success.
    RefreshState(false);
    return true;
}
