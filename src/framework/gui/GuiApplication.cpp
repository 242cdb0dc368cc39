/*
 * Routes every Qt event through one guard: paint events run under a PaintInProgress marker,
 * thread-end exceptions keep unwinding, and any other exception is reported as unhandled.
 */
#include "GuiApplication.h"

#include "framework/core/Unhandled.h"
#include "framework/threads/PaintInProgress.h"

namespace fw {

GuiApplication::GuiApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuiApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    try {
        if (event->type() == QEvent::Paint) {
            PaintInProgress painting;
            result = QApplication::notify(receiver, event);
        } else {
            result = QApplication::notify(receiver, event);
        }
    } catch (ThreadEndException&) {
        throw; // unwinds the thread being killed
    } catch (...) {
        // The exception ends here, and notify answers false as if the event went unhandled.
        RaiseCurrentAsUnhandled();
    }
    return result;
}

} // namespace fw
