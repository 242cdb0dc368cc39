/*
 * Declares the round rectangle control's fill and border colours, border width and corner oval
 * sizes, which the painting widget reads directly through friendship.
 */
#pragma once
// fw::RoundRectangle: a filled rectangle with rounded corners and a border.
#include "RectControl.h"
#include "framework/core/Color.h"

namespace fw {

class RoundRectangle : public RectControl {
public:
    explicit RoundRectangle(ControlParent parent);

    Color FillColor() const { return m_fill; }
    void FillColor(Color c);
    Color BorderColor() const { return m_border; }
    void BorderColor(Color c);
    Integer BorderWidth() const { return m_borderWidth; }
    void BorderWidth(Integer v);
    Integer OvalWidth() const { return m_ovalWidth; }
    void OvalWidth(Integer v);
    Integer OvalHeight() const { return m_ovalHeight; }
    void OvalHeight(Integer v);

private:
    friend class RoundRectangleWidget;
    // The default fill is white, the border black.
    Color m_fill{0xFFFFFF}, m_border{0x000000};
    // A border width of zero or less turns the pen off when painting.
    Integer m_borderWidth = 1, m_ovalWidth = 16, m_ovalHeight = 16;
};

} // namespace fw
