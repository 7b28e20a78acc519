// The calendar reader's own time zones: the system's zones, as libical describes them, give the
// offsets libical's own expansion of them gives at every instant of four decades (changes
// included); a wall-clock reading maps to its instant, across the hour a change skips and the one
// it repeats; and a zone that changes every second answers within the budget, which then runs out
// instead of the reader hanging. The budgets count time on a clock the test never moves: their
// steps decide, however busy the machine.

#include "platform/linux/files/internal/ics_time_zone.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <ctime>

#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/files/internal/ics_expansion_budget.h"

namespace korvane::platform::internal {
namespace {

std::unique_ptr<IcsTimeZone> systemZone(const char* name) {
    icaltimezone* zone = icaltimezone_get_builtin_timezone(name);
    return zone ? IcsTimeZone::fromComponent(icaltimezone_get_component(zone)) : nullptr;
}

// libical's own answer, which expands the zone's every change up to twenty years ahead: fine for
// the system's zones, which are no hostile files.
int libicalOffset(const char* name, std::int64_t utcSeconds) {
    icaltimezone* zone = icaltimezone_get_builtin_timezone(name);
    icaltimetype at = icaltime_from_timet_with_zone(static_cast<time_t>(utcSeconds), 0,
                                                    icaltimezone_get_utc_timezone());
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(zone, &at, &daylight);
}

TEST(IcsTimeZoneTest, TheSystemsZonesGiveTheOffsetsLibicalGives) {
    for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Sydney",
                             "Asia/Kolkata", "America/Sao_Paulo", "Pacific/Chatham"}) {
        SCOPED_TRACE(name);
        const auto zone = systemZone(name);
        ASSERT_TRUE(zone);
        ManualScheduler clock;
        IcsExpansionBudget budget{CalendarReadLimits{}, clock};
        // 1990 to 2030 every 3 days and 17 minutes, and an hour either side of each change.
        int mismatches = 0;
        for (std::int64_t at = 631'152'000; at < 1'893'456'000; at += 3 * 86'400 + 17 * 60) {
            budget.beginFile();
            for (const std::int64_t probe : {at, at - 3'600, at + 3'600}) {
                const int expected = libicalOffset(name, probe);
                if (zone->offsetAt(probe, budget) != expected && ++mismatches < 5)
                    ADD_FAILURE() << "at " << probe << ": " << zone->offsetAt(probe, budget)
                                  << " against " << expected;
            }
            ASSERT_FALSE(budget.exhausted());
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(IcsTimeZoneTest, AWallClockReadingMapsToItsInstantAcrossChanges) {
    const auto berlin = systemZone("Europe/Berlin");
    ASSERT_TRUE(berlin);
    ManualScheduler clock;
    IcsExpansionBudget budget{CalendarReadLimits{}, clock};
    // Seconds of a reading counted as if it were UTC: for an instant, its UTC seconds.
    const auto wall = [](const char* text) { return icsWallSeconds(icaltime_from_string(text)); };
    struct Case {
        const char* reading;
        const char* instant;
    };
    for (const Case& c : {
             Case{"20260316T090000", "20260316T080000"},  // winter time
             Case{"20260330T090000", "20260330T070000"},  // summer time
             Case{"20260329T023000", "20260329T013000"},  // skipped: the offset before
             Case{"20261025T023000", "20261025T003000"},  // repeated: the first of the two
         }) {
        SCOPED_TRACE(c.reading);
        EXPECT_EQ(berlin->utcOf(wall(c.reading), budget), wall(c.instant));
    }
    EXPECT_EQ(icsWallTime(wall("20240229T235959"), false).day, 29);
    EXPECT_EQ(icsWallTime(wall("19690101T000000"), true).year, 1969);
}

TEST(IcsTimeZoneTest, AZoneThatChangesMoreOftenThanDailyIsRefusedWhenRead) {
    icalcomponent* description = icalparser_parse_string(
        "BEGIN:VTIMEZONE\r\nTZID:Hostile/Seconds\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
        "RRULE:FREQ=YEARLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\n"
        "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n");
    ASSERT_TRUE(description);
    bool changesTooOften = false;
    EXPECT_FALSE(IcsTimeZone::fromComponent(description, &changesTooOften));
    EXPECT_TRUE(changesTooOften);
    icalcomponent_free(description);
}

TEST(IcsTimeZoneTest, AZoneCountedFromLongAgoRunsOutOfBudgetInsteadOfHanging) {
    icalcomponent* description = icalparser_parse_string(
        "BEGIN:VTIMEZONE\r\nTZID:Hostile/Days\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
        "RRULE:FREQ=YEARLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:19700101T000000\r\nRRULE:FREQ=DAILY;COUNT=2000000000\r\n"
        "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n");
    ASSERT_TRUE(description);
    const auto zone = IcsTimeZone::fromComponent(description);
    ASSERT_TRUE(zone);
    ManualScheduler clock;
    IcsExpansionBudget budget{CalendarReadLimits{}, clock};
    budget.beginFile();
    (void)zone->offsetAt(1'773'651'600, budget);
    EXPECT_TRUE(budget.exhausted()) << "the counted rule is walked from 1970, past the budget";
    icalcomponent_free(description);
}

}  // namespace
}  // namespace korvane::platform::internal
