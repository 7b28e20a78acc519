#include "meetings/page/island_meetings_facts.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

TEST(IslandMeetingsFactsTest, ReadsTheConnectionTheCaptureTheWriteUpAndTheAutomaticStart) {
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", false};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    source.setAuthorization(platform::CalendarAuthorization::granted);
    CalendarStore store{source, {calendarEnabled, calendarWatchedIDs}};

    EXPECT_EQ(IslandMeetingsFacts::read(store, std::nullopt, std::nullopt, std::nullopt),
              IslandMeetingsFacts{})
        << "switch off: not connected, nothing recording";

    calendarEnabled.set(true);
    const WallTime started = ManualScheduler::defaultStart();
    const Uuid session = Uuid::random();
    CalendarEvent autoStarted;
    autoStarted.seriesID = "standup";
    const IslandMeetingsFacts facts = IslandMeetingsFacts::read(
        store, IslandMeetingAgenda::Capture{.startedAt = started}, session, autoStarted);
    EXPECT_EQ(facts, (IslandMeetingsFacts{.isCalendarConnected = true,
                                          .isRecording = true,
                                          .writingUp = session,
                                          .startedByItself = true}));

    source.setAuthorization(platform::CalendarAuthorization::denied);
    store.refreshAuthorization();
    EXPECT_FALSE(IslandMeetingsFacts::read(store, std::nullopt, std::nullopt, std::nullopt)
                     .isCalendarConnected)
        << "switched on without access";
}

}  // namespace
}  // namespace korvane
