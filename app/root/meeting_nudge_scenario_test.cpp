// A calendar meeting in a real vdir folder, from the offer before it to its matched recording:
// the calendar adapter over a temporary folder, the real calendar store and nudge service on
// virtual time, with the countdown and the assistant's capture played by their sims.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/services/meeting_nudge_service.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_notes_capture_sim.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/testing/temp_folder.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

WallTime scenarioAt(const char* text) {
    return *parseIso8601(text);
}

class MeetingNudgeScenarioTest : public ::testing::TestWithParam<CalendarNudgeMode> {
protected:
    MeetingNudgeScenarioTest()
        : settings(harness.load()), mainQueue(scenarioAt("2026-03-16T08:58:00Z")) {
        const std::filesystem::path calendar = folder.path() / "calendars" / "work";
        std::filesystem::create_directories(calendar);
        std::ofstream(calendar / "displayname") << "Work\n";
        std::ofstream(calendar / "standup.ics", std::ios::binary)
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane tests//EN\r\n"
               "BEGIN:VEVENT\r\nUID:standup@example.org\r\nSUMMARY:Team standup\r\n"
               "DTSTART:20260316T090000Z\r\nDTEND:20260316T093000Z\r\n"
               "LOCATION:https://meet.google.com/abc-defg-hij\r\n"
               "ATTENDEE;CN=Ann:mailto:ann@example.org\r\n"
               "END:VEVENT\r\nEND:VCALENDAR\r\n";
        settings.calendarNudgeMode.set(GetParam());
    }

    testing::PinnedTimeZone zone{"UTC"};
    platform::testing::TempFolder folder;
    testing::SettingsHarness harness;
    AppSettings& settings;
    ManualScheduler mainQueue;
    platform::VdirCalendarSource source{
        mainQueue, platform::VdirCalendarSourceOptions{
                       .root = folder.path() / "calendars",
                       .consentFile = folder.path() / "Korvane" / "calendar-access",
                       .ownAddressesFile = folder.path() / "Korvane" / "calendar-addresses",
                       .answerWait = std::chrono::seconds(20),
                   }};
    CalendarStore calendar{source, {settings.calendarEnabled, settings.calendarWatchedIDs}};
    testing::MeetingCountdownControllerSim countdown;
    testing::MeetingNotesCaptureSim recording{&mainQueue.clock()};
    MeetingNudgeService nudge{mainQueue,
                              {&calendar, &settings, &countdown, &recording, nullptr, nullptr}};
};

TEST_P(MeetingNudgeScenarioTest, AMeetingInTheFolderIsOfferedRecordedAndMatched) {
    std::optional<bool> granted;
    calendar.requestAccess([&](bool answer) { granted = answer; });
    ASSERT_EQ(granted, true);
    ASSERT_TRUE(settings.calendarEnabled.get()) << "connecting switches the calendar on";

    nudge.start();
    EXPECT_FALSE(countdown.countdown);
    EXPECT_TRUE(recording.started.empty());
    mainQueue.advanceBy(60s);  // 08:59:00, the lead before the meeting

    if (GetParam() == CalendarNudgeMode::ask) {
        ASSERT_TRUE(countdown.countdown);
        EXPECT_EQ(countdown.countdown->title, "Team standup");
        EXPECT_EQ(countdown.joinURL, "https://meet.google.com/abc-defg-hij");
        EXPECT_TRUE(recording.started.empty()) << "nothing records before the answer";
        countdown.actions.record();
    }
    ASSERT_EQ(recording.started.size(), 1u);
    const CalendarEvent& recorded = recording.started[0];
    EXPECT_EQ(recorded.seriesID, "standup@example.org");
    EXPECT_EQ(recorded.start, scenarioAt("2026-03-16T09:00:00Z"));
    EXPECT_EQ(nudge.autoStartedEvent().has_value(), GetParam() == CalendarNudgeMode::automatic);

    // The recording ran through the meeting; the assistant matches its span to the calendar.
    const CalendarMatch::Outcome match =
        calendar.match(scenarioAt("2026-03-16T08:59:05Z"), scenarioAt("2026-03-16T09:29:00Z"));
    EXPECT_EQ(match.kind, CalendarMatch::Outcome::Kind::attach);
    ASSERT_TRUE(match.event);
    EXPECT_EQ(match.event->seriesID, recorded.seriesID);
    EXPECT_EQ(match.event->start, recorded.start);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MeetingNudgeScenarioTest,
                         ::testing::Values(CalendarNudgeMode::ask, CalendarNudgeMode::automatic),
                         [](const auto& info) {
                             return info.param == CalendarNudgeMode::ask ? "ask" : "automatic";
                         });

}  // namespace
}  // namespace korvane
