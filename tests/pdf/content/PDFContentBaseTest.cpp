/*
 * Exercises what PDFContentBase and PDFImageBase give a subclass that overrides nothing, the
 * getters that hand out stored vectors, and the process-wide flag kept by AutomaticBusyCursorOff
 * guards. Bare and BareImage are the minimal subclasses the checks run against.
 */
#include "pdf/content/PDFContentBase.h"
#include "pdf/content/AutomaticBusyCursorOff.h"
#include "pdf/content/PDFImageBase.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFVector.h"

#include <gtest/gtest.h>

namespace {

// A content class that implements no hook at all.
class Bare : public PDFContentBase {};

// An image class without data or sharing test.
class BareImage : public PDFImageBase {
public:
    BareImage() : PDFImageBase(10, 20, 30, 40) {}
};

// Every hook is called once on an object that overrides none of them. Code comes back empty, and
// collecting with nil resources or moving must not throw. All corner and centre points are nil and
// all extents are 0.
TEST(PDFContentBase, HooksLeftOutAnswerTheDefaults) {
    auto o = fw::New<Bare>();
    auto state = fw::New<PDFGraphicsState>();
    EXPECT_EQ(o->_GetPDFCode(PDFXObjectList(), 752, state), "");
    o->_AddObjects(PDFObjectList(), nullptr, true);
    o->AdjustLeft(5);
    o->AdjustTop(5);
    o->_ClearReferences();
    EXPECT_TRUE(o->GetTopLeftPoint().IsNil());
    EXPECT_TRUE(o->GetTopRightPoint().IsNil());
    EXPECT_TRUE(o->GetBottomLeftPoint().IsNil());
    EXPECT_TRUE(o->GetBottomRightPoint().IsNil());
    EXPECT_TRUE(o->GetCenterPoint().IsNil());
    EXPECT_EQ(o->GetWidth(), 0);
    EXPECT_EQ(o->GetHeight(), 0);
    EXPECT_EQ(o->GetLeft(), 0);
    EXPECT_EQ(o->GetTop(), 0);
}

TEST(PDFContentBase, NewObjectDefaultsAndSharedVectors) {
    auto o = fw::New<Bare>();
    EXPECT_EQ(o->Rotation(), 0);
    EXPECT_EQ(o->ColorSpace(), 0);
    EXPECT_TRUE(o->PointOfRotation().IsNil());
    EXPECT_TRUE(o->PointOfScale().IsNil());
    ASSERT_FALSE(o->Scale().IsNil());
    EXPECT_EQ(o->Scale()->X, 1);
    EXPECT_EQ(o->Scale()->Y, 1);

    // The getter answers the stored vector: changing it changes the object.
    o->Scale()->X = 2;
    EXPECT_EQ(o->Scale()->X, 2);
    // PointOfRotation keeps the very vector it is given, so identity is compared by pointer;
    // passing nil clears it again.
    auto pivot = PDFVector::Make(3, 4);
    o->PointOfRotation(pivot);
    EXPECT_EQ(o->PointOfRotation().get(), pivot.get());
    o->PointOfRotation(nullptr);
    EXPECT_TRUE(o->PointOfRotation().IsNil());
}

TEST(PDFImageBase, MovesWithoutRoundingAndHasNoDataOrMatchOfItsOwn) {
    auto image = fw::New<BareImage>();
    EXPECT_EQ(image->Left(), 10);
    EXPECT_EQ(image->Top(), 20);
    EXPECT_EQ(image->DisplayWidth(), 30);
    EXPECT_EQ(image->DisplayHeight(), 40);
    EXPECT_EQ(image->ImageFormat(), 0);
    // Image moves are added without rounding: 10 + 2.5 gives 12.5 and 20 - 0.25 gives 19.75.
    image->AdjustLeft(2.5);
    image->AdjustTop(-0.25);
    EXPECT_EQ(image->Left(), 12.5);
    EXPECT_EQ(image->Top(), 19.75);
    EXPECT_EQ(image->_ImageData(), "");
    // Even a second BareImage with the same placement is no match.
    EXPECT_FALSE(image->_Matches(fw::New<BareImage>()));
    image->_ClearReferences();
    EXPECT_TRUE(image->XObject().IsNil());
    // No extent hooks of its own.
    EXPECT_EQ(image->GetWidth(), 0);
    EXPECT_TRUE(image->GetCenterPoint().IsNil());
}

// The flag stays set after the inner guard ends, because the outer one still lives. The thrown
// exception then unwinds the outer guard, and the empty catch lets the last check see the flag
// cleared.
TEST(AutomaticBusyCursorOff, HeldWhileAnyGuardLivesAndReleasedByExceptions) {
    EXPECT_FALSE(AutomaticBusyCursorOff::Active());
    try {
        AutomaticBusyCursorOff outer;
        {
            AutomaticBusyCursorOff inner;
            EXPECT_TRUE(AutomaticBusyCursorOff::Active());
        }
        EXPECT_TRUE(AutomaticBusyCursorOff::Active());
        throw fw::RuntimeException("stop");
    } catch (const fw::RuntimeException&) {
    }
    EXPECT_FALSE(AutomaticBusyCursorOff::Active());
}

} // namespace
