// Picture effects on small pictures: the shadow's geometry and masks, blur
// sizes, resizing modes, the four-sample scaler and the channel maps.
#include "PlatformTestSupport.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"
#include "platform/imaging/ImagePlayEffectsLibrary.h"

#include <gtest/gtest.h>

namespace fx = ImagePlayEffectsLibrary;
using fw::Color;
using fw::Integer;

namespace {

// Returns a 32-bit w x h picture filled with c through its Graphics.
fw::Ref<fw::Picture> Solid(Integer w, Integer h, Color c) {
    auto p = fw::Picture::New(w, h, 32);
    p->Graphics()->ForeColor(c);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// In these tests 0 marks a fully opaque point and 255 a transparent one.
Integer MaskLevel(const fw::Ref<fw::Picture>& p, Integer x, Integer y) {
    return p->Mask(true)->RGBSurface()->Pixel(x, y).Red();
}

class Effects : public ::testing::Test {
protected:
    void SetUp() override { platformtest::EnsureApp(); }
};

// Null pictures give null results, and Brightness and Contrast return without effect. 1 << 20
// squared is 2^40 pixels, 4 TiB at 32 bits. ScalePicture gives null for that size, while Resize
// returns the source object.
TEST_F(Effects, NothingInGivesNothingOrTheSame) {
    const fw::Ref<fw::Picture> nil;
    EXPECT_EQ(fx::Shadow(nil, 2, 1, 2, 0, 0, Color(0)), nullptr);
    EXPECT_EQ(fx::Blur(nil, 2, 1, 1, false, true), nullptr);
    EXPECT_EQ(fx::Resize(nil, 50.0), nullptr);
    EXPECT_EQ(fx::Resize(nil, 10, 10, 0), nullptr);
    EXPECT_EQ(fx::ScalePicture(nil, 10, 10), nullptr);
    EXPECT_EQ(fx::CopyPicture(nil), nullptr);
    fx::Brightness(nil, 10);
    fx::Contrast(nil, 10, 127);
    const auto p = Solid(8, 8, fw::RGB(10, 20, 30));
    EXPECT_EQ(fx::ScalePicture(p, 0, 0), nullptr);             // no such destination
    EXPECT_EQ(fx::ScalePicture(p, 1 << 20, 1 << 20), nullptr); // cannot be allocated
    EXPECT_EQ(fx::Resize(p, 1 << 20, 1 << 20, 0), p);          // the source itself
}

// The 20 x 10 picture becomes 22 x 12. The picture keeps (0, 0) and the shadow covers the
// bottom-right corner. The other two corners belong to neither and are transparent.
TEST_F(Effects, HardShadowIsTheShapeDisplacedBehindThePicture) {
    const auto p = Solid(20, 10, fw::RGB(255, 0, 0));
    const auto r = fx::Shadow(p, 0, 10, 20, 0, 0, fw::RGB(0, 0, 0));
    ASSERT_EQ(r->Width(), 22);
    ASSERT_EQ(r->Height(), 12);
    EXPECT_EQ(r->RGBSurface()->Pixel(0, 0), fw::RGB(255, 0, 0)); // picture at (0, 0), opaque
    EXPECT_EQ(MaskLevel(r, 0, 0), 0);
    EXPECT_EQ(r->RGBSurface()->Pixel(21, 11), fw::RGB(0, 0, 0)); // shadow below right
    EXPECT_EQ(MaskLevel(r, 21, 11), 0);
    EXPECT_EQ(MaskLevel(r, 21, 0), 255); // neither: transparent
    EXPECT_EQ(MaskLevel(r, 0, 11), 255);
}

// With -10 the canvas is still 22 wide. The picture starts at x = 2 and the shadow at x = 0.
TEST_F(Effects, NegativeOffsetMovesThePictureInstead) {
    const auto p = Solid(20, 10, fw::RGB(255, 0, 0));
    const auto r = fx::Shadow(p, 0, -10, 0, 0, 0, fw::RGB(0, 0, 255));
    ASSERT_EQ(r->Width(), 22);
    EXPECT_EQ(r->RGBSurface()->Pixel(2, 5), fw::RGB(255, 0, 0));
    EXPECT_EQ(r->RGBSurface()->Pixel(0, 5), fw::RGB(0, 0, 255)); // shadow starts at the left edge
    EXPECT_EQ(MaskLevel(r, 0, 5), 0);
}

// With 2 as the second argument each side grows by 6 and each axis by 1 more: 100 + 13 = 113 by 50
// + 13 = 63, with the picture at (6, 6). Column 108 falls in the fringe, so its mask lies strictly
// between 0 and 255.
TEST_F(Effects, ThumbnailShadowHasTheBlurMarginAndASoftEdge) {
    const auto p = Solid(100, 50, fw::RGB(200, 200, 200));
    const auto r = fx::Shadow(p, 2, 1, 2, 0, 0, fw::RGB(0, 0, 0));
    ASSERT_EQ(r->Width(), 100 + 2 * 6 + 1);
    ASSERT_EQ(r->Height(), 50 + 2 * 6 + 1);
    EXPECT_EQ(r->RGBSurface()->Pixel(6, 6), fw::RGB(200, 200, 200));
    EXPECT_EQ(MaskLevel(r, 50, 30), 0);
    EXPECT_EQ(MaskLevel(r, 0, 0), 255);
    const Integer edge = MaskLevel(r, 108, 40); // in the blurred fringe
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

// Amount 0 returns the same object, while 0.5 returns a new picture with unchanged colours. With
// the last flag set, amount 3 adds 9 on each side and amount 6 with these flags adds 19.
TEST_F(Effects, BlurSizesAndIdentities) {
    const auto p = Solid(10, 6, fw::RGB(1, 2, 3));
    EXPECT_EQ(fx::Blur(p, 0, 0, 1, false), p);
    const auto copy = fx::Blur(p, 0.5, 0, 1, false); // no overlay step runs
    ASSERT_NE(copy, p);
    EXPECT_EQ(copy->RGBSurface()->Pixel(3, 3), fw::RGB(1, 2, 3));
    const auto grown = fx::Blur(p, 3, 1, 1, false, true);
    EXPECT_EQ(grown->Width(), 10 + 2 * 9);
    EXPECT_EQ(grown->Height(), 6 + 2 * 9);
    const auto q2 = fx::Blur(p, 6, 2, 0, true, true);
    EXPECT_EQ(q2->Width(), 10 + 2 * 19);
}

// 100 % and 0 % return the source object, and 50 % halves 40 x 20 to 20 x 10 in modes 0 to 4. The
// table gives the outputs of Resize to a box for modes 0 to 2. Mode 2 keeps the 2:1 shape, so a 20
// x 20 box gives 20 x 10, and the 400 x 400 box gives 40 x 20, the picture's own size.
TEST_F(Effects, ResizeModes) {
    const auto p = Solid(40, 20, fw::RGB(9, 9, 9));
    EXPECT_EQ(fx::Resize(p, 100.0), p);
    EXPECT_EQ(fx::Resize(p, 0.0), p);
    for (Integer mode : {0, 1, 2, 3, 4}) {
        const auto r = fx::Resize(p, 50.0, mode);
        EXPECT_EQ(r->Width(), 20) << mode;
        EXPECT_EQ(r->Height(), 10) << mode;
        EXPECT_EQ(r->RGBSurface()->Pixel(5, 5), fw::RGB(9, 9, 9)) << mode;
    }
    const struct {
        Integer w, h, mode, outW, outH;
    } sizes[] = {{10, 30, 0, 10, 30}, {50, 200, 1, 20, 40}, {20, 20, 2, 20, 10}, {400, 400, 2, 40, 20}};
    for (const auto& s : sizes) {
        const auto r = fx::Resize(p, s.w, s.h, s.mode);
        EXPECT_EQ(r->Width(), s.outW) << s.mode;
        EXPECT_EQ(r->Height(), s.outH) << s.mode;
    }
    // Modes 3 and 5 return the source object. Mode 4 returns null and shows exactly one dialog,
    // which the scope records.
    EXPECT_EQ(fx::Resize(p, 10, 10, 3), p);
    EXPECT_EQ(fx::Resize(p, 10, 10, 5), p);
    fw::ScriptedDialogs::Scope dialogs;
    EXPECT_EQ(fx::Resize(p, 10, 10, 4), nullptr);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].Main, "kResizeModeRestrictToPercent not implemented.");
}

// Each output pixel is the mean of a 2 x 2 block. The left block gives (0 + 40 + 80 + 120) / 4 =
// 60 and the right one (100 + 104 + 0 + 4) / 4 = 52. Scaling up to 8 x 4 must not read past the
// edge.
TEST_F(Effects, HalfSizeScaleTakesTheMeanOfEachBlock) {
    const auto p = fw::Picture::New(4, 2, 32);
    const Integer levels[2][4] = {{0, 40, 100, 104}, {80, 120, 0, 4}};
    for (Integer y = 0; y < 2; ++y)
        for (Integer x = 0; x < 4; ++x)
            p->RGBSurface()->Pixel(x, y, fw::RGB(levels[y][x], 0, 255));
    const auto r = fx::ScalePicture(p, 2, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RGBSurface()->Pixel(0, 0), fw::RGB(60, 0, 255));
    EXPECT_EQ(r->RGBSurface()->Pixel(1, 0), fw::RGB(52, 0, 255));
    const auto up = fx::ScalePicture(p, 8, 4); // edge samples stay inside
    EXPECT_EQ(up->Width(), 8);
}

// Each contrast row fits 127 + 2 * (in - 127) clamped to 0..255. So 100 gives 73, 63 gives -1 and
// then 0, and 191 gives 255. Brightness +300 then -300 saturates every input to 255 and then to 0.
TEST_F(Effects, ChannelMaps) {
    const struct {
        Integer in, contrast100, brighter, darker;
    } rows[] = {{63, 0, 255, 0}, {191, 255, 255, 0}, {100, 73, 255, 0}, {127, 127, 255, 0}};
    for (const auto& r : rows) {
        auto a = Solid(2, 2, fw::RGB(r.in, r.in, r.in));
        fx::Contrast(a, 100, 127);
        EXPECT_EQ(a->RGBSurface()->Pixel(0, 0).Red(), r.contrast100) << r.in;
        auto b = Solid(2, 2, fw::RGB(r.in, r.in, r.in));
        fx::Brightness(b, 300);
        EXPECT_EQ(b->RGBSurface()->Pixel(1, 1).Green(), r.brighter);
        fx::Brightness(b, -300);
        EXPECT_EQ(b->RGBSurface()->Pixel(1, 1).Blue(), r.darker);
    }
}

} // namespace
