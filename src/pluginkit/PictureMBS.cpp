/*
 * Opens PNG and TIFF files through Qt's image reader as PictureMBS, and converts and scales
 * framework pictures. Read serves both openers: it checks that the file's content, not its name,
 * is of the wanted format, then either decodes the pixels or, for a header-only request, builds a
 * transparent image of the size the header reports.
 */
#include "pluginkit/PictureMBS.h"

#include <QImageReader>

namespace pluginkit {

namespace {

std::shared_ptr<PictureMBS> Read(const fw::String& path, const char* format, bool headerOnly) {
    QImageReader reader(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    reader.setDecideFormatFromContent(true);
    // The format is decided from the bytes, so a JPEG file named .png gives nil here.
    if (!reader.canRead() || reader.format().compare(format, Qt::CaseInsensitive) != 0) return nullptr;
    if (headerOnly) {
        QSize size = reader.size();
        if (!size.isValid() || size.isEmpty()) return nullptr;
        // Only the header has been read; if an image of that size cannot be allocated, QImage is
        // null and the result is nil.
        QImage blank(size, QImage::Format_ARGB32);
        if (blank.isNull()) return nullptr;
        blank.fill(Qt::transparent);
        return std::make_shared<PictureMBS>(std::move(blank));
    }
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return std::make_shared<PictureMBS>(std::move(image));
}

} // namespace

fw::Ref<fw::Picture> PictureMBS::CombinePictureWithMask() const {
    return fw::Picture::FromImage(m_image);
}

fw::Ref<fw::Picture> ScaleMBS(const std::shared_ptr<fw::Picture>& picture, fw::Integer width,
                              fw::Integer height, fw::Boolean antiAlias, fw::Integer) {
    if (!picture || width < 1 || height < 1) return nullptr;
    const Qt::TransformationMode mode = antiAlias ? Qt::SmoothTransformation : Qt::FastTransformation;
    return fw::Picture::FromImage(picture->ToImage().scaled(width, height, Qt::IgnoreAspectRatio, mode));
}

fw::Ref<fw::Picture> StringtoPictureMBS(const std::string& data, const fw::String&, const fw::String&) {
    return fw::Picture::FromData(data);
}

fw::Ref<PictureMBS> OpenAsPNGMBS(const fw::String& path, fw::Double) {
    return Read(path, "png", false);
}

fw::Ref<PictureMBS> OpenAsTiffMBS(const fw::String& path, fw::Boolean headerOnly) {
    return Read(path, "tiff", headerOnly);
}

} // namespace pluginkit
