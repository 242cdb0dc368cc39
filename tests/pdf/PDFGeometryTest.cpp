/*
 * Checks the 2-D geometry behind page placement: PDFVector arithmetic and comparison, PDFMatrix
 * products and their cm/Tm text, and the PDFUtil helpers that build one matrix from a position, a
 * rotation about a pivot and a scaling about a point. Vectors multiply as rows, so a product A·B
 * moves a point by A first, then by B. Positions use y growing downwards and are flipped against
 * the page height 792.
 */
#include "pdf/util/PDFMatrix.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using V = PDFVector;
const double kPi = std::numbers::pi;

// The operator forms, and V(nil) itself, read nil as the vector 0 0 and answer a new vector. Plus,
// Add and DivideBy throw on nil, and Copy(nil) leaves the receiver unchanged.
TEST(PDFVectorTest, NilOperandsAndArithmetic) {
    PDFVectorRef nil;
    auto a = V::Make(1, 2);
    EXPECT_EQ(V(nil).X, 0);
    auto sum = a->Operator_Add(nil);
    EXPECT_NE(sum.get(), a.get());
    EXPECT_EQ(sum->_ToString().str(), "1 2");
    EXPECT_EQ(a->Operator_Multiply(nil)->_ToString().str(), "0 0");
    EXPECT_TRUE(std::isinf(a->Operator_Divide(nil)->X));
    EXPECT_THROW(a->Plus(nil), fw::NilObjectException);
    EXPECT_THROW(a->Add(nil), fw::NilObjectException);
    EXPECT_THROW(a->DivideBy(nil), fw::NilObjectException);
    EXPECT_EQ(a->X, 1);
    a->Copy(nil);
    EXPECT_EQ(a->Y, 2);

    // Division is per component, so only y, divided by 0, becomes infinite; 0 divided by 0.0 gives
    // NaN.
    auto q = V::Make(6, 8)->Operator_Divide(V::Make(2, 0));
    EXPECT_EQ(q->X, 3);
    EXPECT_TRUE(std::isinf(q->Y));
    auto z = V::Make(0, 1)->Operator_Divide(0.0);
    EXPECT_TRUE(std::isnan(z->X));
    EXPECT_EQ(V::Make(1, -2)->Operator_MultiplyRight(3)->_ToString().str(), "3 -6");
    EXPECT_EQ(V::Make(3, 4)->Length(), 5);
    EXPECT_EQ(V::Make(5, 7)->_InvertedY()->_ToString().str(), "5 -7");
    EXPECT_EQ(V::Make(10, -2.5)->_ToString().str(), "10 -2.5");
    // Text keeps at most three decimals: 0.0004 rounds to 0 and 1/3 to 0.333.
    EXPECT_EQ(V::Make(0.0004, 1.0 / 3)->_ToString().str(), "0 0.333");
}

TEST(PDFVectorTest, CompareAndEquals) {
    // Operator_Compare orders by length only, so two different unit vectors compare as 0 while
    // Equals, which compares components, tells them apart.
    EXPECT_EQ(V::Make(1, 0)->Operator_Compare(V::Make(0, 1)), 0);
    EXPECT_FALSE(V::Make(1, 0)->Equals(V::Make(0, 1)));
    EXPECT_EQ(V::Make(3, 4)->Operator_Compare(V::Make(1, 1)), 1);
    EXPECT_EQ(V::Make(1, 1)->Operator_Compare(V::Make(3, 4)), -1);
    EXPECT_EQ(V::Make(1, 1)->Operator_Compare(nullptr), 1);
    EXPECT_FALSE(V::Make(1, 1)->Equals(nullptr));
    // Components compare as doubles: -0.0 equals 0, and NaN is unequal even to itself.
    EXPECT_TRUE(V::Make(0, 1)->Equals(V::Make(-0.0, 1)));
    auto n = V::Make(std::nan(""), 1);
    EXPECT_FALSE(n->Equals(n));
}

TEST(PDFMatrixTest, ProductsAndCode) {
    auto m = PDFMatrix::Make(0, 1, -1, 0, 10, 20);
    // For m = (a b c d e f), x' = a·x + c·y + e and y' = b·x + d·y + f. For 1 0 that gives 0 + 0 +
    // 10 and 1 + 0 + 20.
    EXPECT_EQ(V::Make(1, 0)->Operator_Multiply(m)->_ToString().str(), "10 21");
    EXPECT_EQ(V::Make(0, 1)->Operator_Multiply(m)->_ToString().str(), "9 20");
    auto t = PDFMatrix::Make(1, 0, 0, 1, 10, 0), s = PDFMatrix::Make(2, 0, 0, 2, 0, 0);
    // t·s shifts first, so 1 0 becomes 11 0 and then 22 0; s·t scales to 2 0 and then shifts to 12
    // 0.
    EXPECT_EQ(V::Make(1, 0)->Operator_Multiply(t->Operator_Multiply(s))->_ToString().str(), "22 0");
    EXPECT_EQ(V::Make(1, 0)->Operator_Multiply(s->Operator_Multiply(t))->_ToString().str(), "12 0");
    EXPECT_THROW(t->Operator_Multiply(nullptr), fw::NilObjectException);
    EXPECT_THROW(V::Make(1, 0)->Operator_Multiply(PDFMatrixRef()), fw::NilObjectException);

    // A default matrix is the identity and writes nothing; true picks the text operator Tm, false
    // picks cm.
    EXPECT_EQ(PDFMatrix().PDFCode(true).str(), "");
    EXPECT_EQ(PDFMatrix().PDFCode(false).str(), "");
    EXPECT_EQ(PDFMatrix(1, 0, 0, 1, 72, 720).PDFCode(false).str(), "1 0 0 1 72 720 cm ");
    EXPECT_EQ(PDFMatrix(2, 0, 0, 2, 0, 0).PDFCode(true).str(), "2 0 0 2 0 0 Tm ");
    // Entries that round to 0 at three decimals print as 0, and 12.3456 prints as 12.346.
    EXPECT_EQ(PDFMatrix(1, -2.4e-16, 2.4e-16, 1, 0, 0).PDFCode(false).str(), "1 0 0 1 0 0 cm ");
    EXPECT_EQ(PDFMatrix(0.5, 0, 0, 0.5, -0.0004, 12.3456).PDFCode(false).str(), "0.5 0 0 0.5 0 12.346 cm ");
    EXPECT_TRUE(PDFMatrix(1, -0.0, 0, 1, 0, 0).IsIdentity());
}

TEST(PDFTransformTest, TransformCodes) {
    auto v = [](double x, double y) { return V::Make(x, y); };
    PDFVectorRef none;
    // No position means 0 792, which is the identity, as is an explicit 0 792. Rotation without a
    // pivot, a pivot without rotation, scaling without a point and scale 1 1 only move the origin.
    // For π/2 about 150 75 at 100 50, the origin 100 742 lies at -50 25 from the flipped pivot 150
    // 717, turns to -25 -50 and ends at 125 667.
    struct Case {
        PDFVectorRef position;
        double rotation;
        PDFVectorRef pivot, scale, pointOfScale, extra;
        const char* code;
    } cases[] = {
        {none, 0, none, none, none, none, "1 0 0 1 0 792 cm "},
        {v(0, 792), 0, none, none, none, none, ""},
        {v(72, 100), 0, none, none, none, none, "1 0 0 1 72 692 cm "},
        {v(100, 50), kPi / 2, none, none, none, none, "1 0 0 1 100 742 cm "},
        {v(100, 50), 0, v(150, 75), none, none, none, "1 0 0 1 100 742 cm "},
        {v(100, 50), 0, none, v(2, 2), none, none, "1 0 0 1 100 742 cm "},
        {v(100, 50), 0, none, v(1, 1), v(3, 3), none, "1 0 0 1 100 742 cm "},
        {v(100, 50), 0, none, v(1, 2), v(100, 50), none, "1 0 0 2 100 742 cm "},
        {v(100, 50), kPi / 2, v(150, 75), v(1, 1), none, none, "0 1 -1 0 125 667 cm "},
        {v(100, 50), kPi / 2, v(100, 50), none, none, none, "0 1 -1 0 100 742 cm "},
        {v(100, 50), kPi / 2, v(150, 75), v(2, 1), v(100, 50), none, "0 2 -1 0 125 667 cm "},
        {v(0, 792), 2 * kPi, v(0, 792), none, none, none, "1 0 0 1 0 0 cm "},
        {v(72, 150), 0, none, v(2, 2), v(72, 100), v(200, 50), "400 0 0 100 72 592 cm "},
    };
    // A full turn leaves sin(2π) near -2.4e-16 rather than 0, so that matrix is written although
    // it prints as the identity. In the last case the extra vector multiplies the diagonal (2·200,
    // 2·50), while the origin 72 642 scaled by 2 about 72 692 ends at 72 592.
    for (const auto& c : cases) {
        EXPECT_EQ(
            PDFUtil::GetTransformCode(c.position, 792, c.rotation, c.pivot, c.scale, c.pointOfScale, c.extra)
                .str(),
            c.code);
    }
}

TEST(PDFTransformTest, HalfTurnShapePointAndUnchangedArguments) {
    auto pivot = V::Make(306, 396);
    // With no position the origin is 0 792. The point 100 -50 moves to 100 742, which lies at -206
    // 346 from the pivot 306 396. A half turn takes it to 206 -346, so it ends at 512 50.
    auto m = PDFUtil::GetTransformMatrix(nullptr, 792, kPi, pivot, nullptr, nullptr, nullptr);
    EXPECT_EQ(V::Make(100, 50)->_InvertedY()->Operator_Multiply(m)->_ToString().str(), "512 50");
    EXPECT_EQ(pivot->_ToString().str(), "306 396");

    std::vector<PDFMatrix> list;
    auto p = V::Make(3, 4);
    // Both append helpers answer the very point they were passed, and the two calls together leave
    // four matrices in the list.
    EXPECT_EQ(PDFUtil::AppendRotationCode(1, p, list).get(), p.get());
    EXPECT_EQ(PDFUtil::AppendScalingCode(V::Make(2, 2), p, list).get(), p.get());
    EXPECT_EQ(list.size(), 4u);
    // A zero angle needs no pivot and answers nil; a nonzero angle, or scaling with either vector
    // nil, throws.
    EXPECT_TRUE(PDFUtil::AppendRotationCode(0, nullptr, list).IsNil());
    EXPECT_THROW(PDFUtil::AppendRotationCode(1, nullptr, list), fw::NilObjectException);
    EXPECT_THROW(PDFUtil::AppendScalingCode(nullptr, p, list), fw::NilObjectException);
    EXPECT_THROW(PDFUtil::AppendScalingCode(V::Make(2, 1), nullptr, list), fw::NilObjectException);
}

} // namespace
