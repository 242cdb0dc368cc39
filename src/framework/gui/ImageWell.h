#pragma once
// fw::ImageWell: a sunken frame showing an image, centred; it can hold controls.
#include "RectControl.h"

#include <QImage>

namespace fw {

class ImageWell : public RectControl {
public:
    explicit ImageWell(ControlParent parent);

    QImage Image() const { return m_image; }
    void Image(const QImage& image);

private:
    QImage m_image;
};

} // namespace fw
