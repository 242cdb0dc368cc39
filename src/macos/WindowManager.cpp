/*
 * Answers the Carbon window calls by keeping a side record per framework window in a static map
 * keyed by address, where a stored serial tells a window apart from a later one reusing that
 * address. Attribute calls update the record and push only the bits that flipped and have a
 * desktop counterpart onto the Qt widget. Sheet and drawer parents are stored with their serials
 * and handed back only while IsLive confirms the pair. Screen freezing is one global counter
 * applied to all top-level widgets, and TransitionWindow runs a geometry animation in a nested
 * event loop before setting the final frame.
 */
#include "macos/WindowManager.h"

#include "framework/gui/Window.h"

#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <algorithm>
#include <map>

namespace macos {

namespace {

// Per-window record: serial ties it to one window incarnation, and each parent pointer is paired
// with that parent's serial so a dead or replaced parent can be detected.
struct WindowState {
    fw::UInt64 serial = 0;
    fw::UInt32 attributes = 0;
    fw::String alternateTitle = {};
    Integer preferredEdge = kWindowEdgeDefault;
    fw::Window* sheetParent = nullptr;
    fw::UInt64 sheetParentSerial = 0;
    fw::Window* drawerParent = nullptr;
    fw::UInt64 drawerParentSerial = 0;
};

std::map<const fw::Window*, WindowState>& States() {
    static std::map<const fw::Window*, WindowState> states;
    return states;
}

// Nesting depth of DisableScreenUpdates; drawing resumes only when it falls back to 0, so two
// disables need two enables.
int g_screenFreezes = 0;
Integer g_transitionMs = 250;

// Every public call checks this before touching the widget: non-null, not closed and still owning
// a top-level widget.
bool Usable(fw::Window* w) {
    return w && !w->IsClosed() && w->Widget();
}

// The state of a live window; a recycled address starts afresh.
WindowState& StateOf(fw::Window* w) {
    WindowState& s = States()[w];
    // A mismatched serial means the address now belongs to another window; the designated
    // initializer resets attributes, title, edge and both parents to their defaults.
    if (s.serial != w->Serial()) s = WindowState{.serial = w->Serial()};
    return s;
}

// Qt drops the frameless hint while title-bar hints are present: take them off.
void SetFrameless(fw::Window* w, bool on) {
    QWidget* top = w->Widget();
    // Returns early when the window is already in the wanted state, since setWindowFlags below
    // hides the window.
    if (top->windowFlags().testFlag(Qt::FramelessWindowHint) == on) return;
    if (!on) {
        // Turning frameless off re-applies the framework's own frame kind, which rebuilds its
        // flags, title hints included.
        w->Frame(w->Frame()); // the framework's own flags again
        return;
    }
    const bool shown = top->isVisible();
    const Qt::WindowFlags titleHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint;
    top->setWindowFlags((top->windowFlags() & ~titleHints) | Qt::FramelessWindowHint);
    if (shown) top->show(); // changing flags hides a window
}

void ApplyAttributes(fw::Window* w, fw::UInt32 before, fw::UInt32 after) {
    // Only bits that flip are acted on: before 0x8 and after 0x208 give changed 0x200, so only
    // SetFrameless runs.
    const fw::UInt32 changed = before ^ after;
    if (changed & kWindowCollapseBoxAttribute) w->MinimizeButton(after & kWindowCollapseBoxAttribute);
    if (changed & kWindowResizableAttribute) w->Resizeable(after & kWindowResizableAttribute);
    // The framework re-applies its flags on those changes: frameless last.
    if (changed & (kWindowNoTitleBarAttribute | kWindowCollapseBoxAttribute))
        SetFrameless(w, after & kWindowNoTitleBarAttribute);
}

// Reads numbers up to the first 0; number n sets bit n-1, and numbers outside 1..32 are skipped.
// Example: {2, 10, 0, 4} gives 0x2 | 0x200 = 0x202, the 4 lying past the end.
fw::UInt32 BitsOfList(const std::vector<fw::UInt32>& list) {
    fw::UInt32 bits = 0;
    for (fw::UInt32 n : list) {
        if (n == 0) break;
        if (n == kHIWindowBitResizable)
            bits |= kWindowResizableAttribute;
        else if (n >= 1 && n <= 32)
            bits |= 1u << (n - 1);
    }
    return bits;
}

// Only widgets existing at the call are touched; a window made during a freeze keeps drawing until
// the next Disable or Enable call.
void ApplyUpdates() {
    for (QWidget* top : QApplication::topLevelWidgets())
        top->setUpdatesEnabled(g_screenFreezes == 0);
}

} // namespace

Integer ChangeWindowAttributes(fw::Window* window, fw::UInt32 setAttributes, fw::UInt32 clearAttributes) {
    if (!Usable(window)) return errInvalidWindowRef;
    WindowState& s = StateOf(window);
    const fw::UInt32 before = s.attributes;
    // Clearing wins over setting: a bit in both masks ends up off, so from 0x18 with set 0x10 and
    // clear 0x10 the result is 0x8.
    s.attributes = (before | setAttributes) & ~clearAttributes;
    ApplyAttributes(window, before, s.attributes);
    return noErr;
}

fw::UInt32 GetWindowAttributes(fw::Window* window) {
    if (!Usable(window)) return 0;
    return StateOf(window).attributes;
}

Integer HIWindowChangeAttributes(fw::Window* window, const std::vector<fw::UInt32>& setList,
                                 const std::vector<fw::UInt32>& clearList) {
    return ChangeWindowAttributes(window, BitsOfList(setList), BitsOfList(clearList));
}

Integer SetWindowAlpha(fw::Window* window, fw::Single alpha) {
    if (!Usable(window)) return errInvalidWindowRef;
    // Out-of-range values are clamped, so 1.5 becomes fully opaque and -0.2 fully transparent.
    window->Widget()->setWindowOpacity(std::clamp<double>(alpha, 0.0, 1.0));
    return noErr;
}

Integer SetWindowAlternateTitle(fw::Window* window, const fw::String& title) {
    if (!Usable(window)) return errInvalidWindowRef;
    StateOf(window).alternateTitle = title;
    return noErr;
}

fw::String AlternateTitleOf(fw::Window* window) {
    if (!Usable(window)) return fw::String();
    return StateOf(window).alternateTitle;
}

Integer HIWindowInvalidateShadow(fw::Window* window) {
    // Only validates the window; no shadow is recomputed.
    return Usable(window) ? noErr : errInvalidWindowRef;
}

Integer ReshapeCustomWindow(fw::Window* window) {
    if (!Usable(window)) return errInvalidWindowRef;
    window->Widget()->update();
    return noErr;
}

Integer DisableScreenUpdates() {
    ++g_screenFreezes;
    ApplyUpdates();
    return noErr;
}

Integer EnableScreenUpdates() {
    // Extra enables are ignored, so the counter never goes below 0.
    if (g_screenFreezes > 0) --g_screenFreezes;
    ApplyUpdates();
    return noErr;
}

fw::Boolean ScreenUpdatesDisabled() {
    return g_screenFreezes > 0;
}

Integer SetDrawerPreferredEdge(fw::Window* drawer, Integer edge) {
    if (!Usable(drawer)) return errInvalidWindowRef;
    StateOf(drawer).preferredEdge = edge;
    return noErr;
}

Integer GetDrawerCurrentEdge(fw::Window* drawer) {
    if (!Usable(drawer)) return kWindowEdgeDefault;
    // The right edge for every usable drawer, whatever preferred edge was stored.
    return kWindowEdgeRight;
}

Integer OpenDrawer(fw::Window* drawer, Integer edge, fw::Boolean /*async*/, fw::Window* parent) {
    if (!Usable(drawer)) return errInvalidWindowRef;
    WindowState& s = StateOf(drawer);
    s.preferredEdge = edge;
    fw::Window* p = parent;
    // A recorded parent that is still live wins over the argument, so `parent` counts only on the
    // first open or after the old parent is gone; the async flag is ignored.
    if (s.drawerParent && fw::Window::IsLive(s.drawerParent, s.drawerParentSerial)) p = s.drawerParent;
    if (!Usable(p)) return errInvalidWindowRef;
    s.drawerParent = p;
    s.drawerParentSerial = p->Serial();
    drawer->Frame(fw::Window::Drawer);
    drawer->ShowWithin(p);
    return noErr;
}

fw::Window* GetDrawerParent(fw::Window* drawer) {
    if (!Usable(drawer)) return nullptr;
    WindowState& s = StateOf(drawer);
    return s.drawerParent && fw::Window::IsLive(s.drawerParent, s.drawerParentSerial) ? s.drawerParent
                                                                                      : nullptr;
}

void SetSheetWindowParent(fw::Window* sheet, fw::Window* parent) {
    if (!Usable(sheet)) return;
    WindowState& s = StateOf(sheet);
    s.sheetParent = parent;
    s.sheetParentSerial = parent ? parent->Serial() : 0;
}

Integer GetSheetWindowParent(fw::Window* sheet, fw::Window*& parent) {
    // Cleared first so the caller sees null on every error path.
    parent = nullptr;
    if (!Usable(sheet)) return errInvalidWindowRef;
    WindowState& s = StateOf(sheet);
    if (!s.sheetParent || !fw::Window::IsLive(s.sheetParent, s.sheetParentSerial)) return errInvalidWindowRef;
    parent = s.sheetParent;
    return noErr;
}

Integer GetWindowBounds(fw::Window* window, Integer regionCode, Rect& bounds) {
    if (!Usable(window)) return errInvalidWindowRef;
    // Only the structure region is supported, and coordinates are narrowed to 16 bits. A frame at
    // (10, 20) sized 300x200 yields top 20, left 10, bottom 220, right 310.
    if (regionCode != kWindowStructureRgn) return errWindowRegionCodeInvalid;
    const QRect f = window->Widget()->frameGeometry();
    bounds.top = static_cast<int16_t>(f.top());
    bounds.left = static_cast<int16_t>(f.left());
    bounds.bottom = static_cast<int16_t>(f.top() + f.height());
    bounds.right = static_cast<int16_t>(f.left() + f.width());
    return noErr;
}

Integer TransitionWindow(fw::Window* window, Integer /*effect*/, Integer /*action*/, const Rect& bounds) {
    if (!Usable(window)) return errInvalidWindowRef;
    QWidget* top = window->Widget();
    // The frame's decorations stay as they are: move the client geometry by the frame change.
    const QRect frame = top->frameGeometry();
    const QRect client = top->geometry();
    // Worked example: frame at (100,50) sized 600x400 with client at (101,78) sized 598x371, and
    // bounds 0,0,500,300, give a target at (1,28) sized 498x271.
    const QRect target(
        QPoint(bounds.left + (client.left() - frame.left()), bounds.top + (client.top() - frame.top())),
        QSize(std::max(0, bounds.right - bounds.left - (frame.width() - client.width())),
              std::max(0, bounds.bottom - bounds.top - (frame.height() - client.height()))));
    // Animates only with a positive duration, a visible window and a real change; otherwise the
    // window jumps straight to the target.
    if (g_transitionMs > 0 && top->isVisible() && target != client) {
        // Grown step by step, the window's drawing memory would be made anew
        // at every larger size: reserve it once for the largest size reached.
        const QSize largest = client.size().expandedTo(target.size());
        if (QBackingStore* store = top->backingStore(); store && largest != client.size())
            store->resize(largest);
        // The nested loop may destroy the window; the guard then turns null and the function
        // returns before touching the dangling widget.
        QPointer<QWidget> guard(top);
        auto* anim = new QPropertyAnimation(top, "geometry");
        anim->setDuration(g_transitionMs);
        anim->setStartValue(client);
        anim->setEndValue(target);
        QEventLoop loop;
        QObject::connect(anim, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
        // Quitting on destruction as well keeps the loop from hanging if the animation is deleted
        // without finishing.
        QObject::connect(anim, &QObject::destroyed, &loop, &QEventLoop::quit);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
        // User input is held back while the loop runs; timers and painting still pass.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!guard) return errInvalidWindowRef;
    }
    // Sets the exact target after any animation, so the end state does not depend on the animation
    // having run.
    top->setGeometry(target);
    return noErr;
}

void SetTransitionDuration(Integer milliseconds) {
    // Negative values become 0, which turns the animation off.
    g_transitionMs = std::max<Integer>(0, milliseconds);
}

} // namespace macos
