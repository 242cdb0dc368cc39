/*
 * Wraps one QWidget as a framework control: the constructor tags the widget with a pointer back to
 * the control, installs an event filter and attaches it to a host widget, which is either its
 * container's page or the window's content area. Geometry is kept in host-local pixels but exposed
 * in window coordinates through HostOffset. Recorded gaps to the host's edges let ApplyAnchors
 * stretch or move locked controls when AnchorLayout resizes the host. The filter turns Qt focus,
 * mouse, wheel, key and context-menu events into the Event_* methods, each run through Guarded,
 * which call the public callbacks when set. Containers keep a list of their children, and
 * destruction detaches from the parent and clears each child's back pointer.
 */
#include "RectControl.h"

#include "AnchorLayout.h"
#include "Font.h"
#include "Keyboard.h"
#include "MouseCursor.h"
#include "System.h"
#include "Window.h"
#include "framework/core/Unhandled.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace fw {

// Forwards every event of each watched widget to its control and remembers which widget it was for
// in m_current, so FilterWidgetEvent can tell the main widget from the inner ones added by
// WatchWidget.
class RectControl::EventFilter : public QObject {
public:
    EventFilter(RectControl* c, QObject* parent) : QObject(parent), m_control(c) {}
    RectControl* m_control;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The control clears m_control in its destructor; the filter, owned by the widget, may
        // outlive it and then lets every event through.
        if (!m_control) return false;
        m_current = qobject_cast<QWidget*>(watched);
        return m_control->FilterWidgetEvent(e);
    }

public:
    QWidget* m_current = nullptr;
};

// Property name under which each watched widget stores its control's address; FromWidget reads it
// back.
static const char* kControlProperty = "fw_control";

RectControl::RectControl(ControlParent parent, QWidget* widget) : Control(parent.Window()), m_widget(widget) {
    System::TrackPresses();
    widget->setFont(SystemFont());
    widget->setProperty(kControlProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
    widget->setMouseTracking(true);
    m_filter = new EventFilter(this, widget);
    widget->installEventFilter(m_filter);
    m_width = widget->width();
    m_height = widget->height();
    Attach(parent.Container(), parent.Page());
    // Only a widget that got a host is shown: setVisible(true) on a widget with no parent would
    // open it as a top-level window.
    if (widget->parentWidget()) widget->setVisible(true);
}

// Order matters: Detach needs the container and host still valid. Children are told their
// container is gone so their own later Detach leaves this list alone. The filter is disarmed
// before the widget, and the filter with it, is deleted.
RectControl::~RectControl() {
    Detach();
    for (RectControl* child : m_children)
        child->m_container = nullptr;
    m_children.clear();
    if (m_filter) m_filter->m_control = nullptr;
    // m_widget is a QPointer, so a widget Qt already deleted is skipped.
    if (m_widget) delete m_widget.data();
}

QFont RectControl::SystemFont() {
    return Font::Resolve("System", 0);
}

QFont RectControl::SmallSystemFont() {
    return Font::Resolve("SmallSystem", 0);
}

// Walks up through parent widgets to the first that carries the control property, checking a
// top-level window but never going past it, so no control from an enclosing window is returned.
RectControl* RectControl::FromWidget(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        QVariant v = p->property(kControlProperty);
        if (v.isValid()) return reinterpret_cast<RectControl*>(v.value<quintptr>());
        if (p->isWindow()) break;
    }
    return nullptr;
}

// The inner widget then reaches FilterWidgetEvent with m_current set to it, and FromWidget maps it
// to this control.
void RectControl::WatchWidget(QWidget* w) {
    w->setProperty(kControlProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
    w->setMouseTracking(true);
    w->installEventFilter(m_filter);
}

// --- Placement ---

QWidget* RectControl::HostWidget() const {
    // Inside a container the host is the container's child host for this page; otherwise it is the
    // window's content widget, or nullptr without a window.
    if (m_container) return m_container->ChildHost(m_page);
    return Window() ? Window()->ContentWidget() : nullptr;
}

QWidget* RectControl::ChildHost(Integer) {
    return m_widget;
}

void RectControl::RelayoutChildren() {
    AnchorLayout::ApplyTo(m_widget);
}

// Example: a host placed at 20,30 inside the content widget gives offset 20,30, so a widget at
// local 5,5 reports Left 25 and Top 35.
QPoint RectControl::HostOffset() const {
    QWidget* host = HostWidget();
    if (!host || !Window()) return QPoint(0, 0);
    QWidget* content = Window()->ContentWidget();
    if (host == content) return QPoint(0, 0);
    return host->mapTo(content, QPoint(0, 0));
}

// Registers with the container before asking HostWidget, which depends on m_container and m_page;
// the page is forced to -1 without a container.
void RectControl::Attach(RectControl* container, Integer page) {
    m_container = container;
    m_page = container ? page : -1;
    if (container) container->m_children.push_back(this);
    QWidget* host = HostWidget();
    if (!m_widget) return;
    if (host) {
        m_widget->setParent(host);
        AnchorLayout::For(host)->Add(this);
    }
    // Records the gaps against the new host so anchoring starts from the current geometry.
    RecordAnchors();
}

// Must run while m_container is still set, since HostWidget needs it to find the layout to remove
// from.
void RectControl::Detach() {
    if (QWidget* host = HostWidget()) AnchorLayout::For(host)->Remove(this);
    if (m_container) {
        auto& sib = m_container->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    m_container = nullptr;
    m_page = -1;
}

void RectControl::Parent(RectControl* container, Integer page) {
    if (container == m_container && page == m_page) return;
    // Keep the control's place in the window.
    const int l = Left(), t = Top();
    Detach();
    Attach(container, page);
    // setParent hides a widget, so the stored visibility is restored.
    if (m_widget) m_widget->setVisible(m_visible);
    // Left and Top were read in old window coordinates; SetBounds turns them into offsets in the
    // new host, so the control stays in place.
    SetBounds(l, t, Width(), Height());
}

// Gaps come from the widget's local geometry: a 100-wide widget at x 10 in a 300-wide host gets
// gapLeft 10 and gapRight 190. Without a host the right and bottom gaps are measured against zero.
void RectControl::RecordAnchors() {
    if (!m_widget) return;
    QWidget* host = HostWidget();
    const QRect r = m_widget->geometry();
    const int hw = host ? host->width() : 0, hh = host ? host->height() : 0;
    m_gapLeft = r.x();
    m_gapTop = r.y();
    m_width = r.width();
    m_height = r.height();
    m_gapRight = hw - (r.x() + r.width());
    m_gapBottom = hh - (r.y() + r.height());
}

// Locked left and right: width follows the host, so host width 400 with gaps 10 and 190 gives
// width 200. Locked right only: x moves so the right gap stays. Unlocked right keeps the recorded
// x and width; top and bottom work the same way.
void RectControl::ApplyAnchors(int hostWidth, int hostHeight) {
    if (!m_widget) return;
    int x = m_gapLeft, w = m_width, y = m_gapTop, h = m_height;
    if (m_lockRight) {
        if (m_lockLeft)
            w = hostWidth - m_gapRight - m_gapLeft;
        else
            x = hostWidth - m_gapRight - m_width;
    }
    if (m_lockBottom) {
        if (m_lockTop)
            h = hostHeight - m_gapBottom - m_gapTop;
        else
            y = hostHeight - m_gapBottom - m_height;
    }
    // Sizes clamp to zero when the host is narrower than both gaps; children are re-laid out only
    // when the geometry really changed.
    const QRect r(x, y, std::max(0, w), std::max(0, h));
    if (r != m_widget->geometry()) {
        m_widget->setGeometry(r);
        RelayoutChildren();
    }
}

// Places the widget in host coordinates, then re-records the gaps and re-lays out the controls
// inside it.
void RectControl::SetLocalGeometry(const QRect& r) {
    if (!m_widget) return;
    m_widget->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
    RecordAnchors();
    m_width = r.width();
    m_height = r.height();
    RelayoutChildren();
}

Integer RectControl::Left() const {
    return m_widget ? HostOffset().x() + m_widget->x() : 0;
}
Integer RectControl::Top() const {
    return m_widget ? HostOffset().y() + m_widget->y() : 0;
}
Integer RectControl::Width() const {
    return m_widget ? m_widget->width() : 0;
}
Integer RectControl::Height() const {
    return m_widget ? m_widget->height() : 0;
}

// Converts window coordinates to host-local by subtracting the host's offset.
void RectControl::SetBounds(Integer left, Integer top, Integer width, Integer height) {
    const QPoint off = HostOffset();
    SetLocalGeometry(QRect(left - off.x(), top - off.y(), width, height));
}

// Each single-edge setter rebuilds the whole frame from the current values of the other three.
void RectControl::Left(Integer v) {
    SetBounds(v, Top(), Width(), Height());
}
void RectControl::Top(Integer v) {
    SetBounds(Left(), v, Width(), Height());
}
void RectControl::Width(Integer v) {
    SetBounds(Left(), Top(), v, Height());
}
void RectControl::Height(Integer v) {
    SetBounds(Left(), Top(), Width(), v);
}

// Changing a lock re-records the gaps so later resizes anchor from the current position.
void RectControl::LockLeft(Boolean v) {
    m_lockLeft = v;
    RecordAnchors();
}
void RectControl::LockTop(Boolean v) {
    m_lockTop = v;
    RecordAnchors();
}
void RectControl::LockRight(Boolean v) {
    m_lockRight = v;
    RecordAnchors();
}
void RectControl::LockBottom(Boolean v) {
    m_lockBottom = v;
    RecordAnchors();
}
void RectControl::SetLocks(Boolean left, Boolean top, Boolean right, Boolean bottom) {
    m_lockLeft = left;
    m_lockTop = top;
    m_lockRight = right;
    m_lockBottom = bottom;
    RecordAnchors();
}

// --- State ---

void RectControl::Visible(Boolean v) {
    m_visible = v;
    if (m_widget) m_widget->setVisible(v);
}

Boolean RectControl::Enabled() const {
    return m_enabled;
}

void RectControl::Enabled(Boolean v) {
    m_enabled = v;
    if (m_widget) m_widget->setEnabled(v);
}

Boolean RectControl::Active() const {
    return m_enabled && Window() && Window()->Active();
}

// StrongFocus takes focus both by Tab and by click; NoFocus takes neither.
Boolean RectControl::AcceptFocus() const {
    return InputWidget() && InputWidget()->focusPolicy() != Qt::NoFocus;
}

void RectControl::AcceptFocus(Boolean v) {
    if (QWidget* w = InputWidget()) w->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void RectControl::TabIndex(Integer v) {
    m_tabIndex = v;
    ApplyTabOrder();
}

// Each call reorders all the window's controls that have an input widget, not only this one.
void RectControl::ApplyTabOrder() {
    if (!Window()) return;
    // Tab moves through the window's controls by TabIndex, creation order for equal ones.
    std::vector<RectControl*> order;
    for (Integer i = 0; i < Window()->ControlCount(); ++i)
        if (auto* rc = dynamic_cast<RectControl*>(Window()->Control(i)); rc && rc->InputWidget())
            order.push_back(rc);
    // stable_sort keeps equal indices in their listed order: indices 2, 0, 2 give second, first,
    // third.
    std::stable_sort(order.begin(), order.end(), [](const RectControl* a, const RectControl* b) {
        return a->m_tabIndex < b->m_tabIndex;
    });
    // Chains neighbours pairwise; setTabOrder(a, b) places b right after a.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->InputWidget(), order[i]->InputWidget());
}

void RectControl::HelpTag(const String& text) {
    m_helpTag = text;
    if (!m_widget) return;
    // Plain text only: outside text must never render as rich text.
    const QString t = QString::fromStdString(text.str());
    // An empty text clears the tooltip rather than setting an empty text block.
    m_widget->setToolTip(t.isEmpty() ? QString() : Qt::convertFromPlainText(t, Qt::WhiteSpaceNormal));
}

void RectControl::MouseCursor(std::shared_ptr<fw::MouseCursor> cursor) {
    m_cursor = std::move(cursor);
    if (QWidget* w = InputWidget()) fw::MouseCursor::Apply(w, m_cursor);
}

void RectControl::SetFocus() {
    if (QWidget* w = InputWidget()) w->setFocus(Qt::OtherFocusReason);
}

Boolean RectControl::HasFocus() const {
    QWidget* w = InputWidget();
    return w && w->hasFocus();
}

// The erase argument is ignored; repaint paints synchronously, while during a paint only a later
// update is queued.
void RectControl::Refresh(Boolean) {
    if (!m_widget) return;
    if (m_widget->paintingActive())
        m_widget->update(); // never re-enter a paint
    else
        m_widget->repaint();
}

// The rectangle is in the widget's own coordinates and is painted at once.
void RectControl::RefreshRect(Integer x, Integer y, Integer width, Integer height) {
    if (m_widget) m_widget->repaint(x, y, width, height);
}

// Always deferred: update merges with other pending requests into one later paint.
void RectControl::Invalidate(Boolean) {
    if (m_widget) m_widget->update();
}

// A second call returns early through IsClosed.
void RectControl::Close() {
    if (IsClosed()) return;
    if (m_widget) m_widget->hide();
    Detach();
    Control::Close();
}

// --- Events ---

bool RectControl::FilterWidgetEvent(QEvent* e) {
    QWidget* watched = m_filter ? m_filter->m_current : nullptr;
    // Maps a point from the watched widget, possibly an inner one from WatchWidget, into the main
    // widget's coordinates, which every mouse event reports.
    auto local = [&](const QPointF& p) {
        QPoint pt = p.toPoint();
        if (watched && watched != m_widget && m_widget) pt = watched->mapTo(m_widget, pt);
        return pt;
    };
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only focus changes of the input widget count, so inner parts raise no extra events.
        if (watched != InputWidget()) return false;
        auto r = static_cast<QFocusEvent*>(e)->reason();
        if (e->type() == QEvent::FocusIn) {
            if (m_hasFrameworkFocus) return false;
            m_hasFrameworkFocus = true;
            Guarded([this] { Event_GotFocus(); });
        } else {
            // A popup opening is treated like the window losing activation: the mark stays and
            // nothing is raised.
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || !m_hasFrameworkFocus)
                return false;
            m_hasFrameworkFocus = false;
            Guarded([this] { Event_LostFocus(); });
        }
        // Focus events always reach the widget so it can still draw its own focus state.
        return false;
    }
    case QEvent::Enter: {
        // Enter and Leave of inner widgets are ignored, otherwise moving across them would raise
        // MouseExit inside the control.
        if (watched != m_widget) return false;
        const QPoint p = local(static_cast<QEnterEvent*>(e)->position());
        Guarded([&] { Event_MouseEnter(p.x(), p.y()); });
        return false;
    }
    case QEvent::Leave:
        if (watched != m_widget) return false;
        Guarded([this] { Event_MouseExit(); });
        return false;
    case QEvent::KeyPress: {
        const String key = Keyboard::KeyFromEvent(static_cast<QKeyEvent*>(e));
        // Keys the keyboard mapper gives no name for go straight to the widget.
        if (key.empty()) return false;
        bool handled = false;
        Guarded([&] { handled = Event_KeyDown(key); });
        // True from KeyDown consumes the key, so the widget never acts on it.
        return handled;
    }
    case QEvent::KeyRelease: {
        const String key = Keyboard::KeyFromEvent(static_cast<QKeyEvent*>(e));
        if (!key.empty()) Guarded([&] { Event_KeyUp(key); });
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = local(me->position());
        const UInt64 popUps = MenuItem::PopUpCount();
        bool handled = false;
        Guarded([&] { handled = Event_MouseDown(p.x(), p.y()); });
        // A modal menu opened from MouseDown took the release: no drag, no MouseUp.
        m_pressCaptured = handled && MenuItem::PopUpCount() == popUps && !IsClosed();
        // Skipped when MouseDown closed the control.
        if (e->type() == QEvent::MouseButtonDblClick && !IsClosed())
            Guarded([&] { Event_DoubleClick(p.x(), p.y()); });
        // A handled press is consumed so the widget does not act on it as well.
        return handled;
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        // Whole steps of 120 eighths of a degree; turning the wheel away from the user is up.
        m_wheelX -= we->angleDelta().x();
        m_wheelY -= we->angleDelta().y();
        // Integer division truncates toward zero, so leftovers of either sign carry over: an angle
        // delta of -180 makes m_wheelY 180, giving dy 1 and keeping 60 for the next event.
        const int dx = m_wheelX / 120, dy = m_wheelY / 120;
        m_wheelX -= dx * 120;
        m_wheelY -= dy * 120;
        // Partial steps from fine-grained wheels raise nothing and are not consumed.
        if (dx == 0 && dy == 0) return false;
        const QPoint p = local(we->position());
        Boolean handled = false;
        Guarded([&] { handled = Event_MouseWheel(p.x(), p.y(), dx, dy); });
        return handled;
    }
    case QEvent::ContextMenu: {
        auto* ce = static_cast<QContextMenuEvent*>(e);
        const QPoint p = local(QPointF(ce->pos()));
        const QPoint global = ce->globalPos();
        // Each contextual click gets a fresh empty root for the handler to fill.
        auto base = std::make_shared<MenuItem>();
        Boolean show = false;
        Guarded([&] { show = Event_ConstructContextualMenu(base, p.x(), p.y()); });
        if (!show) return false; // the widget's own menu, if it has one
        // Asked to show but left empty: the click is consumed and no menu appears.
        if (base->Count() == 0) return true;
        // The action is skipped when no item was chosen or when the control was closed while the
        // menu was open.
        MenuItem::Ptr hit = base->PopUp(global.x(), global.y());
        if (hit && !IsClosed()) Guarded([&] { Event_ContextualMenuAction(hit); });
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = local(static_cast<QMouseEvent*>(e)->position());
        // After a captured press every move is a drag and is consumed, whatever buttons Qt
        // reports.
        if (m_pressCaptured) {
            Guarded([&] { Event_MouseDrag(p.x(), p.y()); });
            return true;
        }
        // Plain moves are raised only with no button down, so an uncaptured drag raises neither
        // event.
        if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
            Guarded([&] { Event_MouseMove(p.x(), p.y()); });
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // Releases with no captured press go to the widget untouched; a captured one clears the
        // capture before MouseUp runs.
        if (!m_pressCaptured) return false;
        m_pressCaptured = false;
        const QPoint p = local(static_cast<QMouseEvent*>(e)->position());
        Guarded([&] { Event_MouseUp(p.x(), p.y()); });
        return true;
    }
    default:
        return false;
    }
}

// Each Event_* default calls its public callback if set; those answering Boolean give false
// without one, meaning not handled.
void RectControl::Event_GotFocus() {
    if (GotFocus) GotFocus();
}
void RectControl::Event_LostFocus() {
    if (LostFocus) LostFocus();
}
void RectControl::Event_MouseEnter(Integer x, Integer y) {
    if (MouseEnter) MouseEnter(x, y);
}
void RectControl::Event_MouseExit() {
    if (MouseExit) MouseExit();
}
Boolean RectControl::Event_KeyDown(const String& key) {
    return KeyDown ? KeyDown(key) : false;
}
void RectControl::Event_KeyUp(const String& key) {
    if (KeyUp) KeyUp(key);
}
Boolean RectControl::Event_MouseDown(Integer x, Integer y) {
    return MouseDown ? MouseDown(x, y) : false;
}
void RectControl::Event_MouseDrag(Integer x, Integer y) {
    if (MouseDrag) MouseDrag(x, y);
}
void RectControl::Event_MouseUp(Integer x, Integer y) {
    if (MouseUp) MouseUp(x, y);
}
void RectControl::Event_MouseMove(Integer x, Integer y) {
    if (MouseMove) MouseMove(x, y);
}
Boolean RectControl::Event_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY) {
    return MouseWheel ? MouseWheel(x, y, deltaX, deltaY) : false;
}
void RectControl::Event_DoubleClick(Integer x, Integer y) {
    if (DoubleClick) DoubleClick(x, y);
}
Boolean RectControl::Event_ConstructContextualMenu(const MenuItem::Ptr& base, Integer x, Integer y) {
    return ConstructContextualMenu ? ConstructContextualMenu(base, x, y) : false;
}
Boolean RectControl::Event_ContextualMenuAction(const MenuItem::Ptr& hitItem) {
    return ContextualMenuAction ? ContextualMenuAction(hitItem) : false;
}

// A null container gives no window.
ControlParent::ControlParent(RectControl* container, Integer page)
    : m_window(container ? container->Window() : nullptr), m_container(container), m_page(page) {}

} // namespace fw
