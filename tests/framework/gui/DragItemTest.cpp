// Drag data round-trips through the desktop's form, and drops raise events.
#include "GraphicsTestApp.h"

#include "framework/gui/DragItem.h"
#include "framework/gui/DragItemDropTarget.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <memory>

using fw::DragItem;

namespace {

// Fills every pixel of a 2x2, 32-bit picture with 0xFF0000, so one pixel read after the round trip
// is enough to show that the image data came back.
fw::Ref<fw::Picture> Red2x2() {
    auto p = fw::Picture::New(2, 2, 32);
    p->Graphics()->ForeColor(fw::Color(0xFF0000));
    p->Graphics()->FillRect(0, 0, 2, 2);
    return p;
}

// The drag starts with one item at top 0. Each AddItem starts a new item (tops 10 and 20), and the
// setters that follow it fill only that new item: text on item 0, the picture on item 1, the file
// on item 2.
TEST(DragItem, ItemsRoundTripWithTextPictureAndFile) {
    DragItem drag(nullptr, 0, 0, 10, 10);
    drag.Text("first\rrow");
    drag.AddItem(0, 10, 10, 10);
    drag.Picture(Red2x2());
    drag.AddItem(0, 20, 10, 10);
    drag.FolderItem(fw::FolderItem("/tmp/some file.txt"));

    // Only the text and the file's URL are checked as formats that other programs could read; the
    // picture is checked after the data is read back.
    std::unique_ptr<QMimeData> data(drag.ToMimeData());
    EXPECT_EQ(data->text(), QString("first\rrow"));
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls()[0].toLocalFile(), QString("/tmp/some file.txt"));

    // The rebuilt drag starts on item 0, and each NextItem moves one item on. Each item reports
    // only its own kind, so item 0 has text but no picture.
    auto back = DragItem::FromMimeData(data.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ItemCount(), 3);
    EXPECT_TRUE(back->TextAvailable());
    EXPECT_TRUE(back->Text().ExactEquals("first\rrow"));
    EXPECT_FALSE(back->PictureAvailable());
    EXPECT_EQ(back->DropTop(), 0);
    ASSERT_TRUE(back->NextItem());
    EXPECT_FALSE(back->TextAvailable());
    ASSERT_TRUE(back->PictureAvailable());
    EXPECT_EQ(back->Picture()->Graphics()->Pixel(1, 1).Value(), 0xFF0000u);
    EXPECT_EQ(back->DropTop(), 10);
    ASSERT_TRUE(back->NextItem());
    ASSERT_TRUE(back->FolderItemAvailable());
    EXPECT_TRUE(back->FolderItem().NativePath().ExactEquals("/tmp/some file.txt"));
    // Past the last item, NextItem returns false and the current item stays on item 2, as
    // FolderItemAvailable still shows.
    EXPECT_FALSE(back->NextItem());
    EXPECT_TRUE(back->FolderItemAvailable()); // stays on the last item
}

// Three URLs give only two items, so only the two local files become items and the https URL is
// left out. Text alone gives one item, and empty mime data gives a null result.
TEST(DragItem, DataFromOtherProgramsGivesOneItemPerFileAndOneForText) {
    QMimeData files;
    files.setUrls(
        {QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.txt"), QUrl("https://x.example/")});
    auto fromFiles = DragItem::FromMimeData(&files);
    ASSERT_TRUE(fromFiles);
    EXPECT_EQ(fromFiles->ItemCount(), 2);

    QMimeData text;
    text.setText("plain");
    auto fromText = DragItem::FromMimeData(&text);
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->ItemCount(), 1);
    EXPECT_TRUE(fromText->Text().ExactEquals("plain"));

    QMimeData empty;
    EXPECT_FALSE(DragItem::FromMimeData(&empty));
}

TEST(DragItemDropTarget, RaisesDropEventsForAcceptedKindsOnly) {
    QWidget widget;
    widget.resize(100, 100);
    auto* target = new fw::DragItemDropTarget(&widget);
    int dropped = 0;
    fw::String droppedText;
    int dropX = -1;
    bool refuse = false;
    // Returning true from DragEnter refuses the drag, as the second enter() below shows.
    target->DragEnter = [&](const fw::Ref<DragItem>&, fw::Integer) { return refuse; };
    target->DropObject = [&](const fw::Ref<DragItem>& obj, fw::Integer action) {
        ++dropped;
        droppedText = obj->Text();
        dropX = obj->DropLeft();
        EXPECT_EQ(action, DragItem::DragActionCopy);
    };

    DragItem drag(nullptr, 0, 0, 5, 5);
    drag.Text("dropped text");
    std::unique_ptr<QMimeData> data(drag.ToMimeData());
    // Sends one drag-enter at (5,5) carrying the text and reports whether the widget accepted it.
    auto enter = [&] {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &e);
        return e.isAccepted();
    };

    // Text is refused until AcceptTextDrop, and after that the DragEnter handler can still refuse
    // it.
    EXPECT_FALSE(enter()); // text not accepted yet
    target->AcceptTextDrop();
    refuse = true;
    EXPECT_FALSE(enter()); // the handler refuses
    refuse = false;
    EXPECT_TRUE(enter());
    // The drop point (40,30) comes back as DropLeft 40, so the drop item carries the widget
    // coordinates. Qt::CopyAction arrives as DragActionCopy.
    QDropEvent drop(QPointF(40, 30), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &drop);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(droppedText.ExactEquals("dropped text"));
    EXPECT_EQ(dropX, 40);
}

} // namespace
