/*
 * A top-level window built from a WindowWidget that stacks an optional menu bar, an optional
 * toolbar and a content widget from top to bottom. Left, Top, Width and Height describe the
 * content area, so the chrome height is added or subtracted when talking to the Qt widget.
 * FinishOpening raises each control's Open, then the toolbar's, then the window's, and shows the
 * window if it was designed visible. Close asks CancelClose first; CloseNow then raises the Close
 * events, takes the window out of the registry and leaves deletion to a reaper, deferred until any
 * modal loop on this window returns. The static registry keeps open windows front-most first, and
 * per-window serials let IsLive tell a live window from a new one created at a freed address.
 */
#include "Window.h"

#include "AnchorLayout.h"
#include "Control.h"
#include "DragItemDropTarget.h"
#include "Graphics.h"
#include "MenuBarView.h"
#include "RectControl.h"
#include "System.h"
#include "TextArea.h"
#include "TextField.h"
#include "Toolbar.h"
#include "WindowPaintBuffer.h"
#include "WindowWidget.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace fw {

namespace {

// Open windows, front-most first.
std::vector<Window*>& Registry() {
    // A function-local static, built on first use.
    static std::vector<Window*> windows;
    return windows;
}

// Serials start at 1 and each new window takes the next one, so they are not reused within a run.
UInt64 g_nextSerial = 1;

// Deletes its window when Qt deletes it (deleteLater: after the event that
// closed the window has been handled, at the loop level where it was closed).
class WindowReaper : public QObject {
public:
    // The reaper has no Qt parent. deleteLater destroys it, and its destructor then deletes the
    // window.
    explicit WindowReaper(Window* w) : m_window(w) {}
    ~WindowReaper() override { delete m_window; }

private:
    Window* m_window;
};

// Keeps a drawer glued to its parent window while the parent moves or resizes.
class DrawerGlue : public QObject {
public:
    DrawerGlue(QObject* owner, std::function<void()> follow) : QObject(owner), m_follow(std::move(follow)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Returning false lets the parent window still handle its own move, resize and show
        // events.
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) m_follow();
        return false;
    }

private:
    std::function<void()> m_follow;
};

} // namespace

Window::Window() : m_serial(g_nextSerial++) {
    System::TrackPresses();
    m_widget = new WindowWidget(this);
    // Closing only hides the widget; the window and its widget are deleted through ScheduleDelete
    // and the destructor.
    m_widget->setAttribute(Qt::WA_DeleteOnClose, false);
    m_widget->setFont(RectControl::SystemFont());
    m_content = new QWidget(m_widget);
    m_content->setObjectName("fw_content");
    // Events on the content area are sent through the WindowWidget's event filter first.
    m_content->installEventFilter(m_widget);
    AnchorLayout::For(m_content);
    ApplyFrameFlags();
    // A new window starts with a 300 by 300 content area, plus any chrome.
    SetContentSize(300, 300);
    Registry().push_back(this);
}

Window::~Window() {
    auto& reg = Registry();
    // The window leaves the registry first, so WindowAt and IsLive no longer find it while its
    // controls are being destroyed.
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    // Controls first (reverse creation order), then the toolbar and the widget.
    while (!m_controls.empty()) {
        fw::Control* c = m_controls.back();
        m_controls.pop_back();
        // Each control is detached from this window before it is deleted.
        c->m_window = nullptr;
        delete c;
    }
    delete m_toolbar;
    m_toolbar = nullptr;
    // m_widget is a guarded pointer and may already be null here.
    if (m_widget) {
        m_widget->Forget();
        delete m_widget.data();
    }
}

// --- Design properties ---

void Window::Frame(Integer kind) {
    m_frame = kind;
    ApplyFrameFlags();
}

// The Qt title carries a trailing "[*]" where the modified mark shows (when
// setWindowModified is on); a "[*]" of the title itself is doubled to show literally.
String Window::Title() const {
    QString t = m_widget->windowTitle();
    // For example, the title "A[*]B" is stored as "A[*][*]B[*]". Reading it drops the trailing
    // mark and undoubles the rest, giving back "A[*]B".
    if (t.endsWith(QLatin1String("[*]"))) t.chop(3);
    t.replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
    return String(t.toStdString());
}
void Window::Title(const String& title) {
    QString t = QString::fromStdString(title.str());
    t.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    m_widget->setWindowTitle(t + QLatin1String("[*]"));
}

void Window::CloseButton(Boolean v) {
    m_closeButton = v;
    ApplyFrameFlags();
}
void Window::MinimizeButton(Boolean v) {
    m_minimizeButton = v;
    ApplyFrameFlags();
}
void Window::MaximizeButton(Boolean v) {
    m_maximizeButton = v;
    ApplyFrameFlags();
}
void Window::Resizeable(Boolean v) {
    m_resizeable = v;
    ApplySizeLimits();
}
void Window::MinWidth(Integer v) {
    m_minWidth = v;
    ApplySizeLimits();
}
void Window::MinHeight(Integer v) {
    m_minHeight = v;
    ApplySizeLimits();
}
void Window::MaxWidth(Integer v) {
    m_maxWidth = v;
    ApplySizeLimits();
}
void Window::MaxHeight(Integer v) {
    m_maxHeight = v;
    ApplySizeLimits();
}

void Window::HasBackColor(Boolean v) {
    m_hasBackColor = v;
    // The stored colour is applied again under the new flag.
    BackColor(m_backColor);
}

void Window::BackColor(Color c) {
    m_backColor = c;
    QPalette pal = m_content->palette();
    if (m_hasBackColor)
        pal.setColor(QPalette::Window, QColor::fromRgb(c.Value()));
    else
        pal = QApplication::palette();
    m_content->setPalette(pal);
    m_content->setAutoFillBackground(m_hasBackColor);
}

void Window::MenuBarVisible(Boolean v) {
    m_menuBarVisible = v;
    if (m_menuBar) m_menuBar->setVisible(v);
    LayoutChrome();
}

Boolean Window::Visible() const {
    // Before the window is opened, this reports the design-time flag; afterwards it reports the
    // widget's real visibility.
    return m_opened ? m_widget->isVisible() : m_designVisible;
}

void Window::Visible(Boolean v) {
    if (!m_opened) {
        m_designVisible = v;
        return;
    }
    if (v)
        Show();
    else
        Hide();
}

void Window::ApplyFrameFlags() {
    Qt::WindowFlags f;
    // Modal kinds and sheets become Qt dialogs, floating kinds become tool windows, and plain
    // windows and drawers lose their frame. Any other kind is an ordinary window.
    switch (m_frame) {
    case MovableModal:
    case Modal:
    case Sheet:
        f = Qt::Dialog;
        break;
    case Floating:
        f = Qt::Tool;
        break;
    case GlobalFloating:
        f = Qt::Tool | Qt::WindowStaysOnTopHint;
        break;
    case Plain:
        f = Qt::Window | Qt::FramelessWindowHint;
        break;
    case Drawer:
        f = Qt::Tool | Qt::FramelessWindowHint;
        break;
    default:
        f = Qt::Window;
        break;
    }
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_closeButton) f |= Qt::WindowCloseButtonHint;
    // Minimize and maximize buttons are offered only on Document windows, whatever the flags say.
    if (m_minimizeButton && m_frame == Document) f |= Qt::WindowMinimizeButtonHint;
    if (m_maximizeButton && m_frame == Document) f |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = m_widget->isVisible();
    m_widget->setWindowFlags(f);
    if (wasVisible) m_widget->show(); // setWindowFlags hides a shown window
}

// The chrome height is the height of the visible menu bar plus the visible toolbar, each taken
// from its size hint.
int Window::ChromeHeight() const {
    int h = 0;
    if (m_menuBar && m_menuBarVisible) h += m_menuBar->sizeHint().height();
    if (m_toolbar && m_toolbar->Visible()) h += m_toolbar->Widget()->sizeHint().height();
    return h;
}

void Window::ApplySizeLimits() {
    const int chrome = ChromeHeight();
    if (m_resizeable) {
        // The limits are in content terms and the widget gets the chrome added: MinHeight 100 with
        // 40 of chrome gives a widget minimum of 140. The std::min caps keep the maximum at Qt's
        // QWIDGETSIZE_MAX.
        m_widget->setMinimumSize(std::max(0, (int)m_minWidth), std::max(0, (int)m_minHeight) + chrome);
        m_widget->setMaximumSize(std::min((int)m_maxWidth, QWIDGETSIZE_MAX),
                                 std::min((int)m_maxHeight + chrome, QWIDGETSIZE_MAX));
    } else {
        // A window that cannot be resized is pinned to whatever size it has now.
        m_widget->setFixedSize(m_widget->size());
    }
}

// Each visible bar takes the full width and its hinted height, one below the other. The content
// area gets the rest, and then the anchored controls are laid out again.
void Window::LayoutChrome() {
    if (!m_widget) return;
    const int w = m_widget->width();
    int y = 0;
    if (m_menuBar && m_menuBarVisible) {
        const int h = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, w, h);
        y += h;
    }
    if (m_toolbar && m_toolbar->Visible()) {
        QWidget* tb = m_toolbar->Widget();
        const int h = tb->sizeHint().height();
        tb->setGeometry(0, y, w, h);
        y += h;
    }
    m_content->setGeometry(0, y, w, std::max(0, m_widget->height() - y));
    AnchorLayout::ApplyTo(m_content);
}

void Window::SetContentSize(int w, int h) {
    // The order matters. A fixed size is unlocked first, the widget is resized, the chrome and
    // content are laid out, and then the limits are set again, which pins a fixed window at its
    // new size. For example, content 300x300 with 40 of chrome makes the widget 300x340.
    const int chrome = ChromeHeight();
    if (!m_resizeable) {
        // A fixed-size window still takes the sizes its code assigns.
        m_widget->setMinimumSize(0, 0);
        m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    m_widget->resize(std::max(0, w), std::max(0, h) + chrome);
    LayoutChrome();
    ApplySizeLimits();
}

// --- Content area ---

Integer Window::Left() const {
    return m_widget->geometry().x();
}
Integer Window::Top() const {
    // Top is the content area's top, below the chrome, in the same coordinates as the widget
    // geometry.
    return m_widget->geometry().y() + ChromeHeight();
}
Integer Window::Width() const {
    return m_content->width();
}
Integer Window::Height() const {
    return m_content->height();
}

void Window::Left(Integer v) {
    // An explicit position stops PlaceForShowing from centring the window later.
    m_positionSet = true;
    QRect g = m_widget->geometry();
    g.moveLeft(v);
    m_widget->setGeometry(g);
}

void Window::Top(Integer v) {
    m_positionSet = true;
    QRect g = m_widget->geometry();
    // The content top is converted back to the widget top: Top(200) with 40 of chrome puts the
    // widget at 160.
    g.moveTop(v - ChromeHeight());
    m_widget->setGeometry(g);
}

void Window::Width(Integer v) {
    SetContentSize(v, Height());
}
void Window::Height(Integer v) {
    SetContentSize(Width(), v);
}

// --- Opening and showing ---

void Window::FinishOpening() {
    // Opening happens once, and never for a window that is already closed.
    if (m_opened || m_closed) return;
    m_opened = true;
    AttachMenuBar();
    // Each control's Open in creation order, then the window's.
    auto controls = m_controls;
    for (fw::Control* c : controls)
        c->RaiseOpen();
    if (m_toolbar) m_toolbar->RaiseOpen();
    Guarded([this] { Event_Open(); });
    // The window is shown only if it was designed visible and its Open handlers neither closed it
    // nor showed it already.
    if (m_designVisible && !m_closed && !m_widget->isVisible()) Show();
}

void Window::AttachMenuBar() {
    // Only Document windows get a menu bar. Passing the current size back makes room for the bar
    // without shrinking the content area.
    if (m_menuBar || m_frame != Document) return;
    m_menuBar = MenuBarView::Create(this);
    if (!m_menuBar) return;
    m_menuBar->setParent(m_widget);
    m_menuBar->setVisible(m_menuBarVisible);
    SetContentSize(Width(), Height());
}

// Placement happens only on the first showing, and an explicit Left or Top skips it. For
// parent-based placement with no parent given, the front-most other visible window stands in. The
// window is then centred on the parent's frame, on the primary screen or on the parent's screen,
// depending on the placement mode. With the default placement and no parent, the window system
// decides.
void Window::PlaceForShowing(Window* parent) {
    if (m_everShown) return;
    m_everShown = true;
    if (m_positionSet) return;
    if (!parent && (m_placement == PlacementParent || m_placement == PlacementParentScreen)) {
        for (Integer i = 0; i < WindowCount(); ++i)
            if (WindowAt(i) != this && WindowAt(i)->m_widget->isVisible()) {
                parent = WindowAt(i);
                break;
            }
    }
    QRect area;
    if (m_placement == PlacementParent && parent)
        area = parent->m_widget->geometry();
    else if (m_placement == PlacementMainScreen || !parent) {
        if (m_placement == PlacementDefault && !parent) return; // the window system's choice
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    } else if (QScreen* s = parent->m_widget->screen())
        area = s->availableGeometry();
    if (area.isEmpty()) return;
    QRect g = m_widget->geometry();
    g.moveCenter(area.center());
    // If the window is taller than the area, its top is kept at the area's top rather than pushed
    // above it.
    if (g.top() < area.top()) g.moveTop(area.top());
    m_widget->setGeometry(g);
}

void Window::Show() {
    if (m_closed) return;
    if (!m_opened) FinishOpening();
    // An Open handler may have closed the window in the meantime.
    if (m_closed) return;
    PlaceForShowing(nullptr);
    FocusFirstTextField();
    m_widget->show();
    m_widget->raise();
    ActivateUnlessFocusless();
}

void Window::RunModalLoop() {
    QEventLoop loop;
    // The loop is handed to the widget, and it runs only while the window is visible, so a window
    // that is already hidden never blocks. m_modalDepth holds off deletion until the loop returns;
    // a deletion asked for in the meantime is done once the last modal loop ends.
    m_widget->PushLoop(&loop);
    ++m_modalDepth;
    if (m_widget->isVisible()) loop.exec();
    --m_modalDepth;
    if (m_widget) m_widget->PopLoop();
    if (m_modalDepth == 0 && m_deleteScheduled) ScheduleDelete();
}

void Window::ShowModal() {
    if (m_closed) return;
    if (!m_opened) {
        // Clearing the design flag keeps FinishOpening from showing the window non-modally before
        // modality is set.
        m_designVisible = false; // shown below, modally
        FinishOpening();
    }
    if (m_closed) return;
    // Qt ignores a modality change on a visible window, so the window is hidden first.
    if (m_widget->isVisible()) m_widget->hide();
    m_widget->setWindowModality(Qt::ApplicationModal);
    PlaceForShowing(nullptr);
    FocusFirstTextField();
    m_widget->show();
    m_widget->raise();
    ActivateUnlessFocusless();
    RunModalLoop();
    if (m_widget) m_widget->setWindowModality(Qt::NonModal);
}

void Window::ShowModalWithin(Window* parent) {
    if (!parent) return ShowModal();
    if (m_closed) return;
    if (!m_opened) {
        m_designVisible = false;
        FinishOpening();
    }
    if (m_closed) return;
    ShowWithin(parent);
    RunModalLoop();
}

void Window::ShowWithin(Window* parent) {
    if (!parent) return Show();
    if (m_closed) return;
    if (!m_opened) {
        m_designVisible = false;
        FinishOpening();
    }
    if (m_widget->isVisible()) m_widget->hide();
    if (m_frame == Drawer) {
        // A drawer stays above its parent, glued to its right edge.
        m_widget->setParent(parent->m_widget, m_widget->windowFlags());
        m_drawerParent = parent;
        m_drawerParentSerial = parent->Serial();
        delete m_drawerGlue.data();
        auto* glue = new DrawerGlue(m_widget, [this] { GlueToParent(); });
        parent->m_widget->installEventFilter(glue);
        m_drawerGlue = glue;
        // Marking the drawer as shown keeps PlaceForShowing from recentring it later.
        m_everShown = true;
        GlueToParent();
        m_widget->show();
        return;
    }
    // A sheet: window-modal, just below the parent's title, centred across it.
    m_widget->setParent(parent->m_widget, m_widget->windowFlags() | Qt::Dialog);
    m_widget->setWindowModality(Qt::WindowModal);
    const QRect pg = parent->m_widget->geometry();
    QRect g = m_widget->geometry();
    // For example, a parent at x 100 and 600 wide with a 200-wide sheet puts the sheet at x 300,
    // at the top of the parent's content area.
    g.moveTo(pg.x() + (pg.width() - g.width()) / 2, parent->Top());
    m_widget->setGeometry(g);
    m_everShown = true;
    FocusFirstTextField();
    m_widget->show();
    m_widget->raise();
    ActivateUnlessFocusless();
}

// A window that takes no focus (a tip beside the pointer) is shown, never activated.
void Window::ActivateUnlessFocusless() {
    if (m_widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ||
        m_widget->testAttribute(Qt::WA_ShowWithoutActivating))
        return;
    m_widget->activateWindow();
}

// Push buttons take no keyboard focus on the desktop the windows were designed
// for, so a window opens with the focus in its first text field in tab order.
// A focus the window's code gave before showing (to a control, or to the
// window itself through SetFocus) stays.
void Window::FocusFirstTextField() {
    // Focus that was already given before showing stays where it is.
    if (m_widget->focusWidget()) return;
    std::vector<RectControl*> order;
    for (fw::Control* c : m_controls)
        if (auto* rc = dynamic_cast<RectControl*>(c)) order.push_back(rc);
    // The sort is stable, so controls with equal TabIndex keep their creation order.
    std::stable_sort(order.begin(), order.end(), [](const RectControl* a, const RectControl* b) {
        return a->TabIndex() < b->TabIndex();
    });
    for (RectControl* rc : order) {
        auto* field = dynamic_cast<TextField*>(rc);
        auto* area = dynamic_cast<TextArea*>(rc);
        if (!field && !area) continue;
        if (field ? field->ReadOnly() : area->ReadOnly()) continue;
        QWidget* w = rc->Widget();
        // A field is skipped if it has no widget, refuses focus, or is disabled or hidden inside
        // this window.
        if (!w || !rc->AcceptFocus() || !w->isEnabledTo(m_widget) || !w->isVisibleTo(m_widget)) continue;
        rc->SetFocus();
        return;
    }
}

void Window::Hide() {
    if (m_widget) m_widget->hide();
}

Boolean Window::QueryClose(Boolean appQuitting) {
    // True means the close may go ahead. CancelClose returning true vetoes it, and an exception in
    // the handler leaves the close allowed.
    if (m_closed) return true;
    bool cancel = false;
    Guarded([&] { cancel = Event_CancelClose(appQuitting); });
    return !cancel;
}

Boolean Window::Close() {
    if (m_closed) return true;
    // A close that is already running, for example a Close handler calling Close again, reports
    // false.
    if (m_closing) return false;
    if (!QueryClose(false)) return false;
    CloseNow();
    return true;
}

void Window::OnCloseBox() {
    Close();
}

void Window::CloseNow() {
    if (m_closed || m_closing) return;
    // m_closing blocks re-entry while the window's Close and then each control's Close run, in
    // creation order, over a copy of the list. Only after that is the window marked closed, taken
    // out of the registry, hidden and queued for deletion.
    m_closing = true;
    Guarded([this] { Event_Close(); });
    auto controls = m_controls;
    for (fw::Control* c : controls) {
        Guarded([c] { c->Event_Close(); });
    }
    m_closed = true;
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    if (m_widget) m_widget->hide();
    ScheduleDelete();
}

void Window::ScheduleDelete() {
    m_deleteScheduled = true;
    if (m_modalDepth > 0) return; // after the modal loop returns
    // Without an application object, nothing is queued and the window is not deleted here.
    if (QCoreApplication::instance()) (new WindowReaper(this))->deleteLater();
}

// --- Focus and painting ---

void Window::GlueToParent() {
    Window* p = m_drawerParent;
    // IsLive rejects a parent that has closed, or a new window that took over its address.
    if (!p || !IsLive(p, m_drawerParentSerial) || !p->m_widget) return;
    const QRect pf = p->m_widget->frameGeometry();
    // Read from the parent's frame: its content area is laid out after this.
    const int height = p->m_widget->height() - p->ChromeHeight();
    // The drawer's content height follows the parent's content height. It is placed against the
    // parent frame's right edge, with its top at the parent's content top.
    if (Height() != height) Height(height);
    QRect g = m_widget->geometry();
    g.moveTo(pf.x() + pf.width(), p->Top());
    // The geometry is set only when it actually changes.
    if (g != m_widget->geometry()) m_widget->setGeometry(g);
}

WindowPaintBuffer& Window::PaintBuffer() {
    // The paint buffer is created on first use and draws into the content widget.
    if (!m_paint) m_paint = std::make_unique<WindowPaintBuffer>(m_content);
    return *m_paint;
}

void Window::PaintContent(QPaintEvent* e) {
    PaintBuffer().PaintEvent(e, [this](fw::Graphics& g) { Event_Paint(g); });
}

Ref<fw::Graphics> Window::Graphics() {
    return PaintBuffer().Graphics();
}

void Window::Refresh(Boolean eraseBackground) {
    PaintBuffer().MarkDirty(eraseBackground);
    if (m_content->paintingActive())
        m_content->update(); // never re-enter a paint
    else
        m_content->repaint();
}
void Window::RefreshRect(Integer x, Integer y, Integer width, Integer height) {
    if (width <= 0 || height <= 0) return;
    // A partial refresh always asks for the background to be erased.
    PaintBuffer().MarkDirty(true);
    if (m_content->paintingActive())
        m_content->update(x, y, width, height);
    else
        m_content->repaint(x, y, width, height);
}
void Window::Invalidate(Boolean eraseBackground) {
    PaintBuffer().MarkDirty(eraseBackground);
    // Unlike Refresh, this only schedules a paint and never paints straight away.
    m_content->update();
}
void Window::UpdateNow() {
    // Repaints the whole window widget at once, except while a paint is already running.
    if (!m_content->paintingActive()) m_widget->repaint();
}

DragItemDropTarget& Window::DropTarget() {
    // The drop target is created on first use, with each drag callback forwarded to the matching
    // Event_ method.
    if (!m_dropTarget) {
        m_dropTarget = new DragItemDropTarget(m_content);
        m_dropTarget->DragEnter = [this](const Ref<DragItem>& o, Integer a) { return Event_DragEnter(o, a); };
        m_dropTarget->DragOver = [this](Integer x, Integer y, const Ref<DragItem>& o, Integer a) {
            return Event_DragOver(x, y, o, a);
        };
        m_dropTarget->DragExit = [this](const Ref<DragItem>& o, Integer a) { Event_DragExit(o, a); };
        m_dropTarget->DropObject = [this](const Ref<DragItem>& o, Integer a) { Event_DropObject(o, a); };
    }
    return *m_dropTarget;
}
void Window::AcceptTextDrop() {
    DropTarget().AcceptTextDrop();
}
void Window::AcceptPictureDrop() {
    DropTarget().AcceptPictureDrop();
}
void Window::AcceptFileDrop(const String& fileType) {
    DropTarget().AcceptFileDrop(fileType);
}
void Window::Maximize() {
    m_widget->showMaximized();
}
void Window::Minimize() {
    m_widget->showMinimized();
}
void Window::Restore() {
    m_widget->showNormal();
}
Boolean Window::Active() const {
    return m_widget && m_widget->isActiveWindow();
}

void Window::SetFocus() {
    // Focusing the window means taking the focus off its controls and giving it to the window
    // widget.
    ClearFocus();
}

void Window::ClearFocus() {
    QWidget* f = m_widget->focusWidget();
    if (f && f != m_widget) f->clearFocus();
    m_widget->setFocus(Qt::OtherFocusReason);
}

RectControl* Window::Focus() const {
    QWidget* f = m_widget->focusWidget();
    if (!f) return nullptr;
    RectControl* c = RectControl::FromWidget(f);
    // Only a control of this window that reports having the focus counts; anything else gives
    // nullptr.
    return (c && c->Window() == this && c->HasFocus()) ? c : nullptr;
}

// --- Controls ---

fw::Control* Window::Control(Integer index) const {
    if (index < 0 || index >= ControlCount()) throw OutOfBoundsException("Window.Control index out of range");
    return m_controls[index];
}

void Window::AddControl(fw::Control* c) {
    m_controls.push_back(c);
}

void Window::RemoveControl(fw::Control* c) {
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
}

void Window::SetToolbar(fw::Toolbar* t) {
    m_toolbar = t;
    // The bar is reparented into the window, and the window is resized so that its content area
    // keeps its size below the new chrome.
    t->Widget()->setParent(m_widget);
    t->Widget()->setVisible(t->Visible());
    SetContentSize(Width(), Height());
}

QWidget* Window::ContentWidget() const {
    return m_content;
}
QWidget* Window::Widget() const {
    return m_widget;
}

// --- Menus ---

void Window::AddMenuHandler(const String& itemName, std::function<Boolean()> handler) {
    m_menuHandlers.Add(itemName, std::move(handler));
}

void Window::RaiseEnableMenuItems() {
    Guarded([this] { Event_EnableMenuItems(); });
}

// --- Registry ---

Integer Window::WindowCount() {
    return static_cast<Integer>(Registry().size());
}

Window* Window::WindowAt(Integer index) {
    auto& reg = Registry();
    // An index out of range returns nullptr here rather than throwing.
    if (index < 0 || index >= (Integer)reg.size()) return nullptr;
    return reg[index];
}

Boolean Window::IsLive(const Window* w, UInt64 serial) {
    if (!w) return false;
    for (Window* x : Registry())
        if (x == w) return x->m_serial == serial && !x->m_closed;
    return false;
}

Window* Window::FromWidget(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        // Walks up from any widget to the first enclosing WindowWidget and returns its owner.
        if (auto* ww = dynamic_cast<WindowWidget*>(p)) return ww->Owner();
    }
    return nullptr;
}

Window* Window::Frontmost() {
    // The active Qt window is preferred. Otherwise the first visible window in registry order is
    // returned.
    if (QWidget* a = QApplication::activeWindow())
        if (Window* w = FromWidget(a)) return w;
    for (Window* w : Registry())
        if (w->m_widget && w->m_widget->isVisible()) return w;
    return nullptr;
}

void Window::OnActivated() {
    auto& reg = Registry();
    auto it = std::find(reg.begin(), reg.end(), this);
    // rotate moves this window to the front and keeps the others in order: activating C in [A, B,
    // C] gives [C, A, B].
    if (it != reg.end()) std::rotate(reg.begin(), it, it + 1);
    Guarded([this] { Event_Activate(); });
}

void Window::OnDeactivated() {
    Guarded([this] { Event_Deactivate(); });
}

// --- Events ---

void Window::Event_Open() {
    if (Open) Open();
}
void Window::Event_Close() {
    if (CloseEvent) CloseEvent();
}
Boolean Window::Event_CancelClose(Boolean appQuitting) {
    // With no handler set, the close is never cancelled.
    return CancelClose ? CancelClose(appQuitting) : false;
}
void Window::Event_Activate() {
    if (Activate) Activate();
}
void Window::Event_Deactivate() {
    if (Deactivate) Deactivate();
}
void Window::Event_Resizing() {
    if (Resizing) Resizing();
}
void Window::Event_Resized() {
    if (Resized) Resized();
}
void Window::Event_Moved() {
    if (Moved) Moved();
}
void Window::Event_EnableMenuItems() {
    if (EnableMenuItems) EnableMenuItems();
}
Boolean Window::Event_KeyDown(const String& key) {
    return KeyDown ? KeyDown(key) : false;
}
Boolean Window::Event_MouseDown(Integer x, Integer y) {
    return MouseDown ? MouseDown(x, y) : false;
}
void Window::Event_MouseDrag(Integer x, Integer y) {
    if (MouseDrag) MouseDrag(x, y);
}
void Window::Event_MouseUp(Integer x, Integer y) {
    if (MouseUp) MouseUp(x, y);
}
void Window::Event_Paint(fw::Graphics& g) {
    if (Paint) Paint(g);
}
Boolean Window::Event_DragEnter(const Ref<DragItem>& obj, Integer action) {
    return DragEnter ? DragEnter(obj, action) : false;
}
Boolean Window::Event_DragOver(Integer x, Integer y, const Ref<DragItem>& obj, Integer action) {
    return DragOver ? DragOver(x, y, obj, action) : false;
}
void Window::Event_DragExit(const Ref<DragItem>& obj, Integer action) {
    if (DragExit) DragExit(obj, action);
}
void Window::Event_DropObject(const Ref<DragItem>& obj, Integer action) {
    if (DropObject) DropObject(obj, action);
}

} // namespace fw
