/*
 * Tests what vector shapes write: state operators, the closing draw command, and path coordinates
 * for lines, rectangles and ovals. The operators are compared against a PDFGraphicsState shared
 * between calls, so a shape writes only what differs from what that state already holds. Page y is
 * the page height less the top-down coordinate, taken after rotation and scale about the centre or
 * the given pivots.
 */
#include "pdf/content/PDFLine.h"
#include "pdf/content/PDFOval.h"
#include "pdf/content/PDFRectangle.h"
#include "pdf/page/PDFDashPattern.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr const char* kDefaultStroke = "0 0 0 RG [ ] 0 d 1 w 0 J 0 j ";

// A zero-sized rectangle that opens up the protected operator and draw-command helpers.
class ShapeProbe : public PDFRectangle {
public:
    ShapeProbe() : PDFRectangle(0, 0, 0, 0) {}
    using PDFVectorShapeBase::CommonPDFCode;
    using PDFVectorShapeBase::DrawCommand;
};

fw::String Code(PDFPageContentObject& o, fw::Double pageHeight, const fw::Ref<PDFGraphicsState>& state) {
    return o._GetPDFCode(PDFXObjectList(), pageHeight, state);
}

// The path alone: written after a default shape, so that no state operator
// of a default-styled shape is repeated.
fw::String Path(PDFPageContentObject& o, fw::Double pageHeight) {
    // The primer's output is discarded; only its effect on the state matters.
    auto state = fw::New<PDFGraphicsState>();
    ShapeProbe primer;
    primer.CommonPDFCode(*state);
    return Code(o, pageHeight, state);
}

// A fresh state gets the whole default set, and the same shape on the same state then gets
// nothing. Each later shape writes only its difference. The dashed shape writes only the dash,
// since width 2.5 is already current. The wider shape then writes only the reset to no dash. A
// dash of all zeros counts as no dash.
TEST(PDFVectorShapeBase, StateOperatorsAreWrittenInOrderAndOnlyWhenTheyChange) {
    auto state = fw::New<PDFGraphicsState>();
    ShapeProbe a;
    EXPECT_EQ(a.CommonPDFCode(*state), kDefaultStroke);
    EXPECT_EQ(a.DrawCommand(), "S");
    EXPECT_EQ(a.CommonPDFCode(*state), "");

    ShapeProbe wider;
    wider.StrokeWidth(2.5);
    EXPECT_EQ(wider.CommonPDFCode(*state), "2.5 w ");

    ShapeProbe dashed;
    dashed.StrokeWidth(2.5);
    dashed.DashPattern(fw::New<PDFDashPattern>(3, 2, 0));
    EXPECT_EQ(dashed.CommonPDFCode(*state), "[ 3 2 ] 0 d ");
    EXPECT_EQ(wider.CommonPDFCode(*state), "[ ] 0 d ");
    ShapeProbe zeroDash;
    zeroDash.StrokeWidth(2.5);
    zeroDash.DashPattern(fw::New<PDFDashPattern>(0, 0, 0));
    EXPECT_EQ(zeroDash.CommonPDFCode(*state), "");
}

// Fill alone writes no stroke colour, width, cap or join, though the dash is always written. The
// rule picks the starred command only when filling, and colour space 2 drops both colours.
TEST(PDFVectorShapeBase, FillStrokeAndColourSpaceChooseTheOperators) {
    struct Case {
        const char* name;
        bool fill, stroke;
        int rule, colorSpace;
        const char* common;
        const char* draw;
    };
    const Case cases[] = {
        {"fill only", true, false, 0, 0, "1 1 1 rg [ ] 0 d ", "f"},
        {"fill only, even-odd", true, false, 1, 0, "1 1 1 rg [ ] 0 d ", "f*"},
        {"fill and stroke, even-odd", true, true, 1, 0, "1 1 1 rg 0 0 0 RG [ ] 0 d 1 w 0 J 0 j ", "B*"},
        {"stroke only ignores the rule", false, true, 1, 0, kDefaultStroke, "S"},
        {"neither", false, false, 0, 0, "[ ] 0 d ", "n"},
        {"unknown colour space: no colours", true, true, 0, 2, "[ ] 0 d 1 w 0 J 0 j ", "B"},
    };
    for (const auto& c : cases) {
        auto state = fw::New<PDFGraphicsState>();
        ShapeProbe s;
        s.Fill(c.fill);
        s.Stroke(c.stroke);
        s.FillRule(c.rule);
        s.ColorSpace(c.colorSpace);
        EXPECT_EQ(s.CommonPDFCode(*state), c.common) << c.name;
        EXPECT_EQ(s.DrawCommand(), c.draw) << c.name;
    }

    auto state = fw::New<PDFGraphicsState>();
    // The default shape strokes, so with fill on, both k and K appear in place of rg and RG.
    ShapeProbe cmyk;
    cmyk.Fill(true);
    cmyk.ColorSpace(1);
    const std::string code = cmyk.CommonPDFCode(*state).str();
    EXPECT_NE(code.find(" k "), std::string::npos) << code;
    EXPECT_NE(code.find(" K "), std::string::npos) << code;
    EXPECT_EQ(code.find("rg"), std::string::npos) << code;
}

TEST(PDFLine, EndPointsAreTransformedAndWrittenAsOnePath) {
    struct Case {
        const char* name;
        fw::Double rotation, sx, sy, pageHeight;
        const char* path;
    };
    // The line runs from (10, 20) to (110, 20), so on a 700-high page y is 680. A quarter turn
    // about the centre (60, 20) stands it from top 70 to -30, which is page y 630 to 730. Doubling
    // x about the centre gives 60 ± 100. A page height of 0 leaves y at -20.
    const Case cases[] = {
        {"plain", 0, 1, 1, 700, "10 680 m 110 680 l S\n"},
        {"quarter turn about the centre", M_PI / 2, 1, 1, 700, "60 630 m 60 730 l S\n"},
        {"scaled about the centre", 0, 2, 1, 700, "-40 680 m 160 680 l S\n"},
        {"inside a container", 0, 1, 1, 0, "10 -20 m 110 -20 l S\n"},
    };
    for (const auto& c : cases) {
        auto line = fw::New<PDFLine>(10, 20, 110, 20);
        line->Rotation(c.rotation);
        line->Scale()->X = c.sx;
        line->Scale()->Y = c.sy;
        EXPECT_EQ(Path(*line, c.pageHeight), c.path) << c.name;
    }

    auto first = fw::New<PDFLine>(10, 20, 110, 20);
    EXPECT_EQ(Code(*first, 700, fw::New<PDFGraphicsState>()),
              fw::String(kDefaultStroke) + "10 680 m 110 680 l S\n");

    auto unstroked = fw::New<PDFLine>(10, 20, 110, 20);
    unstroked->Stroke(false);
    unstroked->Fill(true);
    // Unstroked and filled, the line writes the fill colour and dash, and its path still ends with
    // S.
    EXPECT_EQ(Code(*unstroked, 700, fw::New<PDFGraphicsState>()), "1 1 1 rg [ ] 0 d 10 680 m 110 680 l S\n");

    auto zero = fw::New<PDFLine>(fw::Ref<PDFVector>(), fw::Ref<PDFVector>());
    EXPECT_EQ(Path(*zero, 700), "0 700 m 0 700 l S\n");
}

TEST(PDFLine, PointsAreSharedVectorsAndNilReadsAsOrigin) {
    auto shared = PDFVector::Make(1, 2);
    auto line = fw::New<PDFLine>(shared, shared);
    EXPECT_EQ(line->PointA.get(), shared.get());
    // Both ends hold the same vector, so the move is applied to it twice: 1 + 5 + 5 = 11.
    line->AdjustLeft(5);
    EXPECT_EQ(shared->X, 11);

    // A nil point reads as 0 and stays nil until a setter creates it, with 0 for the other
    // coordinate.
    line->PointA = nullptr;
    EXPECT_EQ(line->X1(), 0);
    EXPECT_TRUE(line->PointA.IsNil());
    line->X1(5);
    ASSERT_FALSE(line->PointA.IsNil());
    EXPECT_EQ(line->PointA->X, 5);
    EXPECT_EQ(line->PointA->Y, 0);

    // The corners come from the smaller and larger end coordinates, whatever order the points were
    // given in; the extent hooks answer 0.
    auto diagonal = fw::New<PDFLine>(110, 40, 10, 20);
    EXPECT_EQ(diagonal->GetBottomRightPoint()->X, 110);
    EXPECT_EQ(diagonal->GetBottomRightPoint()->Y, 40);
    EXPECT_EQ(diagonal->GetTopLeftPoint()->X, 10);
    EXPECT_EQ(diagonal->GetTopLeftPoint()->Y, 20);
    EXPECT_EQ(diagonal->GetCenterPoint()->X, 60);
    EXPECT_EQ(diagonal->GetWidth(), 0);
    EXPECT_EQ(diagonal->GetHeight(), 0);
    EXPECT_EQ(diagonal->GetLeft(), 0);
    EXPECT_EQ(diagonal->GetTop(), 0);
}

TEST(PDFRectangle, CornersUnderRotationAndScale) {
    struct Case {
        const char* name;
        fw::Double rotation, sx, sy, pageHeight;
        fw::Ref<PDFVector> pointOfScale, pointOfRotation;
        const char* path;
    };
    // The rectangle spans x 100 to 300, page y 600 to 500. A quarter turn about (200, 150) gives x
    // 150 to 250 and page y 450 to 650. Scaling 1.5 by 0.5 gives x 50 to 350 and page y 575 to
    // 525. Turning about the corner (100, 100) gives x 100 to 200 and page y 600 to 800.
    const Case cases[] = {
        {"plain", 0, 1, 1, 700, nullptr, nullptr, "100 600 m 300 600 l 300 500 l 100 500 l h S\n"},
        {"quarter turn", M_PI / 2, 1, 1, 700, nullptr, nullptr,
         "150 450 m 150 650 l 250 650 l 250 450 l h S\n"},
        {"scaled", 0, 1.5, 0.5, 700, nullptr, nullptr, "50 575 m 350 575 l 350 525 l 50 525 l h S\n"},
        {"scaled and turned", M_PI / 2, 1.5, 0.5, 700, nullptr, nullptr,
         "175 400 m 175 700 l 225 700 l 225 400 l h S\n"},
        {"scaled about the corner, turned about the centre", M_PI / 2, 1.5, 0.5, 700,
         PDFVector::Make(100, 100), nullptr, "150 450 m 150 750 l 200 750 l 200 450 l h S\n"},
        {"turned about the corner", M_PI / 2, 1, 1, 700, nullptr, PDFVector::Make(100, 100),
         "100 600 m 100 800 l 200 800 l 200 600 l h S\n"},
        {"inside a container", 0, 1, 1, 0, nullptr, nullptr,
         "100 -100 m 300 -100 l 300 -200 l 100 -200 l h S\n"},
    };
    for (const auto& c : cases) {
        auto r = fw::New<PDFRectangle>(100, 100, 200, 100);
        r->Rotation(c.rotation);
        r->Scale(PDFVector::Make(c.sx, c.sy));
        r->PointOfScale(c.pointOfScale);
        r->PointOfRotation(c.pointOfRotation);
        EXPECT_EQ(Path(*r, c.pageHeight), c.path) << c.name;
    }

    auto filled = fw::New<PDFRectangle>(100, 100, 200, 100);
    filled->Fill(true);
    filled->FillRule(1);
    // The primer did not fill, so the fill colour is written here; fill and stroke under rule 1
    // end with B*.
    EXPECT_EQ(Path(*filled, 700), "1 1 1 rg 100 600 m 300 600 l 300 500 l 100 500 l h B*\n");

    auto moved = fw::New<PDFRectangle>(100, 100, 200, 100);
    moved->AdjustLeft(10);
    moved->AdjustTop(-5);
    // The centre follows the move: 110 + 100 and 95 + 50.
    EXPECT_EQ(moved->Left, 110);
    EXPECT_EQ(moved->Top, 95);
    EXPECT_EQ(moved->GetCenterPoint()->X, 210);
    EXPECT_EQ(moved->GetCenterPoint()->Y, 145);
    EXPECT_EQ(moved->GetWidth(), 0);

    // Written twice on one level: the second time only the path.
    auto state = fw::New<PDFGraphicsState>();
    auto twice = fw::New<PDFRectangle>(100, 100, 200, 100);
    EXPECT_EQ(Code(*twice, 700, state),
              fw::String(kDefaultStroke) + "100 600 m 300 600 l 300 500 l 100 500 l h S\n");
    EXPECT_EQ(Code(*twice, 700, state), "100 600 m 300 600 l 300 500 l 100 500 l h S\n");
}

TEST(PDFOval, FourCurvesThroughTheEdgeMidpoints) {
    auto oval = fw::New<PDFOval>(100, 100, 200, 100);
    // Each quarter is one curve between edge midpoints. Its control points lie CurveFactor times
    // the box size in from the corner. 0.225 x 200 = 45 gives x 145 and 255, and 0.225 x 100 =
    // 22.5 gives page y 577.5 and 522.5.
    EXPECT_EQ(oval->CurveFactor, 0.225);
    EXPECT_EQ(Path(*oval, 700), "100 550 m 100 577.5 145 600 200 600 c 255 600 300 577.5 300 550 c "
                                "300 522.5 255 500 200 500 c 145 500 100 522.5 100 550 c S\n");
    oval->Rotation(M_PI / 2);
    EXPECT_EQ(Path(*oval, 700), "200 450 m 172.5 450 150 495 150 550 c 150 605 172.5 650 200 650 c "
                                "227.5 650 250 605 250 550 c 250 495 227.5 450 200 450 c S\n");

    // With a factor of 0.5 the control points fall on the midpoints, so each curve is straight and
    // the oval becomes a rhombus. Filled and stroked, it ends with B.
    auto rhombus = fw::New<PDFOval>(0, 0, 10, 10);
    rhombus->CurveFactor = 0.5;
    rhombus->Fill(true);
    EXPECT_EQ(Path(*rhombus, 10), "1 1 1 rg 0 5 m 0 5 5 10 5 10 c 5 10 10 5 10 5 c 10 5 5 0 5 0 c "
                                  "5 0 0 5 0 5 c B\n");

    auto moved = fw::New<PDFOval>(100, 100, 200, 100);
    moved->AdjustLeft(10);
    moved->AdjustTop(-5);
    EXPECT_EQ(moved->GetCenterPoint()->X, 210);
    EXPECT_EQ(moved->GetCenterPoint()->Y, 145);
    EXPECT_EQ(moved->GetHeight(), 0);
}

} // namespace
