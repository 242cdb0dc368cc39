/*
 * Wraps QCursor shapes in shared objects: each standard cursor is built on its first use and the
 * same object is handed out after that. Picture cursors are made from a Picture's composed image.
 * One process-wide slot records the application cursor and mirrors it onto Qt's override-cursor
 * stack.
 */
#include "framework/gui/MouseCursor.h"

#include "framework/gui/Picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace fw {

namespace {

Ref<MouseCursor> Standard(Qt::CursorShape shape) {
    return Ref<MouseCursor>(std::make_shared<MouseCursor>(QCursor(shape)));
}

Ref<MouseCursor>& AppCursor() {
    static Ref<MouseCursor> cursor;
    return cursor;
}

} // namespace

// Each expansion defines a function-local static, so every call of, say, IBeam() answers the same
// object and comparing by identity works.
#define FW_STANDARD_CURSOR(Name, Shape)                                                                      \
    Ref<MouseCursor> MouseCursor::Name() {                                                                   \
        static const Ref<MouseCursor> cursor = Standard(Shape);                                              \
        return cursor;                                                                                       \
    }

FW_STANDARD_CURSOR(StandardPointer, Qt::ArrowCursor)
FW_STANDARD_CURSOR(ArrowAllDirections, Qt::SizeAllCursor)
FW_STANDARD_CURSOR(SplitterEastWest, Qt::SplitHCursor)
FW_STANDARD_CURSOR(SplitterNorthSouth, Qt::SplitVCursor)
FW_STANDARD_CURSOR(FingerPointer, Qt::PointingHandCursor)
FW_STANDARD_CURSOR(HandOpen, Qt::OpenHandCursor)
FW_STANDARD_CURSOR(HandClosed, Qt::ClosedHandCursor)
FW_STANDARD_CURSOR(IBeam, Qt::IBeamCursor)
FW_STANDARD_CURSOR(Watch, Qt::WaitCursor)

#undef FW_STANDARD_CURSOR

Ref<MouseCursor> MouseCursor::FromPicture(const std::shared_ptr<Picture>& picture, Integer hotX,
                                          Integer hotY) {
    if (!picture) return nullptr;
    // ToImage folds the mask into the alpha channel, so masked areas of the picture are
    // transparent in the cursor.
    QPixmap pixmap = QPixmap::fromImage(picture->ToImage());
    return Ref<MouseCursor>(std::make_shared<MouseCursor>(QCursor(pixmap, hotX, hotY)));
}

void MouseCursor::Apply(QWidget* widget, const std::shared_ptr<MouseCursor>& cursor) {
    if (!widget) return;
    if (cursor)
        widget->setCursor(cursor->ToQCursor());
    else
        widget->unsetCursor();
}

void MouseCursor::SetApplicationCursor(const std::shared_ptr<MouseCursor>& cursor) {
    Ref<MouseCursor>& current = AppCursor();
    if (current == Ref<MouseCursor>(cursor)) return;
    // The previous override is popped before the new one is pushed, so this code keeps at most one
    // entry on Qt's stack; setting nil only pops.
    if (current) QGuiApplication::restoreOverrideCursor();
    current = Ref<MouseCursor>(cursor);
    if (current) QGuiApplication::setOverrideCursor(current->ToQCursor());
}

Ref<MouseCursor> MouseCursor::ApplicationCursor() {
    return AppCursor();
}

} // namespace fw
