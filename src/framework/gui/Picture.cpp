/*
 * Holds an RGB32 image plus an optional greyscale mask picture, in which 0 is opaque and 255
 * transparent. Drawing goes through a graphics surface that bumps a generation counter on every
 * change. Generation combines that counter with the mask's, and ToImage relies on it to reuse a
 * cached ARGB composite of image, mask and white-as-transparent. Pictures are made blank, from a
 * QImage, from a file or from bytes, and are saved as PNG with alpha or as JPEG without it.
 */
#include "framework/gui/Picture.h"

#include "framework/gui/Font.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/GraphicsSurface.h"
#include "framework/gui/RGBSurface.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace fw {

namespace {

// Larger pictures are refused as if memory were short.
constexpr qint64 kMaxPixels = qint64(1) << 28;

QImage Make72Dpi(QImage img) {
    img.setDotsPerMeterX(kDotsPerMeter72);
    img.setDotsPerMeterY(kDotsPerMeter72);
    return img;
}

QString QStr(const String& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

Picture::Picture(QImage image, Integer depth, bool isMask)
    : m_image(std::make_shared<QImage>(Make72Dpi(std::move(image)))), m_depth(depth), m_isMask(isMask) {
    m_surface = std::make_shared<ImageGraphicsSurface>(m_image, isMask, depth > 0 && depth <= 2);
    // Depth 1 or 2 limits a non-mask picture to 1 << depth grey levels, that is 2 or 4.
    if (!isMask && depth > 0 && depth <= 2) m_surface->SetGreyLevels(1 << depth);
    // The lambda holds its own copy of the counter handle, so drawing bumps the same counter that
    // RGBSurface is given.
    m_surface->SetOnChanged([generation = m_generation](const QRect&) { ++*generation; });
}

Picture::~Picture() = default;

Ref<Picture> Picture::New(Integer width, Integer height, Integer depth) {
    if (width <= 0 || height <= 0) return nullptr;
    // The product is taken in 64 bits so it cannot overflow: 20000 x 20000 is 400,000,000 pixels,
    // which is over the 268,435,456 limit, so it answers nil.
    if (qint64(width) * qint64(height) > kMaxPixels) return nullptr;
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull()) return nullptr;
    img.fill(QColor(255, 255, 255));
    return std::shared_ptr<Picture>(new Picture(std::move(img), depth, false));
}

Ref<Picture> Picture::FromImage(const QImage& image) {
    if (image.isNull()) return nullptr;
    if (!image.hasAlphaChannel())
        return std::shared_ptr<Picture>(new Picture(image.convertToFormat(QImage::Format_RGB32), 32, false));
    // Colours without premultiplication; the alpha becomes the mask.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto pic = std::shared_ptr<Picture>(new Picture(argb.convertToFormat(QImage::Format_RGB32), 32, false));
    QImage mask(argb.width(), argb.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* dst = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            dst[x] = static_cast<uchar>(255 - qAlpha(src[x]));
    }
    pic->m_mask = std::shared_ptr<Picture>(new Picture(std::move(mask), 8, true));
    return pic;
}

Ref<Picture> Picture::Open(const String& path) {
    QImageReader reader(QStr(path));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) return nullptr;
    return FromImage(img);
}

Ref<Picture> Picture::FromData(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) return nullptr;
    return FromImage(img);
}

Ref<fw::Graphics> Picture::Graphics() {
    if (!m_graphics) m_graphics = std::make_shared<fw::Graphics>(m_surface);
    return m_graphics;
}

Ref<Picture> Picture::Mask(Boolean create) {
    if (m_isMask) return nullptr;
    if (!m_mask && create) {
        QImage mask(Width(), Height(), QImage::Format_Grayscale8);
        if (mask.isNull()) return nullptr;
        // An all-zero mask keeps every pixel opaque.
        mask.fill(0);
        m_mask = std::shared_ptr<Picture>(new Picture(std::move(mask), 8, true));
        Touch();
    }
    return m_mask;
}

void Picture::RemoveMask() {
    m_mask.reset();
    Touch();
}

Ref<fw::RGBSurface> Picture::RGBSurface() {
    if (!m_rgbSurface)
        m_rgbSurface = std::shared_ptr<fw::RGBSurface>(new fw::RGBSurface(m_image, m_generation));
    return m_rgbSurface;
}

UInt64 Picture::Generation() const {
    // The mask's count sits in the upper 32 bits, and the +1 tells a mask at count 0 apart from no
    // mask; image 5 with mask 2 gives (2 << 32) + 6.
    return *m_generation + (m_mask ? (m_mask->Generation() << 32) + 1 : 0);
}

QImage Picture::ToImage() const {
    if (m_isMask) return *m_image;
    if (!m_mask && m_transparent != 1) return *m_image;
    UInt64 generation = Generation();
    // The composite is reused only while both the generation and the transparency setting match
    // the ones it was built with.
    if (!m_composed.isNull() && m_composedGeneration == generation && m_composedTransparent == m_transparent)
        return m_composed;
    QImage out = m_image->convertToFormat(QImage::Format_ARGB32);
    const QImage* mask = m_mask ? m_mask->m_image.get() : nullptr;
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uchar* m = mask ? mask->constScanLine(y) : nullptr;
        for (int x = 0; x < out.width(); ++x) {
            int alpha = m ? 255 - m[x] : 255;
            // With m_transparent at 1, pure white pixels become fully transparent whatever the
            // mask says.
            if (m_transparent == 1 && (line[x] & 0xFFFFFF) == 0xFFFFFF) alpha = 0;
            line[x] = (line[x] & 0xFFFFFF) | (QRgb(alpha) << 24);
        }
    }
    m_composed = out;
    m_composedGeneration = generation;
    m_composedTransparent = m_transparent;
    return out;
}

Ref<Picture> Picture::Copy() const {
    QImage copy = *m_image;
    // detach forces a deep copy, so drawing on the copy leaves this picture's pixels untouched.
    copy.detach();
    auto pic = std::shared_ptr<Picture>(new Picture(std::move(copy), m_depth, m_isMask));
    pic->m_transparent = m_transparent;
    if (m_mask) pic->m_mask = m_mask->Copy();
    return pic;
}

std::string Picture::Encode(const char* format) const {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Only PNG gets the composed image with alpha; every other format gets the raw pixels without
    // the mask.
    QImage img = QByteArray(format).compare("PNG", Qt::CaseInsensitive) == 0 ? ToImage() : *m_image;
    if (!writer.write(img)) return std::string();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

namespace {

Boolean WriteFile(const String& path, const std::string& bytes) {
    // Encode answers empty bytes when it fails, so empty input counts as a failed save and no file
    // is touched.
    if (bytes.empty()) return false;
    QSaveFile file(QStr(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves any old file intact.
    return file.commit();
}

} // namespace

Boolean Picture::SaveAsPNG(const String& path) const {
    return WriteFile(path, Encode("PNG"));
}

Boolean Picture::SaveAsJPEG(const String& path) const {
    return WriteFile(path, Encode("JPEG"));
}

} // namespace fw
