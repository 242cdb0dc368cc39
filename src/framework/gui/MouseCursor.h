#pragma once
// fw::MouseCursor: a pointer shape. The standard cursors are single objects,
// so cursors compare by identity; a nil cursor means the default arrow.
#include "framework/core/Ref.h"

#include <QCursor>

class QWidget;

namespace fw {

class Picture;

class MouseCursor {
public:
    static Ref<MouseCursor> StandardPointer();
    static Ref<MouseCursor> ArrowAllDirections();
    static Ref<MouseCursor> SplitterEastWest();
    static Ref<MouseCursor> SplitterNorthSouth();
    static Ref<MouseCursor> FingerPointer();
    static Ref<MouseCursor> HandOpen();
    static Ref<MouseCursor> HandClosed();
    static Ref<MouseCursor> IBeam();
    static Ref<MouseCursor> Watch();
    // A cursor drawn from a picture (its mask gives the transparency) with its
    // hot spot at hotX, hotY of the picture.
    static Ref<MouseCursor> FromPicture(const std::shared_ptr<Picture>& picture, Integer hotX, Integer hotY);

    explicit MouseCursor(QCursor cursor) : m_cursor(std::move(cursor)) {}
    const QCursor& ToQCursor() const { return m_cursor; }

    // Shows `cursor` over `widget` (nil: the default arrow).
    static void Apply(QWidget* widget, const std::shared_ptr<MouseCursor>& cursor);
    // The application-wide cursor over every window (nil: each control's own).
    static void SetApplicationCursor(const std::shared_ptr<MouseCursor>& cursor);
    static Ref<MouseCursor> ApplicationCursor();

private:
    QCursor m_cursor;
};

} // namespace fw
