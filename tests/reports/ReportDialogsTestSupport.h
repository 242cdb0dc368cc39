#pragma once
// Shared by the tests of the report templates, preview and dialogs: the GUI
// tests' application with the bundle's resources, and running steps while a
// modal window's nested loop is up.
#include "../framework/gui/GuiTestSupport.h"
#include "common/FileDialogs.h"
#include "macos/CoreFoundation.h"

#include "framework/gui/Listbox.h"

#include <QAbstractScrollArea>
#include <QColorDialog>
#include <QFileDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <string>

namespace reporttest {

using guitest::Flush;
using guitest::WaitFor;

inline QApplication& EnsureApp() {
    QApplication& app = guitest::EnsureApp();
    static const bool bundle = [] {
        const char* source = std::getenv("RANKVANE_SOURCE_DIR");
        macos::SetMainBundleResourcesFolder(std::string(source ? source : ".") + "/resources");
        return true;
    }();
    (void)bundle;
    return app;
}

inline std::string SourceDir() {
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    return source ? source : ".";
}

// Runs `step` from the event loop as soon as it next runs (inside the modal
// loop that the caller is about to start).
inline void WhenModal(std::function<void()> step) {
    QTimer::singleShot(0, [step = std::move(step)] { step(); });
}

// Waits until a window is on screen (painting before that draws nothing).
inline bool WaitExposed(QWidget* window) {
    return WaitFor([window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

// A press and release in the middle of a list cell.
inline void ClickCell(fw::Listbox* list, fw::Integer row, fw::Integer column) {
    QWidget* viewport = static_cast<QAbstractScrollArea*>(list->Widget())->viewport();
    const QPointF p = QPointF(list->CellBounds(row, column).center()) - QPointF(viewport->pos());
    QMouseEvent press(QEvent::MouseButtonPress, p, viewport->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, viewport->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

// Answers the next modal dialog of type D once it is up: `answer` gets it
// (and accepts or rejects it).
template <class D> void AnswerNextDialog(std::function<void(D*)> answer) {
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        // The modal stack may name the sheet for a moment while the dialog
        // is already up: look among the visible windows too.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (dialog) break;
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) dialog = d;
        }
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start(10);
}

// The next file dialog chooses `path`, or is cancelled when it is empty.
inline void AnswerFileDialog(const std::string& path) {
    AnswerNextDialog<QFileDialog>([path](QFileDialog* d) {
        if (path.empty()) return d->reject();
        testkit::ChooseInFileDialog(d, QString::fromStdString(path));
    });
}

// The next colour picker confirms `rgb`, or is cancelled when it is negative.
inline void AnswerColorPicker(long rgb) {
    AnswerNextDialog<QColorDialog>([rgb](QColorDialog* d) {
        if (rgb < 0) return d->reject();
        d->setCurrentColor(QColor::fromRgb(static_cast<QRgb>(rgb)));
        d->accept();
    });
}

} // namespace reporttest
