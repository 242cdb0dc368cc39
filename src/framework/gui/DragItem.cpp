/*
 * Holds a drag's items in a vector with a current index that the accessors read and write. The
 * source side fills the items and calls Drag, which packs them through ToMimeData into a QMimeData
 * and runs a modal QDrag. The drop side rebuilds the items with FromMimeData, which reads the same
 * private format or, for data from other programs, its files, text and image. DropAt then moves
 * the rebuilt regions to the drop point.
 */
#include "framework/gui/DragItem.h"

#include "framework/gui/Picture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

namespace fw {

namespace {

QString QStr(const String& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Empty bytes for a missing picture, which FromMimeData reads back as no picture.
QByteArray EncodePng(const std::shared_ptr<fw::Picture>& p) {
    if (!p) return QByteArray();
    std::string bytes = p->Encode("PNG");
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

DragItem::Item DragItem::MakeItem(const QRect& region) {
    Item item;
    item.region = region;
    return item;
}

const char* DragItem::ItemsMimeType() {
    return "application/x-fw-drag-items";
}

DragItem::DragItem(QWidget* source, Integer left, Integer top, Integer width, Integer height)
    : m_source(source) {
    m_items.push_back(MakeItem(QRect(left, top, width, height)));
}

void DragItem::AddItem(Integer left, Integer top, Integer width, Integer height) {
    m_items.push_back(MakeItem(QRect(left, top, width, height)));
    // The new item becomes current, so the next Text or Picture call fills it.
    m_current = m_items.size() - 1;
}

Boolean DragItem::NextItem() {
    // With three items, current index 2 stays 2 and false is answered.
    if (m_current + 1 >= m_items.size()) return false;
    ++m_current;
    return true;
}

void DragItem::Text(const String& text) {
    Current().text = text;
    Current().hasText = true;
}

void DragItem::DropAt(Integer x, Integer y) {
    // Every region gets the same top-left and keeps its own size: a 10x20 region at (5,5) dropped
    // at (100,40) becomes 10x20 at (100,40).
    for (Item& item : m_items)
        item.region.moveTopLeft(QPoint(x, y));
}

void DragItem::DragPicture(const std::shared_ptr<fw::Picture>& picture, Integer hotX, Integer hotY) {
    m_dragImage = picture;
    m_hotSpot = QPoint(hotX, hotY);
}

QMimeData* DragItem::ToMimeData() const {
    auto* data = new QMimeData;
    QByteArray items;
    QDataStream out(&items, QIODevice::WriteOnly);
    // The count comes first, then each item's fields in a fixed order; FromMimeData must read them
    // back in the same order.
    out << static_cast<qint32>(m_items.size());
    QStringList texts;
    QList<QUrl> urls;
    std::shared_ptr<fw::Picture> firstPicture;
    for (const Item& item : m_items) {
        out << item.region << item.hasText
            << QByteArray(item.text.data(), static_cast<qsizetype>(item.text.size()))
            << EncodePng(item.picture) << (item.file.IsNull() ? QString() : QStr(item.file.NativePath()));
        // The plain text other programs see: items "a" and "b" give "a\nb". Only the first picture
        // travels as image data.
        if (item.hasText) texts << QStr(item.text);
        if (!item.file.IsNull()) urls << QUrl::fromLocalFile(QStr(item.file.NativePath()));
        if (item.picture && !firstPicture) firstPicture = item.picture;
    }
    data->setData(ItemsMimeType(), items);
    if (!texts.isEmpty()) data->setText(texts.join(QLatin1Char('\n')));
    if (!urls.isEmpty()) data->setUrls(urls);
    if (firstPicture) data->setImageData(firstPicture->ToImage());
    return data;
}

Ref<DragItem> DragItem::FromMimeData(const QMimeData* data) {
    if (!data) return nullptr;
    auto drag = std::make_shared<DragItem>();
    // The default constructor already made one empty item; it is removed so that only parsed items
    // remain.
    drag->m_items.clear();
    if (data->hasFormat(ItemsMimeType())) {
        QByteArray bytes = data->data(ItemsMimeType());
        QDataStream in(&bytes, QIODevice::ReadOnly);
        qint32 count = 0;
        in >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            Item item;
            QByteArray text, png;
            QString path;
            in >> item.region >> item.hasText >> text >> png >> path;
            // A truncated or malformed stream stops the loop; the items read before that point are
            // kept.
            if (in.status() != QDataStream::Ok) break;
            item.text = String(std::string(text.constData(), static_cast<size_t>(text.size())));
            if (!png.isEmpty())
                item.picture = fw::Picture::FromData(std::string(png.constData(), png.size()));
            if (!path.isEmpty()) item.file = fw::FolderItem(String(path.toStdString()));
            drag->m_items.push_back(std::move(item));
        }
    } else {
        // From other programs: one item per file, then one for text and picture.
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile()) continue;
            Item item;
            item.file = fw::FolderItem(String(url.toLocalFile().toStdString()));
            drag->m_items.push_back(std::move(item));
        }
        // Text is taken only when there are no URLs, so a file drag gives file items only.
        bool hasText = data->hasText() && data->urls().isEmpty();
        if (hasText || data->hasImage()) {
            Item item;
            if (hasText) {
                item.hasText = true;
                item.text = String(data->text().toStdString());
            }
            if (data->hasImage())
                item.picture = fw::Picture::FromImage(qvariant_cast<QImage>(data->imageData()));
            drag->m_items.push_back(std::move(item));
        }
    }
    // Answers nil rather than an empty DragItem, because the current-item accessors index into the
    // vector.
    if (drag->m_items.empty()) return nullptr;
    return Ref<DragItem>(drag);
}

Integer DragItem::Drag() {
    // A data-only DragItem (nullptr source) cannot start a drag and answers 0.
    if (!m_source) return 0;
    auto* drag = new QDrag(m_source);
    drag->setMimeData(ToMimeData());
    if (m_dragImage) {
        drag->setPixmap(QPixmap::fromImage(m_dragImage->ToImage()));
        drag->setHotSpot(m_hotSpot);
    } else {
        // Outline the items' regions, relative to the first one.
        QRect bounds;
        // A default QRect is null, and uniting a null rect with another gives the other, so bounds
        // starts as the first region.
        for (const Item& item : m_items)
            bounds = bounds.united(item.region);
        // An empty outline, or one 4096 or more on a side, gets no pixmap, and the drag runs
        // without one.
        if (bounds.width() > 0 && bounds.height() > 0 && bounds.width() < 4096 && bounds.height() < 4096) {
            QPixmap pixmap(bounds.size());
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setPen(QColor(0, 0, 0, 160));
            for (const Item& item : m_items)
                p.drawRect(item.region.translated(-bounds.topLeft()).adjusted(0, 0, -1, -1));
            p.end();
            drag->setPixmap(pixmap);
            QPoint cursor = m_source->mapFromGlobal(QCursor::pos());
            // The hot spot is the pointer's offset from the outline's top-left, so the outline
            // stays where the items were grabbed.
            drag->setHotSpot(cursor - bounds.topLeft());
        }
    }
    // Modal until the drop. All three actions are offered, with copy as the default, and any other
    // result, such as a cancelled drag, maps to 0.
    Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    switch (action) {
    case Qt::CopyAction:
        return DragActionCopy;
    case Qt::MoveAction:
        return DragActionMove;
    case Qt::LinkAction:
        return DragActionLink;
    default:
        return 0;
    }
}

} // namespace fw
