// Pixel rules of fw::Graphics, checked on offscreen pictures.
#include "GraphicsTestApp.h"

#include "framework/gui/Font.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/GraphicsRecorder.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

#include <string>

using fw::Color;
using fw::Graphics;
using fw::Picture;

namespace {

// Colours as 0xRRGGBB values, compared with Pixel().Value().
constexpr fw::UInt32 kWhite = 0xFFFFFF;
constexpr fw::UInt32 kBlack = 0x000000;

// The picture as rows of '#' (black) and '.' (white), for exact shape checks.
std::string Ascii(const std::shared_ptr<Picture>& p) {
    // Any colour other than pure black reads as '.', so coloured ink would look blank. Each row
    // ends in '\n', so an expected string lists the rows from the top, one per line.
    std::string out;
    auto g = p->Graphics();
    for (int y = 0; y < p->Height(); ++y) {
        for (int x = 0; x < p->Width(); ++x)
            out += g->Pixel(x, y).Value() == kBlack ? '#' : '.';
        out += '\n';
    }
    return out;
}

// The 6x5 default matches the five six-character rows of the expected strings. The tests take a
// new picture to read as white everywhere.
std::shared_ptr<Picture> Blank(int w = 6, int h = 5) {
    return Picture::New(w, h, 32);
}

// name labels a failure, draw runs with black already set as the fore colour, and expected is the
// Ascii result.
struct ShapeCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    const char* expected;
};

class ShapeRules : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeRules, CoverExactlyTheStatedPixels) {
    auto p = Blank();
    auto g = p->Graphics();
    g->ForeColor(Color(kBlack));
    GetParam().draw(*g);
    EXPECT_EQ(Ascii(p), GetParam().expected) << GetParam().name;
}

// Case names contain spaces, which gtest does not allow in test names, so each case is named
// "case" plus its index.
INSTANTIATE_TEST_SUITE_P(
    Graphics, ShapeRules,
    ::testing::Values(
        ShapeCase{"fill covers w x h", [](Graphics& g) { g.FillRect(1, 1, 3, 2); },
                  "......\n.###..\n.###..\n......\n......\n"},
        ShapeCase{"outline lies inside the fill box", [](Graphics& g) { g.DrawRect(1, 0, 4, 4); },
                  ".####.\n.#..#.\n.#..#.\n.####.\n......\n"},
        ShapeCase{"zero or negative sizes draw nothing",
                  [](Graphics& g) {
                      // Each call has a zero or negative width or height, so all three must leave
                      // the picture blank.
                      g.FillRect(1, 1, 0, 3);
                      g.DrawRect(1, 1, 3, -1);
                      g.FillOval(0, 0, -2, 4);
                  },
                  "......\n......\n......\n......\n......\n"},
        ShapeCase{"line covers both end points", [](Graphics& g) { g.DrawLine(1, 2, 4, 2); },
                  "......\n......\n.####.\n......\n......\n"},
        ShapeCase{"diagonal line, one pixel per step", [](Graphics& g) { g.DrawLine(0, 0, 3, 3); },
                  "#.....\n.#....\n..#...\n...#..\n......\n"},
        ShapeCase{"thick pen hangs right of and below the path",
                  [](Graphics& g) {
                      // With a 2x2 pen, the path from x 1 to 3 on row 1 covers x 1..4 and rows
                      // 1..2. The pen adds one pixel to the right and one below.
                      g.PenWidth(2);
                      g.PenHeight(2);
                      g.DrawLine(1, 1, 3, 1);
                  },
                  "......\n.####.\n.####.\n......\n......\n"},
        ShapeCase{"thick outline stays inside its box",
                  [](Graphics& g) {
                      g.PenWidth(2);
                      g.PenHeight(2);
                      // The box covers x 0..4 and y 0..4. A 2-pixel border drawn inside it leaves
                      // only (2,2) white, and column 5 stays untouched.
                      g.DrawRect(0, 0, 5, 5);
                  },
                  "#####.\n#####.\n##.##.\n#####.\n#####.\n"},
        ShapeCase{"lines may start off the surface", [](Graphics& g) { g.DrawLine(-1, 4, 6, 4); },
                  "......\n......\n......\n......\n######\n"},
        ShapeCase{"framed polygon closes its path (element 0 ignored)",
                  [](Graphics& g) {
                      // The points are (0,0), (3,0), (3,3) and (0,3). The left edge is drawn only
                      // because the path closes back to (0,0).
                      g.DrawPolygon({99, 0, 0, 3, 0, 3, 3, 0, 3});
                  },
                  "####..\n#..#..\n#..#..\n####..\n......\n"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Graphics, OvalsAreInscribedInTheirBox) {
    auto p = Blank(12, 12);
    auto g = p->Graphics();
    g->ForeColor(Color(kBlack));
    // The box covers x 1..10, so (1,6) and (10,6) touch its sides, while (0,6) and (11,6) lie
    // outside it.
    g->FillOval(1, 1, 10, 10);
    // Centre and the middles of the four sides are inside; the box corners are not.
    EXPECT_EQ(g->Pixel(6, 6).Value(), kBlack);
    for (auto [x, y] : {std::pair{1, 6}, {10, 6}, {6, 1}, {6, 10}})
        EXPECT_EQ(g->Pixel(x, y).Value(), kBlack);
    for (auto [x, y] : {std::pair{1, 1}, {10, 1}, {1, 10}, {10, 10}, {0, 6}, {11, 6}})
        EXPECT_EQ(g->Pixel(x, y).Value(), kWhite) << x << "," << y;

    auto q = Blank(12, 12);
    auto h = q->Graphics();
    h->ForeColor(Color(kBlack));
    // An outline marks the edge but leaves the centre white.
    h->DrawOval(1, 1, 10, 10);
    EXPECT_EQ(h->Pixel(1, 6).Value(), kBlack);
    EXPECT_EQ(h->Pixel(6, 6).Value(), kWhite);
}

// Each setting goes through a separate Graphics() call and still reads back, so the settings stay
// with the picture. The font name reads back in lowercase.
TEST(Graphics, SettingsPersistOnThePicturesGraphics) {
    auto p = Blank();
    p->Graphics()->ForeColor(Color(0x123456));
    p->Graphics()->TextFont("Courier");
    p->Graphics()->PenWidth(3);
    EXPECT_EQ(p->Graphics()->ForeColor().Value(), 0x123456u);
    EXPECT_TRUE(p->Graphics()->TextFont() == "courier");
    EXPECT_EQ(p->Graphics()->PenWidth(), 3);
}

TEST(Graphics, ClipMovesTheOriginAndCutsEverythingOutside) {
    auto p = Blank(8, 6);
    // The cell is 3x2, and its (0,0) is the picture's (2,1). A fill reaching far past every edge
    // still marks only x 2..4 on rows 1..2.
    auto cell = p->Graphics()->Clip(2, 1, 3, 2);
    EXPECT_EQ(cell->Width(), 3);
    EXPECT_EQ(cell->Height(), 2);
    cell->ForeColor(Color(kBlack));
    cell->FillRect(-5, -5, 50, 50);
    EXPECT_EQ(Ascii(p), "........\n..###...\n..###...\n........\n........\n........\n");
    EXPECT_EQ(cell->Pixel(0, 0).Value(), kBlack);
}

// ClearRect whitens whatever the fore colour is, and it does the same on the mask's own graphics.
TEST(Graphics, ClearRectWhitensPicturesAndMasks) {
    auto p = Blank();
    auto g = p->Graphics();
    g->ForeColor(Color(0x00FF00));
    g->FillRect(0, 0, 6, 5);
    g->ClearRect(1, 1, 2, 2);
    EXPECT_EQ(g->Pixel(1, 1).Value(), kWhite);
    EXPECT_EQ(g->Pixel(3, 3).Value(), 0x00FF00u);
    auto m = p->Mask();
    m->Graphics()->ClearRect(0, 0, 6, 5);
    EXPECT_EQ(m->Graphics()->Pixel(2, 2).Value(), kWhite);
}

TEST(Graphics, CondensedTextEndsInEllipsisWithinItsWidth) {
    auto p = Picture::New(300, 30, 32);
    auto g = p->Graphics();
    g->TextFont("System");
    const fw::String text = "A long caption that cannot fit into the narrow space";
    const double width = 120;
    ASSERT_GT(g->StringWidth(text), width);
    g->ForeColor(Color(kBlack));
    g->DrawString(text, 10, 20, width, true);
    // Finds the rightmost column that holds any non-white pixel. With a left edge of 10 and a
    // width of 120, it must not pass x 130.
    int rightmostInk = -1;
    for (int x = 0; x < p->Width(); ++x)
        for (int y = 0; y < p->Height(); ++y)
            if (g->Pixel(x, y).Value() != kWhite) rightmostInk = std::max(rightmostInk, x);
    EXPECT_LE(rightmostInk, 10 + width);
    // The shortened text uses most of the room, the ellipsis at its end.
    EXPECT_GT(rightmostInk, 10 + width - g->StringWidth("\u2026") - 12);
    // The ellipsis' dots sit on the baseline, right of everything else.
    int dotInk = 0;
    // Checks the four columns that end at the rightmost ink, on rows 18 and 19 just above the
    // baseline at y 20.
    for (int x = rightmostInk - 3; x <= rightmostInk; ++x)
        if (g->Pixel(x, 19).Value() != kWhite || g->Pixel(x, 18).Value() != kWhite) ++dotInk;
    EXPECT_GT(dotInk, 0);
}

TEST(Graphics, WrappedTextBreaksAtWidthAndLineEnds) {
    auto p = Picture::New(200, 200, 32);
    auto g = p->Graphics();
    // One line of text is TextHeight tall. A width of 0 still gives one line for "one", and '\r'
    // and '\n' each start a new line.
    const int line = g->TextHeight();
    EXPECT_EQ(g->StringHeight("one", 0), line);
    EXPECT_EQ(g->StringHeight("one\rtwo\nthree", 500), 3 * line);
    EXPECT_GE(g->StringHeight("word word word word word word word word", 60), 3 * line);

    // Negative widths draw nothing.
    g->ForeColor(Color(kBlack));
    // A width of -1 must leave no ink anywhere in the 100x30 area around the drawing point.
    g->DrawString("hidden", 5, 20, -1);
    bool ink = false;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 30; ++y)
            ink = ink || g->Pixel(x, y).Value() != kWhite;
    EXPECT_FALSE(ink);
}

TEST(Fonts, MeasureAt72DpiWithPinnedAndSubstitutedFamilies) {
    auto p = Picture::New(10, 10, 32);
    auto g = p->Graphics();
    // Arial's advance widths (units per em 2048): H 1479, e 1139, l 455, o 1139,
    // space 569, W 1933, r 682, d 1139 -> 10584 units; at 12 px that is 62.02 px,
    // give or take the 1/64 px rounding of each of the 11 advances. No kerning.
    g->TextFont("Arial");
    g->TextSize(12);
    // 10584 * 12 / 2048 = 62.015625 px. The tolerance 11/128 allows half of 1/64 px for each of
    // the 11 advances.
    EXPECT_NEAR(g->StringWidth("Hello World"), 10584.0 * 12 / 2048, 11.0 / 128);
    // 24 px doubles it: sizes are pixels, one point per pixel.
    g->TextSize(24);
    EXPECT_NEAR(g->StringWidth("Hello World"), 10584.0 * 24 / 2048, 11.0 / 128);

    // The system fonts are pinned, any letter case of their names.
    g->TextFont("smallsystem");
    // Size 0 takes the family's own size: 11 px for smallsystem, 13 px for System.
    g->TextSize(0);
    QFont small = g->CurrentFont();
    EXPECT_EQ(small.family(), QString("Liberation Sans"));
    EXPECT_EQ(small.pixelSize(), 11);
    g->TextFont("System");
    EXPECT_EQ(g->CurrentFont().pixelSize(), 13);
    // Arial's widths, so a caption measures as it was laid out; at 13 px the
    // scaled advances are within a 64th of a pixel each.
    EXPECT_NEAR(g->StringWidth("Hello World"), 10584.0 * 13 / 2048, 11.0 / 64);
    EXPECT_EQ(g->TextHeight(), fw::Font::TextHeight(g->CurrentFont()));
    EXPECT_GT(g->TextAscent(), 0);
    EXPECT_LT(g->TextAscent(), g->TextHeight());
    // Unknown families fall back to the pinned one.
    EXPECT_EQ(fw::Font::FamilyFor("No Such Family"), QString("Liberation Sans"));
    EXPECT_EQ(fw::Font::FamilyFor("times new roman"), QString("Liberation Serif"));
}

TEST(GraphicsRecorder, KeepsCallsAsDataWithTheSettingsInForce) {
    // The recorder is 100x50 and is not backed by a picture.
    fw::GraphicsRecorder g(100, 50);
    g.ForeColor(Color(0xFF0000));
    g.FillRect(0, 0, 10, 5);
    g.PenWidth(2);
    g.DrawLine(1, 2, 3, 4);
    g.TextFont("SmallSystem");
    g.DrawString("Hi", 5, 12, 40, true);
    EXPECT_EQ(g.Width(), 100);
    // StringWidth still measures text even though nothing is drawn.
    EXPECT_GT(g.StringWidth("Hi"), 0);
    // Only drawing calls are recorded, so three entries. ForeColor, PenWidth and TextFont add no
    // entries of their own; they show up in the later calls.
    ASSERT_EQ(g.Calls().size(), 3u);
    EXPECT_TRUE(g.Calls()[0].ExactEquals("FillRect 0,0,10,5 color=FF0000"));
    // "pen=2x1": only PenWidth was changed, so the pen height stays 1.
    EXPECT_TRUE(g.Calls()[1].ExactEquals("DrawLine 1,2,3,4 color=FF0000 pen=2x1"));
    // The font appears as the name given plus size 0. The final 1 in "5,12,40,1" is the condense
    // flag.
    EXPECT_TRUE(g.Calls()[2].ExactEquals("DrawString \"Hi\" font=SmallSystem/0 5,12,40,1 color=FF0000"));
}

} // namespace
