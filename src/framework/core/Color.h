#pragma once
// fw::Color: packed &hRRGGBB (red in bits 16-23; the high byte is ignored).
// A distinct type so that overloads by Integer and Color never collide.
#include "Types.h"

namespace fw {

class Color {
public:
    constexpr Color() = default;
    constexpr explicit Color(UInt32 rgb) : m_rgb(rgb & 0xFFFFFFu) {}

    constexpr UInt32 Value() const { return m_rgb; }
    constexpr Integer Red() const { return static_cast<Integer>((m_rgb >> 16) & 0xFF); }
    constexpr Integer Green() const { return static_cast<Integer>((m_rgb >> 8) & 0xFF); }
    constexpr Integer Blue() const { return static_cast<Integer>(m_rgb & 0xFF); }

    friend constexpr bool operator==(Color a, Color b) { return a.m_rgb == b.m_rgb; }

private:
    UInt32 m_rgb = 0;
};

// Components are clamped to 0...255.
constexpr Color RGB(Integer r, Integer g, Integer b) {
    auto clamp = [](Integer v) -> UInt32 { return static_cast<UInt32>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return Color((clamp(r) << 16) | (clamp(g) << 8) | clamp(b));
}

} // namespace fw
