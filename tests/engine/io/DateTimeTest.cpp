// Dates as the ad pacing stores them: "now + 100 s" written as text in the
// preferences and read back on a later result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "IoTestSupport.h"
#include "engine/core/Time.h"
#include "engine/io/DateTime.h"

namespace engine {
namespace {

TEST(DateTimeTest, TextRoundTrips) {
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        {"2024-03-05 06:07:08", 2024, 3, 5, 6, 7, 8},
        {"2024-02-29 23:59:59", 2024, 2, 29, 23, 59, 59},
        {"2000-02-29 12:00:00", 2000, 2, 29, 12, 0, 0},
        {"1970-01-01 00:00:00", 1970, 1, 1, 0, 0, 0},
        {"1969-12-31 23:59:59", 1969, 12, 31, 23, 59, 59},
        {"0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0},
        {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), c.text);
        EXPECT_EQ(*parsed, DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(parsed->Year(), c.year);
        EXPECT_EQ(parsed->Month(), c.month);
        EXPECT_EQ(parsed->Day(), c.day);
        EXPECT_EQ(parsed->Hour(), c.hour);
        EXPECT_EQ(parsed->Minute(), c.minute);
        EXPECT_EQ(parsed->Second(), c.second);
    }
}

TEST(DateTimeTest, TryParseRejectsAnythingElse) {
    const std::string rejected[] = {
        "",
        "garbage",
        "2024-13-01 00:00:00",  // month 13
        "2024-00-10 00:00:00",
        "2024-04-31 00:00:00",  // April has 30 days
        "2023-02-29 00:00:00",  // not a leap year
        "1900-02-29 00:00:00",  // nor is 1900
        "2024-01-00 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 23:60:00",
        "2024-01-01 23:59:60",
        "0000-01-01 00:00:00",
        " 2024-01-01 00:00:00",
        "2024-01-01 00:00:00 ",
        "2024-01-01T00:00:00",
        "2024/01/01 00:00:00",
        "2024-1-01 00:00:00",
        "2024-01-01 0:00:000",
        "+024-01-01 00:00:00",
        "2024-01-01 00:00:0x",
        "2024-01-01 00:00",
        "2024-01-01",
        std::string("2024-01-01 00:00:00\0", 20),
        "3/5/2024 6:07:08 AM",  // the phone's culture-dependent form
        "05.03.2024 06:07:08",
    };
    for (const std::string& text : rejected) EXPECT_FALSE(DateTime::TryParse(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeTest, ArithmeticCarriesAcrossTheCalendar) {
    const DateTime lastSecondOf2023 = *DateTime::TryParse("2023-12-31 23:58:20");
    EXPECT_EQ(lastSecondOf2023.AddSeconds(100).ToString(), "2024-01-01 00:00:00");
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1).ToString(), "2024-02-29 12:00:00");
    EXPECT_EQ(DateTime(2023, 2, 28, 12).AddDays(1).ToString(), "2023-03-01 12:00:00");
    EXPECT_EQ(DateTime(2024, 3, 5).AddHours(-1).ToString(), "2024-03-04 23:00:00");
    EXPECT_EQ(DateTime(2024, 3, 5).AddMinutes(90).ToString(), "2024-03-05 01:30:00");

    // Fractions count but the text drops them, rounding toward the past.
    const DateTime t(2024, 3, 5, 6, 7, 8);
    EXPECT_EQ(t.AddSeconds(0.999).ToString(), "2024-03-05 06:07:08");
    EXPECT_EQ(t.AddSeconds(0.5).AddSeconds(0.5).ToString(), "2024-03-05 06:07:09");
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(-0.5).ToString(), "1969-12-31 23:59:59");
    EXPECT_EQ(t.AddSeconds(std::nan("")), t);

    // Out-of-range fields of code-built dates carry over.
    EXPECT_EQ(DateTime(2024, 13, 1).ToString(), "2025-01-01 00:00:00");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, -1).ToString(), "2023-12-31 23:59:59");
}

TEST(DateTimeTest, DifferencesAndComparisons) {
    const DateTime shown(2024, 3, 5, 6, 7, 8);
    const DateTime nextAllowed = shown.AddSeconds(100);
    EXPECT_LT(shown, nextAllowed);
    EXPECT_GT(nextAllowed, shown);
    EXPECT_NE(shown, nextAllowed);
    EXPECT_EQ(shown.AddSeconds(100), nextAllowed);
    EXPECT_DOUBLE_EQ((nextAllowed - shown).TotalSeconds(), 100.0);
    EXPECT_DOUBLE_EQ(shown.TotalSecondsSince(nextAllowed), -100.0);

    const TimeSpan twoDays = shown.AddDays(2) - shown;
    EXPECT_DOUBLE_EQ(twoDays.TotalDays(), 2.0);
    EXPECT_DOUBLE_EQ(twoDays.TotalHours(), 48.0);
    EXPECT_DOUBLE_EQ(twoDays.TotalMinutes(), 2880.0);
    EXPECT_EQ(shown + twoDays, shown.AddDays(2));
}

TEST(DateTimeTest, NowIsTheLocalClockUnlessATestFixesIt) {
    const DateTime fixed(2024, 3, 5, 6, 7, 8);
    DateTime::SetNowForTests(fixed);
    EXPECT_EQ(DateTime::Now(), fixed);
    DateTime::SetNowForTests(std::nullopt);

    // A zone far from UTC shows that the clock is the local one.
    std::string expected, got;
    {
        testing::ScopedEnv zone("TZ", "CST-8");
        tzset();
        for (int attempt = 0; attempt < 3 && (attempt == 0 || got != expected); ++attempt) {
            // The second may tick between the two readings; try again then.
            // (std::time reads a coarser clock that can lag a few
            // milliseconds behind a second's turn: the same clock as the game's.)
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            const std::time_t t = now.tv_sec;
            std::tm local{};
            localtime_r(&t, &local);
            char buf[32];
            std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
            expected = buf;
            got = DateTime::Now().ToString();
        }
    }
    tzset();
    EXPECT_EQ(got, expected);
}

// A replayed run must store the same times: the repeatable clock runs with
// the game's unscaled time, whatever the wall clock does meanwhile.
TEST(DateTimeTest, ARepeatableClockRunsWithTheGame) {
    const double before = Time::unscaledTimeAsDouble;
    DateTime::StartClockAt(DateTime(2026, 1, 1, 12, 0, 0));
    Time::unscaledTimeAsDouble = 0.0;
    EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01 12:00:00");
    Time::unscaledTimeAsDouble = 3725.5;
    EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01 13:02:05");
    DateTime::StartClockAt(std::nullopt);
    Time::unscaledTimeAsDouble = before;
    EXPECT_NE(DateTime::Now().ToString().rfind("2026-01-01 13:02", 0), 0u);
}

}  // namespace
}  // namespace engine
