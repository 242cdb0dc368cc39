#pragma once
// fw::RGBSurface: direct pixel access to a picture's colours (never its mask).
#include "framework/core/Color.h"

#include <QImage>

#include <array>
#include <memory>

namespace fw {

class Picture;

class RGBSurface {
public:
    // Out-of-range reads answer black; out-of-range writes do nothing.
    Color Pixel(Integer x, Integer y) const;
    void Pixel(Integer x, Integer y, Color c);
    // Replaces each of red, green and blue of every pixel by map[value].
    void Transform(const std::array<Integer, 256>& map);
    Integer Width() const { return m_image->width(); }
    Integer Height() const { return m_image->height(); }

private:
    friend class Picture;
    RGBSurface(std::shared_ptr<QImage> image, std::shared_ptr<UInt64> generation)
        : m_image(std::move(image)), m_generation(std::move(generation)) {}

    std::shared_ptr<QImage> m_image;
    std::shared_ptr<UInt64> m_generation;
};

} // namespace fw
