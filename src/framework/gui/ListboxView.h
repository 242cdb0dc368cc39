#pragma once
// The widget behind fw::Listbox: a scroll area whose viewport the list paints
// itself (header, visible row slots, cells). Input and paint events of the
// viewport are handed to the list; scrolling is the list's (rows vertically,
// pixels horizontally).
#include <QAbstractScrollArea>

namespace fw {

class Listbox;

class ListboxView : public QAbstractScrollArea {
public:
    explicit ListboxView(Listbox* list);
    ~ListboxView() override;

    void Attach(Listbox* list) { m_list = list; }
    // Detaches the view from a list that is going away.
    void Detach() { m_list = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    Listbox* m_list;
};

} // namespace fw
