/*
 * Keeps each control in its window's list from construction until Close or deletion, and raises
 * its events inside Guarded. Close defers the delete to the Qt event loop through a throwaway
 * QObject whose destructor deletes the control.
 */
#include "Control.h"

#include "MenuHandlerTable.h"
#include "Window.h"
#include "framework/core/Unhandled.h"

#include <QCoreApplication>
#include <QObject>

namespace fw {

Control::Control(fw::Window* window) : m_window(window) {
    if (m_window) m_window->AddControl(this);
}

Control::~Control() {
    // Close sets m_window to null, so a closed control is not removed from its window twice.
    if (m_window) m_window->RemoveControl(this);
    delete m_menuHandlers;
}

MenuHandlerTable& Control::MenuHandlers() {
    // Created on first use and freed by the destructor.
    if (!m_menuHandlers) m_menuHandlers = new MenuHandlerTable;
    return *m_menuHandlers;
}

void Control::AddMenuHandler(const String& itemName, std::function<Boolean()> handler) {
    MenuHandlers().Add(itemName, std::move(handler));
}

void Control::RaiseOpen() {
    if (m_opened) return;
    m_opened = true;
    Guarded([this] { Event_Open(); });
}

void Control::RaiseEnableMenuItems() {
    Guarded([this] { Event_EnableMenuItems(); });
}

namespace {
class ControlReaper : public QObject {
public:
    explicit ControlReaper(Control* c) : m_control(c) {}
    ~ControlReaper() override { delete m_control; }

private:
    Control* m_control;
};
} // namespace

void Control::Close() {
    if (m_closed) return;
    m_closed = true;
    // Expiring the token first means ControlArray and other holders already treat the control as
    // gone while CloseEvent runs.
    m_life.reset();
    Guarded([this] { Event_Close(); });
    if (m_window) {
        m_window->RemoveControl(this);
        m_window = nullptr;
    }
    // deleteLater destroys the reaper, and with it the control, once control returns to the event
    // loop; with no application object no reaper is made.
    if (QCoreApplication::instance()) (new ControlReaper(this))->deleteLater();
}

void Control::Event_Open() {
    if (Open) Open();
}
void Control::Event_Close() {
    if (CloseEvent) CloseEvent();
}
void Control::Event_EnableMenuItems() {
    if (EnableMenuItems) EnableMenuItems();
}

} // namespace fw
