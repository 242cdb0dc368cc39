/*
 * Filters the drag events of one widget. It checks whether the offered data matches a kind turned
 * on by the Accept calls, parses it into a DragItem on enter, and keeps that as m_current for the
 * move events. On the drop it parses the data afresh. Each handler runs inside Guarded, and the
 * filter consumes every drag event, so the widget never handles one itself.
 */
#include "framework/gui/DragItemDropTarget.h"

#include "framework/core/Unhandled.h"
#include "framework/gui/DragItem.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace fw {

namespace {

// Maps Qt's drop actions to DragItem's codes; anything else, such as IgnoreAction, becomes
// DragActionDefault.
Integer ActionOf(Qt::DropAction a) {
    switch (a) {
    case Qt::MoveAction:
        return DragItem::DragActionMove;
    case Qt::LinkAction:
        return DragItem::DragActionLink;
    case Qt::CopyAction:
        return DragItem::DragActionCopy;
    default:
        return DragItem::DragActionDefault;
    }
}

} // namespace

// The widget becomes the QObject parent, so it deletes this target.
DragItemDropTarget::DragItemDropTarget(QWidget* widget) : QObject(widget), m_widget(widget) {
    widget->installEventFilter(this);
}

void DragItemDropTarget::AcceptTextDrop() {
    m_text = true;
    // Each Accept call also turns on drops for the widget; without one the widget gets no drag
    // events.
    m_widget->setAcceptDrops(true);
}

void DragItemDropTarget::AcceptPictureDrop() {
    m_picture = true;
    m_widget->setAcceptDrops(true);
}

void DragItemDropTarget::AcceptFileDrop(const String&) {
    m_files = true;
    m_widget->setAcceptDrops(true);
}

void DragItemDropTarget::AcceptRawDataDrop(const String& mimeType) {
    m_rawTypes << QString::fromUtf8(mimeType.data(), static_cast<qsizetype>(mimeType.size()));
    m_widget->setAcceptDrops(true);
}

bool DragItemDropTarget::Accepts(const QMimeData* data) const {
    if (!data) return false;
    if (m_text && data->hasText()) return true;
    if (m_picture && data->hasImage()) return true;
    if (m_files && data->hasUrls()) return true;
    for (const QString& t : m_rawTypes)
        if (data->hasFormat(t)) return true;
    // Framework items are checked one by one, so a drag that holds only a picture is accepted by a
    // picture target but not by a text-only one.
    if (data->hasFormat(DragItem::ItemsMimeType())) {
        Ref<DragItem> items = DragItem::FromMimeData(data);
        if (!items) return false;
        do {
            if ((m_text && items->TextAvailable()) || (m_picture && items->PictureAvailable()) ||
                (m_files && items->FolderItemAvailable()))
                return true;
        } while (items->NextItem());
    }
    return false;
}

bool DragItemDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget) return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (!Accepts(e->mimeData())) {
            e->ignore();
            return true;
        }
        m_current = DragItem::FromMimeData(e->mimeData());
        Boolean refused = false;
        if (DragEnter) Guarded([&] { refused = DragEnter(m_current, ActionOf(e->proposedAction())); });
        // A true from DragEnter refuses the drop and clears m_current, so the move events that
        // follow are ignored.
        if (refused) {
            m_current = nullptr;
            e->ignore();
        } else {
            e->acceptProposedAction();
        }
        return true;
    }
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (!m_current) {
            e->ignore();
            return true;
        }
        Boolean refused = false;
        const QPoint p = e->position().toPoint();
        // Rewound on each move so that DragOver always starts reading at the first item.
        m_current->Rewind();
        if (DragOver)
            Guarded([&] { refused = DragOver(p.x(), p.y(), m_current, ActionOf(e->proposedAction())); });
        if (refused)
            e->ignore();
        else
            e->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave: {
        // m_current is cleared before DragExit runs, and DragExit is raised only for a drag that
        // entered and was not refused.
        Ref<DragItem> item = m_current;
        m_current = nullptr;
        if (item && DragExit) Guarded([&] { DragExit(item, DragItem::DragActionDefault); });
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        // Parsed again from the drop's own data rather than reused from m_current; its regions
        // then move to the drop point in widget coordinates.
        Ref<DragItem> item = DragItem::FromMimeData(e->mimeData());
        m_current = nullptr;
        if (!item) {
            e->ignore();
            return true;
        }
        const QPoint p = e->position().toPoint();
        item->DropAt(p.x(), p.y());
        // The drop is accepted before DropObject runs, so the action passed is the one Qt settled
        // on.
        e->acceptProposedAction();
        if (DropObject) Guarded([&] { DropObject(item, ActionOf(e->dropAction())); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace fw
