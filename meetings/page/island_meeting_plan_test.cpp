#include "meetings/page/island_meeting_plan.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "meetings/calendar/calendar_event.h"
#include "settings/app_settings_targets.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Plan = IslandMeetingAgenda::Plan;
using PlanMode = CalendarNudgeMode;

CalendarEvent planMeeting() {
    const WallTime start = ManualScheduler::defaultStart() + 1h;
    CalendarEvent event;
    event.seriesID = "standup";
    event.start = start;
    event.end = start + 30min;
    event.title = "Stand-up";
    event.conferenceURL = "https://meet.example.org/standup";
    event.calendarID = "work";
    return event;
}

TEST(IslandMeetingPlanTest, FollowsTheSeriesModeThenTheGlobalModeAndLeavesDismissedSeriesAlone) {
    struct Case {
        const char* what;
        bool enabled;
        PlanMode global;
        std::optional<CalendarSeriesPreference> series;
        Plan plan;
    };
    const Case cases[] = {
        {"calendar off", false, PlanMode::automatic, std::nullopt, Plan::nothing},
        {"global auto", true, PlanMode::automatic, std::nullopt, Plan::record},
        {"global ask", true, PlanMode::ask, std::nullopt, Plan::ask},
        {"global off", true, PlanMode::off, std::nullopt, Plan::nothing},
        {"series ask over global off", true, PlanMode::off,
         CalendarSeriesPreference{.mode = PlanMode::ask}, Plan::ask},
        {"series off over global auto", true, PlanMode::automatic,
         CalendarSeriesPreference{.mode = PlanMode::off}, Plan::nothing},
        {"dismissed twice without a mode", true, PlanMode::automatic,
         CalendarSeriesPreference{.mode = std::nullopt, .dismissals = 2}, Plan::nothing},
        {"dismissed once without a mode", true, PlanMode::automatic,
         CalendarSeriesPreference{.mode = std::nullopt, .dismissals = 1}, Plan::record},
        {"dismissed often with its own mode", true, PlanMode::off,
         CalendarSeriesPreference{.mode = PlanMode::automatic, .dismissals = 5}, Plan::record},
    };
    for (const Case& item : cases) {
        testing::SettingsHarness harness;
        AppSettings& settings = harness.load();
        settings.calendarEnabled.set(item.enabled);
        settings.calendarNudgeMode.set(item.global);
        updateSeriesPreference(settings, item.series, "standup");
        EXPECT_EQ(islandMeetingPlan(planMeeting(), settings), item.plan) << item.what;
    }
}

TEST(IslandMeetingPlanTest, AMeetingMarkedFreeOrOutsideTheWatchedCalendarsGetsNothing) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.calendarEnabled.set(true);
    settings.calendarNudgeMode.set(PlanMode::automatic);
    EXPECT_EQ(islandMeetingPlan(planMeeting(), settings), Plan::record);

    CalendarEvent free = planMeeting();
    free.availability = CalendarEvent::Availability::free;
    EXPECT_EQ(islandMeetingPlan(free, settings), Plan::nothing);

    CalendarEvent tooShort = planMeeting();
    tooShort.end = tooShort.start + 4min;
    EXPECT_EQ(islandMeetingPlan(tooShort, settings), Plan::nothing);

    settings.calendarWatchedIDs.set({"home"});
    EXPECT_EQ(islandMeetingPlan(planMeeting(), settings), Plan::nothing);
    settings.calendarWatchedIDs.set({"home", "work"});
    EXPECT_EQ(islandMeetingPlan(planMeeting(), settings), Plan::record);
}

}  // namespace
}  // namespace korvane
