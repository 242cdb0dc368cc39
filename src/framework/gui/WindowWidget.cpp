/*
 * Routes Qt events on a Window's top-level widget, and on its content widget through an event
 * filter, to the owning Window: activation, close requests, resizing, moving, key presses and
 * mouse presses on the background. Every handler checks m_owner first, so after Forget the widget
 * acts as a plain QWidget and calls nothing on the Window. The Window's event handlers run inside
 * Guarded lambdas that capture a local copy of the owner. Hiding the widget from code quits every
 * nested loop registered with PushLoop, which is how a modal loop ends.
 */
#include "WindowWidget.h"

#include "Keyboard.h"
#include "PushButton.h"
#include "Window.h"
#include "framework/core/Unhandled.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

namespace fw {

WindowWidget::WindowWidget(Window* owner) : m_owner(owner) {}

bool WindowWidget::event(QEvent* e) {
    if (m_owner) {
        if (e->type() == QEvent::WindowActivate)
            m_owner->OnActivated();
        else if (e->type() == QEvent::WindowDeactivate)
            m_owner->OnDeactivated();
    }
    // The base call still runs for activation events, so Qt's own handling of them is unchanged.
    return QWidget::event(e);
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    // The framework decides: CancelClose may keep the window; Close hides it.
    e->ignore();
    if (m_owner) m_owner->OnCloseBox();
}

void WindowWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_owner) return;
    // Chrome is laid out before the handlers run, so Resizing and Resized already see the new
    // layout.
    m_owner->LayoutChrome();
    Window* w = m_owner;
    Guarded([w] {
        w->Event_Resizing();
        w->Event_Resized();
    });
}

void WindowWidget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!m_owner) return;
    Window* w = m_owner;
    Guarded([w] { w->Event_Moved(); });
}

void WindowWidget::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) return; // minimised: still "shown" for a modal loop
    // Every registered loop is quit, the outer ones as well as the innermost.
    for (QEventLoop* loop : m_loops)
        loop->quit();
}

void WindowWidget::keyPressEvent(QKeyEvent* e) {
    if (!m_owner) return QWidget::keyPressEvent(e);
    Window* w = m_owner;
    const String key = Keyboard::KeyFromEvent(e);
    if (!key.empty()) {
        bool handled = false;
        Guarded([&] { handled = w->Event_KeyDown(key); });
        // A key the Window's handler claims goes no further, so the handler can take over Return
        // and Escape before the buttons below see them.
        if (handled) return e->accept();
    }
    // Return and Enter press the default button; Escape and Ctrl+. the cancel button.
    const bool isDefaultKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool isCancelKey =
        e->key() == Qt::Key_Escape || (e->key() == Qt::Key_Period && (e->modifiers() & Qt::ControlModifier));
    if (isDefaultKey || isCancelKey) {
        // Buttons are tried in control order; the first visible, enabled button with the matching
        // role is pushed and the rest are skipped.
        for (Integer i = 0; i < w->ControlCount(); ++i) {
            auto* b = dynamic_cast<PushButton*>(w->Control(i));
            if (!b || !b->Visible() || !b->Enabled()) continue;
            if ((isDefaultKey && b->Default()) || (isCancelKey && b->Cancel())) {
                b->Push();
                return e->accept();
            }
        }
    }
    QWidget::keyPressEvent(e);
}

// Painting and mouse events on the content area's background.
bool WindowWidget::eventFilter(QObject* watched, QEvent* e) {
    // Events on any other watched object pass through untouched.
    if (!m_owner || watched != m_owner->ContentWidget()) return false;
    Window* w = m_owner;
    switch (e->type()) {
    case QEvent::Paint:
        w->PaintContent(static_cast<QPaintEvent*>(e));
        // Returning false lets the content widget paint as well after PaintContent.
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        bool handled = false;
        Guarded([&] { handled = w->Event_MouseDown(p.x(), p.y()); });
        // Only a press the Window claims starts a drag: the moves and the release that follow go
        // to MouseDrag and MouseUp and are consumed. An unclaimed press clears focus and goes on
        // to the widget. A double click counts as a press.
        m_backgroundPress = handled;
        if (!handled) w->ClearFocus();
        return handled;
    }
    case QEvent::MouseMove: {
        if (!m_backgroundPress) return false;
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        Guarded([&] { w->Event_MouseDrag(p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_backgroundPress) return false;
        // The flag is cleared before MouseUp, so the next drag needs a new claimed press.
        m_backgroundPress = false;
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        Guarded([&] { w->Event_MouseUp(p.x(), p.y()); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace fw
