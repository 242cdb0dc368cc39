/*
 * Makes the placard a raised, self-filling Qt frame panel, 100 by 20 until moved.
 */
#include "Placard.h"

#include <QFrame>

namespace fw {

Placard::Placard(ControlParent parent) : RectControl(parent, new QFrame) {
    auto* f = static_cast<QFrame*>(Widget());
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    SetBounds(0, 0, 100, 20);
}

} // namespace fw
