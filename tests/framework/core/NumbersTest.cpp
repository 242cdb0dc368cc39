/*
 * Table-driven checks of numeric text conversion. Val and ValInt64 read a leading number and
 * ignore the rest, and Str writes the shortest text that reads back to the same value. ToInteger
 * and ToInt64 truncate and clamp to their type's range, Round sends halves away from zero, and
 * Format lays a value out by a picture string. The Format cases assume the C locale.
 */
#include "framework/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fw;

namespace {
constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
} // namespace

TEST(Numbers, ValReadsTheLeadingDecimalNumber) {
    struct Case {
        const char* text;
        Double value;
    } cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"  -3.5 kg", -3.5},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"2E-2x", 0.02},
        {"1e", 1},
        {"1e+", 1},
        {"-", 0},
        {".", 0},
        {"1,234", 1},
        {"0x1F", 0},
        {"\t42\n", 42},
        {"inf", 0},
        {"nan", 0},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-999", 0},
        {"007", 7},
        {"3336405502", 3336405502.0},
    };
    // Leading whitespace is skipped and reading stops at the first character that cannot continue
    // a decimal number. An incomplete exponent is ignored, and hex and "inf"/"nan" words read as
    // 0. Overflow gives infinity and underflow gives zero.
    for (const Case& c : cases)
        EXPECT_EQ(Val(c.text), c.value) << c.text;
}

// Integers are read exactly past 2^53; a fraction is truncated, but an exponent is still applied.
TEST(Numbers, ValInt64ReadsWholeNumbersExactly) {
    struct Case {
        const char* text;
        Int64 expected;
    } cases[] = {
        {"9007199254740993", 9007199254740993LL}, // above 2^53: a double would round it
        {" +42 apples", 42},
        {"-7", -7},
        {"12.9", 12},
        {"1e3", 1000},
        {"abc", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValInt64(c.text), c.expected) << c.text;
}

TEST(Numbers, StrWritesShortestRoundTripText) {
    struct Case {
        Double value;
        const char* text;
    } cases[] = {
        {7, "7"},
        {-7, "-7"},
        {0, "0"},
        {-0.0, "0"},
        {2.125, "2.125"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {3336405502.0, "3336405502"},
        {1e15, "1000000000000000"},
        {123456789012345.5, "123456789012345.5"},
        {1e16, "1e+16"},
        {0.0001, "0.0001"},
        {1.5e-7, "1.5e-07"},
        {kNaN, "NAN"},
        {-kNaN, "NAN"},
        {0.0 / std::numeric_limits<Double>::denorm_min() * 0 + kInf - kInf, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    // Fixed notation holds up to 1e15, and 1e16 switches to an exponent, as does 1.5e-7 with a
    // two-digit exponent. Negative zero prints as "0", and NaN loses its sign.
    for (const Case& c : cases)
        EXPECT_EQ(Str(c.value).str(), c.text) << c.text;
    // Each of these values must survive the trip through Str and Val bit for bit.
    for (Double v : {0.1, 1.0 / 3, 2.0 / 7, 1e-300, 6.02214076e23, 123456.789})
        EXPECT_EQ(Val(Str(v)), v) << Str(v).str();
    EXPECT_EQ(Str(Int64{9007199254740993}).str(), "9007199254740993");
    EXPECT_EQ(Str(-12).str(), "-12");
    EXPECT_EQ(CStr(true).str(), "True");
}

TEST(Numbers, ToIntegerTruncatesAndSaturates) {
    struct Case {
        Double value;
        Integer i32;
        Int64 i64;
    } cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {kNaN, 0, 0},
        {kInf, std::numeric_limits<Integer>::max(), std::numeric_limits<Int64>::max()},
        {-kInf, std::numeric_limits<Integer>::min(), std::numeric_limits<Int64>::min()},
        {3e9, std::numeric_limits<Integer>::max(), 3000000000},
        {-3e9, std::numeric_limits<Integer>::min(), -3000000000},
        {1e19, std::numeric_limits<Integer>::max(), std::numeric_limits<Int64>::max()},
        {2147483647.5, 2147483647, 2147483647},
    };
    // Values truncate toward zero and NaN gives 0. Out-of-range values stick at the type's limits,
    // so 3e9 clamps for 32 bits but fits in 64, and 2147483647.5 truncates to exactly the maximum.
    for (const Case& c : cases) {
        EXPECT_EQ(ToInteger(c.value), c.i32) << c.value;
        EXPECT_EQ(ToInt64(c.value), c.i64) << c.value;
    }
    // Halves round away from zero.
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -3);
}

TEST(Numbers, FormatFollowsThePicture) {
    // The test environment runs in the C locale: "." and ",".
    struct Case {
        Double value;
        const char* spec;
        const char* text;
    } cases[] = {
        {-12.7, "-#", "-13"},
        {12.5, "-#", "13"},
        {1e17, "-#", "100000000000000000"},
        {-0.2, "-#", "0"},
        {2, "-#.###", "2."},
        {0.851, "-#.###", "0.851"},
        {0.8515, "-#.###", "0.852"},
        {1.005, "-#.##", "1.01"},
        {-3.14159, "-#.##########", "-3.14159"},
        {-7, "#.0", "7.0"},
        {7.25, "#.0", "7.3"},
        {0, "#", "0"},
        {12345.678, "################", "12346"},
        {12345.678, "################.00", "12345.68"},
        {0.5, "################.00", "0.50"},
        {12, "0000000000", "0000000012"},
        {2234, "###,###,###,###", "2,234"},
        {1234567, "###,###,###,###", "1,234,567"},
        {999, "###,###", "999"},
        {9.995, "#.00", "10.00"},
        {0.25, "#%", "25%"},
        {5, "+#", "+5"},
        {-5, "#;(#)", "(5)"},
        {0, "#;(#);zero", "zero"},
        {3, "Rank \\#: #", "Rank #: 3"},
        {kNaN, "#.00", "NAN"},
        {-kInf, "-#", "-INF"},
    };
    // "#" is an optional digit, "0" a forced digit, "," groups digits, "%" scales by 100, ";"
    // separates the positive, negative and zero sections, and "\" escapes a character. A leading
    // "-" shows only for a negative result, so -0.2 rounds to "0" with no sign, while 9.995
    // carries into "10.00".
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.spec).str(), c.text) << c.value << " " << c.spec;
}
