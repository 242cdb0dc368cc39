/*
 * Builds TGA files byte by byte from one fixed 3 x 2 picture, writes them under $HOME and loads
 * them with TGAPicture. Each load is checked for its return code, size, alpha, channel order, flip
 * flag and every pixel. The files come from four helpers: Header makes the 18-byte header, Stored
 * gives one pixel's bytes, Rows lays out the stored rows and RunLength gives the packet form.
 * Stored files are also compared with what Qt's QImage reads. The remaining tests cover broken
 * files, declared sizes that the file cannot fill, and a refused load that follows a good one.
 */
#include "pdf/content/TGAPicture.h"
#include "framework/files/FolderItem.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One reference pixel, each channel 0..255; alpha reaches the file only in 32-bit cases.
struct Px {
    int r, g, b, a;
};

// A 3 x 2 image, top row first.
const std::vector<Px> kImage = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                {10, 20, 30, 40}, {10, 20, 30, 40}, {250, 240, 230, 7}};
// kImage is indexed as y * kW + x, with y = 0 as the top row.
constexpr int kW = 3, kH = 2;

// Multi-byte fields are little-endian, low byte first, so a width of 300 gives h[12] = 44 and
// h[13] = 1. Bytes 3-4 and 8-11 stay zero. Type 2 is used here for stored pixels and 10 for
// run-length.
std::string Header(int type, int width, int height, int depth, int descriptor, int idLength = 0,
                   int colorMapType = 0, int colorMapLength = 0, int colorMapBits = 0) {
    std::string h(18, '\0');
    h[0] = static_cast<char>(idLength);
    h[1] = static_cast<char>(colorMapType);
    h[2] = static_cast<char>(type);
    h[5] = static_cast<char>(colorMapLength & 0xFF);
    h[6] = static_cast<char>(colorMapLength >> 8);
    h[7] = static_cast<char>(colorMapBits);
    h[12] = static_cast<char>(width & 0xFF);
    h[13] = static_cast<char>(width >> 8);
    h[14] = static_cast<char>(height & 0xFF);
    h[15] = static_cast<char>(height >> 8);
    h[16] = static_cast<char>(depth);
    h[17] = static_cast<char>(descriptor);
    return h;
}

// Pixels are stored blue, green, red, then alpha only when bytes is 4, so {10, 20, 30, 40} with 4
// bytes becomes 30, 20, 10, 40.
std::string Stored(const Px& p, int bytes) {
    std::string s{static_cast<char>(p.b), static_cast<char>(p.g), static_cast<char>(p.r)};
    if (bytes == 4) s += static_cast<char>(p.a);
    return s;
}

// Rows in file order: bottom row first unless topFirst.
std::string Rows(int bytes, bool topFirst) {
    std::string s;
    for (int row = 0; row < kH; ++row) {
        // In bottom-first order, file row 0 takes y = kH - 1 = 1, the picture's lower row.
        const int y = topFirst ? row : kH - 1 - row;
        for (int x = 0; x < kW; ++x)
            s += Stored(kImage[y * kW + x], bytes);
    }
    return s;
}

// The format's footer, which Qt's reader needs to take the file.
std::string Footer() {
    // Eight zero bytes followed by the 18-character signature, 26 bytes in all. The explicit
    // length keeps the trailing NUL, which the literal alone would drop.
    return std::string(8, '\0') + std::string("TRUEVISION-XFILE.\0", 18);
}

// Run-length data for the top-first rows: raw packet of one, raw of one, raw
// of one, then a run of two and a run of one (header 128).
std::string RunLength(int bytes) {
    std::string s;
    for (int i = 0; i < 3; ++i)
        s += char(0) + Stored(kImage[i], bytes);
    // 129 is a run of two, which covers pixels 3 and 4 because kImage holds the same value for
    // both.
    s += char(129) + Stored(kImage[3], bytes);
    s += char(128) + Stored(kImage[5], bytes);
    return s;
}

class TGAFiles : public ::testing::Test {
protected:
    // The ofstream temporary is destroyed at the end of its statement, so the file is complete
    // before it is wrapped. Every call with the same name overwrites the previous file.
    fw::FolderItem Write(const std::string& name, const std::string& bytes) {
        const std::string path = std::string(std::getenv("HOME")) + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return fw::FolderItem(fw::String(path));
    }
};

// Pixel is checked in top-first coordinates whatever the file's row order, so the loader's flip
// must already be applied. Size is 3 * 2 * 4 = 24 with alpha kept, otherwise 18.
void ExpectImage(const TGAPicture& tga, bool alphaKept, const char* what) {
    ASSERT_EQ(tga.Width(), kW) << what;
    ASSERT_EQ(tga.Height(), kH) << what;
    EXPECT_EQ(tga.HasAlphaChannel(), alphaKept) << what;
    EXPECT_EQ(tga.Size(), kW * kH * (alphaKept ? 4 : 3)) << what;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Px& p = kImage[y * kW + x];
            EXPECT_EQ(tga.Pixel(x, y), fw::RGB(p.r, p.g, p.b)) << what << " at " << x << "," << y;
        }
}

// In these cases, run-length files are expected in RGB order and stored ones in file (BGR) order.
// Only bottom-first stored files report FlipVertical.
TEST_F(TGAFiles, StoredAndRunLengthFilesGiveTheSamePixels) {
    struct Case {
        const char* name;
        std::string bytes;
        // dropAlpha is passed to LoadFile. The other three flags are the expected HasAlphaChannel,
        // InRGBOrder and FlipVertical.
        bool dropAlpha, alphaKept, rgbOrder, flipped;
    };
    const Case cases[] = {
        {"24-bit, bottom row first", Header(2, kW, kH, 24, 0) + Rows(3, false) + Footer(), false, false,
         false, true},
        {"32-bit, top row first", Header(2, kW, kH, 32, 32 | 8) + Rows(4, true) + Footer(), false, true,
         false, false},
        {"32-bit with alpha dropped", Header(2, kW, kH, 32, 32 | 8) + Rows(4, true) + Footer(), true, false,
         false, false},
        {"bit 4 changes nothing", Header(2, kW, kH, 24, 16) + Rows(3, false) + Footer(), false, false, false,
         true},
        {"run-length 24-bit", Header(10, kW, kH, 24, 32) + RunLength(3), false, false, true, false},
        {"run-length 32-bit", Header(10, kW, kH, 32, 32) + RunLength(4), false, true, true, false},
        {"run-length 32-bit, alpha dropped", Header(10, kW, kH, 32, 32) + RunLength(4), true, false, true,
         false},
        {"run-length with a footer after the pixels",
         Header(10, kW, kH, 24, 32) + RunLength(3) + std::string(26, 'F'), false, false, true, false},
        {"run-length packet running past the image",
         Header(10, kW, kH, 24, 32) + RunLength(3).substr(0, 16) + char(255) + Stored(kImage[5], 3), false,
         false, true, false},
    };
    // All cases reuse case.tga, so each Write replaces the previous case's bytes.
    for (const auto& c : cases) {
        fw::FolderItem file = Write("case.tga", c.bytes);
        TGAPicture tga;
        ASSERT_EQ(tga.LoadFile(file, c.dropAlpha), 0) << c.name;
        EXPECT_EQ(tga.InRGBOrder(), c.rgbOrder) << c.name;
        EXPECT_EQ(tga.FlipVertical(), c.flipped) << c.name;
        // The overrun case keeps 16 bytes, which are the three raw packets and the run of two, so
        // five pixels are placed. The next header, 255, is a run of 128 with only one pixel left
        // to fill.
        if (std::string(c.name) == "run-length packet running past the image") {
            // The last pixel comes from the overrunning run.
            EXPECT_EQ(tga.Pixel(2, 1), fw::RGB(250, 240, 230));
            continue;
        }
        ExpectImage(tga, c.alphaKept, c.name);

        // Qt's reader agrees on the stored files.
        QImage oracle(QString::fromStdString(file.NativePath().str()));
        // Qt is consulted only for the stored cases. The 0xFFFFFF mask drops alpha from the QRgb
        // value so only the colour is compared.
        if (!c.rgbOrder) {
            ASSERT_FALSE(oracle.isNull()) << c.name;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    EXPECT_EQ(tga.Pixel(x, y).Value(), oracle.pixel(x, y) & 0xFFFFFFu) << c.name;
        }
    }
}

// The header has top-first rows and no footer. After the swap, Pixel must still give the original
// colours, so it has to follow the reported channel order.
TEST_F(TGAFiles, SwappingRedAndBlueKeepsTheColours) {
    TGAPicture tga;
    ASSERT_EQ(tga.LoadFile(Write("s.tga", Header(2, kW, kH, 32, 32) + Rows(4, true)), false), 0);
    tga.SwapRedAndBlueBytes();
    EXPECT_TRUE(tga.InRGBOrder());
    ExpectImage(tga, true, "swapped");
}

// Pixels start after 5 ID bytes and 256 * 3 = 768 map bytes, 773 bytes to skip. The header says
// type 2 with colour-map type 1.
TEST_F(TGAFiles, IdFieldAndColourMapAreSkipped) {
    const std::string id(5, 'i');
    const std::string map(256 * 3, 'm');
    TGAPicture tga;
    ASSERT_EQ(tga.LoadFile(
                  Write("m.tga", Header(2, kW, kH, 24, 32, 5, 1, 256, 24) + id + map + Rows(3, true)), false),
              0);
    ExpectImage(tga, false, "colour map skipped");
}

// With 128 x 2 pixels and descriptor 32, the file's first row is the top one. The run stores B =
// 1, G = 2, R = 3 and reads back as RGB(3, 2, 1). Raw pixel i stores B = i and R = 255 - i, so x =
// 0 gives RGB(255, 0, 0) and x = 127 gives RGB(128, 0, 127).
TEST_F(TGAFiles, LongPacketsFillWholeRows) {
    // 128 x 2: a run of 128 (header 255), then 128 raw pixels (header 127).
    std::string bytes = Header(10, 128, 2, 24, 32) + char(255) + std::string("\x01\x02\x03", 3) + char(127);
    for (int i = 0; i < 128; ++i)
        bytes += std::string{static_cast<char>(i), 0, static_cast<char>(255 - i)};
    TGAPicture tga;
    ASSERT_EQ(tga.LoadFile(Write("l.tga", bytes), false), 0);
    EXPECT_EQ(tga.Pixel(127, 0), fw::RGB(3, 2, 1));
    EXPECT_EQ(tga.Pixel(0, 1), fw::RGB(255, 0, 0));
    EXPECT_EQ(tga.Pixel(127, 1), fw::RGB(128, 0, 127));
}

// These cases show the codes: 2 for empty or short data, 3 for types 1, 9 and 3, and 4 for 15 or
// 16 bits or a zero or oversized dimension. Each failed load may keep no more than the 24 bytes of
// a real 3 x 2 picture.
TEST_F(TGAFiles, BrokenFilesGiveTheirCodes) {
    struct Case {
        const char* name;
        std::string bytes;
        int code;
    };
    const Case cases[] = {
        {"empty", "", 2},
        {"header cut short", Header(2, kW, kH, 24, 0).substr(0, 17), 2},
        {"colour-mapped", Header(1, kW, kH, 8, 0) + std::string(6, '\0'), 3},
        {"run-length colour-mapped", Header(9, kW, kH, 8, 0), 3},
        {"grey", Header(3, kW, kH, 8, 0), 3},
        {"16-bit", Header(2, kW, kH, 16, 0) + std::string(12, '\0'), 4},
        {"15-bit", Header(2, kW, kH, 15, 0) + std::string(12, '\0'), 4},
        {"0 wide", Header(2, 0, kH, 24, 0), 4},
        {"0 high", Header(10, kW, 0, 32, 0), 4},
        {"65535 x 65535", Header(2, 65535, 65535, 32, 0) + Rows(4, false), 4},
        {"pixels cut short", Header(2, kW, kH, 24, 0) + Rows(3, false).substr(0, 17), 2},
        {"32-bit pixels cut short", Header(2, kW, kH, 32, 0) + Rows(4, false).substr(0, 20), 2},
        {"run-length data ending early", Header(10, kW, kH, 24, 32) + RunLength(3).substr(0, 12), 2},
        {"run-length raw packet cut inside", Header(10, kW, kH, 24, 32) + RunLength(3).substr(0, 6), 2},
        {"run-length without data", Header(10, kW, kH, 24, 32), 2},
    };
    for (const auto& c : cases) {
        TGAPicture tga;
        EXPECT_EQ(tga.LoadFile(Write("bad.tga", c.bytes), false), c.code) << c.name;
        EXPECT_LE(tga.Size(), kW * kH * 4) << c.name;
    }
    // An absent file gives code 1, and an empty picture has no pixel (0, 0) to read.
    TGAPicture missing;
    EXPECT_EQ(
        missing.LoadFile(fw::FolderItem(fw::String(std::string(std::getenv("HOME")) + "/none.tga")), false),
        1);
    EXPECT_THROW(missing.Pixel(0, 0), fw::OutOfBoundsException);
}

// Each case must give code 2 with Size 0, whether or not alpha is dropped. So no buffer of the
// declared size may remain, for example 4096 * 4096 pixels when the file holds only two runs of
// 128.
TEST_F(TGAFiles, SmallFilesOfLargePicturesMakeNoBuffer) {
    // Each declares a picture below the size cap whose pixels the file cannot hold.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"stored, no pixels", Header(2, 65535, 1024, 32, 0)},
        {"stored, one row short", Header(2, 3, 2, 24, 0) + Rows(3, false).substr(0, 9)},
        {"run-length, two long runs",
         Header(10, 4096, 4096, 32, 0) + char(255) + "\1\2\3\4" + char(255) + "\1\2\3\4"},
        {"run-length, one run short", Header(10, 129, 1, 24, 0) + char(255) + "\1\2\3"},
    };
    for (const auto& c : cases) {
        for (bool dropAlpha : {false, true}) {
            TGAPicture tga;
            EXPECT_EQ(tga.LoadFile(Write("short.tga", c.bytes), dropAlpha), 2) << c.name;
            EXPECT_EQ(tga.Size(), 0) << c.name;
        }
    }
}

// Here y * width + x for (65534, 65534) is 4,294,836,224, above the largest 32-bit signed int.
// Pixel (40000, 0) lies at byte 160000, far past the 24 bytes kept.
TEST_F(TGAFiles, PixelsOfARefusedFileAreOutOfBounds) {
    TGAPicture tga;
    ASSERT_EQ(tga.LoadFile(Write("good.tga", Header(2, kW, kH, 32, 32) + Rows(4, true)), false), 0);
    // The refused header's size stays, and so do the earlier pixels: offsets
    // far beyond them neither wrap round nor read anything.
    ASSERT_EQ(tga.LoadFile(Write("huge.tga", Header(2, 65535, 65535, 32, 0)), false), 4);
    ASSERT_EQ(tga.Width(), 65535);
    EXPECT_THROW(tga.Pixel(65534, 65534), fw::OutOfBoundsException);
    EXPECT_THROW(tga.Pixel(40000, 0), fw::OutOfBoundsException);
}

} // namespace
