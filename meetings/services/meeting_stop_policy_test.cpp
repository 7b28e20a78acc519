#include "meetings/services/meeting_stop_policy.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

using Reason = MeetingStopPolicy::Reason;
using Deadline = MeetingStopPolicy::Deadline;

// 2026-03-02 at hh:mm UTC.
WallTime at(int hour, int minute) {
    return WallTime{} + std::chrono::seconds(1772409600) + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
}

TEST(MeetingStopPolicyTest, DeadlineFollowsTheMeetingOrTheLongSessionLimitAndThePostponement) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::optional<WallTime> meetingEnd;
        CalendarStopMode mode;
        double longSessionAfter;
        std::optional<WallTime> declinedAt;
        std::optional<Deadline> expected;
    };
    const Case cases[] = {
        {"mode off with a meeting: never", at(10, 0), CalendarStopMode::off, 3600, {}, {}},
        {"mode off ignores the limit too", at(10, 0), CalendarStopMode::off, 60, at(9, 30), {}},
        {"no meeting and no limit", {}, CalendarStopMode::ask, 0, {}, {}},
        {"no meeting and a negative limit", {}, CalendarStopMode::ask, -5, at(9, 10), {}},
        {"no meeting, limit not a number", {}, CalendarStopMode::ask, kNaN, {}, {}},
        {"no meeting, endless limit", {}, CalendarStopMode::ask, kInfinity, {}, {}},
        {"no meeting, limit past any time point", {}, CalendarStopMode::ask, 1e300, {}, {}},
        {"no meeting, an hour's limit",
         {},
         CalendarStopMode::ask,
         3600,
         {},
         Deadline{at(10, 0), Reason::longSession}},
        {"no meeting, stop mode off still has the limit",
         {},
         CalendarStopMode::off,
         3600,
         {},
         Deadline{at(10, 0), Reason::longSession}},
        {"no meeting, kept at 09:30",
         {},
         CalendarStopMode::ask,
         3600,
         at(9, 30),
         Deadline{at(10, 30), Reason::longSession}},
        {"no meeting, kept long before the limit",
         {},
         CalendarStopMode::ask,
         7200,
         at(9, 10),
         Deadline{at(11, 0), Reason::longSession}},
        {"meeting end, ask",
         at(10, 0),
         CalendarStopMode::ask,
         3600,
         {},
         Deadline{at(10, 0), Reason::meetingEnded}},
        {"meeting end, limit does not apply",
         at(12, 0),
         CalendarStopMode::ask,
         60,
         {},
         Deadline{at(12, 0), Reason::meetingEnded}},
        {"meeting end 10:00, kept at 09:00", at(10, 0), CalendarStopMode::ask, 3600, at(9, 0),
         Deadline{at(10, 0), Reason::meetingEnded}},
        {"meeting end 10:00, kept at 10:05", at(10, 0), CalendarStopMode::ask, 3600, at(10, 5),
         Deadline{at(11, 5), Reason::meetingEnded}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeetingStopPolicy::deadline(at(9, 0), c.meetingEnd, c.mode, c.longSessionAfter,
                                              c.declinedAt),
                  c.expected);
    }
}

TEST(MeetingStopPolicyTest, ReasonsCarryTheirRawText) {
    EXPECT_EQ(rawValue(Reason::meetingEnded), "meetingEnded");
    EXPECT_EQ(rawValue(Reason::longSession), "longSession");
}

}  // namespace
}  // namespace korvane
