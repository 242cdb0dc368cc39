#pragma once
// The QApplication the program runs on. It marks every paint as a paint in
// progress (no cooperative thread is resumed from inside a paint) and is the
// last net for exceptions: none may unwind through Qt.
#include <QApplication>

namespace fw {

class GuiApplication : public QApplication {
public:
    GuiApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace fw
