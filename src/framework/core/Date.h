#pragma once
// fw::Date: a moment of local wall-clock time. Its value is TotalSeconds, the
// seconds since 1904-01-01 00:00 of the local wall clock counted as if it were
// UTC, so the same fields give the same value in every time zone. Only "now"
// and the Unix-time conversions involve the time zone.
//
// Setting a field normalises with carry like mktime: Month(Month() - 9) moves
// into the previous year, 31 March with Month 2 becomes 3 March (2 in leap years).
#include "String.h"

#include <compare>

namespace fw {

class Date {
public:
    // Seconds from 1904-01-01 to 1970-01-01.
    static constexpr Int64 kUnixEpochOffset = 2082844800;

    // The current local date and time, whole seconds.
    Date();
    Date(Integer year, Integer month, Integer day, Integer hour = 0, Integer minute = 0, Integer second = 0);

    static Date FromTotalSeconds(Double totalSeconds);
    // The local wall-clock time of an instant given in Unix seconds, and back.
    static Date FromUnixTime(Double unixSeconds);
    Double UnixTime() const;

    Double TotalSeconds() const { return m_total; }
    void TotalSeconds(Double value) { m_total = value; }

    Integer Year() const;
    void Year(Integer value);
    Integer Month() const;
    void Month(Integer value);
    Integer Day() const;
    void Day(Integer value);
    Integer Hour() const;
    void Hour(Integer value);
    Integer Minute() const;
    void Minute(Integer value);
    Integer Second() const;
    void Second(Integer value);
    // 1 = Sunday ... 7 = Saturday.
    Integer DayOfWeek() const;
    // 1 = 1 January.
    Integer DayOfYear() const;

    // "YYYY-MM-DD HH:MM:SS". The setter also takes "YYYY-MM-DD", "YYYY-MM-DD HH:MM",
    // a "T" between date and time and a fraction of a second; out-of-range fields
    // normalise. Anything else raises UnsupportedFormatException.
    String SQLDateTime() const;
    void SQLDateTime(const String& text);
    // "YYYY-MM-DD". The setter reads the same forms as SQLDateTime; a text
    // without a time sets the time to 00:00:00.
    String SQLDate() const;
    void SQLDate(const String& text);

    // The user's locale forms.
    String LongDate() const;
    String ShortDate() const;
    String AbbreviatedDate() const; // "MMM d, yyyy" with the locale's month names
    String LongTime() const;        // with seconds, without a time zone
    String ShortTime() const;

    friend bool operator==(const Date& a, const Date& b) { return a.m_total == b.m_total; }
    friend std::partial_ordering operator<=>(const Date& a, const Date& b) { return a.m_total <=> b.m_total; }

private:
    struct Fields {
        Int64 year, month, day, hour, minute, second;
    };
    explicit Date(Double total, int) : m_total(total) {}
    Fields GetFields() const;
    void SetFields(const Fields& f);

    Double m_total = 0;
};

} // namespace fw
