// Fuzz target: the TGA loader and the pictures that reach a PDF page. Any
// bytes give a load code or a picture of at most 256 MiB whose every pixel
// can be read; dropping the alpha byte changes no colour; a picture read from
// file data turns into exactly three bytes a pixel.
#include "FuzzCheck.h"
#include "framework/core/RuntimeException.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "pdf/content/PDFPictureImage.h"
#include "pdf/content/TGAPicture.h"
#include "pluginkit/ThumbnailMBS.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Pictures above this many pixels are checked at their corners only, to keep
// each run short.
constexpr fw::Int64 kFullCheckPixels = 1 << 14;

struct Loaded : TGAPicture {
    using TGAPicture::GetBGRMemoryBlock;
    using TGAPicture::mBytesPerPixel;
};

struct Placed : PDFPictureImage {
    explicit Placed(const fw::Ref<fw::Picture>& pic) : PDFPictureImage(pic, 0, 0, 0, 0) {}
    using PDFPictureImage::CreateMemoryblockWithBitmapData;
};

// After any load, finished or not, a pixel inside the size the header gave
// is a colour or out of bounds.
void ProbeCorners(const Loaded& tga) {
    for (fw::Integer y : {fw::Integer(0), tga.Height() - 1})
        for (fw::Integer x : {fw::Integer(0), tga.Width() - 1})
            try {
                tga.Pixel(x, y);
            } catch (const fw::OutOfBoundsException&) {
            }
}

bool Outside(const Loaded& tga, fw::Integer x, fw::Integer y) {
    try {
        tga.Pixel(x, y);
    } catch (const fw::OutOfBoundsException&) {
        return true;
    }
    return false;
}

// Visits every pixel of a small picture, the corners of a large one.
template <class Visit> void EachPixel(fw::Integer width, fw::Integer height, Visit visit) {
    if (static_cast<fw::Int64>(width) * height <= kFullCheckPixels) {
        for (fw::Integer y = 0; y < height; ++y)
            for (fw::Integer x = 0; x < width; ++x)
                visit(x, y);
        return;
    }
    for (fw::Integer y : {fw::Integer(0), height - 1})
        for (fw::Integer x : {fw::Integer(0), width - 1})
            visit(x, y);
}

void CheckTGA(const fw::FolderItem& file) {
    Loaded kept, dropped;
    const fw::Integer code = kept.LoadFile(file, false);
    FUZZ_CHECK(code >= TGAPicture::kLoaded && code <= TGAPicture::kBadDimensions);
    FUZZ_CHECK(dropped.LoadFile(file, true) == code);
    ProbeCorners(kept);
    ProbeCorners(dropped);
    if (code != TGAPicture::kLoaded) return;

    const fw::Integer w = kept.Width(), h = kept.Height();
    FUZZ_CHECK(w >= 1 && h >= 1 && w <= 65535 && h <= 65535);
    FUZZ_CHECK(kept.mBytesPerPixel == 3 || kept.mBytesPerPixel == 4);
    FUZZ_CHECK(static_cast<fw::Int64>(kept.Size()) == static_cast<fw::Int64>(w) * h * kept.mBytesPerPixel);
    FUZZ_CHECK(kept.Size() <= TGAPicture::kMaxBufferBytes);
    FUZZ_CHECK(!dropped.HasAlphaChannel() && dropped.Size() == w * h * 3);
    FUZZ_CHECK(dropped.Width() == w && dropped.Height() == h);
    FUZZ_CHECK(Outside(kept, w, 0) && Outside(kept, 0, h) && Outside(kept, -1, 0) && Outside(kept, 0, -1));
    EachPixel(w, h,
              [&](fw::Integer x, fw::Integer y) { FUZZ_CHECK(kept.Pixel(x, y) == dropped.Pixel(x, y)); });

    const fw::MemoryBlock bgr = kept.GetBGRMemoryBlock();
    FUZZ_CHECK(bgr.Size() == kept.Size());
    const fw::Color corner = kept.Pixel(w - 1, h - 1);
    kept.SwapRedAndBlueBytes();
    kept.SwapRedAndBlueBytes();
    FUZZ_CHECK(kept.Pixel(w - 1, h - 1) == corner);

    if (static_cast<fw::Int64>(w) * h > kFullCheckPixels) return;
    Placed placed(nullptr);
    FUZZ_CHECK(placed.LoadTGA(file) == 0);
    FUZZ_CHECK(placed.Image && placed.Image->Width() == w && placed.Image->Height() == h);
    fw::Ref<fw::RGBSurface> surface = placed.Image->RGBSurface();
    EachPixel(w, h, [&](fw::Integer x, fw::Integer y) {
        const fw::Color c = kept.Pixel(x, y);
        const fw::Color p = surface->Pixel(x, y);
        FUZZ_CHECK(p.Red() == c.Red() && p.Green() == c.Green() && p.Blue() == c.Blue());
    });
    FUZZ_CHECK(placed.CreateMemoryblockWithBitmapData().Size() == w * h * 3);
}

// A picture of any format that the framework reads from file data, placed on
// a page as the report logo is.
void CheckPictureData(const std::string& bytes) {
    fw::Ref<fw::Picture> picture = fw::Picture::FromData(bytes);
    if (picture) {
        const fw::Int64 pixels = static_cast<fw::Int64>(picture->Width()) * picture->Height();
        FUZZ_CHECK(picture->Width() >= 1 && picture->Height() >= 1);
        if (pixels <= kFullCheckPixels) {
            Placed placed(picture);
            FUZZ_CHECK(placed.CreateMemoryblockWithBitmapData().Size() == pixels * 3);
        }
    }
    fw::Ref<fw::Picture> thumbnail = pluginkit::StringtoThumbnailMBS(bytes, 32, 32);
    if (thumbnail)
        FUZZ_CHECK(thumbnail->Width() >= 1 && thumbnail->Width() <= 32 && thumbnail->Height() >= 1 &&
                   thumbnail->Height() <= 32);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // The file the loader reads, removed when the program ends.
    static const struct Scratch {
        std::string path = "/tmp/rankvane-tga-fuzz-" + std::to_string(getpid()) + ".tga";
        ~Scratch() { std::remove(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    CheckTGA(fw::FolderItem(fw::String(path)));
    CheckPictureData(bytes);
    return 0;
}
