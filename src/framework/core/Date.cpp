/*
 * Keeps a date as one seconds count and converts it to and from calendar fields with proleptic
 * Gregorian day arithmetic; Unix time goes through the C library's local-time functions and the
 * display forms through Qt's system locale. Every field setter reads all six fields through
 * GetFields, changes one and writes them back through SetFields, which normalises out-of-range
 * values.
 */
#include "Date.h"

#include "Clock.h"
#include "Numbers.h"
#include "RuntimeException.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace fw {

namespace {

// Proleptic Gregorian calendar <-> days since 1970-01-01 (month 1...12).
Int64 DaysFromCivil(Int64 y, Int64 m, Int64 d) {
    // Counting years from 1 March puts the leap day at the year's end, so January and February
    // belong to the previous year.
    y -= m <= 2;
    const Int64 era = (y >= 0 ? y : y - 399) / 400;
    const Int64 yoe = y - era * 400;
    // Day of the year from 1 March: March 1 gives (0 + 2) / 5 = 0, January 1 gives (1530 + 2) / 5
    // = 306.
    const Int64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const Int64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y = 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468
    // = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(Int64 z, Int64& y, Int64& m, Int64& d) {
    z += 719468;
    const Int64 era = (z >= 0 ? z : z - 146096) / 146097;
    const Int64 doe = z - era * 146097;
    const Int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const Int64 mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so mp 10 and 11 are January and February of the next year.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2);
}

Int64 FloorDiv(Int64 a, Int64 b) {
    // Floors instead of truncating: FloorDiv(-1, 86400) is -1, so one second before 1970 falls on
    // 31 December 1969, not 1 January.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Whole seconds of a total, kept to a range where the calendar arithmetic
// cannot overflow (about +/- 30 million years).
Int64 WholeSeconds(Double total) {
    constexpr Double kLimit = 1e15;
    if (std::isnan(total)) return 0;
    total = std::floor(total);
    if (total > kLimit) total = kLimit;
    if (total < -kLimit) total = -kLimit;
    return static_cast<Int64>(total);
}

Double TotalFromUnix(Double unixSeconds) {
    if (!std::isfinite(unixSeconds)) return 0;
    const Double whole = std::floor(unixSeconds);
    time_t t = static_cast<time_t>(whole);
    struct tm lt {};
    if (!localtime_r(&t, &lt)) return whole + Date::kUnixEpochOffset;
    const Int64 days = DaysFromCivil(lt.tm_year + 1900LL, lt.tm_mon + 1LL, lt.tm_mday);
    // For Unix 0 in a zone one hour east, localtime_r gives 1970-01-01 01:00, so the result is
    // 3600 plus the epoch offset.
    const Int64 secs = days * 86400 + lt.tm_hour * 3600LL + lt.tm_min * 60LL + lt.tm_sec;
    return static_cast<Double>(secs + Date::kUnixEpochOffset) + (unixSeconds - whole);
}

struct Cursor {
    std::string_view s;
    size_t i = 0;
    // Reads up to maxDigits digits, so the value stays far below the Int64 limit; answers false
    // when no digit is there.
    bool Number(Int64& out, size_t maxDigits = 9) {
        size_t start = i;
        out = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < maxDigits)
            out = out * 10 + (s[i++] - '0');
        return i > start;
    }
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return i == s.size(); }
};

QDate ToQDate(Int64 y, Int64 m, Int64 d) {
    if (y < -100000 || y > 100000) return {};
    return QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
}

} // namespace

Date::Date() : m_total(std::floor(TotalFromUnix(UnixTimeNow()))) {}

Date::Date(Integer year, Integer month, Integer day, Integer hour, Integer minute, Integer second) {
    SetFields({year, month, day, hour, minute, second});
}

Date Date::FromTotalSeconds(Double totalSeconds) {
    return Date(totalSeconds, 0);
}

Date Date::FromUnixTime(Double unixSeconds) {
    return Date(TotalFromUnix(unixSeconds), 0);
}

Double Date::UnixTime() const {
    Fields f = GetFields();
    struct tm lt {};
    lt.tm_year = static_cast<int>(f.year - 1900);
    lt.tm_mon = static_cast<int>(f.month - 1);
    lt.tm_mday = static_cast<int>(f.day);
    lt.tm_hour = static_cast<int>(f.hour);
    lt.tm_min = static_cast<int>(f.minute);
    lt.tm_sec = static_cast<int>(f.second);
    lt.tm_isdst = -1;
    const time_t t = mktime(&lt);
    return static_cast<Double>(t) + (m_total - std::floor(m_total));
}

Date::Fields Date::GetFields() const {
    const Int64 secs = WholeSeconds(m_total) - kUnixEpochOffset;
    // Total 0: secs is -2082844800, exactly -24107 days with rest 0, giving 1904-01-01 00:00:00.
    const Int64 days = FloorDiv(secs, 86400);
    const Int64 rest = secs - days * 86400;
    Fields f{};
    CivilFromDays(days, f.year, f.month, f.day);
    f.hour = rest / 3600;
    f.minute = rest / 60 % 60;
    f.second = rest % 60;
    return f;
}

void Date::SetFields(const Fields& f) {
    // The old fraction of a second is kept; a non-finite value keeps none.
    const Double fraction = std::isfinite(m_total) ? m_total - std::floor(m_total) : 0;
    const Int64 month0 = f.month - 1;
    // Month 14 gives month0 13, which means one year on and month 2; month 0 gives month0 -1,
    // which means the year before and month 12.
    const Int64 year = f.year + FloorDiv(month0, 12);
    const Int64 month = month0 - FloorDiv(month0, 12) * 12 + 1;
    // The day counts from the 1st, so day 0 is the last day of the previous month and days past
    // the month's end run on into the next.
    const Int64 days = DaysFromCivil(year, month, 1) + f.day - 1;
    const Int64 secs = days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
    m_total = static_cast<Double>(secs + kUnixEpochOffset) + fraction;
}

Integer Date::Year() const {
    return static_cast<Integer>(GetFields().year);
}
Integer Date::Month() const {
    return static_cast<Integer>(GetFields().month);
}
Integer Date::Day() const {
    return static_cast<Integer>(GetFields().day);
}
Integer Date::Hour() const {
    return static_cast<Integer>(GetFields().hour);
}
Integer Date::Minute() const {
    return static_cast<Integer>(GetFields().minute);
}
Integer Date::Second() const {
    return static_cast<Integer>(GetFields().second);
}

void Date::Year(Integer value) {
    Fields f = GetFields();
    f.year = value;
    SetFields(f);
}
void Date::Month(Integer value) {
    // Each setter normalises at once, so order matters: from 31 January of a common year, Month(2)
    // then Day(28) gives 28 March, while Day(28) then Month(2) gives 28 February.
    Fields f = GetFields();
    f.month = value;
    SetFields(f);
}
void Date::Day(Integer value) {
    Fields f = GetFields();
    f.day = value;
    SetFields(f);
}
void Date::Hour(Integer value) {
    Fields f = GetFields();
    f.hour = value;
    SetFields(f);
}
void Date::Minute(Integer value) {
    Fields f = GetFields();
    f.minute = value;
    SetFields(f);
}
void Date::Second(Integer value) {
    Fields f = GetFields();
    f.second = value;
    SetFields(f);
}

Integer Date::DayOfWeek() const {
    const Int64 days = FloorDiv(WholeSeconds(m_total) - kUnixEpochOffset, 86400);
    // 1970-01-01 was a Thursday (5 when Sunday is 1).
    return static_cast<Integer>(((days + 4) % 7 + 7) % 7 + 1);
}

Integer Date::DayOfYear() const {
    Fields f = GetFields();
    return static_cast<Integer>(DaysFromCivil(f.year, f.month, f.day) - DaysFromCivil(f.year, 1, 1) + 1);
}

String Date::SQLDateTime() const {
    Fields f = GetFields();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                  static_cast<long long>(f.year), static_cast<long long>(f.month),
                  static_cast<long long>(f.day), static_cast<long long>(f.hour),
                  static_cast<long long>(f.minute), static_cast<long long>(f.second));
    return String(buf);
}

void Date::SQLDateTime(const String& text) {
    const String trimmed = Trim(text);
    Cursor c{trimmed.str()};
    Fields f{};
    // The date part is required; each number takes 1 to 9 digits, so unpadded forms such as
    // 2024-1-5 parse too.
    bool ok = c.Number(f.year) && c.Take('-') && c.Number(f.month) && c.Take('-') && c.Number(f.day);
    if (ok && !c.AtEnd()) {
        ok = (c.Take(' ') || c.Take('T')) && c.Number(f.hour) && c.Take(':') && c.Number(f.minute);
        if (ok && c.Take(':')) {
            ok = c.Number(f.second);
            if (ok && c.Take('.')) {
                Int64 ignored;
                // Number stops after 9 digits, so the loop consumes a longer fraction; its digits
                // are dropped.
                while (c.Number(ignored)) {
                }
            }
        }
        ok = ok && c.AtEnd();
    }
    // The date is left unchanged when the text is rejected.
    if (!ok) throw UnsupportedFormatException("Unsupported date format: " + text);
    // Zeroing first stops SetFields from carrying the old fraction of a second into the parsed
    // value.
    m_total = 0;
    SetFields(f);
}

String Date::SQLDate() const {
    return Left(SQLDateTime(), 10);
}

void Date::SQLDate(const String& text) {
    SQLDateTime(text);
}

String Date::LongDate() const {
    Fields f = GetFields();
    return String(
        QLocale::system().toString(ToQDate(f.year, f.month, f.day), QLocale::LongFormat).toStdString());
}

String Date::ShortDate() const {
    Fields f = GetFields();
    return String(
        QLocale::system().toString(ToQDate(f.year, f.month, f.day), QLocale::ShortFormat).toStdString());
}

String Date::AbbreviatedDate() const {
    Fields f = GetFields();
    return String(QLocale::system()
                      .toString(ToQDate(f.year, f.month, f.day), QStringLiteral("MMM d, yyyy"))
                      .toStdString());
}

String Date::LongTime() const {
    Fields f = GetFields();
    QLocale locale = QLocale::system();
    // The locale's long form names the time zone; a wall-clock date has none.
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString cleaned;
    bool quoted = false;
    // Drops every unquoted t, the zone letter, while quoted literal text keeps its t; the quote
    // marks themselves are copied.
    for (QChar ch : format) {
        if (ch == u'\'') quoted = !quoted;
        if (!quoted && ch == u't') continue;
        cleaned += ch;
    }
    QTime time(static_cast<int>(f.hour), static_cast<int>(f.minute), static_cast<int>(f.second));
    // Trimming removes the blank the zone leaves behind, as when "h:mm:ss AP t" becomes "h:mm:ss
    // AP".
    return String(locale.toString(time, cleaned.trimmed()).toStdString());
}

String Date::ShortTime() const {
    Fields f = GetFields();
    QTime time(static_cast<int>(f.hour), static_cast<int>(f.minute), static_cast<int>(f.second));
    return String(QLocale::system().toString(time, QLocale::ShortFormat).toStdString());
}

} // namespace fw
