#pragma once
// fw::DragItem: the data of a drag, as one or more items, each with a region
// (its rectangle where the drag started) and any of a text, a picture and a
// file. The item being read is the current one; NextItem moves to the next.
//
// The source side builds the items and calls Drag(); the drop side receives a
// DragItem built from the dropped data (see DragItemDropTarget).
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "framework/files/FolderItem.h"

#include <QPoint>
#include <QRect>

#include <vector>

class QMimeData;
class QWidget;

namespace fw {

class Picture;

class DragItem {
public:
    // Drag actions.
    static constexpr Integer DragActionDefault = 0;
    static constexpr Integer DragActionCopy = 1;
    static constexpr Integer DragActionMove = 2;
    static constexpr Integer DragActionLink = 3;

    // A drag from `source` (may be nullptr for data only) whose first item
    // covers left, top, width, height in the source's coordinates.
    DragItem(QWidget* source, Integer left, Integer top, Integer width, Integer height);
    DragItem() : DragItem(nullptr, 0, 0, 0, 0) {}

    // Adds an item with its own region and makes it the current one.
    void AddItem(Integer left, Integer top, Integer width, Integer height);
    Integer ItemCount() const { return static_cast<Integer>(m_items.size()); }
    // Moves to the next item; false (staying put) after the last one.
    Boolean NextItem();
    // Back to the first item.
    void Rewind() { m_current = 0; }

    // --- The current item ---
    String Text() const { return Current().text; }
    void Text(const String& text);
    Boolean TextAvailable() const { return Current().hasText; }
    Ref<fw::Picture> Picture() const { return Current().picture; }
    void Picture(const std::shared_ptr<fw::Picture>& picture) { Current().picture = picture; }
    Boolean PictureAvailable() const { return Current().picture != nullptr; }
    fw::FolderItem FolderItem() const { return Current().file; }
    void FolderItem(const fw::FolderItem& file) { Current().file = file; }
    Boolean FolderItemAvailable() const { return !Current().file.IsNull(); }
    Integer DropLeft() const { return Current().region.left(); }
    Integer DropTop() const { return Current().region.top(); }
    Integer DropWidth() const { return Current().region.width(); }
    Integer DropHeight() const { return Current().region.height(); }

    // The image shown under the pointer while dragging, with its hot spot.
    void DragPicture(const std::shared_ptr<fw::Picture>& picture, Integer hotX, Integer hotY);
    Ref<fw::Picture> DragImage() const { return m_dragImage; }
    QPoint HotSpot() const { return m_hotSpot; }

    // Runs the drag (modal until the drop); answers the action taken, 0 when
    // nothing was dropped. Without a drag image the items' regions are drawn.
    Integer Drag();

    // On the drop side: every item's region moves to the drop point.
    void DropAt(Integer x, Integer y);

    // The data as the desktop carries it: every item, plus the plain text of
    // the items (joined by line ends), the first picture and the files' URLs.
    QMimeData* ToMimeData() const;
    // The items of dropped data; data from other programs gives one item per
    // file and one for the text and picture. Nil when nothing usable is there.
    static Ref<DragItem> FromMimeData(const QMimeData* data);
    // The MIME type that carries this framework's items.
    static const char* ItemsMimeType();

private:
    struct Item {
        QRect region;
        bool hasText = false;
        String text;
        std::shared_ptr<fw::Picture> picture;
        fw::FolderItem file;
    };
    static Item MakeItem(const QRect& region);
    Item& Current() { return m_items[m_current]; }
    const Item& Current() const { return m_items[m_current]; }

    QWidget* m_source;
    std::vector<Item> m_items;
    size_t m_current = 0;
    std::shared_ptr<fw::Picture> m_dragImage;
    QPoint m_hotSpot;
};

} // namespace fw
