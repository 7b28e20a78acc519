// The meeting stop service over real calendar files: a temporary vdir folder holds one meeting,
// read through the platform's vdir adapter and the calendar store, on virtual time. A meeting
// recording is proposed for stopping once the meeting has ended and stopped when nobody answers;
// one that nobody can be asked about is stopped and reported; a recording without a meeting that
// runs long is proposed too.

#include <gtest/gtest.h>

#include <fstream>

#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/services/meeting_stop_service.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_notes_capture_sim.h"
#include "meetings/testing/meeting_stop_settings_sim.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/sim/system/user_notifications_sim.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using State = MeetingCountdownView::State;

WallTime scenarioAt(const char* clock) {
    return *parseIso8601(std::string("2026-03-20T") + clock + "Z");
}

class MeetingStopScenarioTest : public ::testing::Test, protected testing::MeetingStopSettingsSim {
protected:
    MeetingStopScenarioTest() {
        const auto file = folder.path() / "calendars" / "work" / "review.ics";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane tests//EN\r\n"
               "BEGIN:VEVENT\r\nUID:review@example.org\r\nSUMMARY:Design review\r\n"
               "DTSTART:20260320T090000Z\r\nDTEND:20260320T100000Z\r\n"
               "URL:https://meet.example.org/review\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        source.requestAccess([](platform::CalendarAuthorization) {});
        store.refreshAuthorization();
        service.countdown = &countdown;
    }
    // Starts meeting notes for the calendar's meeting at its start, as the nudge does.
    void recordTheMeeting() {
        queue.advanceBy(scenarioAt("09:00:00") - queue.now());
        const auto meetings = store.meetingsOn(queue.now());
        ASSERT_EQ(meetings.size(), 1u);
        capture.begin(queue.now(), CalendarEventSnapshot::of(meetings[0], CalendarBinding::started,
                                                             queue.now()));
    }
    bool proposing() const {
        return countdown.countdown &&
               countdown.countdown->kind == MeetingCountdownController::Countdown::Kind::stop;
    }

    testing::PinnedTimeZone zone{"UTC"};
    platform::testing::TempFolder folder;
    ManualScheduler queue{scenarioAt("08:00:00")};
    platform::VdirCalendarSource source{
        queue,
        {.root = folder.path() / "calendars",
         .consentFile = folder.path() / "Korvane" / "calendar-access",
         .ownAddressesFile = folder.path() / "Korvane" / "calendar-addresses"}};
    CalendarStore store{source, {calendarEnabled, calendarWatchedIDs}};
    platform::SystemEventsSim systemEvents;
    platform::UserNotificationsSim notifications;
    testing::MeetingNotesCaptureSim capture;
    testing::MeetingCountdownControllerSim countdown;
    MeetingStopService service{{
        .mainQueue = queue,
        .capture = capture,
        .calendar = store,
        .systemEvents = systemEvents,
        .notifications = notifications,
        .settings = settings(),
        .checkNudge = {},
        .nudgeHandled = {},
    }};
};

TEST_F(MeetingStopScenarioTest, TheEndedMeetingIsProposedThenStoppedWhenNobodyAnswers) {
    recordTheMeeting();
    service.start();
    queue.advanceBy(59min);
    EXPECT_FALSE(proposing());
    queue.advanceBy(1min);
    ASSERT_TRUE(proposing());
    EXPECT_EQ(countdown.state.get(),
              State::stopping("Design review", 60, 60, MeetingStopPolicy::Reason::meetingEnded));
    countdown.actions.stop();  // the 60 s ran out
    EXPECT_EQ(capture.stops, 1);
    EXPECT_EQ(countdown.state.get(), State::stopped("Design review", false));
}

TEST_F(MeetingStopScenarioTest, AMeetingNobodyCanBeAskedAboutIsStoppedAndReported) {
    countdown.screenAvailable = false;
    recordTheMeeting();
    service.start();
    queue.advanceBy(1h);
    EXPECT_FALSE(proposing());
    EXPECT_EQ(capture.stops, 1);
    ASSERT_EQ(notifications.posted().size(), 1u);
    EXPECT_EQ(notifications.posted()[0].title, "Stopped — Design review");
}

TEST_F(MeetingStopScenarioTest, ARecordingWithoutAMeetingThatRunsLongIsProposed) {
    queue.advanceBy(scenarioAt("11:00:00") - queue.now());
    capture.begin(queue.now());
    service.start();
    queue.advanceBy(1h);
    ASSERT_TRUE(proposing());
    EXPECT_EQ(countdown.countdown->reason, MeetingStopPolicy::Reason::longSession);
    EXPECT_EQ(countdown.countdown->title, "Still recording");
}

}  // namespace
}  // namespace korvane
