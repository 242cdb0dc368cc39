/*
 * Checks Variant and Ref. Variant equality is numeric when both sides read as numbers, exact for
 * 64-bit integers, and equal values share a KeyHash. Conversions read missing or unreadable values
 * as zero and raise only for dates and objects. Objects in a Variant compare by identity and cast
 * by their actual class, and Ref and WeakRef raise NilObjectException on nil access.
 */
#include "framework/core/Variant.h"
#include "framework/core/Ref.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {
struct Shape {
    // The virtual destructor makes Shape polymorphic so casts can find the actual class; Plain is
    // unrelated to it.
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Plain {
    int n = 0;
};
} // namespace

TEST(Variant, EqualityIsNumericWhenBothSidesAreNumbers) {
    // A string equals a number only when all of it reads as one, so "12abc", " 12" and "" do not.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so these pairs show that integers
    // compare without passing through double. A date does not equal its own TotalSeconds.
    struct Case {
        Variant a, b;
        bool equal;
    } cases[] = {
        {"12", 12, true},
        {12, "12", true},
        {"12", 12.0, true},
        {"12.5", 12.5, true},
        {"1e3", 1000, true},
        {"12abc", 12, false},
        {" 12", 12, false},
        {"", 0, false},
        {Int64{9007199254740993}, "9007199254740993", true},
        {Int64{9007199254740993}, "9007199254740992", false},
        {Int64{9007199254740993}, Int64{9007199254740992}, false},
        {Integer{3}, Int64{3}, true},
        {true, 1, true},
        {Color(0xFF0000), 0xFF0000, true},
        {"abc", "abc", true},
        {"abc", "ABC", false},
        {"abc", 0, false},
        {Variant(), Variant(), true},
        {Variant(), 0, false},
        {Variant(), "", false},
        {Date(2009, 9, 21), Date(2009, 9, 21), true},
        {Date(2009, 9, 21), Date(2009, 9, 21).TotalSeconds(), false},
    };
    // Every pair found equal must also share a KeyHash, or hashed containers would file equal keys
    // apart.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.StringValue().str() << " vs " << c.b.StringValue().str();
        if (c.equal) {
            EXPECT_EQ(c.a.KeyHash(), c.b.KeyHash()) << c.a.StringValue().str();
        }
    }
    // As keys, strings ignore case, even though == treats "abc" and "ABC" as different.
    EXPECT_TRUE(Variant("abc").KeyEquals("ABC"));
    EXPECT_EQ(Variant("abc").KeyHash(), Variant("ABC").KeyHash());
}

TEST(Variant, ConversionsReadMissingValuesAsZero) {
    EXPECT_EQ(Variant().IntegerValue(), 0);
    EXPECT_EQ(Variant("").Int64Value(), 0);
    // Numeric conversions read a leading number, saturate at the 32-bit maximum and truncate
    // toward zero, as 2.75 gives 2.
    EXPECT_EQ(Variant("12abc").IntegerValue(), 12);
    EXPECT_EQ(Variant("9007199254740993").Int64Value(), 9007199254740993);
    EXPECT_EQ(Variant("2.9").Int64Value(), 2);
    EXPECT_EQ(Variant("5000000000").IntegerValue(), 2147483647);
    EXPECT_EQ(Variant(2.75).IntegerValue(), 2);
    EXPECT_EQ(Variant(7.0).StringValue().str(), "7");
    EXPECT_EQ(Variant(true).StringValue().str(), "True");
    // Colours print as "&h" followed by eight hex digits, and ColorValue reads that form back.
    EXPECT_EQ(Variant(Color(0x123456)).StringValue().str(), "&h00123456");
    EXPECT_EQ(Variant("&h00FF8000").ColorValue(), Color(0xFF8000));
    EXPECT_TRUE(Variant("true").BooleanValue());
    EXPECT_FALSE(Variant("no").BooleanValue());
    EXPECT_EQ(Variant("2009-09-21 19:18:22").DateValue().TotalSeconds(), 3336405502.0);
    EXPECT_EQ(Variant(Int64{5}).Type(), Variant::TypeInt64);
    EXPECT_EQ(Variant(5).Type(), Variant::TypeInteger);
    // An unsigned argument is stored as Int64, not as Integer.
    EXPECT_EQ(Variant(5u).Type(), Variant::TypeInt64);

    // Unlike numbers, an unreadable date raises TypeMismatchException and a nil one
    // NilObjectException; an object asked for a number raises too.
    EXPECT_THROW(Variant("tomorrow").DateValue(), TypeMismatchException);
    EXPECT_THROW(Variant().DateValue(), NilObjectException);
    EXPECT_THROW(Variant(New<Plain>()).IntegerValue(), TypeMismatchException);
}

TEST(Variant, ObjectsCompareByIdentityAndCastByClass) {
    Ref<Circle> circle = New<Circle>();
    Variant v(circle);
    EXPECT_EQ(v.Type(), Variant::TypeObject);
    EXPECT_TRUE(v == Variant(circle));
    EXPECT_FALSE(v == Variant(New<Circle>()));
    EXPECT_EQ(v.ObjectValue<Shape>().get(), circle.get()); // a base of the stored class
    EXPECT_EQ(v.ObjectValue<Circle>(), circle);

    // Stored through a Shape reference, the object is still found to be a Circle.
    Variant asBase{Ref<Shape>(circle)}; // stored as the base, asked for the real class
    EXPECT_EQ(asBase.ObjectValue<Circle>(), circle);
    EXPECT_TRUE(asBase.IsA<Circle>());
    EXPECT_FALSE(asBase.IsA<Plain>());

    EXPECT_THROW(v.ObjectValue<Plain>(), IllegalCastException);
    EXPECT_THROW(Variant(3).ObjectValue<Plain>(), IllegalCastException);
    // A nil Variant gives a nil Ref rather than raising, whereas a non-object value such as 3
    // raises.
    EXPECT_TRUE(Variant().ObjectValue<Plain>().IsNil());
    EXPECT_TRUE(Variant(Ref<Plain>()).IsNull());

    // The cast result keeps the object alive on its own.
    Ref<Plain> kept;
    {
        Variant tmp(New<Plain>());
        // The returned Ref shares ownership, so the object outlives tmp.
        kept = tmp.ObjectValue<Plain>();
    }
    kept->n = 4;
    EXPECT_EQ(kept->n, 4);
}

TEST(Ref, NilAccessRaisesAndEqualityIsIdentity) {
    Ref<Plain> nil;
    EXPECT_THROW(nil->n = 1, NilObjectException);
    EXPECT_THROW((void)*nil, NilObjectException);
    Ref<Plain> a = New<Plain>(), b = New<Plain>();
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(nil == nullptr);
    // IdentityHash follows the object, so copies hash alike and distinct objects differ.
    EXPECT_NE(IdentityHash(a), IdentityHash(b));
    EXPECT_EQ(IdentityHash(a), IdentityHash(Ref<Plain>(a)));

    Ref<Shape> shape = New<Circle>();
    EXPECT_TRUE(IsA<Circle>(shape));
    EXPECT_TRUE(RefCast<Circle>(shape));
    // RefCast yields a nil Ref when the object is not of the requested class.
    EXPECT_FALSE(RefCast<Circle>(Ref<Shape>(New<Shape>())));

    WeakRef<Plain> weak(a);
    EXPECT_EQ(weak.Value(), a);
    // a is the only strong owner once the temporary from weak.Value() is gone, so resetting it
    // leaves the weak reference nil.
    a.reset();
    EXPECT_TRUE(weak.IsNil());
    EXPECT_THROW(weak.Value()->n = 2, NilObjectException);
}
