#pragma once
// Shared by the list box tests: a window holding one list, and input helpers
// that deliver mouse and key events the way the desktop would.
#include "GuiTestSupport.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

namespace listtest {

class ListWindow : public fw::Window {
public:
    ListWindow() {
        Width(300);
        Height(200);
        list = new fw::Listbox(this);
        list->SetBounds(0, 0, 300, 200);
    }
    fw::Listbox* list;
};

inline QWidget* Viewport(fw::Listbox* l) {
    return static_cast<QAbstractScrollArea*>(l->Widget())->viewport();
}

// Paints the list into an image the size of its viewport.
inline QImage Render(fw::Listbox* l) {
    QWidget* vp = Viewport(l);
    QImage img(vp->size(), QImage::Format_RGB32);
    img.fill(Qt::gray);
    vp->render(&img);
    return img;
}

// A press and release at x, y of the list (control coordinates).
inline void Click(fw::Listbox* l, int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton) {
    QWidget* vp = Viewport(l);
    const QPointF p = QPointF(x, y) - QPointF(vp->pos());
    QMouseEvent press(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), button, button, mods);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), button, Qt::NoButton, mods);
    QApplication::sendEvent(vp, &release);
}

inline void DoubleClick(fw::Listbox* l, int x, int y) {
    Click(l, x, y);
    QWidget* vp = Viewport(l);
    const QPointF p = QPointF(x, y) - QPointF(vp->pos());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(vp, &dbl);
    QMouseEvent release(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}

inline void Key(QWidget* target, int key, const QString& text = QString(),
                Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

class ListTestBase {
protected:
    ListWindow* OpenWindow() {
        guitest::EnsureApp();
        return fw::Window::New<ListWindow>();
    }
    static void CloseAll() {
        while (fw::Window::WindowCount() > 0)
            fw::Window::WindowAt(0)->CloseNow();
        guitest::Flush();
    }
};

} // namespace listtest
