/*
 * Checks Dictionary and Array. Dictionary keeps keys in insertion order, matches string keys
 * without regard to case, treats 12, 12.0 and "12" as one key, and compares object keys by
 * identity. Both containers have reference semantics: assignment shares storage and Clone makes an
 * independent copy. Missing keys and bad indexes throw.
 */
#include "framework/core/Dictionary.h"
#include "framework/core/Array.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {
struct Thing {};

// Joins the string form of each key with a trailing ";", so one comparison checks both the order
// and the spelling of the keys.
std::string KeysOf(const Dictionary& d) {
    std::string out;
    for (const Variant& k : d.Keys())
        out += k.StringValue().str() + ";";
    return out;
}
} // namespace

TEST(Dictionary, KeepsInsertionOrderAndMatchesKeysByKind) {
    Dictionary d;
    d.Value("Last Rank", 1);
    d.Value("(%today%)", 2);
    d.Value(12, 3);
    d.Value(2.5, 4);
    d.Value("zeta", 5);
    EXPECT_EQ(KeysOf(d), "Last Rank;(%today%);12;2.5;zeta;");

    EXPECT_EQ(d.Value("last rank").IntegerValue(), 1);
    EXPECT_EQ(d.Value("(%TODAY%)").IntegerValue(), 2);
    // A string, an Int64 and a double all find the key stored as integer 12.
    EXPECT_EQ(d.Value("12").IntegerValue(), 3);
    EXPECT_EQ(d.Value(Int64{12}).IntegerValue(), 3);
    EXPECT_EQ(d.Value(12.0).IntegerValue(), 3);

    d.Value("LAST RANK", 10); // same key: replaced in place, original spelling kept
    EXPECT_EQ(KeysOf(d), "Last Rank;(%today%);12;2.5;zeta;");
    EXPECT_EQ(d.ValueAt(0).IntegerValue(), 10);

    // Removal also ignores case, and later keys shift down: "zeta" moves from index 4 to 3.
    d.Remove("(%Today%)");
    EXPECT_EQ(KeysOf(d), "Last Rank;12;2.5;zeta;");
    EXPECT_EQ(d.Value("zeta").IntegerValue(), 5);
    EXPECT_EQ(d.Key(3).StringValue().str(), "zeta");
    // New keys go at the end.
    d.Value("new", 6);
    EXPECT_EQ(d.Count(), 5);
    EXPECT_EQ(KeysOf(d), "Last Rank;12;2.5;zeta;new;");
}

TEST(Dictionary, ObjectKeysByIdentityAndMissingKeysRaise) {
    Dictionary d;
    auto a = New<Thing>(), b = New<Thing>();
    d.Value(a, "a");
    d.Value(b, "b");
    EXPECT_EQ(d.Value(a).StringValue().str(), "a");
    EXPECT_EQ(d.Value(b).StringValue().str(), "b");
    // A fresh object is a different key, and an empty Variant is not a key either.
    EXPECT_FALSE(d.HasKey(New<Thing>()));
    EXPECT_FALSE(d.HasKey(Variant()));

    EXPECT_THROW(d.Value("missing"), KeyNotFoundException);
    EXPECT_THROW(d.Remove("missing"), KeyNotFoundException);
    EXPECT_THROW(d.Key(2), OutOfBoundsException);
    EXPECT_THROW(d.ValueAt(-1), OutOfBoundsException);
    // Lookup returns the default instead of throwing.
    EXPECT_EQ(d.Lookup("missing", 7).IntegerValue(), 7);
}

TEST(Dictionary, CopiesShareAndCloneSeparates) {
    Dictionary d;
    Dictionary same = d;
    same.Value("k", 1);
    EXPECT_TRUE(d.HasKey("k"));
    Dictionary clone = d.Clone();
    clone.Value("k", 2);
    clone.Value("other", 3);
    EXPECT_EQ(d.Value("k").IntegerValue(), 1);
    EXPECT_EQ(d.Count(), 1);
    // Clearing shows through the shared copy but not through the clone.
    d.Clear();
    EXPECT_EQ(same.Count(), 0);
    EXPECT_EQ(clone.Count(), 2);
}

TEST(Array, ReferenceSemanticsAndBounds) {
    Array<Double> widths{10, 20};
    Array<Double> row = widths; // the very same list
    row.Append(30);
    // Ubound is the last index: 3 elements give 2.
    EXPECT_EQ(widths.Ubound(), 2);
    Array<Double> copy = widths.Clone();
    copy(0) = 99;
    EXPECT_EQ(widths(0), 10);

    EXPECT_THROW(widths(3), OutOfBoundsException);
    EXPECT_THROW(widths(-1), OutOfBoundsException);
    EXPECT_THROW(widths.Remove(3), OutOfBoundsException);
    // Insert accepts Count (here 3) as the append position but nothing beyond it.
    EXPECT_THROW(widths.Insert(4, 1), OutOfBoundsException);
    EXPECT_THROW(Array<int>().Pop(), OutOfBoundsException);

    // Trace: {10,20,30} becomes {10,20,30,40}, then {5,10,20,30,40}; Pop returns 40 and Remove(0)
    // leaves {10,20,30}.
    widths.Insert(3, 40);
    widths.Insert(0, 5);
    EXPECT_EQ(widths.Pop(), 40);
    widths.Remove(0);
    EXPECT_EQ(widths.Count(), 3);
    // Redim sets the upper bound: 4 gives five elements with zero fill, -1 empties the array, and
    // anything lower throws.
    widths.Redim(4);
    EXPECT_EQ(widths(4), 0);
    widths.Redim(-1);
    EXPECT_EQ(widths.Ubound(), -1);
    EXPECT_THROW(widths.Redim(-2), OutOfBoundsException);

    Array<Boolean> flags;
    flags.Redim(1);
    flags(1) = true;
    EXPECT_TRUE(flags(1));
}

TEST(Array, IndexOfAndSortFollowTheFrameworkEquality) {
    Array<String> names{"beta", "Alpha", "gamma"};
    EXPECT_EQ(names.IndexOf("ALPHA"), 1);
    EXPECT_EQ(names.IndexOf("delta"), -1);
    // The second argument is the start index, so a search from 1 misses "beta" at 0.
    EXPECT_EQ(names.IndexOf("beta", 1), -1);
    names.Sort();
    EXPECT_EQ(names(0).str(), "Alpha");
    EXPECT_EQ(names(2).str(), "gamma");

    auto a = New<Thing>(), b = New<Thing>();
    Array<Ref<Thing>> things{a, b};
    // Refs are found by identity, not by content.
    EXPECT_EQ(things.IndexOf(b), 1);
    EXPECT_EQ(things.IndexOf(New<Thing>()), -1);
}
