#include "core/time/iso8601.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korvane {
namespace {

using namespace std::chrono_literals;

// 2026-01-31T12:00:00Z
constexpr auto kNoon = std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + 12h;

TEST(Iso8601Test, WritesUtcWithWholeOrMillisecondPrecision) {
    EXPECT_EQ(formatIso8601(kNoon), "2026-01-31T12:00:00Z");
    EXPECT_EQ(formatIso8601(kNoon + 250ms + 999us), "2026-01-31T12:00:00Z");
    EXPECT_EQ(formatIso8601(kNoon + 250ms + 999us, true), "2026-01-31T12:00:00.250Z");
    EXPECT_EQ(formatIso8601(WallTime{}), "1970-01-01T00:00:00Z");
    // Before the epoch a partial second rounds down to the earlier second, not toward zero.
    EXPECT_EQ(formatIso8601(WallTime{} - 500ms), "1969-12-31T23:59:59Z");
    EXPECT_EQ(formatIso8601(WallTime{} - 500ms, true), "1969-12-31T23:59:59.500Z");
}

TEST(Iso8601Test, ReadsZuluFractionsAndOffsets) {
    struct Case {
        const char* text;
        WallTime expected;
    };
    const Case cases[] = {
        {"2026-01-31T12:00:00Z", kNoon},
        {"2026-01-31T12:00:00.5Z", kNoon + 500ms},
        {"2026-01-31T12:00:00.250Z", kNoon + 250ms},
        {"2026-01-31T12:00:00.123456789Z", kNoon + 123456789ns},
        {"2026-01-31T14:00:00+02:00", kNoon},
        {"2026-01-31T07:30:00-0430", kNoon},
        {"2024-02-29T00:00:00Z", std::chrono::sys_days(std::chrono::year(2024) / 2 / 29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseIso8601(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST(Iso8601Test, RejectsIncompleteOrImpossibleTimestamps) {
    const char* const cases[] = {
        "",
        "2026-01-31",
        "2026-01-31T12:00:00",       // no zone
        "2026-01-31 12:00:00Z",      // blank for T
        "2026-01-31T12:00Z",         // no seconds
        "2026-02-30T12:00:00Z",      // no such day
        "2025-02-29T12:00:00Z",      // not a leap year
        "2026-13-01T12:00:00Z",      // no such month
        "2026-01-31T24:00:00Z",      // hour out of range
        "2026-01-31T12:60:00Z",      // minute out of range
        "2026-01-31T12:00:00.Z",     // point without digits
        "2026-01-31T12:00:00Zjunk",  // trailing text
        "2026-01-31T12:00:00+2",     // short offset
        "26-01-31T12:00:00Z",        // two-digit year
        "2026-1-31T12:00:00Z",       // one-digit month
        "0001-01-01T00:00:00Z",      // before the clock's range
        "9999-12-31T23:59:59Z",      // after the clock's range
    };
    for (const char* text : cases) {
        EXPECT_FALSE(parseIso8601(text).has_value()) << text;
    }
}

TEST(Iso8601Test, RoundTripsThroughText) {
    const WallTime times[] = {kNoon, kNoon + 999ms, WallTime{} - 1500ms,
                              std::chrono::sys_days(std::chrono::year(2000) / 12 / 31) + 86399s};
    for (const WallTime time : times) {
        const auto whole = std::chrono::floor<std::chrono::seconds>(time);
        const auto milli = std::chrono::floor<std::chrono::milliseconds>(time);
        EXPECT_EQ(parseIso8601(formatIso8601(time)), WallTime(whole));
        EXPECT_EQ(parseIso8601(formatIso8601(time, true)), WallTime(milli));
    }
}

}  // namespace
}  // namespace korvane
