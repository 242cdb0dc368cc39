/*
 * Reads, writes and remaps the colours of a shared QImage. 8-bit grayscale images are handled byte
 * by byte and other formats through QRgb values. Each write or remap increments the shared
 * generation counter so every holder of the same counter can tell the pixels changed; reads leave
 * it alone.
 */
#include "framework/gui/RGBSurface.h"

namespace fw {

namespace {

// Squeezes a map entry into a byte: -5 becomes 0 and 300 becomes 255.
uchar Clamp(Integer v) {
    return static_cast<uchar>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

} // namespace

Color RGBSurface::Pixel(Integer x, Integer y) const {
    if (x < 0 || y < 0 || x >= m_image->width() || y >= m_image->height()) return Color(0);
    if (m_image->format() == QImage::Format_Grayscale8) {
        UInt32 g = m_image->constScanLine(y)[x];
        // A gray byte of 0x80 is repeated into each channel, giving 0x808080.
        return Color((g << 16) | (g << 8) | g);
    }
    // Drops the alpha byte so the colour holds only the red, green and blue bytes.
    return Color(m_image->pixel(x, y) & 0xFFFFFF);
}

void RGBSurface::Pixel(Integer x, Integer y, Color c) {
    if (x < 0 || y < 0 || x >= m_image->width() || y >= m_image->height()) return;
    // Grayscale stores the luminance qGray computes from the colour; other formats get full
    // opacity with the colour's RGB.
    if (m_image->format() == QImage::Format_Grayscale8)
        m_image->scanLine(y)[x] = static_cast<uchar>(qGray(c.Red(), c.Green(), c.Blue()));
    else
        m_image->setPixel(x, y, 0xFF000000u | c.Value());
    ++*m_generation;
}

// Clamps the map into a byte table once, then looks each channel up in it; grayscale pixels use
// the table directly and alpha is kept as it was.
void RGBSurface::Transform(const std::array<Integer, 256>& map) {
    std::array<uchar, 256> lut;
    for (int i = 0; i < 256; ++i)
        lut[i] = Clamp(map[i]);
    if (m_image->format() == QImage::Format_Grayscale8) {
        for (int y = 0; y < m_image->height(); ++y) {
            uchar* line = m_image->scanLine(y);
            for (int x = 0; x < m_image->width(); ++x)
                line[x] = lut[line[x]];
        }
    } else {
        for (int y = 0; y < m_image->height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(m_image->scanLine(y));
            for (int x = 0; x < m_image->width(); ++x) {
                QRgb p = line[x];
                line[x] = qRgba(lut[qRed(p)], lut[qGreen(p)], lut[qBlue(p)], qAlpha(p));
            }
        }
    }
    ++*m_generation;
}

} // namespace fw
