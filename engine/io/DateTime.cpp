/*
 * Converts between calendar fields and a count of microseconds since 1970 on the local clock. The
 * constructor goes from fields to a day number through DaysFromCivil, and Split goes back through
 * CivilFromDays. Only the count is stored, so each getter and ToString splits it afresh. TryParse
 * checks its text strictly before calling the constructor, which would otherwise carry bad fields
 * over. Now chooses among a fixed time, a started clock and the system clock; the first two are
 * process-wide and unlocked, so set them while no other thread reads the time.
 */
#include "engine/io/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
// Far beyond any calendar date the game writes, far from int64 overflow.
constexpr double kMaxMicros = 4.0e18;

std::optional<DateTime>& FixedNow() {
    static std::optional<DateTime> fixed;
    return fixed;
}

std::optional<DateTime>& ClockStart() {
    static std::optional<DateTime> start;
    return start;
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division rounds towards zero, which would put moments before 1970 on the wrong day: -1
    // second divided by 86400 has to be day -1, not 0.
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Days from 1 March to the month's start, by whole-number rounding: April gives (153 + 2) / 5
    // = 31, May (306 + 2) / 5 = 61.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1970-01-01.
    // That date has era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so the last day of a leap cycle stays in its
    // own year. Day 0 has doe 135080: (135080 - 92 + 3 - 0) / 365 = 369, which leads to 1970.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr bool IsLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(std::int64_t y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

struct Fields {
    Civil date;
    int hour, minute, second;
};

Fields Split(std::int64_t micros) {
    // Floors at both steps, so the time of day is never negative: -1 microsecond gives day -1 and
    // second 86399, which is 1969-12-31 23:59:59.
    const std::int64_t secs = FloorDiv(micros, kMicrosPerSecond);
    const std::int64_t days = FloorDiv(secs, kSecondsPerDay);
    const int inDay = static_cast<int>(secs - days * kSecondsPerDay);
    return {CivilFromDays(days), inDay / 3600, inDay / 60 % 60, inDay % 60};
}

// Digits at text[pos, pos+count) as a number, or -1 if any is not a digit.
int ReadDigits(std::string_view text, std::size_t pos, std::size_t count) {
    // Does not check the length; the caller must make sure the range lies inside the text, as
    // TryParse does with its test for 19 characters.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double us = seconds * 1e6;
    // NaN would pass through clamp, and llround has no defined answer for it. Infinities are cut
    // to the limit.
    if (std::isnan(us)) return TimeSpan(0);
    return TimeSpan(std::llround(std::clamp(us, -kMaxMicros, kMaxMicros)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Only the month needs carrying by hand: 2024 with month 13 gives 24300 months, so year 2025,
    // month 1. The smaller fields are simply added up, so day 0 is the last day of the month
    // before.
    const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const std::int64_t y = FloorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    const std::int64_t days = DaysFromCivil(y, m, 1) + (static_cast<std::int64_t>(day) - 1);
    const std::int64_t secs = days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
                              static_cast<std::int64_t>(minute) * 60 + second;
    micros_ = secs * kMicrosPerSecond;
}

DateTime DateTime::Now() {
    // The fixed time wins over a started clock, and both win over the system's.
    if (FixedNow()) return *FixedNow();
    if (ClockStart()) return ClockStart()->AddSeconds(Time::unscaledTimeAsDouble);
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    const time_t secs = ts.tv_sec;
    // The local offset at this instant (daylight saving included).
    const std::int64_t offset = localtime_r(&secs, &local) ? local.tm_gmtoff : 0;
    return DateTime((static_cast<std::int64_t>(secs) + offset) * kMicrosPerSecond + ts.tv_nsec / 1000);
}

void DateTime::SetNowForTests(std::optional<DateTime> fixedNow) { FixedNow() = fixedNow; }

void DateTime::StartClockAt(std::optional<DateTime> start) { ClockStart() = start; }

DateTime DateTime::AddSeconds(double seconds) const {
    return *this + TimeSpan::FromSeconds(seconds);
}

int DateTime::Year() const { return static_cast<int>(Split(micros_).date.year); }
int DateTime::Month() const { return Split(micros_).date.month; }
int DateTime::Day() const { return Split(micros_).date.day; }
int DateTime::Hour() const { return Split(micros_).hour; }
int DateTime::Minute() const { return Split(micros_).minute; }
int DateTime::Second() const { return Split(micros_).second; }

std::string DateTime::ToString() const {
    const Fields f = Split(micros_);
    char buf[64];
    // Years past 9999 take more than four digits, and TryParse does not read such text back.
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(f.date.year),
                  f.date.month, f.date.day, f.hour, f.minute, f.second);
    return buf;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    const int hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // Must follow the range check, since the month indexes a table. It refuses 2023-02-29, which
    // the constructor would turn into 1 March.
    if (day > DaysInMonth(year, month)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace engine
