/*
 * Hands the scroll area's paint, resize, scroll and input events to its Listbox, which draws and
 * handles them all. Each forwarded call runs inside Guarded. With no list attached, for example
 * after Detach, paints fill the damaged area with white and input is dropped. Key presses are
 * ignored so that they travel on to the parent widgets.
 */
#include "framework/gui/ListboxView.h"

#include "framework/core/Unhandled.h"
#include "framework/gui/Listbox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#if __has_include("framework/threads/PaintInProgress.h")
#include "framework/threads/PaintInProgress.h"
#define FW_LIST_PAINT_GUARD 1
#endif

namespace fw {

ListboxView::ListboxView(Listbox* list) : m_list(list) {}

ListboxView::~ListboxView() = default;

void ListboxView::paintEvent(QPaintEvent* e) {
#ifdef FW_LIST_PAINT_GUARD
    // Lives for the whole paint, and only when the guard header is present.
    PaintInProgress painting;
#endif
    QPainter painter(viewport());
    if (!m_list) {
        painter.fillRect(e->rect(), Qt::white);
        return;
    }
    // One failing hook ends this paint; the rest of the list shows white.
    Guarded([&] { m_list->PaintViewport(painter, e->rect()); });
}

void ListboxView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    if (m_list) m_list->ColumnGeometryChanged();
}

// The base class's pixel scroll is not used: the list reads the scroll bar positions itself and
// repaints from them.
void ListboxView::scrollContentsBy(int, int) {
    if (m_list) m_list->OnScrollBarMoved();
}

void ListboxView::mousePressEvent(QMouseEvent* e) {
    if (m_list) Guarded([&] { m_list->OnMousePress(e, false); });
}

void ListboxView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (m_list) Guarded([&] { m_list->OnMousePress(e, true); });
}

void ListboxView::mouseMoveEvent(QMouseEvent* e) {
    if (m_list) Guarded([&] { m_list->OnMouseMove(e); });
}

void ListboxView::mouseReleaseEvent(QMouseEvent* e) {
    if (m_list) Guarded([&] { m_list->OnMouseRelease(e); });
}

void ListboxView::wheelEvent(QWheelEvent* e) {
    if (m_list) Guarded([&] { m_list->OnWheel(e); });
    // Accepted even with no list attached, so the wheel never scrolls a parent widget.
    e->accept();
}

void ListboxView::contextMenuEvent(QContextMenuEvent* e) {
    if (m_list) Guarded([&] { m_list->OnContextMenu(e); });
    e->accept();
}

void ListboxView::keyPressEvent(QKeyEvent* e) {
    // Keys reach the list through its control's key handling; the scroll
    // area's own arrow-key scrolling would bypass the list's rules.
    e->ignore();
}

// The viewport's own resize also lays out the columns again; resizeEvent covers resizes of the
// outer frame.
bool ListboxView::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Resize && m_list) m_list->ColumnGeometryChanged();
    return QAbstractScrollArea::viewportEvent(e);
}

} // namespace fw
