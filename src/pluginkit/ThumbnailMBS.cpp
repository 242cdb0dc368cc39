/*
 * Reads the picture's size from its header first, refuses it when too large, and lets the image
 * reader decode it directly at the reduced size.
 */
#include "ThumbnailMBS.h"

#include "framework/core/Numbers.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>

namespace pluginkit {

fw::Ref<fw::Picture> StringtoThumbnailMBS(const std::string& data, fw::Integer maxWidth,
                                          fw::Integer maxHeight, fw::Int64 maxPixels) {
    if (data.empty()) return nullptr;
    QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return nullptr;
    const fw::Int64 w = size.width(), h = size.height();
    // The product is 64-bit so large sides cannot overflow, and the check runs before any pixels
    // are decoded.
    if (w * h > maxPixels) return nullptr;
    if (maxWidth > 0 || maxHeight > 0) {
        const double fx = maxWidth > 0 ? static_cast<double>(maxWidth) / w : 1.0;
        const double fy = maxHeight > 0 ? static_cast<double>(maxHeight) / h : 1.0;
        // The smaller factor makes both sides fit: 4000x3000 with only maxWidth 500 gives 0.125,
        // so 500x375; a smaller picture gets a factor above 1 and is read unscaled.
        const double f = std::min(fx, fy);
        const fw::Integer nw = fw::ToInteger(std::max(1.0, f * w));
        const fw::Integer nh = fw::ToInteger(std::max(1.0, f * h));
        if (nw < w || nh < h) reader.setScaledSize(QSize(nw, nh));
    }
    const QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return fw::Picture::FromImage(image);
}

} // namespace pluginkit
