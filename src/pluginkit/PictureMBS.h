#pragma once
// pluginkit::PictureMBS: a picture as the kit's PNG and TIFF readers deliver
// it, colours and transparency together, turned into a framework picture
// (transparency as its mask) by CombinePictureWithMask.
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "framework/gui/Picture.h"

#include <QImage>

#include <memory>
#include <string>
#include <utility>

namespace pluginkit {

class PictureMBS {
public:
    explicit PictureMBS(QImage image) : m_image(std::move(image)) {}

    fw::Integer Width() const { return m_image.width(); }
    fw::Integer Height() const { return m_image.height(); }
    // A framework picture whose mask carries the alpha: level = 255 - alpha.
    fw::Ref<fw::Picture> CombinePictureWithMask() const;
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

// The PNG picture in the file, or nil when it is not a readable PNG image.
// The gamma argument is accepted and not used.
fw::Ref<PictureMBS> OpenAsPNGMBS(const fw::String& path, fw::Double gamma = 0);
// The TIFF picture in the file, or nil. With headerOnly the picture has the
// file's size and no pixels read (all transparent).
fw::Ref<PictureMBS> OpenAsTiffMBS(const fw::String& path, fw::Boolean headerOnly = false);

// A smaller or larger copy of `picture` (its mask scaled alike), smooth when
// antiAlias; nil for a nil picture or a size below 1. yieldTicks is not used.
fw::Ref<fw::Picture> ScaleMBS(const std::shared_ptr<fw::Picture>& picture, fw::Integer width,
                              fw::Integer height, fw::Boolean antiAlias = true, fw::Integer yieldTicks = 0);
// The picture held in file data (any supported format), or nil. The name and
// MIME type are hints and not needed.
fw::Ref<fw::Picture> StringtoPictureMBS(const std::string& data, const fw::String& name = fw::String(),
                                        const fw::String& mimeType = fw::String());

// File references (anything with a NativePath()).
template <class File, class = decltype(std::declval<const File&>().NativePath())>
fw::Ref<PictureMBS> OpenAsPNGMBS(const File& file, fw::Double gamma = 0) {
    return OpenAsPNGMBS(fw::String(file.NativePath()), gamma);
}
template <class File, class = decltype(std::declval<const File&>().NativePath())>
fw::Ref<PictureMBS> OpenAsTiffMBS(const File& file, fw::Boolean headerOnly = false) {
    return OpenAsTiffMBS(fw::String(file.NativePath()), headerOnly);
}

} // namespace pluginkit
