/*
 * Shows a QImage centred in a sunken, styled-panel QLabel that starts at 64 by 64; the image is
 * kept as set, and a null image clears the label's pixmap.
 */
#include "ImageWell.h"

#include <QLabel>
#include <QPixmap>

namespace fw {

ImageWell::ImageWell(ControlParent parent) : RectControl(parent, new QLabel) {
    auto* l = static_cast<QLabel*>(Widget());
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    SetBounds(0, 0, 64, 64);
}

void ImageWell::Image(const QImage& image) {
    m_image = image;
    static_cast<QLabel*>(Widget())->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

} // namespace fw
