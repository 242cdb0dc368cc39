// Listbox: whether its scroll bars are on screen.
#include "framework/gui/Listbox.h"
#include "framework/gui/ListboxView.h"

#include <QScrollBar>

namespace fw {

// EnsureLayout runs first, so the answer reflects the current rows and columns; isVisibleTo is
// relative to the scroll area, so it holds while the window is hidden.
Boolean Listbox::VerticalScrollBarShown() {
    EnsureLayout();
    auto* view = qobject_cast<QAbstractScrollArea*>(Widget());
    return view && view->verticalScrollBar()->isVisibleTo(view);
}

// Same check as the vertical bar, made for the horizontal one.
Boolean Listbox::HorizontalScrollBarShown() {
    EnsureLayout();
    auto* view = qobject_cast<QAbstractScrollArea*>(Widget());
    return view && view->horizontalScrollBar()->isVisibleTo(view);
}

} // namespace fw
