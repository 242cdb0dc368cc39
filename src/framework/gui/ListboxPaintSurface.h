#pragma once
// A Graphics surface over the painter of a list box's paint event, so that the
// per-cell graphics handed to the paint hooks draw straight onto the screen
// (or whatever device the list is rendered to).
#include "framework/gui/GraphicsSurface.h"

namespace fw {

class ListboxPaintSurface : public GraphicsSurface {
public:
    ListboxPaintSurface(QPainter& painter, int width, int height)
        : m_painter(painter), m_width(width), m_height(height) {}

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Paint(const std::function<void(QPainter&)>& f) override {
        m_painter.save();
        f(m_painter);
        m_painter.restore();
    }

private:
    QPainter& m_painter;
    int m_width;
    int m_height;
};

} // namespace fw
