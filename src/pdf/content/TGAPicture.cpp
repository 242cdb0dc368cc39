/*
 * Reads a Truevision TGA file into the picture's own buffer. LoadFile checks the 18-byte header,
 * records size, pixel depth and row order, skips the image ID and colour map, then hands the
 * stream to the raw or run-length loader. The raw loader keeps the file's blue-green-red byte
 * order, while the run-length decoder writes red-green-blue, and mInRGBOrder records which; Pixel,
 * SwapRedAndBlueBytes and the BGR getters read that flag. After loading, mBytesPerPixel is the
 * buffer's pixel size, which is 3 when a 32-bit file is loaded with dropAlpha.
 */
#include "pdf/content/TGAPicture.h"

#include "framework/files/BinaryStream.h"
#include "framework/files/FolderItem.h"
#include "pdf/content/AutomaticBusyCursorOff.h"

#include <algorithm>

namespace {

constexpr fw::Integer kHeaderSize = 18;

// Closes the stream when loading ends, whichever way it ends.
struct StreamCloser {
    fw::BinaryStream& stream;
    ~StreamCloser() { stream.Close(); }
};

} // namespace

TGAPicture::TGAPicture() : fw::MemoryBlock(0) {}

fw::Integer TGAPicture::LoadFile(const fw::FolderItem& file, fw::Boolean dropAlpha) {
    fw::FolderItem item(file);
    // A null item never opens a stream, so both cases return kCannotOpen.
    std::shared_ptr<fw::BinaryStream> stream = item.IsNull() ? nullptr : fw::BinaryStream::Open(item, false);
    if (!stream) return kCannotOpen;
    StreamCloser closer{*stream};
    stream->LittleEndian(true);

    // A file with fewer than 18 bytes gives a short block, which the next line answers with
    // kReadError.
    const fw::MemoryBlock header = fw::MemoryBlock::FromString(stream->Read(kHeaderSize));
    if (header.Size() < kHeaderSize || stream->ReadError()) return kReadError;

    const fw::Integer idLength = header.Byte(0);
    const fw::Integer colorMapType = header.Byte(1);
    const fw::Integer imageType = header.Byte(2);
    const fw::Integer colorMapLength = header.UShort(5);
    const fw::Integer colorMapEntryBits = header.Byte(7);
    // Type 2 is uncompressed true-colour and type 10 is run-length true-colour; any other type
    // returns before any member is set.
    if (imageType != 2 && imageType != 10) return kUnsupportedType;

    // Width and height are little-endian 16-bit values, at most 65535 each; bytes 32 and 3 give 32
    // + 256 * 3 = 800.
    mWidth = header.Byte(12) + 256 * header.Byte(13);
    mHeight = header.Byte(14) + 256 * header.Byte(15);
    // 24 bits give 3 and 32 give 4; 16 or 8 bits give 2 or 1 and are refused below.
    mBytesPerPixel = header.Byte(16) / 8;
    // Bit 5 of the descriptor clear means the bottom row is stored first.
    mFlipVertical = (header.Byte(17) & 32) == 0;
    if (mWidth < 1 || mHeight < 1 || (mBytesPerPixel != 3 && mBytesPerPixel != 4)) return kBadDimensions;
    // The product is taken in 64 bits, so a 65535 by 65535 by 4 picture is refused rather than
    // wrapping.
    if (static_cast<fw::Int64>(mWidth) * mHeight * mBytesPerPixel > kMaxBufferBytes) return kBadDimensions;

    // The image ID and any colour map are skipped together; 256 map entries of 24 bits add 768
    // bytes.
    fw::Int64 skip = idLength;
    // Entries of 15 bits take two bytes, as every entry takes whole bytes.
    if (colorMapType == 1) skip += static_cast<fw::Int64>(colorMapLength) * ((colorMapEntryBits + 7) / 8);
    stream->Position(stream->Position() + skip);

    return imageType == 2 ? LoadUncompressedTGA(*stream, dropAlpha) : LoadCompressedTGA(*stream, dropAlpha);
}

fw::Integer TGAPicture::LoadUncompressedTGA(fw::BinaryStream& stream, fw::Boolean dropAlpha) {
    const fw::Integer pixels = mWidth * mHeight;
    const fw::Integer storedBytes = mBytesPerPixel;
    // With dropAlpha, a 4-byte pixel keeps its first three bytes; a 3-byte file ignores dropAlpha.
    const fw::Integer keptBytes = dropAlpha && storedBytes == 4 ? 3 : storedBytes;
    mBytesPerPixel = keptBytes;
    // Raw TGA pixels are stored blue, green, red, and this loader copies them in that order.
    mInRGBOrder = false;
    // A file too short for its pixels is refused before the buffer is made,
    // so that a small file never costs a large buffer.
    if (stream.Length() - stream.Position() < static_cast<fw::Int64>(pixels) * storedBytes) return kReadError;
    // The buffer is sized in kept bytes: 10 by 10 pixels from a 32-bit file with dropAlpha give
    // 300 bytes.
    Size(pixels * keptBytes);

    const fw::String raw = stream.Read(pixels * storedBytes);
    if (stream.ReadError() ||
        static_cast<fw::Int64>(raw.size()) < static_cast<fw::Int64>(pixels) * storedBytes)
        return kReadError;
    const fw::MemoryBlock in = fw::MemoryBlock::FromString(raw);
    // Equal sizes need only one block copy.
    if (keptBytes == storedBytes) {
        std::copy_n(in.data(), static_cast<size_t>(pixels) * storedBytes, data());
        return kLoaded;
    }
    AutomaticBusyCursorOff busy;
    // Bytes 0 to 2 of every 4-byte pixel go to consecutive 3-byte slots; the fourth byte, the
    // alpha, is dropped.
    for (fw::Integer i = 0; i < pixels; ++i) {
        Byte(i * 3, in.Byte(i * 4));
        Byte(i * 3 + 1, in.Byte(i * 4 + 1));
        Byte(i * 3 + 2, in.Byte(i * 4 + 2));
    }
    return kLoaded;
}

fw::Integer TGAPicture::LoadCompressedTGA(fw::BinaryStream& stream, fw::Boolean dropAlpha) {
    // The longest useful data give every pixel a packet of its own; what
    // follows (a file footer, say) is not needed.
    const fw::Int64 useful = static_cast<fw::Int64>(mWidth) * mHeight * (mBytesPerPixel + 1);
    // Reading is capped at both the useful length and what remains, so a short file reads only
    // what it has; the check below judges whether that is enough.
    const fw::Int64 rest = std::max<fw::Int64>(0, stream.Length() - stream.Position());
    const fw::String raw = stream.Read(static_cast<fw::Integer>(std::min(useful, rest)));
    if (stream.ReadError()) return kReadError;
    stream.Close();

    // The decoder below writes red, green, blue, unlike the raw loader.
    mInRGBOrder = true;
    // Every packet takes at least a header and one stored pixel and stands
    // for at most 128 pixels: data that cannot fill the picture are refused
    // before the buffer is made.
    const fw::Int64 packets = static_cast<fw::Int64>(raw.size()) / (1 + mBytesPerPixel);
    // For example, 100 by 100 pixels of 3 bytes from 300 bytes make 75 packets, 9600 pixels at
    // most, fewer than 10000, so the file is refused.
    if (packets * 128 < static_cast<fw::Int64>(mWidth) * mHeight) return kReadError;

    const fw::MemoryBlock data = fw::MemoryBlock::FromString(raw);
    const fw::Boolean complete =
        mBytesPerPixel == 4 ? LoadCompressed32BitData(data, dropAlpha) : LoadCompressed24BitData(data);
    return complete ? kLoaded : kReadError;
}

fw::Boolean TGAPicture::LoadCompressed24BitData(const fw::MemoryBlock& data) {
    Size(mWidth * mHeight * 3);
    return DecodeRunLength(data, 3, 3);
}

fw::Boolean TGAPicture::LoadCompressed32BitData(const fw::MemoryBlock& data, fw::Boolean dropAlpha) {
    if (dropAlpha) mBytesPerPixel = 3;
    // mBytesPerPixel must be updated before Size, as the buffer size and later Pixel offsets both
    // use it.
    Size(mWidth * mHeight * mBytesPerPixel);
    return DecodeRunLength(data, 4, mBytesPerPixel);
}

fw::Boolean TGAPicture::DecodeRunLength(const fw::MemoryBlock& data, fw::Integer storedBytes,
                                        fw::Integer keptBytes) {
    // end is the buffer size, so decoding stops once every pixel is written, even if packets
    // remain.
    AutomaticBusyCursorOff busy;
    const fw::Integer end = Size();
    const fw::Integer available = data.Size();
    fw::Integer in = 0;
    fw::Integer out = 0;
    // Writes the stored pixel at `from` as red, green, blue (and alpha).
    auto put = [&](fw::Integer from) {
        Byte(out, data.Byte(from + 2));
        Byte(out + 1, data.Byte(from + 1));
        Byte(out + 2, data.Byte(from));
        if (keptBytes == 4) Byte(out + 3, data.Byte(from + 3));
        out += keptBytes;
    };
    while (in < available && out < end) {
        const fw::Integer h = data.Byte(in);
        // A header of 128 or more is a run: one stored pixel repeated h - 127 times, so 130 gives
        // 3 copies. A run whose pixel is cut short ends the loop and leaves out short of end.
        if (h >= 128) {
            if (in + 1 + storedBytes > available) break;
            for (fw::Integer n = h - 127; n > 0 && out < end; --n)
                put(in + 1);
            in += 1 + storedBytes;
        } else {
            // Below 128 the packet holds h + 1 literal pixels; one that runs past the data makes
            // the whole decode fail.
            for (fw::Integer n = 0; n <= h && out < end; ++n) {
                const fw::Integer from = in + 1 + n * storedBytes;
                if (from + storedBytes > available) return false;
                put(from);
            }
            in += 1 + storedBytes * (h + 1);
        }
    }
    // True only when the buffer was filled exactly; a run that would overshoot is cut at end by
    // the loop conditions.
    return out == end;
}

void TGAPicture::SwapRedAndBlueBytes() {
    AutomaticBusyCursorOff busy;
    if (mBytesPerPixel > 0) {
        unsigned char* p = data();
        const fw::Integer size = Size();
        // The step is the current pixel size, so 3- and 4-byte buffers both work; offset + 2 keeps
        // every swap inside the buffer.
        for (fw::Integer offset = 0; offset + 2 < size; offset += mBytesPerPixel)
            std::swap(p[offset], p[offset + 2]);
    }
    // The flag flips even when there is nothing to swap.
    mInRGBOrder = !mInRGBOrder;
}

fw::Color TGAPicture::Pixel(fw::Integer x, fw::Integer y) const {
    if (x < 0 || x >= mWidth || y < 0 || y >= mHeight) throw fw::OutOfBoundsException("Index out of bounds");
    // Bottom-first files store row y at mHeight - 1 - y; in a 10-row file, y = 0 reads stored row
    // 9.
    const fw::Integer row = mFlipVertical ? mHeight - 1 - y : y;
    // A refused or cut-short file leaves the header's size with fewer pixels
    // (or none) in the buffer: the offset may lie far beyond it.
    const fw::Int64 at64 = (static_cast<fw::Int64>(row) * mWidth + x) * mBytesPerPixel;
    if (mBytesPerPixel < 3 || at64 + 3 > Size()) throw fw::OutOfBoundsException("Index out of bounds");
    const fw::Integer at = static_cast<fw::Integer>(at64);
    const fw::Integer b0 = Byte(at), b1 = Byte(at + 1), b2 = Byte(at + 2);
    // A raw-loaded buffer holds blue first, so its bytes are reversed into red, green, blue.
    return mInRGBOrder ? fw::RGB(b0, b1, b2) : fw::RGB(b2, b1, b0);
}

fw::MemoryBlock TGAPicture::GetBGRMemoryBlock() {
    // A buffer still in file order is returned as is.
    if (!mInRGBOrder) return *this;
    return HasAlphaChannel() ? Get32BitBGRMemoryBlock() : Get24BitBGRMemoryBlock();
}

fw::MemoryBlock TGAPicture::Get24BitBGRMemoryBlock() {
    return mInRGBOrder ? SwappedCopy(3) : *this;
}

fw::MemoryBlock TGAPicture::Get32BitBGRMemoryBlock() {
    return mInRGBOrder ? SwappedCopy(4) : *this;
}

// Works on a copy, so the picture's own byte order and flag are unchanged.
fw::MemoryBlock TGAPicture::SwappedCopy(fw::Integer bytesPerPixel) const {
    AutomaticBusyCursorOff busy;
    fw::MemoryBlock copy(Size());
    std::copy_n(data(), static_cast<size_t>(Size()), copy.data());
    unsigned char* p = copy.data();
    for (fw::Integer offset = 0; offset + 2 < copy.Size(); offset += bytesPerPixel)
        std::swap(p[offset], p[offset + 2]);
    return copy;
}
