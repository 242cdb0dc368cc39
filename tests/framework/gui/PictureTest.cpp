// Pictures, masks and their composition when drawn.
#include "GraphicsTestApp.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RGBSurface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <set>

using fw::Color;
using fw::Picture;

namespace {

// Builds a 32-bit picture filled entirely with one colour, with no mask yet.
std::shared_ptr<Picture> Filled(int w, int h, fw::UInt32 rgb) {
    auto p = Picture::New(w, h, 32);
    p->Graphics()->ForeColor(Color(rgb));
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// Reads the red channel through the picture's Graphics. For the greys and black-and-white pictures
// used here, red alone measures the blend.
int Red(const std::shared_ptr<Picture>& p, int x, int y) {
    return p->Graphics()->Pixel(x, y).Red();
}

TEST(Picture, NewIsOpaqueWhiteAndNilForEmptySizes) {
    auto p = Picture::New(4, 3, 32);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 4);
    EXPECT_EQ(p->Height(), 3);
    EXPECT_EQ(p->Depth(), 32);
    // A new picture reads back as white, 0xFFFFFF.
    EXPECT_EQ(p->Graphics()->Pixel(3, 2).Value(), 0xFFFFFFu);
    EXPECT_FALSE(p->HasMask());
    // A zero or negative side yields no picture rather than an empty one.
    EXPECT_FALSE(Picture::New(0, 3, 32));
    EXPECT_FALSE(Picture::New(3, -1, 32));
}

TEST(Picture, TwoBitPicturesKeepFourGreyLevels) {
    auto p = Picture::New(40, 20, 2);
    auto g = p->Graphics();
    g->ForeColor(Color(0x3060C0));
    g->FillRect(0, 0, 10, 10);
    g->ForeColor(Color(0x000000));
    g->TextSize(14);
    g->DrawString("Ag", 12, 15);
    std::set<fw::UInt32> levels;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            levels.insert(g->Pixel(x, y).Value());
    // Both the blue fill and the antialiased text end up on the four grey levels 0, 0x555555,
    // 0xAAAAAA and 0xFFFFFF.
    for (fw::UInt32 v : levels)
        EXPECT_TRUE(v == 0 || v == 0x555555 || v == 0xAAAAAA || v == 0xFFFFFF) << std::hex << v;
    EXPECT_TRUE(levels.count(0)); // the text is there, in black
}

TEST(Picture, MaskIsMadeOnDemandOpaqueBlack) {
    auto p = Picture::New(4, 4, 32);
    // Mask(false) queries without creating. Mask() creates the mask once, all black, and returns
    // that same mask afterwards.
    EXPECT_FALSE(p->Mask(false));
    auto m = p->Mask();
    ASSERT_TRUE(m);
    EXPECT_EQ(m, p->Mask());
    EXPECT_EQ(m->Graphics()->Pixel(0, 0).Value(), 0u);
    EXPECT_FALSE(m->Mask());
    // A fully opaque picture copies its colours exactly.
    auto src = Filled(2, 2, 0x3C6E9A);
    // An all-black mask is fully opaque, so the source copies exactly and the pixel outside it
    // stays white.
    src->Mask();
    auto dst = Filled(4, 4, 0xFFFFFF);
    dst->Graphics()->DrawPicture(src, 1, 1);
    EXPECT_EQ(dst->Graphics()->Pixel(1, 1).Value(), 0x3C6E9Au);
    EXPECT_EQ(dst->Graphics()->Pixel(0, 0).Value(), 0xFFFFFFu);
}

TEST(Picture, MaskGreyLevelSetsOpacity) {
    struct Case {
        int level;
        int expectedRed; // black drawn over white
    };
    // The mask grey level sets transparency, 0 opaque and 255 fully clear, so black over white
    // leaves red equal to the level; for example, 0x80 gives 128.
    for (Case c : {Case{0, 0}, Case{255, 255}, Case{0x80, 128}, Case{0x40, 64}}) {
        auto src = Filled(3, 3, 0x000000);
        src->Mask()->Graphics()->ForeColor(Color((c.level << 16) | (c.level << 8) | c.level));
        src->Mask()->Graphics()->FillRect(0, 0, 3, 3);
        auto dst = Filled(3, 3, 0xFFFFFF);
        dst->Graphics()->DrawPicture(src, 0, 0);
        EXPECT_NEAR(Red(dst, 1, 1), c.expectedRed, 1) << "mask level " << c.level;
    }
}

TEST(Picture, ColoursDrawnIntoAMaskCountByGreyLevel) {
    // A white gloss whose mask is a dark grey ramp, as drawn controls build it.
    auto shade = Picture::New(4, 2, 32);
    shade->Graphics()->ForeColor(Color(0x505050));
    // The lines run from -1 to 5 so each row covers all four columns.
    shade->Graphics()->DrawLine(-1, 0, 5, 0);
    shade->Graphics()->ForeColor(Color(0x323232));
    shade->Graphics()->DrawLine(-1, 1, 5, 1);
    auto gloss = Filled(4, 2, 0xFFFFFF);
    // Drawing a picture into the mask stores its colours there as grey levels.
    gloss->Mask()->Graphics()->DrawPicture(shade, 0, 0);
    EXPECT_EQ(gloss->Mask()->Graphics()->Pixel(0, 0).Value(), 0x505050u);
    auto back = Filled(4, 2, 0x000000);
    back->Graphics()->DrawPicture(gloss, 0, 0);
    EXPECT_NEAR(Red(back, 0, 0), 175, 1); // opacity (255 - 0x50) / 255
    // Row 1 has mask 0x32 = 50, so white over black gives 255 * (255 - 50) / 255 = 205.
    EXPECT_NEAR(Red(back, 0, 1), 205, 1);

    // A pressed-look layer: black with a half mask darkens by about half.
    auto layer = Filled(4, 2, 0x000000);
    layer->Mask()->Graphics()->ForeColor(Color(0x808080));
    layer->Mask()->Graphics()->FillRect(0, 0, 4, 2);
    auto button = Filled(4, 2, 0xEBEBEB);
    button->Graphics()->DrawPicture(layer, 0, 0);
    // A half mask of 0x80 keeps 0xEB = 235 times 128/255, about 118, which is within one of the
    // integer 117.
    EXPECT_NEAR(Red(button, 2, 1), 0xEB * 128 / 255, 1);
}

TEST(Picture, TransparentOneLeavesWhitePixelsOut) {
    auto src = Filled(2, 1, 0xFFFFFF);
    src->Graphics()->Pixel(1, 0, Color(0xFF0000));
    // Transparent(1) leaves white source pixels out, so only the red one lands on the green.
    src->Transparent(1);
    auto dst = Filled(2, 1, 0x00FF00);
    dst->Graphics()->DrawPicture(src, 0, 0);
    EXPECT_EQ(dst->Graphics()->Pixel(0, 0).Value(), 0x00FF00u);
    EXPECT_EQ(dst->Graphics()->Pixel(1, 0).Value(), 0xFF0000u);
}

TEST(Picture, ScaledDrawingIsSmoothUnlessTheOldRendererIsAsked) {
    auto src = Filled(2, 1, 0x000000);
    src->Graphics()->Pixel(1, 0, Color(0xFFFFFF));
    auto nearest = Filled(8, 1, 0x808080);
    // The old renderer scales by nearest neighbour: two pixels stretched to eight give four black
    // then four white.
    nearest->Graphics()->UseOldRenderer(true);
    nearest->Graphics()->DrawPicture(src, 0, 0, 8, 1, 0, 0, 2, 1);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Red(nearest, x, 0), x < 4 ? 0 : 255) << x;
    auto smooth = Filled(8, 1, 0x808080);
    // The default renderer smooths, so the middle pixel falls between black and white.
    smooth->Graphics()->DrawPicture(src, 0, 0, 8, 1, 0, 0, 2, 1);
    int mid = Red(smooth, 4, 0);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 255);
}

TEST(Picture, RGBSurfaceTransformLeavesTheMaskAlone) {
    auto p = Filled(2, 2, 0x102030);
    p->Mask()->Graphics()->Pixel(0, 0, Color(0x404040));
    std::array<fw::Integer, 256> invert{};
    for (int i = 0; i < 256; ++i)
        invert[i] = 255 - i;
    // The table maps each channel value v to 255 - v, so 0x102030 becomes 0xEFDFCF, while the mask
    // pixel keeps 0x404040.
    p->RGBSurface()->Transform(invert);
    EXPECT_EQ(p->RGBSurface()->Pixel(1, 1).Value(), 0xEFDFCFu);
    EXPECT_EQ(p->Mask()->Graphics()->Pixel(0, 0).Value(), 0x404040u);
    // Writes through RGBSurface show up in Graphics reads of the same picture.
    p->RGBSurface()->Pixel(0, 1, Color(0xABCDEF));
    EXPECT_EQ(p->Graphics()->Pixel(0, 1).Value(), 0xABCDEFu);
}

TEST(Picture, SavesAndReopensWithItsMask) {
    QTemporaryDir dir;
    auto p = Filled(5, 4, 0x2060A0);
    p->Mask()->Graphics()->ForeColor(Color(0xFFFFFF));
    // The first two columns of the mask are white, which is fully transparent, and the rest stays
    // black.
    p->Mask()->Graphics()->FillRect(0, 0, 2, 4);
    const fw::String png = (dir.path() + "/p.png").toStdString();
    const fw::String jpg = (dir.path() + "/p.jpg").toStdString();
    ASSERT_TRUE(p->SaveAsPNG(png));
    ASSERT_TRUE(p->SaveAsJPEG(jpg));

    auto back = Picture::Open(png);
    ASSERT_TRUE(back);
    // PNG keeps the mask: column 0 reads back white and column 4 black.
    ASSERT_TRUE(back->HasMask());
    EXPECT_EQ(back->Mask()->Graphics()->Pixel(0, 0).Value(), 0xFFFFFFu);
    EXPECT_EQ(back->Mask()->Graphics()->Pixel(4, 0).Value(), 0u);
    EXPECT_EQ(back->Graphics()->Pixel(4, 3).Value(), 0x2060A0u);

    auto jpeg = Picture::Open(jpg);
    ASSERT_TRUE(jpeg);
    // JPEG stores no mask and is lossy, hence the tolerance of 8 on blue.
    EXPECT_FALSE(jpeg->HasMask());
    EXPECT_NEAR(jpeg->Graphics()->Pixel(3, 2).Blue(), 0xA0, 8);

    // Content decides the format, not the name; non-pictures give nil.
    EXPECT_TRUE(QFile::copy(QString::fromStdString(png.str()), dir.path() + "/named.pct"));
    EXPECT_TRUE(Picture::Open((dir.path() + "/named.pct").toStdString()));
    EXPECT_FALSE(Picture::Open((dir.path() + "/missing.png").toStdString()));
    EXPECT_FALSE(Picture::FromData("not a picture"));
}

TEST(Picture, ChangesAfterDrawingShowInTheNextComposition) {
    auto src = Filled(1, 1, 0x000000);
    src->Mask()->Graphics()->Pixel(0, 0, Color(0xFFFFFF));
    auto dst = Filled(1, 1, 0xFFFFFF);
    // Each DrawPicture uses the mask as it is at that moment: white leaves the destination white
    // on the first draw, and black copies black on the second.
    dst->Graphics()->DrawPicture(src, 0, 0);
    EXPECT_EQ(Red(dst, 0, 0), 255);
    src->Mask()->Graphics()->Pixel(0, 0, Color(0x000000));
    dst->Graphics()->DrawPicture(src, 0, 0);
    EXPECT_EQ(Red(dst, 0, 0), 0);
}

} // namespace
