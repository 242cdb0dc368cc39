#pragma once
// fw::DragItemDropTarget: the drop side of drag and drop for one widget
// (a control's or a window's). It accepts the kinds it was told to accept and
// raises the drop events with the dropped data as a DragItem.
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <QObject>

#include <functional>

class QWidget;
class QMimeData;

namespace fw {

class DragItem;

class DragItemDropTarget : public QObject {
public:
    // Watches `widget`; it owns this object.
    explicit DragItemDropTarget(QWidget* widget);

    void AcceptTextDrop();
    void AcceptPictureDrop();
    // Files of any type (the type name is recorded, not checked).
    void AcceptFileDrop(const String& fileType = String());
    // Accepts drops of data carrying `mimeType`.
    void AcceptRawDataDrop(const String& mimeType);

    // Events. True from DragEnter or DragOver refuses the drop (there).
    std::function<Boolean(const Ref<DragItem>& obj, Integer action)> DragEnter;
    std::function<Boolean(Integer x, Integer y, const Ref<DragItem>& obj, Integer action)> DragOver;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DragExit;
    std::function<void(const Ref<DragItem>& obj, Integer action)> DropObject;

    // Whether the data is of a kind this target accepts.
    bool Accepts(const QMimeData* data) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    bool m_text = false;
    bool m_picture = false;
    bool m_files = false;
    QStringList m_rawTypes;
    Ref<DragItem> m_current;
};

} // namespace fw
