#pragma once
// TGAPicture: a true-colour Truevision TGA image (24 or 32 bits a pixel,
// uncompressed or run-length encoded) decoded into its own byte buffer. Rows
// keep the file's order (FlipVertical tells when the bottom row comes first);
// Pixel answers colours with y counted from the top either way.
//
// Files are untrusted: every byte is read through bounds-checked accessors,
// an image whose buffer would pass 256 MiB is refused (code 4), and a file
// that cannot hold the pixels it declares is refused (code 2) before any
// buffer is made.
#include "framework/core/Color.h"
#include "framework/core/MemoryBlock.h"
#include "framework/core/RuntimeException.h"

namespace fw {
class BinaryStream;
class FolderItem;
} // namespace fw

class TGAPicture : public fw::MemoryBlock {
public:
    static constexpr fw::Int64 kMaxBufferBytes = 256ll * 1024 * 1024;

    // Result codes of LoadFile.
    static constexpr fw::Integer kLoaded = 0;
    static constexpr fw::Integer kCannotOpen = 1;
    static constexpr fw::Integer kReadError = 2;
    static constexpr fw::Integer kUnsupportedType = 3;
    static constexpr fw::Integer kBadDimensions = 4;

    // An empty picture.
    TGAPicture();

    fw::Integer Width() const { return mWidth; }
    fw::Integer Height() const { return mHeight; }
    // 0 loaded; 1 not readable; 2 short header or pixel data, or a read
    // error; 3 neither type 2 nor 10; 4 no pixels, not 24 or 32 bits, or too
    // large. dropAlpha keeps 3 bytes a pixel from a 32-bit file.
    fw::Integer LoadFile(const fw::FolderItem& file, fw::Boolean dropAlpha);
    fw::Boolean HasAlphaChannel() const { return mBytesPerPixel == 4; }
    // Exchanges the first and third byte of every pixel.
    void SwapRedAndBlueBytes();
    fw::Boolean InRGBOrder() const { return mInRGBOrder; }
    fw::Boolean FlipVertical() const { return mFlipVertical; }
    // The colour at column x and row y from the top; OutOfBoundsException
    // outside the loaded pixels.
    fw::Color Pixel(fw::Integer x, fw::Integer y) const;

protected:
    fw::Integer LoadUncompressedTGA(fw::BinaryStream& stream, fw::Boolean dropAlpha);
    fw::Integer LoadCompressedTGA(fw::BinaryStream& stream, fw::Boolean dropAlpha);
    // Decode run-length packets into the buffer, stopping when it is full;
    // False when the data end before it is.
    fw::Boolean LoadCompressed24BitData(const fw::MemoryBlock& data);
    fw::Boolean LoadCompressed32BitData(const fw::MemoryBlock& data, fw::Boolean dropAlpha);
    // The pixels in blue, green, red order: the own buffer when it is in that
    // order already, otherwise a swapped copy.
    fw::MemoryBlock GetBGRMemoryBlock();
    fw::MemoryBlock Get24BitBGRMemoryBlock();
    fw::MemoryBlock Get32BitBGRMemoryBlock();

    fw::Integer mWidth = 0;
    fw::Integer mHeight = 0;
    fw::Integer mBytesPerPixel = 0;
    fw::Boolean mInRGBOrder = false;
    fw::Boolean mFlipVertical = false;

private:
    fw::Boolean DecodeRunLength(const fw::MemoryBlock& data, fw::Integer storedBytes, fw::Integer keptBytes);
    fw::MemoryBlock SwappedCopy(fw::Integer bytesPerPixel) const;
};
