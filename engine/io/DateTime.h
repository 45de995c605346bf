#pragma once
// Wall-clock date and time, as a phone shows it: a DateTime counts seconds
// (to the microsecond) since 1970-01-01 00:00:00 of the *local* clock, not of
// UTC. Arithmetic is wall-clock arithmetic, so "now + 100 s" written as text
// and read back later compares the way the player's clock reads.
//
// The text form is fixed and culture-free, "yyyy-MM-dd HH:mm:ss", so a value
// the game stores in the preferences parses again on any machine.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time; negative when the later point came first.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicroseconds(std::int64_t us) { return TimeSpan(us); }
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return static_cast<double>(micros_) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    constexpr std::int64_t TotalMicroseconds() const { return micros_; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t us) : micros_(us) {}
    std::int64_t micros_ = 0;
};

class DateTime {
public:
    // 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    // A calendar date and clock time. Fields outside their range carry over
    // (month 13 is January of the next year, second 60 the next minute), so
    // every input names some instant; text input goes through TryParse, which
    // rejects such fields instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromMicroseconds(std::int64_t us) { return DateTime(us); }

    // The local clock now, or the fixed time a test set.
    static DateTime Now();
    // Fixes what Now() answers (tests only); nullopt returns to the real clock.
    static void SetNowForTests(std::optional<DateTime> fixedNow);
    // A repeatable clock: Now() answers `start` plus the game's own unscaled
    // time, so a run replayed frame by frame stores the same times. nullopt
    // returns to the real clock.
    static void StartClockAt(std::optional<DateTime> start);

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // Seconds from `earlier` to this value (negative when this one is earlier).
    double TotalSecondsSince(DateTime earlier) const { return (*this - earlier).TotalSeconds(); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromMicroseconds(a.micros_ - b.micros_); }
    friend DateTime operator+(DateTime a, TimeSpan d) { return DateTime(a.micros_ + d.TotalMicroseconds()); }
    constexpr auto operator<=>(const DateTime&) const = default;

    int Year() const;
    int Month() const;   // 1..12
    int Day() const;     // 1..31
    int Hour() const;    // 0..23
    int Minute() const;  // 0..59
    int Second() const;  // 0..59
    constexpr std::int64_t Microseconds() const { return micros_; }

    // "yyyy-MM-dd HH:mm:ss"; fractions of a second are dropped.
    std::string ToString() const;
    // Reads exactly the ToString form (19 characters, no spaces around it,
    // every field in range, the day existing in its month); nullopt otherwise.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    constexpr explicit DateTime(std::int64_t us) : micros_(us) {}
    std::int64_t micros_ = 0;
};

}  // namespace engine
