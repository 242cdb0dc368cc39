/*
 * Checks how CFObject wrappers take, hold and give up a Core Foundation reference, and how
 * CFString converts, compares and reassigns text. A wrapper built with retain set to true adds a
 * retain and drops it on destruction. With false, it takes over a retain the caller already holds.
 * Destructor() releases early, and neither a second call nor later destruction releases again.
 * Adopt swaps in a reference the wrapper then owns, without retaining it. Counts are read straight
 * from the raw reference.
 */
#include "platform/corefoundation/CFObject.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CFString.h"
#include "platform/corefoundation/CoreFoundation.h"

#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

namespace {

fw::Integer Count(fw::Integer ref) {
    return macos::CFGetRetainCount(static_cast<macos::CFTypeRef>(ref));
}

// A wrapper that replaces its reference the way the conversions do.
class Replacing : public CFString {
public:
    using CFString::CFString;
    // The string passed to Adopt names the caller.
    void Replace(fw::Integer ref) { Adopt(ref, "Replacing"); }
};

} // namespace

TEST(CFObject, ZeroReferenceRaisesBeforeAnyRetain) {
    try {
        // A zero reference throws at once with an empty message, so nothing is retained.
        CFObject o(0, true);
        FAIL();
    } catch (const CFNilObjectException& e) {
        EXPECT_EQ(e.MethodName.str(), "Constructor");
        EXPECT_EQ(e.ClassName.str(), "CFObject");
        EXPECT_TRUE(e.Message().empty());
    }
}

TEST(CFObject, RetainFlagDecidesWhatTheWrapperOwns) {
    CFString keeper("x");
    fw::Integer ref = keeper.Handle();
    fw::Integer before = Count(ref);
    {
        CFObject shared(ref, true);
        EXPECT_EQ(Count(ref), before + 1);
    }
    EXPECT_EQ(Count(ref), before);
    // This manual retain is handed to the adopting wrapper, which releases it, leaving the count
    // where it began.
    CoreFoundation::Retain(ref);
    { CFObject adopted(ref, false); }
    EXPECT_EQ(Count(ref), before);
    // Retain with 0 does nothing.
    CoreFoundation::Retain(0); // nothing happens
}

TEST(CFObject, ExplicitDestructorReleasesOnceAndReplacementIsOwned) {
    CFString first("first"), second("second");
    fw::Integer a = first.Handle(), b = second.Handle();
    CoreFoundation::Retain(a);
    CoreFoundation::Retain(b);
    {
        Replacing w(a, true);
        // The count is 3: first's own retain, the manual one, and w's.
        EXPECT_EQ(Count(a), 3);
        w.Destructor();
        w.Destructor();
        EXPECT_EQ(Count(a), 2);
        // Adopt takes over b's manual retain without adding one. When w goes, b drops to second's
        // single retain, and a keeps 2 until the release below.
        w.Replace(b);
        EXPECT_EQ(w.Handle(), w.GetReference());
    }
    EXPECT_EQ(Count(a), 2);
    EXPECT_EQ(Count(b), 1);
    macos::CFRelease(static_cast<macos::CFTypeRef>(a));
}

TEST(CFObject, DestructorThenDestructionReleasesOnce) {
    CFString keeper("y");
    fw::Integer ref = keeper.Handle();
    {
        CFObject o(ref, true);
        o.Destructor();
        EXPECT_EQ(Count(ref), 1);
    }
    EXPECT_EQ(Count(ref), 1);
}

TEST(CFObject, EqualsComparesContent) {
    CFString a("Rank"), b("Rank"), c("rank");
    // Two strings with equal text are separate objects that still compare equal.
    EXPECT_NE(a.Handle(), b.Handle());
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_THROW(a.Equals(nullptr), fw::NilObjectException);
    // ID gives the same type id as the object's Core Foundation type.
    EXPECT_EQ(a.ID(), CoreFoundation::GetTypeOfObject(b.Handle()));
    EXPECT_EQ(CoreFoundation::GetTypeOfObject(a.Handle()), static_cast<fw::Integer>(macos::kCFStringTypeID));
}

TEST(CFString, TextRoundTripsThroughUTF16) {
    struct Case {
        const char* text;
        fw::Integer units;
    } cases[] = {{"", 0},
                 {"abc", 3},
                 {"Gr\xC3\xBC\xC3\x9F"
                  "e",
                  5},
                 {"a\xF0\x9F\x98\x80"
                  "b",
                  4}};
    for (const Case& c : cases) {
        CFString s{fw::String(c.text)};
        // Length counts UTF-16 units. "Grüße" is 5, and the emoji needs two units, so "a😀b" is 4.
        EXPECT_EQ(s.Length(), c.units) << c.text;
        EXPECT_TRUE(s.Value().ExactEquals(fw::String(c.text))) << c.text;
    }
}

TEST(CFString, ComparesIgnoringCaseAndNilIsLess) {
    CFString a("Alpha"), b("alpha"), z("zulu");
    // Comparison ignores case; a nil argument gives -1.
    EXPECT_EQ(a.Operator_Compare(&b), 0);
    EXPECT_LT(a.Operator_Compare(&z), 0);
    EXPECT_EQ(a.Operator_Compare(nullptr), -1);
    EXPECT_TRUE(a == fw::String("ALPHA"));
    EXPECT_EQ((a + fw::String("!")).str(), "Alpha!");
    EXPECT_EQ((fw::String(">") + a).str(), ">Alpha");
}

TEST(CFString, AssigningTextGivesUpTheOldString) {
    CFString s("old");
    fw::Integer old = s.Handle();
    // The extra retain keeps the old string alive so its count can still be read after
    // reassignment.
    CoreFoundation::Retain(old);
    s = fw::String("new");
    // Assigning new text released the old string, leaving only the manual retain, which the
    // release below drops to 0.
    EXPECT_EQ(Count(old), 1);
    EXPECT_EQ(s.Value().str(), "new");
    macos::CFRelease(static_cast<macos::CFTypeRef>(old));
    EXPECT_EQ(Count(old), 0);
}
