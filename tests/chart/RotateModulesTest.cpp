// Picture routines: quarter turns and scaling pixel by pixel, text pictures
// and their sizes, and the fallbacks.
#include "chart/geometry/RotateModules.h"

#include "ChartFixture.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"

#include <gtest/gtest.h>

#include <vector>

using fw::Color;
using fw::Picture;
using fw::Ref;

namespace {

// A picture whose pixels are the given colours, row by row.
Ref<Picture> Pict(int w, int h, const std::vector<unsigned>& rgb) {
    // Each pixel is written from the flat vector at index y * w + x, so the vector is read row by
    // row and must hold at least w * h entries.
    auto p = Picture::New(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->RGBSurface()->Pixel(x, y, Color(rgb[static_cast<size_t>(y * w + x)]));
    return p;
}

// Reads pixels back in the same row-major order that Pict writes them, so a picture can be
// compared with a vector literal.
std::vector<unsigned> Pixels(const Ref<Picture>& p) {
    std::vector<unsigned> out;
    for (int y = 0; y < p->Height(); ++y)
        for (int x = 0; x < p->Width(); ++x)
            out.push_back(p->RGBSurface()->Pixel(x, y).Value());
    return out;
}

// Six distinct small values, so every source pixel can be traced to where a rotation or scaling
// puts it.
constexpr unsigned a = 0x0A, b = 0x0B, c = 0x0C, d = 0x0D, e = 0x0E, f = 0x0F;

} // namespace

TEST(RotateModules, QuarterAndHalfTurns) {
    charttest::EnsureApp();
    // The source is 3 wide and 2 tall: row 0 holds a b c and row 1 holds d e f.
    auto p = Pict(3, 2, {a, b, c, d, e, f});
    auto r270 = RotateModules::RotatePicture(p, 270);
    EXPECT_EQ(r270->Width(), 2);
    EXPECT_EQ(r270->Height(), 3);
    // A 270 turn makes the right column the top row, giving the rows c f, b e and a d in a 2 x 3
    // picture.
    EXPECT_EQ(Pixels(r270), (std::vector<unsigned>{c, f, b, e, a, d}));
    EXPECT_EQ(r270->Transparent(), 1);
    // A 90 turn goes the other way: the left column, read bottom-up, becomes the top row d a.
    EXPECT_EQ(Pixels(RotateModules::RotatePicture(p, 90)), (std::vector<unsigned>{d, a, e, b, f, c}));
    auto r180 = RotateModules::RotatePicture(p, 180);
    EXPECT_EQ(r180->Width(), 3);
    EXPECT_EQ(Pixels(r180), (std::vector<unsigned>{f, e, d, c, b, a}));
    // Turning by 270 and then by 90 must give back the original pixels exactly, with no loss at
    // the edges.
    EXPECT_EQ(Pixels(RotateModules::RotatePicture(RotateModules::RotatePicture(p, 270), 90)), Pixels(p));

    // Angle 0 returns the same picture object, not a copy, so the comparison is by reference.
    EXPECT_EQ(RotateModules::RotatePicture(p, 0), p);
    EXPECT_FALSE(RotateModules::RotatePicture(nullptr, 90));
    // Another angle: a blank transparent picture, turned in size only.
    auto other = RotateModules::RotatePicture(p, 45);
    // 45 degrees is treated like a quarter turn for the size: the 3 x 2 picture becomes 2 wide.
    EXPECT_EQ(other->Width(), 2);
    EXPECT_EQ(Pixels(other), (std::vector<unsigned>(6, 0xFFFFFF)));
}

TEST(RotateModules, ScalePicture) {
    charttest::EnsureApp();
    auto p = Pict(2, 1, {a, b});
    auto twice = RotateModules::ScalePicture(p, 2);
    // Each source pixel becomes a 2 x 2 block, so the 2 x 1 row a b becomes 4 x 2 with both rows
    // reading a a b b.
    EXPECT_EQ(Pixels(twice), (std::vector<unsigned>{a, a, b, b, a, a, b, b}));
    EXPECT_EQ(twice->Transparent(), 1);

    std::vector<unsigned> src;
    // Pixel values 0..39 in a 10 x 4 picture, so each value equals y * 10 + x.
    for (unsigned i = 0; i < 40; ++i)
        src.push_back(i);
    auto half = RotateModules::ScalePicture(Pict(10, 4, src), 0.5);
    // At scale 0.5 each output pixel samples the source at (2x, 2y), so rows 0 and 2 give 0, 2, 4,
    // 6, 8 and 20 to 28.
    EXPECT_EQ(Pixels(half), (std::vector<unsigned>{0, 2, 4, 6, 8, 20, 22, 24, 26, 28}));
    // 3 x 0.5 = 1.5 rounds away from zero.
    EXPECT_EQ(RotateModules::ScalePicture(Pict(3, 2, {a, b, c, d, e, f}), 0.5)->Width(), 2);

    // No picture of that size: the picture itself comes back.
    EXPECT_EQ(RotateModules::ScalePicture(p, 0), p);
    // Negative and NaN scales fall back to the unscaled input, as zero does.
    EXPECT_EQ(RotateModules::ScalePicture(p, -1), p);
    EXPECT_EQ(RotateModules::ScalePicture(p, std::nan("")), p);
    // A null picture gives null rather than a fallback.
    EXPECT_FALSE(RotateModules::ScalePicture(nullptr, 2));
}

TEST(RotateModules, TextPictures) {
    charttest::EnsureApp();
    auto base = Picture::New(10, 10, 32);
    fw::Graphics& g = *base->Graphics();
    g.TextFont("System");
    g.TextSize(12);
    const int th = g.TextHeight();
    // An empty exponent gives a single line of text: one text height tall and as wide as the
    // rounded string width.
    auto plain = RotateModules::ReturnPictFromScientificNotation("1.5", "", &g);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Height(), th);
    EXPECT_EQ(plain->Width(), fw::ToInteger(g.StringWidth("1.5")));
    EXPECT_EQ(plain->Transparent(), 1);
    // With an exponent the picture is two text heights tall and as wide as the mantissa, " x 10"
    // and the exponent laid end to end.
    auto sci = RotateModules::ReturnPictFromScientificNotation("1.5", "3", &g);
    EXPECT_EQ(sci->Height(), 2 * th);
    EXPECT_EQ(sci->Width(), fw::ToInteger(g.StringWidth("1.5 x 103")));
    // An empty mantissa with an empty exponent gives no picture at all.
    EXPECT_FALSE(RotateModules::ReturnPictFromScientificNotation("", "", &g));

    const int w0 = fw::ToInteger(g.StringWidth("Rank"));
    // At scale 1 and angle 270 the text picture is turned, so its width is the text height and its
    // height is the string width.
    auto turned = RotateModules::RotateString("Rank", 1, 270, fw::RGB(0, 0, 0), "System", 12, &g, true,
                                              fw::RGB(255, 255, 255));
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->Width(), th);
    EXPECT_EQ(turned->Height(), w0);
    EXPECT_EQ(turned->Transparent(), 1);
    auto big = RotateModules::RotateString("Rank", 2, 270, fw::RGB(0, 0, 0), "System", 12, &g, false,
                                           fw::RGB(255, 255, 255));
    EXPECT_EQ(big->Width(), 2 * th);
    EXPECT_EQ(big->Height(), 2 * w0);
    // Some ink lands in the turned picture.
    bool ink = false;
    // Any pixel other than 0xFFFFFF counts as ink, which shows the text was drawn before turning.
    for (unsigned px : Pixels(turned))
        ink = ink || px != 0xFFFFFF;
    EXPECT_TRUE(ink);
}

TEST(RotateModules, TooManyRunsFailWithMessage) {
    charttest::EnsureApp();
    fw::ScriptedDialogs::Scope dialogs;
    auto base = Picture::New(10, 10, 32);
    // Two hundred repeated letters make RotateString fail, with a single dialog and no returned
    // picture.
    const fw::String text(std::string(200, 'W'));
    auto p = RotateModules::RotateString(text, 1, 270, fw::RGB(0, 0, 0), "System", 12, base->Graphics().get(),
                                         true, fw::RGB(255, 255, 255));
    EXPECT_FALSE(p);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "Error. ObjectException in RotateString");
}

TEST(RotateModules, ScreenOfAWindow) {
    // A null window maps to screen 0.
    EXPECT_EQ(RotateModules::RedarEdaGetWindowScreenNumber(nullptr), 0);
}
