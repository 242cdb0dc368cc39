/*
 * Exercises Date and the injectable clocks under a fixed time zone, so expected wall-clock texts
 * do not depend on the host. The fixture sets TZ to Europe/Berlin before each test, then restores
 * UTC and the default wall clock. The tests show that Date keeps local wall-clock fields counted
 * in seconds from 1904-01-01. Field setters roll overflow into the next unit, and a failed parse
 * leaves the date unchanged. The clock test injects fake monotonic time to check tick counting and
 * wraparound.
 */
#include "framework/core/Date.h"
#include "framework/core/Clock.h"
#include "framework/core/RuntimeException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace fw;

namespace {
// Runs the test in a fixed time zone with a fixed wall clock.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override { UseZone("Europe/Berlin"); }
    void TearDown() override {
        // An empty function clears the fake clock so it does not leak into later tests.
        SetWallClock({});
        UseZone("UTC");
    }
    static void UseZone(const char* tz) {
        // tzset must follow setenv so that the local-time conversions read the new zone.
        setenv("TZ", tz, 1);
        tzset();
    }
};
} // namespace

TEST_F(DateTest, TotalSecondsCountsLocalWallClockFrom1904) {
    Date d(2009, 9, 21, 19, 18, 22);
    EXPECT_EQ(d.TotalSeconds(), 3336405502.0);
    EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0.0);
    EXPECT_EQ(Date(1970, 1, 1).TotalSeconds(), Date::kUnixEpochOffset);
    // TotalSeconds counts local fields, not an instant, so changing the zone leaves the same date
    // at the same total.
    UseZone("America/New_York");
    EXPECT_EQ(Date(2009, 9, 21, 19, 18, 22).TotalSeconds(), 3336405502.0);

    Date back = Date::FromTotalSeconds(3336405502.0);
    EXPECT_EQ(back.SQLDateTime().str(), "2009-09-21 19:18:22");
    EXPECT_EQ(back.DayOfWeek(), 2); // a Monday
    EXPECT_EQ(back.DayOfYear(), 264);
    // Negative totals reach back before 1904.
    EXPECT_EQ(Date::FromTotalSeconds(-1).SQLDateTime().str(), "1903-12-31 23:59:59");
}

TEST_F(DateTest, NowIsTheLocalWallClock) {
    // 2009-09-21 17:18:22 UTC is 19:18:22 in Berlin (summer time).
    SetWallClock([] { return 1253553502.75; });
    Date now;
    EXPECT_EQ(now.SQLDateTime().str(), "2009-09-21 19:18:22");
    // Trace: 1253553502 Unix seconds (fraction dropped) + 2082844800 from 1904 to 1970 + 7200 for
    // Berlin summer time = 3336405502; UnixTime converts back to the UTC instant.
    EXPECT_EQ(now.TotalSeconds(), 3336405502.0);
    EXPECT_EQ(now.UnixTime(), 1253553502.0);
    // In January Berlin is one hour ahead, so the Unix epoch reads 01:00.
    EXPECT_EQ(Date::FromUnixTime(0).SQLDateTime().str(), "1970-01-01 01:00:00");
}

TEST_F(DateTest, FieldSettersNormaliseLikeMktime) {
    struct Case {
        const char* start;
        void (*change)(Date&);
        const char* result;
    } cases[] = {
        {"2009-03-31 10:00:00", [](Date& d) { d.Month(d.Month() - 1); }, "2009-03-03 10:00:00"},
        {"2008-03-31 10:00:00", [](Date& d) { d.Month(d.Month() - 1); }, "2008-03-02 10:00:00"},
        {"2009-05-15 00:00:00", [](Date& d) { d.Month(d.Month() - 9); }, "2008-08-15 00:00:00"},
        {"2009-05-10 00:00:00", [](Date& d) { d.Day(d.Day() - 14); }, "2009-04-26 00:00:00"},
        {"2009-12-31 23:59:59", [](Date& d) { d.Second(d.Second() + 1); }, "2010-01-01 00:00:00"},
        {"2009-01-01 00:00:00", [](Date& d) { d.Hour(-1); }, "2008-12-31 23:00:00"},
        {"2009-01-01 00:00:00", [](Date& d) { d.Minute(24 * 60); }, "2009-01-02 00:00:00"},
        {"2009-01-01 00:00:00", [](Date& d) { d.Month(25); }, "2011-01-01 00:00:00"},
        {"2012-02-29 00:00:00", [](Date& d) { d.Year(2013); }, "2013-03-01 00:00:00"},
    };
    for (const Case& c : cases) {
        // Start from a known date; the SQL text then sets every field.
        Date d = Date::FromTotalSeconds(0);
        d.SQLDateTime(c.start);
        c.change(d);
        EXPECT_EQ(d.SQLDateTime().str(), c.result) << c.start;
    }
}

TEST_F(DateTest, SqlTextReadsBackAndRejectsGarbage) {
    Date d = Date::FromTotalSeconds(0);
    d.SQLDateTime("2009-09-21 19:18:22");
    EXPECT_EQ(d.TotalSeconds(), 3336405502.0);
    // A "T" separator and fractional seconds are accepted, and the fraction is dropped.
    d.SQLDateTime("2009-09-21T19:18:22.500");
    EXPECT_EQ(d.TotalSeconds(), 3336405502.0);
    d.SQLDate("2009-09-21");
    EXPECT_EQ(d.SQLDateTime().str(), "2009-09-21 00:00:00");
    EXPECT_EQ(d.SQLDate().str(), "2009-09-21");
    d.SQLDateTime(" 2009-09-21 07:05 ");
    EXPECT_EQ(d.SQLDateTime().str(), "2009-09-21 07:05:00");
    // An impossible day is normalised rather than rejected.
    d.SQLDateTime("2009-02-30 00:00:00");
    EXPECT_EQ(d.SQLDate().str(), "2009-03-02");

    for (const char* bad :
         {"", "yesterday", "2009-09", "2009-09-21 19", "2009-09-21 19:18:22 x", "21.09.2009"}) {
        // A failed parse must throw and keep the previous value.
        Date keep = Date::FromTotalSeconds(5);
        EXPECT_THROW(keep.SQLDateTime(bad), UnsupportedFormatException) << bad;
        EXPECT_EQ(keep.TotalSeconds(), 5.0) << bad;
    }
}

TEST_F(DateTest, LocaleFormsInTheCLocale) {
    Date d(2009, 9, 21, 19, 18, 22);
    // Only the abbreviated form is matched exactly; the other forms are checked by fragment.
    EXPECT_EQ(d.AbbreviatedDate().str(), "Sep 21, 2009");
    EXPECT_NE(d.LongDate().str().find("September"), std::string::npos);
    EXPECT_NE(d.LongDate().str().find("2009"), std::string::npos);
    EXPECT_NE(d.ShortDate().str().find("21"), std::string::npos);
    EXPECT_NE(d.LongTime().str().find("18:22"), std::string::npos);
    EXPECT_EQ(d.LongTime().str().find("CEST"), std::string::npos);
    EXPECT_NE(d.ShortTime().str().find("18"), std::string::npos);
}

TEST(Clock, TicksFollowTheInjectedMonotonicClockAndWrap) {
    SetMonotonicClock([] { return 2'000'000.0; });
    // 2,000,000 microseconds is 2 seconds, which at 60 ticks per second gives 120.
    EXPECT_EQ(Ticks(), 120);
    EXPECT_EQ(Microseconds(), 2'000'000.0);
    // 2^32 ticks later the count is back where it was.
    SetMonotonicClock([] { return 2'000'000.0 + 4294967296.0 / 60 * 1e6; });
    EXPECT_EQ(Ticks(), 120);
    // With the real clock restored, successive tick reads never go backwards.
    SetMonotonicClock({});
    Integer a = Ticks();
    EXPECT_GE(Ticks() - a, 0);
}
