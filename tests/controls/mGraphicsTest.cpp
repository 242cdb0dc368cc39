// The gradient's rows and colours, and proportional picture reduction.
#include "ControlsTestSupport.h"

#include "controls/mGraphics.h"

using fw::Color;

namespace {

fw::UInt32 At(const fw::Ref<fw::Picture>& p, int x, int y) {
    return p->Image().pixel(x, y) & 0xFFFFFF;
}

TEST(GradientTest, BlendsFromStartToEndOverHeightPlusOneRows) {
    auto p = fw::Picture::New(20, 15, 32);
    p->Graphics()->ForeColor(Color(0x00FF00));
    p->Graphics()->FillRect(0, 0, 20, 15);
    mGraphics::gradient(p->Graphics(), 2, 10, Color(0xFFFFFF), Color(0x000000));
    EXPECT_EQ(At(p, 0, 1), 0x00FF00u);   // above: untouched
    EXPECT_EQ(At(p, 0, 2), 0xFFFFFFu);   // first row: start colour
    EXPECT_EQ(At(p, 19, 7), 0x7F7F7Fu);  // k = 5: 127.5 truncated
    EXPECT_EQ(At(p, 10, 12), 0x000000u); // last row: end colour
    EXPECT_EQ(At(p, 0, 13), 0x00FF00u);  // below: untouched
    EXPECT_EQ(p->Graphics()->ForeColor(), Color(0x000000));
}

TEST(GradientTest, EdgeHeightsAndColours) {
    auto p = fw::Picture::New(4, 4, 32);
    auto g = p->Graphics();
    g->ForeColor(Color(0x123456));
    mGraphics::gradient(g, 0, -1, Color(0xFF0000), Color(0x0000FF));
    EXPECT_EQ(g->ForeColor(), Color(0x123456));
    EXPECT_EQ(At(p, 0, 0), 0xFFFFFFu);

    // Height 0: one row in the start colour.
    mGraphics::gradient(g, 1, 0, Color(0xFF0000), Color(0x0000FF));
    EXPECT_EQ(At(p, 2, 1), 0xFF0000u);
    EXPECT_EQ(At(p, 2, 2), 0xFFFFFFu);

    // Only the low 24 bits count: -2 is FFFFFE.
    mGraphics::gradient(g, 3, 0, Color(static_cast<fw::UInt32>(-2)), Color(0));
    EXPECT_EQ(At(p, 0, 3), 0xFFFFFEu);

    // A huge height on a small surface ends and paints only what is there.
    mGraphics::gradient(g, -100000, 200000, Color(0), Color(0xFFFFFF));
    EXPECT_EQ(At(p, 0, 0), 0x7F7F7Fu);

    fw::Ref<fw::Graphics> nil;
    EXPECT_THROW(mGraphics::gradient(nil, 0, 3, Color(0), Color(0)), fw::NilObjectException);
    EXPECT_NO_THROW(mGraphics::gradient(nil, 0, -3, Color(0), Color(0)));
}

TEST(GradientTest, KeepsToClipAndOriginAndLeavesCopiesAlone) {
    auto p = fw::Picture::New(20, 15, 32);
    p->Graphics()->ForeColor(Color(0x00FF00));
    p->Graphics()->FillRect(0, 0, 20, 15);
    const QImage before = p->Image();
    // Origin at 5, 3; only 6 x 4 pixels reachable.
    auto clipped = p->Graphics()->Clip(5, 3, 6, 4);
    mGraphics::gradient(clipped, -2, 10, Color(0xFFFFFF), Color(0x000000));
    EXPECT_EQ(At(p, 4, 3), 0x00FF00u);  // left of the clip
    EXPECT_EQ(At(p, 11, 3), 0x00FF00u); // right of it
    EXPECT_EQ(At(p, 5, 2), 0x00FF00u);  // above
    EXPECT_EQ(At(p, 5, 7), 0x00FF00u);  // below
    EXPECT_EQ(At(p, 5, 3), 0xCCCCCCu);  // local row 0 is k = 2: 204
    EXPECT_EQ(At(p, 10, 6), 0x7F7F7Fu); // local row 3 is k = 5: 127.5 truncated
    EXPECT_EQ(before.pixel(5, 3) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(clipped->ForeColor(), Color(0x000000));
}

TEST(ScaleAspectRatioTest, ReducesKeepingProportions) {
    struct Case {
        int w, h, maxW, maxH, expectW, expectH;
    };
    for (Case c : {Case{300, 200, 100, 100, 100, 66}, Case{200, 100, 0, 50, 100, 50},
                   Case{1000, 1, 10, 10, 10, 1}, Case{200, 100, -5, 20, 40, 20}}) {
        auto pic = fw::Picture::New(c.w, c.h, 32);
        auto out = mGraphics::ScaleAspectRatio(pic, c.maxW, c.maxH);
        ASSERT_FALSE(out.IsNil());
        EXPECT_FALSE(out == pic);
        EXPECT_EQ(out->Width(), c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(out->Height(), c.expectH) << c.w << "x" << c.h;
    }
}

TEST(ScaleAspectRatioTest, NilSameOrUnchanged) {
    auto pic = fw::Picture::New(200, 100, 32);
    EXPECT_TRUE(mGraphics::ScaleAspectRatio(pic, 0, 0).IsNil());
    EXPECT_TRUE(mGraphics::ScaleAspectRatio(nullptr, 10, 10).IsNil());
    EXPECT_TRUE(mGraphics::ScaleAspectRatio(pic, 500, 500) == pic);
    EXPECT_TRUE(mGraphics::ScaleAspectRatio(pic, 200, 0) == pic);
}

} // namespace
