#pragma once
// fw::RectControl: a control with a frame on its window. It wraps one QWidget;
// Left/Top/Width/Height are in window (content-area) coordinates whatever
// container holds the control. Lock* anchors keep edges at a fixed distance
// from the container's edges when it resizes. Every event raised from here is
// guarded: an exception goes to the application's unhandled-exception event.
#include "Control.h"
#include "ControlParent.h"
#include "MenuItem.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

class QEvent;
class QFont;

namespace fw {

class MouseCursor;

class RectControl : public Control {
public:
    // Takes ownership of `widget` and places it in `parent` at 0, 0 with the
    // widget's current size.
    RectControl(ControlParent parent, QWidget* widget);
    ~RectControl() override;

    // The wrapped widget (nullptr once closed).
    QWidget* Widget() const { return m_widget; }

    // Frame, in window coordinates.
    Integer Left() const;
    void Left(Integer v);
    Integer Top() const;
    void Top(Integer v);
    Integer Width() const;
    void Width(Integer v);
    Integer Height() const;
    void Height(Integer v);
    void SetBounds(Integer left, Integer top, Integer width, Integer height);

    Boolean LockLeft() const { return m_lockLeft; }
    void LockLeft(Boolean v);
    Boolean LockTop() const { return m_lockTop; }
    void LockTop(Boolean v);
    Boolean LockRight() const { return m_lockRight; }
    void LockRight(Boolean v);
    Boolean LockBottom() const { return m_lockBottom; }
    void LockBottom(Boolean v);
    void SetLocks(Boolean left, Boolean top, Boolean right, Boolean bottom);

    // The container control, nullptr on the window itself. Setting nullptr
    // moves the control onto the window, keeping its place on screen.
    RectControl* Parent() const { return m_container; }
    void Parent(RectControl* container, Integer page = -1);
    Integer PanelIndex() const { return m_page; }

    Boolean Visible() const { return m_visible; }
    void Visible(Boolean v);
    virtual Boolean Enabled() const;
    virtual void Enabled(Boolean v);
    // The control is usable: enabled and its window active.
    Boolean Active() const;
    Boolean AcceptFocus() const;
    void AcceptFocus(Boolean v);
    Boolean UseFocusRing() const { return m_useFocusRing; }
    void UseFocusRing(Boolean v) { m_useFocusRing = v; }
    Integer TabIndex() const { return m_tabIndex; }
    void TabIndex(Integer v);
    String HelpTag() const { return m_helpTag; }
    void HelpTag(const String& text);
    std::shared_ptr<fw::MouseCursor> MouseCursor() const { return m_cursor; }
    void MouseCursor(std::shared_ptr<fw::MouseCursor> cursor);

    void SetFocus();
    Boolean HasFocus() const;
    // Repaints at once (a paint in progress is not re-entered).
    virtual void Refresh(Boolean eraseBackground = true);
    virtual void RefreshRect(Integer x, Integer y, Integer width, Integer height);
    virtual void Invalidate(Boolean eraseBackground = true);

    void Close() override;

    // The control that owns `w` (or the nearest ancestor widget that belongs to one).
    static RectControl* FromWidget(QWidget* w);
    // Default interface font ("System": the pinned family at 13 px).
    static QFont SystemFont();
    static QFont SmallSystemFont();

    // Events. Coordinates are local to the control.
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(Integer x, Integer y)> MouseEnter;
    std::function<void()> MouseExit;
    std::function<Boolean(const String& key)> KeyDown;
    std::function<void(const String& key)> KeyUp;
    std::function<Boolean(Integer x, Integer y)> MouseDown;
    std::function<void(Integer x, Integer y)> MouseDrag;
    std::function<void(Integer x, Integer y)> MouseUp;
    std::function<void(Integer x, Integer y)> MouseMove;
    // Whole wheel steps, positive down and right; true keeps the control's own scrolling.
    std::function<Boolean(Integer x, Integer y, Integer deltaX, Integer deltaY)> MouseWheel;
    // Raised after the MouseDown of a double click's second press.
    std::function<void(Integer x, Integer y)> DoubleClick;
    // A contextual click (right button or Menu key): fill `base` and answer
    // true to show it at the pointer; the chosen item goes to ContextualMenuAction.
    std::function<Boolean(const MenuItem::Ptr& base, Integer x, Integer y)> ConstructContextualMenu;
    std::function<Boolean(const MenuItem::Ptr& hitItem)> ContextualMenuAction;

    // Widget that hosts controls placed inside this one (`page` of a panel).
    virtual QWidget* ChildHost(Integer page);
    // Re-applies the anchors of the controls inside this one.
    virtual void RelayoutChildren();

protected:
    virtual void Event_GotFocus();
    virtual void Event_LostFocus();
    virtual void Event_MouseEnter(Integer x, Integer y);
    virtual void Event_MouseExit();
    virtual Boolean Event_KeyDown(const String& key);
    virtual void Event_KeyUp(const String& key);
    virtual Boolean Event_MouseDown(Integer x, Integer y);
    virtual void Event_MouseDrag(Integer x, Integer y);
    virtual void Event_MouseUp(Integer x, Integer y);
    virtual void Event_MouseMove(Integer x, Integer y);
    virtual Boolean Event_MouseWheel(Integer x, Integer y, Integer deltaX, Integer deltaY);
    virtual void Event_DoubleClick(Integer x, Integer y);
    virtual Boolean Event_ConstructContextualMenu(const MenuItem::Ptr& base, Integer x, Integer y);
    virtual Boolean Event_ContextualMenuAction(const MenuItem::Ptr& hitItem);

    // Called for every event of the wrapped widget before the widget sees it;
    // answer true to consume it. The base raises the common events.
    virtual bool FilterWidgetEvent(QEvent* e);
    // The widget that receives mouse and key input (defaults to Widget()).
    virtual QWidget* InputWidget() const { return m_widget; }
    // Hooks an extra widget (an inner editor, a viewport) to the common events.
    void WatchWidget(QWidget* w);

private:
    friend class AnchorLayout;
    class EventFilter;
    QWidget* HostWidget() const;
    QPoint HostOffset() const; // host's top-left in window coordinates
    void RecordAnchors();
    void ApplyTabOrder();
    void ApplyAnchors(int hostWidth, int hostHeight);
    void SetLocalGeometry(const QRect& r);
    void Attach(RectControl* container, Integer page);
    void Detach();

    QPointer<QWidget> m_widget;
    // Owned by the widget, which may go first (a sheet inside a window that
    // was deleted before the sheet's object).
    QPointer<EventFilter> m_filter;
    // Whether GotFocus was raised without a LostFocus since. A window losing or
    // regaining activation keeps its focused control: no events then, but the
    // first focus a control gets, whatever the reason, raises GotFocus.
    bool m_hasFrameworkFocus = false;
    RectControl* m_container = nullptr;
    Integer m_page = -1;
    std::vector<RectControl*> m_children;
    bool m_lockLeft = false, m_lockTop = false, m_lockRight = false, m_lockBottom = false;
    // Distances to the host's edges when last recorded.
    int m_gapLeft = 0, m_gapTop = 0, m_gapRight = 0, m_gapBottom = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_useFocusRing = true;
    bool m_pressCaptured = false;
    bool m_pressActive = false;
    int m_wheelX = 0, m_wheelY = 0; // eighths of a degree short of a whole step
    Integer m_tabIndex = 0;
    String m_helpTag;
    std::shared_ptr<fw::MouseCursor> m_cursor;
};

} // namespace fw
