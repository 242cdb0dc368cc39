#pragma once
// fw::Window: the framework window. Design properties (frame kind, buttons,
// sizes, placement, title) are set by the subclass's constructor, which also
// creates the controls; Window::New<T>() then opens it (each control's Open in
// creation order, then the window's Open) and shows it when designed visible.
// Left/Top/Width/Height are the content area in global coordinates.
//
// Windows live on the heap. Close() (or the close box) asks CancelClose, raises
// the Close event, hides the window and deletes it once the current event has
// been handled; a pointer to a closed window stays valid until then.
#include "MenuHandlerTable.h"
#include "WindowWidget.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QMenuBar;
class QPaintEvent;

namespace fw {

class Control;
class DragItem;
class DragItemDropTarget;
class Graphics;
class RectControl;
class WindowPaintBuffer;
class Toolbar;
class WindowWidget;

class Window {
public:
    enum FrameKind : Integer {
        Document = 0,
        MovableModal = 1,
        Modal = 2,
        Floating = 3,
        Plain = 4,
        GlobalFloating = 7,
        Sheet = 8,
        Drawer = 10
    };
    enum PlacementKind : Integer {
        PlacementDefault = 0,
        PlacementParent = 1,
        PlacementMainScreen = 2,
        PlacementParentScreen = 3
    };

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds a T and opens it. Use for every window.
    template <class T, class... A> static T* New(A&&... args) {
        T* w = new T(std::forward<A>(args)...);
        w->FinishOpening();
        return w;
    }

    // --- Design properties ---
    Integer Frame() const { return m_frame; }
    void Frame(Integer kind);
    String Title() const;
    void Title(const String& title);
    Boolean CloseButton() const { return m_closeButton; }
    void CloseButton(Boolean v);
    Boolean MinimizeButton() const { return m_minimizeButton; }
    void MinimizeButton(Boolean v);
    Boolean MaximizeButton() const { return m_maximizeButton; }
    void MaximizeButton(Boolean v);
    Boolean Resizeable() const { return m_resizeable; }
    void Resizeable(Boolean v);
    Boolean LiveResize() const { return m_liveResize; }
    void LiveResize(Boolean v) { m_liveResize = v; }
    Integer MinWidth() const { return m_minWidth; }
    void MinWidth(Integer v);
    Integer MinHeight() const { return m_minHeight; }
    void MinHeight(Integer v);
    Integer MaxWidth() const { return m_maxWidth; }
    void MaxWidth(Integer v);
    Integer MaxHeight() const { return m_maxHeight; }
    void MaxHeight(Integer v);
    Integer Placement() const { return m_placement; }
    void Placement(Integer v) { m_placement = v; }
    Boolean HasBackColor() const { return m_hasBackColor; }
    void HasBackColor(Boolean v);
    Color BackColor() const { return m_backColor; }
    void BackColor(Color c);
    Boolean MenuBarVisible() const { return m_menuBarVisible; }
    void MenuBarVisible(Boolean v);
    // Whether the window is shown once opened (design value), or now.
    Boolean Visible() const;
    void Visible(Boolean v);

    // --- Content area, global coordinates ---
    Integer Left() const;
    void Left(Integer v);
    Integer Top() const;
    void Top(Integer v);
    Integer Width() const;
    void Width(Integer v);
    Integer Height() const;
    void Height(Integer v);

    // --- Showing and closing ---
    void Show();
    // Shows app-modal; returns when the window is hidden or closed.
    void ShowModal();
    // Shows as a sheet of `parent` (window-modal); returns when hidden or closed.
    void ShowModalWithin(Window* parent);
    // Window-modal on `parent`; returns at once. A drawer (Frame 10) is glued
    // to the parent's right edge instead and follows it when it moves or resizes.
    void ShowWithin(Window* parent);
    void Hide();
    // CancelClose(False), then Close; answers False when the window stays open.
    Boolean Close();
    Boolean IsClosed() const { return m_closed; }
    // Opens a window built with plain `new` (Window::New does it).
    void FinishOpening();

    // Repaints at once, raising Paint (a paint in progress is not re-entered).
    void Refresh(Boolean eraseBackground = true);
    void RefreshRect(Integer x, Integer y, Integer width, Integer height);
    // Repaints, raising Paint, when the event loop next runs.
    void Invalidate(Boolean eraseBackground = true);
    void UpdateNow();
    // Drawing on the content area outside Paint (shows at once); it keeps its
    // settings between uses. Under the controls, over the background.
    Ref<fw::Graphics> Graphics();
    void Maximize();
    void Minimize();
    void Restore();
    Boolean Active() const;
    // Gives the keyboard focus to the window itself (no control focused).
    void SetFocus();
    void ClearFocus();
    // The control with the keyboard focus, nullptr when none.
    RectControl* Focus() const;

    // --- Controls (creation order) ---
    Integer ControlCount() const { return static_cast<Integer>(m_controls.size()); }
    fw::Control* Control(Integer index) const;
    // The widget controls are placed on (the content area).
    QWidget* ContentWidget() const;
    QWidget* Widget() const;

    // --- Drops on the window's background ---
    void AcceptTextDrop();
    void AcceptPictureDrop();
    void AcceptFileDrop(const String& fileType = String());

    // --- Menus ---
    MenuHandlerTable& MenuHandlers() { return m_menuHandlers; }
    void AddMenuHandler(const String& itemName, std::function<Boolean()> handler);
    void RaiseEnableMenuItems();

    // --- Toolbar (owned by the window) ---
    fw::Toolbar* Toolbar() const { return m_toolbar; }

    // --- All open windows, front-most first ---
    static Integer WindowCount();
    static Window* WindowAt(Integer index);
    // True while `w` (serial `serial`) exists and has not been closed.
    static Boolean IsLive(const Window* w, UInt64 serial);
    UInt64 Serial() const { return m_serial; }
    static Window* FromWidget(QWidget* w);
    // The front-most window that contains the focus, else the front-most window.
    static Window* Frontmost();

    // Events.
    std::function<void()> Open;
    std::function<void()> CloseEvent;
    std::function<Boolean(Boolean appQuitting)> CancelClose;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> Resizing;
    std::function<void()> Resized;
    std::function<void()> Moved;
    std::function<void()> EnableMenuItems;
    std::function<Boolean(const String& key)> KeyDown;
    std::function<Boolean(Integer x, Integer y)> MouseDown;
    std::function<void(Integer x, Integer y)> MouseDrag;
    std::function<void(Integer x, Integer y)> MouseUp;
    std::function<void(fw::Graphics& g)> Paint;
    // True from DragEnter or DragOver refuses the drop (there).
    std::function<Boolean(const Ref<DragItem>& obj, Integer action)> DragEnter;
    std::function<Boolean(Integer x, Integer y, const Ref<DragItem>& obj, Integer action)> DragOver;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DragExit;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DropObject;

    // Asks CancelClose(appQuitting); answers True when the window may close.
    Boolean QueryClose(Boolean appQuitting);
    // Closes without asking (application quit, after QueryClose).
    void CloseNow();

protected:
    virtual void Event_Open();
    virtual void Event_Close();
    virtual Boolean Event_CancelClose(Boolean appQuitting);
    virtual void Event_Activate();
    virtual void Event_Deactivate();
    virtual void Event_Resizing();
    virtual void Event_Resized();
    virtual void Event_Moved();
    virtual void Event_EnableMenuItems();
    virtual Boolean Event_KeyDown(const String& key);
    virtual Boolean Event_MouseDown(Integer x, Integer y);
    virtual void Event_MouseDrag(Integer x, Integer y);
    virtual void Event_MouseUp(Integer x, Integer y);
    virtual void Event_Paint(fw::Graphics& g);
    virtual Boolean Event_DragEnter(const Ref<DragItem>& obj, Integer action);
    virtual Boolean Event_DragOver(Integer x, Integer y, const Ref<DragItem>& obj, Integer action);
    virtual void Event_DragExit(const Ref<DragItem>& obj, Integer action);
    virtual void Event_DropObject(const Ref<DragItem>& obj, Integer action);

private:
    friend class fw::Control;
    friend class RectControl;
    friend class fw::Toolbar;
    friend class WindowWidget;
    void AddControl(fw::Control* c);
    void RemoveControl(fw::Control* c);
    void SetToolbar(fw::Toolbar* t);
    void ApplyFrameFlags();
    void ApplySizeLimits();
    int ChromeHeight() const;
    void LayoutChrome();
    void SetContentSize(int w, int h);
    // The placement's position on the first showing, unless the code set one.
    void PlaceForShowing(Window* parent);
    void FocusFirstTextField();
    void ActivateUnlessFocusless();
    void RunModalLoop();
    void AttachMenuBar();
    void OnActivated();
    void OnDeactivated();
    void OnCloseBox(); // the title bar's close button
    void ScheduleDelete();
    WindowPaintBuffer& PaintBuffer();
    void PaintContent(QPaintEvent* e);
    DragItemDropTarget& DropTarget();
    void GlueToParent();

    QPointer<WindowWidget> m_widget;
    QWidget* m_content = nullptr;
    QMenuBar* m_menuBar = nullptr;
    fw::Toolbar* m_toolbar = nullptr;
    std::unique_ptr<WindowPaintBuffer> m_paint;
    DragItemDropTarget* m_dropTarget = nullptr;
    QPointer<QObject> m_drawerGlue;
    Window* m_drawerParent = nullptr;
    UInt64 m_drawerParentSerial = 0;
    std::vector<fw::Control*> m_controls;
    MenuHandlerTable m_menuHandlers;
    UInt64 m_serial = 0;
    Integer m_frame = Document;
    Integer m_placement = PlacementDefault;
    Integer m_minWidth = 64, m_minHeight = 64, m_maxWidth = 32000, m_maxHeight = 32000;
    Boolean m_closeButton = true, m_minimizeButton = true, m_maximizeButton = true, m_resizeable = true;
    Boolean m_liveResize = true, m_hasBackColor = false, m_menuBarVisible = true;
    Boolean m_designVisible = true;
    Color m_backColor{0xFFFFFF};
    bool m_opened = false;
    bool m_closed = false;
    bool m_closing = false;
    bool m_deleteScheduled = false;
    bool m_everShown = false;
    bool m_positionSet = false; // Left or Top set before the first showing
    int m_modalDepth = 0;
};

} // namespace fw
