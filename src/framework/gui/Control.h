#pragma once
// fw::Control: the base of everything placed on a window, with or without a
// frame (buttons, fields, timers, sockets, threads). A control belongs to its
// window, which deletes it; it has a name, an index within a control array
// (-1 when it is not a member of one) and the events Open and Close.
#include "framework/core/String.h"

#include <functional>
#include <memory>

namespace fw {

class Window;
class MenuHandlerTable;

class Control {
public:
    // Registers the control with `window` (nullptr: a free-standing control).
    explicit Control(fw::Window* window);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    String Name() const { return m_name; }
    void Name(const String& name) { m_name = name; }
    Integer Index() const { return m_index; }
    void Index(Integer index) { m_index = index; }
    fw::Window* Window() const { return m_window; }

    // Raises CloseEvent, detaches the control from its window and deletes it
    // once the current event has been handled.
    virtual void Close();
    Boolean IsClosed() const { return m_closed; }
    // Expires when the control closes or is deleted (for holders that outlive it).
    std::weak_ptr<void> LifeToken() const { return m_life; }

    // Menu handlers bound by this control; they apply while it has the focus.
    MenuHandlerTable& MenuHandlers();
    void AddMenuHandler(const String& itemName, std::function<Boolean()> handler);

    // Events (slots the owner binds).
    std::function<void()> Open;
    std::function<void()> CloseEvent;
    std::function<void()> EnableMenuItems;

    // Raises Open once; the window calls it after all design values are set.
    void RaiseOpen();
    void RaiseEnableMenuItems();

protected:
    virtual void Event_Open();
    virtual void Event_Close();
    virtual void Event_EnableMenuItems();

private:
    friend class Window;
    String m_name;
    Integer m_index = -1;
    fw::Window* m_window = nullptr;
    MenuHandlerTable* m_menuHandlers = nullptr;
    std::shared_ptr<void> m_life = std::make_shared<int>(0);
    bool m_opened = false;
    bool m_closed = false;
};

} // namespace fw
