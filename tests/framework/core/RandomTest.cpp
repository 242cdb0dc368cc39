/*
 * Checks that Rnd and Random().InRange take their values from the source set by SetRandomSource,
 * so fixed sources give fixed results, and that an empty source brings back real draws that stay
 * in range.
 */
#include "framework/core/Random.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Random, InjectedSourceDrivesRndAndInRange) {
    SetRandomSource([] { return 0.0; });
    EXPECT_EQ(Random().InRange(1, 6), 1);
    SetRandomSource([] { return 0.999999999; });
    EXPECT_EQ(Random().InRange(1, 6), 6);
    EXPECT_EQ(Random().InRange(6, 1), 6);
    SetRandomSource([] { return 1.0; }); // out of range: clamped below 1
    EXPECT_LT(Rnd(), 1.0);
    // With the source clamped just below 1, even the full 32-bit range maps to its top value
    // without overflowing.
    EXPECT_EQ(Random().InRange(-2147483647 - 1, 2147483647), 2147483647);
    SetRandomSource({});
    for (int i = 0; i < 1000; ++i) {
        Double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        Integer k = Random().InRange(1, 3);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 3);
    }
}
