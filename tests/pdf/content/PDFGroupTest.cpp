/*
 * Checks PDFGroup and PDFTableCell through ContentStub, whose code names the page height it was
 * given. A group writes "q", then a cm matrix placing its origin unless that matrix is the
 * identity, then each content's code with page height 0, then "Q"; contents are therefore placed
 * relative to the group's origin. Extents, colour space and list operations are derived from the
 * contents. A table cell clips its contents to the box set by _SetDimensions and ignores its own
 * placement.
 */
#include "pdf/content/PDFGroup.h"
#include "ContentStub.h"
#include "pdf/content/PDFRectangle.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A fresh state and no image objects, so the code depends only on the object and the page height.
fw::String Code(PDFPageContentObject& o, fw::Double pageHeight) {
    return o._GetPDFCode(PDFXObjectList(), pageHeight, fw::New<PDFGraphicsState>());
}

TEST(PDFGroup, CodeFramesContentsUnderOnePlacement) {
    struct Case {
        const char* name;
        fw::Double left, top, pageHeight;
        int contents;
        const char* expected;
    };
    // The matrix y is the page height less the top: 752 - 100 = 652. With all three values at zero
    // the matrix is the identity and is left out.
    const Case cases[] = {
        {"placed on a page", 50, 100, 752, 2, "q 1 0 0 1 50 652 cm \na@0\nb@0\nQ\n"},
        {"empty group still frames itself", 50, 100, 752, 0, "q 1 0 0 1 50 652 cm \nQ\n"},
        {"identity placement writes no matrix", 0, 0, 0, 1, "q \na@0\nQ\n"},
    };
    for (const auto& c : cases) {
        auto g = fw::New<PDFGroup>();
        g->Left = c.left;
        g->Top = c.top;
        if (c.contents > 0) g->Append(fw::New<ContentStub>("a"));
        if (c.contents > 1) g->Append(fw::New<ContentStub>("b"));
        EXPECT_EQ(Code(*g, c.pageHeight), c.expected) << c.name;
    }
}

// Both rectangles share the group's state, so only the first writes the stroke operators. After Q
// the outer state is unchanged, so a rectangle written to it afterwards writes all of them again.
TEST(PDFGroup, StateSetInsideIsForgottenAtItsEnd) {
    auto state = fw::New<PDFGraphicsState>();
    auto g = fw::New<PDFGroup>();
    g->Append(fw::New<PDFRectangle>(0, 0, 10, 10));
    g->Append(fw::New<PDFRectangle>(0, 20, 10, 10));
    auto after = fw::New<PDFRectangle>(0, 0, 10, 10);
    EXPECT_EQ(g->_GetPDFCode(PDFXObjectList(), 0, state),
              "q \n0 0 0 RG [ ] 0 d 1 w 0 J 0 j 0 0 m 10 0 l 10 -10 l 0 -10 l h S\n"
              "0 -20 m 10 -20 l 10 -30 l 0 -30 l h S\nQ\n");
    EXPECT_EQ(after->_GetPDFCode(PDFXObjectList(), 0, state),
              "0 0 0 RG [ ] 0 d 1 w 0 J 0 j 0 0 m 10 0 l 10 -10 l 0 -10 l h S\n");
}

TEST(PDFGroup, RotationWithoutPivotTurnsAboutTheCentreOfItsExtent) {
    auto g = fw::New<PDFGroup>();
    g->Left = 10;
    g->Top = 20;
    g->Rotation(M_PI / 2);
    // Only contents without extents: the centre is the origin itself.
    g->Append(fw::New<ContentStub>("t"));
    EXPECT_EQ(Code(*g, 100), "q 0 1 -1 0 10 80 cm \nt@0\nQ\n");
    // With an extent of 40 x 20 the pivot is (30, 30): a quarter turn about it
    // takes the origin (10, 20) to (20, 50) on the page.
    g->Append(fw::New<ContentStub>("r", 0, 0, 40, 20));
    EXPECT_EQ(Code(*g, 100), "q 0 1 -1 0 20 50 cm \nt@0\nr@0\nQ\n");
}

// The extents are the furthest right and bottom edges of the contents, measured from the group's
// origin. a ends at 10 + 30 = 40 across and 10 + 20 = 30 down, and b at 50 + 5 = 55 across. That
// gives 55 x 30, and the bottom-right corner is (7 + 55, 9 + 30).
TEST(PDFGroup, ExtentsMeasureFromTheOrigin) {
    auto g = fw::New<PDFGroup>();
    g->Left = 7;
    g->Top = 9;
    EXPECT_EQ(g->GetWidth(), 0);
    EXPECT_EQ(g->GetHeight(), 0);
    auto c = g->GetCenterPoint();
    EXPECT_EQ(c->X, 7);
    EXPECT_EQ(c->Y, 9);

    g->Append(fw::New<ContentStub>("a", 10, 10, 30, 20));
    g->Append(fw::New<ContentStub>("b", 50, 0, 5, 0));
    EXPECT_EQ(g->GetWidth(), 55);
    EXPECT_EQ(g->GetHeight(), 30);
    EXPECT_EQ(g->GetLeft(), 7);
    EXPECT_EQ(g->GetTop(), 9);
    auto br = g->GetBottomRightPoint();
    EXPECT_EQ(br->X, 62);
    EXPECT_EQ(br->Y, 39);

    auto negative = fw::New<PDFGroup>();
    // This content's edges lie at -15 from the origin, and extents do not go below 0.
    negative->Append(fw::New<ContentStub>("n", -20, -20, 5, 5));
    EXPECT_EQ(negative->GetWidth(), 0);
    EXPECT_EQ(negative->GetHeight(), 0);
}

// Remove with an object compares identity, so a new stub also named "a" is not found. Removing a
// takes its first occurrence, at index 0, and leaves b, a.
TEST(PDFGroup, ListOperationsUseIdentityAndBounds) {
    auto g = fw::New<PDFGroup>();
    fw::Ref<PDFPageContentObject> a = fw::New<ContentStub>("a");
    fw::Ref<PDFPageContentObject> b = fw::New<ContentStub>("b");
    g->Append(a);
    g->Append(b);
    g->Append(a);
    g->Remove(fw::Ref<PDFPageContentObject>(fw::New<ContentStub>("a")));
    EXPECT_EQ(g->Count(), 3);
    g->Remove(a);
    ASSERT_EQ(g->Count(), 2);
    EXPECT_EQ(g->Item(0).get(), b.get());
    EXPECT_EQ(g->Item(1).get(), a.get());
    // Inserting at index Count appends; the out-of-range calls throw and leave the list as it was.
    g->Insert(2, b);
    EXPECT_EQ(g->Item(2).get(), b.get());
    EXPECT_THROW(g->Item(3), fw::OutOfBoundsException);
    EXPECT_THROW(g->Remove(-1), fw::OutOfBoundsException);
    EXPECT_THROW(g->Insert(5, a), fw::OutOfBoundsException);
    EXPECT_EQ(g->Count(), 3);
}

// An empty group, or one whose contents disagree, answers -1; setting the group's colour space
// sets it on each content.
TEST(PDFGroup, ColorSpaceIsTheCommonCodeOfTheContents) {
    auto g = fw::New<PDFGroup>();
    EXPECT_EQ(g->ColorSpace(), -1);
    auto a = fw::New<ContentStub>("a");
    auto b = fw::New<ContentStub>("b");
    g->Append(a);
    g->Append(b);
    g->ColorSpace(1);
    EXPECT_EQ(a->ColorSpace(), 1);
    EXPECT_EQ(b->ColorSpace(), 1);
    EXPECT_EQ(g->ColorSpace(), 1);
    b->ColorSpace(0);
    EXPECT_EQ(g->ColorSpace(), -1);
}

TEST(PDFGroup, NilEntriesAndResourcesRaiseTheNilObjectError) {
    auto g = fw::New<PDFGroup>();
    auto a = fw::New<ContentStub>("a");
    g->Append(a);
    // Nil resources raise the error before any content is collected.
    EXPECT_THROW(g->_AddObjects(PDFObjectList(), nullptr, false), fw::NilObjectException);
    EXPECT_EQ(a->AddObjectsCalls, 0);
    g->Append(nullptr);
    EXPECT_THROW(Code(*g, 0), fw::NilObjectException);
    EXPECT_THROW(g->GetWidth(), fw::NilObjectException);
    // The setter reaches a at index 0 before the nil entry throws, so a keeps 1.
    EXPECT_THROW(g->ColorSpace(1), fw::NilObjectException);
    EXPECT_EQ(a->ColorSpace(), 1);
}

// Moving changes only the group's own Left and Top; the contents keep their positions relative to
// it.
TEST(PDFGroup, MovesItsOriginNotItsContents) {
    auto g = fw::New<PDFGroup>();
    auto a = fw::New<ContentStub>("a", 3, 4);
    g->Append(a);
    g->AdjustLeft(5);
    g->AdjustTop(-2);
    EXPECT_EQ(g->Left, 5);
    EXPECT_EQ(g->Top, -2);
    EXPECT_EQ(a->GetLeft(), 3);
}

// Exposes the protected _SetDimensions so a test can give the cell its box.
class CellProbe : public PDFTableCell {
public:
    using PDFTableCell::_SetDimensions;
};

// Without a box or contents a cell writes nothing. The box (40, 100, 20) moves it 40 to the right
// and clips to 100 wide and 20 down.
TEST(PDFTableCell, ClipsItsContentsToTheBoxTheRowGivesIt) {
    auto cell = fw::New<CellProbe>();
    EXPECT_EQ(Code(*cell, 0), "");
    cell->_SetDimensions(40, 100, 20);
    cell->Append(fw::New<ContentStub>("rect"));
    const fw::String expected = "q 1 0 0 1 40 0 cm 0 0 100 -20 re W n\nrect@0\nQ\n";
    EXPECT_EQ(Code(*cell, 0), expected);

    // Its own placement plays no part, and it cannot be moved.
    cell->Left = 33;
    cell->Top = 44;
    cell->Rotation(1.0);
    cell->Scale()->X = 3;
    cell->AdjustLeft(5);
    cell->AdjustTop(5);
    EXPECT_EQ(cell->Left, 33);
    EXPECT_EQ(Code(*cell, 0), expected);

    // A left of 0 is an identity placement, so only the clip is written.
    auto first = fw::New<CellProbe>();
    first->_SetDimensions(0, 100, 25);
    first->Append(fw::New<ContentStub>("t"));
    EXPECT_EQ(Code(*first, 0), "q 0 0 100 -25 re W n\nt@0\nQ\n");
}

} // namespace
