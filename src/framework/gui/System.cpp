/*
 * Remembers whether the latest mouse press or keyboard menu request was contextual, in one
 * file-wide flag set by NotePress and NoteMenuKey. TrackPresses feeds them by putting an event
 * filter on the whole application. The pointer position is read live from QCursor on each call.
 */
#include "System.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace fw {

namespace {
bool g_contextual = false;

class PressTracker : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            System::NotePress(static_cast<QMouseEvent*>(e)->button());
            break;
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard)
                System::NoteMenuKey();
            break;
        default:
            break;
        }
        // Returning false lets every event reach its target, so the filter only watches.
        return false;
    }
};

// This is null until TrackPresses runs. It also becomes null if the filter object is destroyed.
QPointer<QObject> g_tracker;
} // namespace

void System::TrackPresses() {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application there is nothing to filter. While the tracker is alive, later calls
    // return here, so only one filter is ever installed.
    if (!app || g_tracker) return;
    g_tracker = new PressTracker;
    g_tracker->setParent(app);
    app->installEventFilter(g_tracker);
}

Integer System::MouseX() {
    return QCursor::pos().x();
}

Integer System::MouseY() {
    return QCursor::pos().y();
}

Boolean System::IsContextualClick() {
    return g_contextual;
}

void System::NotePress(Qt::MouseButton button) {
    // Any other button clears the flag, so a left click after a right one reads false.
    g_contextual = button == Qt::RightButton;
}

void System::NoteMenuKey() {
    g_contextual = true;
}

} // namespace fw
