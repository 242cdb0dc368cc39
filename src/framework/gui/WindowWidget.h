#pragma once
// The top-level Qt widget of a fw::Window: lays out menu bar, toolbar and
// content area, and turns Qt's window events into the window's events.
#include <QWidget>

class QEventLoop;

namespace fw {

class Window;

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window* owner);
    Window* Owner() const { return m_owner; }
    void Forget() { m_owner = nullptr; }
    // Nested loops run by ShowModal; quit when the window hides.
    void PushLoop(QEventLoop* loop) { m_loops.push_back(loop); }
    void PopLoop() { m_loops.pop_back(); }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Window* m_owner;
    std::vector<QEventLoop*> m_loops;
    bool m_backgroundPress = false;
};

} // namespace fw
