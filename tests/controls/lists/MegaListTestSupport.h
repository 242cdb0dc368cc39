/*
 * Shared helpers for the list control tests. EnsureApp makes one QApplication, and OpenWindow
 * calls it before building a ListWindow, so tests take a window from OpenWindow rather than
 * constructing it. The mouse, key and drag helpers work in control coordinates and turn them into
 * viewport coordinates before sending each event straight to the widget, so nothing goes through a
 * real event queue. Render and Rgb read back what the viewport paints. TickClock replaces the
 * framework's monotonic clock for as long as it lives, and only one should exist at a time.
 */
#pragma once
// Shared by the list control tests: one offscreen application, a window with
// one enhanced list, input helpers that deliver events as the desktop would,
// a tick clock the test moves by hand, and pixel probes.
#include "common/TestWindows.h"
#include "controls/lists/MegaListbox.h"
#include "framework/core/Clock.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/Window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace megatest {

// The application is made on the first call and never deleted; every later call returns the same
// instance.
inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "lists_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

using testkit::CloseAll;
using testkit::Flush;

class ListWindow : public fw::Window {
public:
    ListWindow() {
        Width(300);
        Height(200);
        list = new MegaListbox(this);
        // This name is what the list's own messages use, for example the missing pop-up message
        // "No popupmenu was set for LSTTest".
        list->Name("LSTTest");
        list->SetBounds(0, 0, 300, 200);
    }
    MegaListbox* list;
};

inline ListWindow* OpenWindow() {
    EnsureApp();
    return fw::Window::New<ListWindow>();
}

// Mouse, paint and drag events belong to the scroll area's viewport, which sits below the heading
// when one is shown.
inline QWidget* Viewport(fw::Listbox* l) {
    return static_cast<QAbstractScrollArea*>(l->Widget())->viewport();
}

// The list's viewport as painted now.
inline QImage Render(fw::Listbox* l) {
    QWidget* vp = Viewport(l);
    QImage img(vp->size(), QImage::Format_RGB32);
    // Gray first, so any pixel the viewport leaves unpainted reads as gray rather than undefined
    // memory.
    img.fill(Qt::gray);
    vp->render(&img);
    return img;
}

inline unsigned Rgb(const QImage& img, int x, int y) {
    // Drops the alpha byte, so results compare directly with 0xRRGGBB constants.
    return img.pixel(x, y) & 0xFFFFFFu;
}

inline void SendMouse(fw::Listbox* l, QEvent::Type type, int x, int y, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* vp = Viewport(l);
    // Control to viewport coordinates: with the viewport at (0, 21) under a heading, y 40 becomes
    // 19.
    const QPointF p = QPointF(x, y) - QPointF(vp->pos());
    // Only press and release name a changed button (LeftButton); `buttons` is the held state,
    // which is NoButton on release.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, vp->mapToGlobal(p), button, buttons, mods);
    QApplication::sendEvent(vp, &e);
}

// A press and release at x, y of the list (control coordinates).
inline void Click(fw::Listbox* l, int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    SendMouse(l, QEvent::MouseButtonPress, x, y, Qt::LeftButton, mods);
    SendMouse(l, QEvent::MouseButtonRelease, x, y, Qt::NoButton, mods);
}

inline void Press(fw::Listbox* l, int x, int y) {
    SendMouse(l, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
}
inline void Release(fw::Listbox* l, int x, int y) {
    SendMouse(l, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
}
inline void Hover(fw::Listbox* l, int x, int y) {
    SendMouse(l, QEvent::MouseMove, x, y, Qt::NoButton);
}

inline void Key(QWidget* target, int key, const QString& text = QString(),
                Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// Drag events at y of the list (control coordinates), carrying every item of
// `item`. DragOverAt answers whether the list refused the drop there.
inline bool DragOverAt(fw::Listbox* l, int y, const fw::Ref<fw::DragItem>& item) {
    QWidget* vp = Viewport(l);
    // The mime data lives until the function returns, and the events only borrow it while
    // sendEvent runs.
    std::unique_ptr<QMimeData> data(item->ToMimeData());
    const QPoint p = QPoint(10, y) - vp->pos();
    QDragEnterEvent enter(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    QDragMoveEvent move(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    // The move event decides the answer: true means it was left unaccepted.
    return !move.isAccepted();
}

inline void DropAt(fw::Listbox* l, int y, const fw::Ref<fw::DragItem>& item) {
    QWidget* vp = Viewport(l);
    std::unique_ptr<QMimeData> data(item->ToMimeData());
    // A drop alone, with no enter or move first, so the list has to handle it without a preceding
    // hover.
    QDropEvent drop(QPointF(QPoint(10, y) - vp->pos()), Qt::CopyAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
}

inline void DragExitFrom(fw::Listbox* l, const fw::Ref<fw::DragItem>& item) {
    QWidget* vp = Viewport(l);
    std::unique_ptr<QMimeData> data(item->ToMimeData());
    // The enter is always at (10, 40), whatever rows the list has, and the leave follows at once.
    QDragEnterEvent enter(QPoint(10, 40), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(vp, &leave);
}

// Ticks that move only when the test says so.
class TickClock {
public:
    TickClock() {
        // Each tick adds 1e6/60 to the reading, so Advance(60) adds 1000000 and Advance(30) half
        // that.
        fw::SetMonotonicClock([this] { return m_ticks * (1e6 / 60.0) + 0.5; });
    }
    // Passing nullptr hands the clock back to the framework's default.
    ~TickClock() { fw::SetMonotonicClock(nullptr); }
    void Advance(int ticks) { m_ticks += ticks; }

private:
    // Starting at 1000 ticks makes the first reading 16666667 (1000 × 1e6/60 + 0.5) rather than
    // zero.
    double m_ticks = 1000;
};

} // namespace megatest
