#pragma once
// fw::Picture: an image with its own Graphics, an optional mask and the
// Transparent setting. Pictures are shared references (fw::Ref, nil-checked).
//
// The mask is a grey picture of the same size: level 0 (black) is opaque,
// 255 (white) transparent, a level g gives opacity (255 - g) / 255. It is made
// on demand, all black (fully opaque). Transparent 1 leaves white pixels out
// when the picture is drawn.
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <QImage>

#include <memory>

namespace fw {

class Graphics;
class ImageGraphicsSurface;
class RGBSurface;

class Picture {
public:
    // A new opaque white picture; nil when w or h <= 0 or memory is short.
    // Depth 1 and 2 pictures keep 2 and 4 grey levels and draw text aliased.
    static Ref<Picture> New(Integer width, Integer height, Integer depth = 32);
    // A picture of `image`; its alpha channel (if any) becomes the mask.
    static Ref<Picture> FromImage(const QImage& image);
    // Reads a picture file of any supported format (sniffed from its content);
    // nil when it is not a readable picture.
    static Ref<Picture> Open(const String& path);
    // Decodes picture file data held in memory; nil when unreadable.
    static Ref<Picture> FromData(const std::string& bytes);

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    Integer Width() const { return m_image->width(); }
    Integer Height() const { return m_image->height(); }
    Integer Depth() const { return m_depth; }
    // 0: opaque; 1: white pixels are not drawn.
    Integer Transparent() const { return m_transparent; }
    void Transparent(Integer t) { m_transparent = t; }

    // The picture's one graphics object; it keeps its settings between uses.
    Ref<fw::Graphics> Graphics();
    // The mask, made (all black) when `create` and there is none yet. Masks
    // have no mask of their own.
    Ref<Picture> Mask(Boolean create = true);
    Boolean HasMask() const { return m_mask != nullptr; }
    // Removes the mask (the picture becomes opaque).
    void RemoveMask();
    Boolean IsMask() const { return m_isMask; }
    Ref<fw::RGBSurface> RGBSurface();

    // Writes the picture; true on success. PNG keeps the mask as alpha.
    Boolean SaveAsPNG(const String& path) const;
    // JPEG at the encoder's default quality; colours only.
    Boolean SaveAsJPEG(const String& path) const;
    // The encoded bytes ("PNG" or "JPEG").
    std::string Encode(const char* format) const;

    // The colour pixels (RGB32; Grayscale8 for a mask).
    const QImage& Image() const { return *m_image; }
    // Colours with alpha = 255 - mask level, white pixels cleared when
    // Transparent is 1. Opaque pictures come back as RGB32.
    QImage ToImage() const;
    // A copy with its own pixels and a copy of the mask.
    Ref<Picture> Copy() const;
    // Counts changes of the pixels or the mask (cache keys for drawers).
    UInt64 Generation() const;

private:
    Picture(QImage image, Integer depth, bool isMask);
    void Touch() { ++*m_generation; }

    std::shared_ptr<QImage> m_image;
    std::shared_ptr<ImageGraphicsSurface> m_surface;
    std::shared_ptr<fw::Graphics> m_graphics;
    std::shared_ptr<Picture> m_mask;
    std::shared_ptr<fw::RGBSurface> m_rgbSurface;
    Integer m_depth = 32;
    Integer m_transparent = 0;
    bool m_isMask = false;
    // Shared with the surface and RGBSurface, which may outlive the picture.
    std::shared_ptr<UInt64> m_generation = std::make_shared<UInt64>(0);
    // The last composed image, reused while nothing changed.
    mutable QImage m_composed;
    mutable UInt64 m_composedGeneration = 0;
    mutable Integer m_composedTransparent = -1;
};

} // namespace fw
