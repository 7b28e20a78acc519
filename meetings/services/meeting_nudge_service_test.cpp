#include "meetings/services/meeting_nudge_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/services/meeting_stop_service.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_notes_capture_sim.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/sim/system/user_notifications_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::CalendarAuthorization;
using platform::CalendarSourceEvent;
using State = MeetingCountdownView::State;

// 2026-01-01 is the scheduler's first day; every meeting here starts at 09:00 UTC on it.
WallTime nudgeAt(int hour, int minute, int second = 0) {
    return ManualScheduler::defaultStart() + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second);
}

class MeetingNudgeServiceTest : public ::testing::Test {
protected:
    MeetingNudgeServiceTest() : settings(harness.load()), mainQueue(nudgeAt(8, 58)) {
        settings.calendarEnabled.set(true);
        source.setAuthorization(CalendarAuthorization::granted);
        calendar.refreshAuthorization();
        countdown.surface = &island;
    }

    // A meeting of `series` with a conference link, 30 minutes long.
    void addMeeting(const std::string& series, WallTime start,
                    platform::CalendarSourceAvailability availability =
                        platform::CalendarSourceAvailability::busy) {
        CalendarSourceEvent event;
        event.externalID = series;
        event.eventID = series + "-occurrence";
        event.itemID = series + ".ics";
        event.title = "Meeting " + series;
        event.start = start;
        event.end = start + 30min;
        event.availability = availability;
        event.url = "https://meet.google.com/" + series;
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "", {}};
        source.eventList.push_back(event);
        source.notifyChange();
    }

    std::optional<CalendarSeriesPreference> series(const std::string& id) const {
        const auto& stored = settings.calendarSeriesPreferences.get();
        const auto found = stored.find(id);
        return found == stored.end() ? std::nullopt : std::optional(found->second);
    }

    testing::PinnedTimeZone zone{"UTC"};  // "today" is the scheduler's day
    testing::SettingsHarness harness;
    AppSettings& settings;
    ManualScheduler mainQueue;
    platform::CalendarSourceSim source;
    CalendarStore calendar{source, {settings.calendarEnabled, settings.calendarWatchedIDs}};
    testing::MeetingCountdownSurfaceSim island;
    testing::MeetingCountdownControllerSim countdown;
    testing::MeetingNotesCaptureSim recording{&mainQueue.clock()};
    platform::UserNotificationsSim notifications;
    platform::SystemEventsSim systemEvents;
    MeetingNudgeService nudge{
        mainQueue, {&calendar, &settings, &countdown, &recording, &notifications, &systemEvents}};
};

TEST_F(MeetingNudgeServiceTest, AsksWhenTheMeetingEntersTheLeadAndRecordsOnRecordNow) {
    addMeeting("standup", nudgeAt(9, 0));
    nudge.start();
    EXPECT_FALSE(countdown.countdown) << "two minutes ahead is outside the 60 s lead";
    EXPECT_TRUE(nudge.hasWakeTimerForTest());

    mainQueue.advanceBy(60s);  // the wake timer aims at 08:59:00
    ASSERT_TRUE(countdown.countdown);
    EXPECT_EQ(*countdown.countdown,
              MeetingCountdownController::Countdown::start("Meeting standup"));
    EXPECT_EQ(countdown.state.get(), State::counting("Meeting standup", 60, 60));
    EXPECT_EQ(countdown.joinURL, "https://meet.google.com/standup");

    countdown.actions.record();
    ASSERT_EQ(recording.started.size(), 1u);
    EXPECT_EQ(recording.started[0].seriesID, "standup");
    EXPECT_EQ(countdown.state.get(), State::recording("Meeting standup", false));
    EXPECT_EQ(series("standup")->accepts, 1);
    EXPECT_FALSE(nudge.hasDeadAirTimerForTest()) << "a manual recording is never watched";
    EXPECT_FALSE(nudge.autoStartedEvent());

    mainQueue.advanceBy(5min);
    EXPECT_EQ(recording.started.size(), 1u) << "a handled meeting is not offered again";
}

TEST_F(MeetingNudgeServiceTest, ASkipIsLearnedAndARunOutCountdownTeachesNothing) {
    addMeeting("review", nudgeAt(8, 58, 30));
    nudge.start();
    ASSERT_TRUE(countdown.countdown);
    EXPECT_EQ(countdown.state.get(), State::counting("Meeting review", 30, 30))
        << "the countdown ends at the meeting's start when that is nearer than the lead";
    countdown.actions.skip();
    EXPECT_EQ(countdown.state.get(), State::skipped("Meeting review"));
    EXPECT_EQ(series("review")->dismissals, 1);
    EXPECT_FALSE(nudge.pendingForTest());

    addMeeting("planning", nudgeAt(8, 59, 30));
    mainQueue.advanceBy(31s);
    EXPECT_FALSE(countdown.countdown) << "review, handled, still ends every walk";
    mainQueue.advanceBy(29s);  // 08:59:00: review began 30 s ago and drops out
    ASSERT_TRUE(countdown.countdown);
    countdown.actions.expire();
    EXPECT_EQ(countdown.state.get(), State::unanswered("Meeting planning"));
    EXPECT_FALSE(series("planning")) << "an unanswered countdown stores no preference";
    EXPECT_TRUE(recording.started.empty());
}

TEST_F(MeetingNudgeServiceTest, TheWalkConsidersOnlyTheEarliestMeetingInTheLead) {
    addMeeting("first", nudgeAt(8, 58, 20));
    addMeeting("second", nudgeAt(8, 58, 40));
    nudge.start();
    countdown.actions.skip();
    mainQueue.advanceBy(30s);  // 08:58:30: first is still considered (handled) and ends the walk
    EXPECT_EQ(countdown.state.get(), State::skipped("Meeting first"));
    mainQueue.advanceBy(30s);  // 08:59:00: first is 40 s past, second 20 s past: still in
    ASSERT_TRUE(countdown.countdown);
    EXPECT_EQ(countdown.countdown->title, "Meeting second");
    EXPECT_EQ(countdown.state.get(), State::counting("Meeting second", 5, 5))
        << "a meeting that already began gets the shortest countdown";
}

TEST_F(MeetingNudgeServiceTest, MeetingsThatMustNotBeOfferedAreMarkedOrRetried) {
    // A free meeting and an off series are marked; neither is ever offered.
    addMeeting("free", nudgeAt(8, 58, 30), platform::CalendarSourceAvailability::free);
    nudge.start();
    EXPECT_FALSE(countdown.countdown);
    source.eventList.clear();

    settings.calendarSeriesPreferences.set(
        {{"quiet", CalendarSeriesPreference{.mode = CalendarNudgeMode::off}}});
    addMeeting("quiet", nudgeAt(8, 59, 50));
    mainQueue.advanceBy(60s);
    EXPECT_FALSE(countdown.countdown);
    settings.calendarSeriesPreferences.set({});  // switched to the global ask a moment later
    mainQueue.advanceBy(5s);
    calendar.invalidate();
    EXPECT_FALSE(countdown.countdown) << "an off series stays handled for this run";
    source.eventList.clear();

    // While meeting notes record, and while no screen can show it, the meeting waits unmarked.
    recording.begin(mainQueue.now());
    addMeeting("busy", nudgeAt(8, 59, 30));
    EXPECT_FALSE(countdown.countdown);
    recording.stop();
    countdown.screenAvailable = false;
    calendar.invalidate();
    EXPECT_FALSE(countdown.countdown);
    countdown.screenAvailable = true;
    calendar.invalidate();
    ASSERT_TRUE(countdown.countdown);
    EXPECT_EQ(countdown.countdown->title, "Meeting busy");
}

TEST_F(MeetingNudgeServiceTest, ASuppressedSeriesIsNotAskedAndAWakeTooSoonWaitsHalfASecond) {
    settings.calendarSeriesPreferences.set(
        {{"twice", CalendarSeriesPreference{.mode = std::nullopt, .dismissals = 2}}});
    addMeeting("twice", nudgeAt(8, 58, 50));
    nudge.start();
    EXPECT_FALSE(countdown.countdown);

    source.eventList.clear();
    mainQueue.advanceBy(109800ms);  // 08:59:49.8, the next countdown starts at 08:59:50
    addMeeting("soon", nudgeAt(9, 0, 50));
    mainQueue.advanceBy(200ms);
    EXPECT_FALSE(countdown.countdown) << "the wake waits at least half a second";
    mainQueue.advanceBy(300ms);
    EXPECT_TRUE(countdown.countdown);
}

TEST_F(MeetingNudgeServiceTest, AnAutomaticRecordingDisclosesOnceAndLearnsFromAnEarlyStop) {
    settings.calendarNudgeMode.set(CalendarNudgeMode::automatic);
    island.takesPrompt = false;  // the island cannot show prompts: the notification is needed
    addMeeting("sync", nudgeAt(8, 58, 30));
    nudge.start();
    ASSERT_EQ(recording.started.size(), 1u);
    EXPECT_EQ(countdown.state.get(), State::recording("Meeting sync", true));
    EXPECT_TRUE(settings.calendarAutoRecordingDisclosed.get());
    ASSERT_EQ(notifications.posted().size(), 1u);
    const auto& notice = notifications.posted()[0];
    EXPECT_EQ(notice.identifier, "korvane-calendar-timeout-disclosure");
    EXPECT_EQ(notice.title, "Recording \u2014 Meeting sync");
    EXPECT_TRUE(notice.silent);
    EXPECT_EQ(nudge.autoStartedEvent()->seriesID, "sync");
    std::vector<SettingsPane> opened;
    nudge.onOpenSettings = [&](SettingsPane pane) { opened.push_back(pane); };
    EXPECT_TRUE(notifications.pressAction("korvane-calendar-timeout-disclosure", "default"));
    countdown.actions.openSettings();
    EXPECT_EQ(opened, (std::vector{SettingsPane::calendar, SettingsPane::calendar}));

    mainQueue.advanceBy(30s);
    countdown.actions.stop();
    EXPECT_EQ(recording.stops, 1);
    EXPECT_EQ(countdown.state.get(), State::stopped("Meeting sync", true));
    EXPECT_EQ(series("sync")->dismissals, 1);
    EXPECT_FALSE(nudge.autoStartedEvent());

    // The second automatic recording shows no hint and posts nothing; a stop after 31 s only
    // closes the panel.
    addMeeting("later", nudgeAt(8, 59, 45));
    mainQueue.advanceBy(30s);  // 08:59:00: sync began 30 s ago, later is next
    ASSERT_EQ(recording.started.size(), 2u);
    EXPECT_EQ(countdown.state.get(), State::recording("Meeting later", false));
    EXPECT_EQ(notifications.posted().size(), 1u);
    mainQueue.advanceBy(31s);
    countdown.actions.stop();
    EXPECT_EQ(countdown.state.get(), State::recording("Meeting later", false));
    EXPECT_FALSE(countdown.ownWindowShown);
    EXPECT_FALSE(series("later"));
}

TEST_F(MeetingNudgeServiceTest, DeadAirStopsOnlyARecordingThatTranscribedNothing) {
    for (const bool speaks : {false, true}) {
        SCOPED_TRACE(speaks ? "one utterance at 299 s" : "silent");
        ManualScheduler queue(nudgeAt(8, 58, 30));
        testing::MeetingNotesCaptureSim heard{&queue.clock()};
        testing::MeetingCountdownControllerSim panel;
        MeetingNudgeService service{queue,
                                    {&calendar, &settings, &panel, &heard, nullptr, nullptr}};
        settings.calendarNudgeMode.set(CalendarNudgeMode::automatic);
        source.eventList.clear();
        addMeeting(speaks ? "spoken" : "silent", nudgeAt(8, 58, 40));
        service.start();
        ASSERT_TRUE(heard.isCapturing());
        ASSERT_TRUE(service.hasDeadAirTimerForTest());

        queue.advanceBy(299s);
        heard.transcribed = speaks;
        EXPECT_EQ(heard.stops, 0);
        queue.advanceBy(1s);  // the tenth tick, 300 s after the start
        EXPECT_EQ(heard.stops, speaks ? 0 : 1);
        EXPECT_FALSE(service.hasDeadAirTimerForTest()) << "either way the watch ends";
        EXPECT_EQ(service.pendingForTest().has_value(), speaks);
        queue.advanceBy(600s);
        EXPECT_EQ(heard.stops, speaks ? 0 : 1) << "a recording that heard something goes on";
    }
}

// The stop service counts a meeting about to begin as the nudge's to take over only while the
// nudge has not dealt with it yet, through the nudge's own handled meetings (as the shared
// instances are linked): a recording due while the only next meeting was already skipped is
// proposed for stopping, not ended silently for a nudge that would do nothing.
TEST_F(MeetingNudgeServiceTest, TheStopServiceSeesTheMeetingsTheNudgeHandled) {
    settings.calendarStopMode.set(CalendarStopMode::ask);
    addMeeting("review", nudgeAt(8, 58, 30));
    nudge.start();
    ASSERT_TRUE(countdown.countdown);
    countdown.actions.skip();
    const auto meetings = calendar.meetingsOn(mainQueue.now());
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_TRUE(nudge.hasHandled(meetings[0])) << "the skipped review";
    CalendarEvent laterReview = meetings[0];
    laterReview.occurrenceID = "review-next-week";
    EXPECT_FALSE(nudge.hasHandled(laterReview)) << "another occurrence of the series";

    // A call recorded by hand, which ends at 09:00.
    recording.begin(mainQueue.now(), CalendarEventSnapshot{.seriesID = "call",
                                                           .occurrenceStart = nudgeAt(8, 30),
                                                           .title = "Call",
                                                           .start = nudgeAt(8, 30),
                                                           .end = nudgeAt(9, 0),
                                                           .binding = CalendarBinding::manual});
    int nudgeChecks = 0;
    MeetingStopService stop({
        .mainQueue = mainQueue,
        .capture = recording,
        .calendar = calendar,
        .systemEvents = systemEvents,
        .notifications = notifications,
        .settings = {.calendarStopMode = settings.calendarStopMode,
                     .longSessionStopAfter = settings.longSessionStopAfter,
                     .calendarEnabled = settings.calendarEnabled,
                     .calendarNudgeMode = settings.calendarNudgeMode,
                     .calendarWatchedIDs = settings.calendarWatchedIDs,
                     .seriesPreference =
                         [this](std::string_view id) { return series(std::string(id)); }},
        .checkNudge =
            [&] {
                ++nudgeChecks;
                nudge.check();
            },
        .nudgeHandled = [this](const CalendarEvent& meeting) { return nudge.hasHandled(meeting); },
    });
    stop.countdown = &countdown;
    stop.start();

    // 09:00: the review began 90 s ago, within the next-meeting window, but was skipped.
    mainQueue.advanceBy(nudgeAt(9, 0) - mainQueue.now());
    ASSERT_TRUE(countdown.countdown);
    EXPECT_EQ(countdown.countdown->kind, MeetingCountdownController::Countdown::Kind::stop);
    EXPECT_EQ(recording.stops, 0);
    EXPECT_EQ(nudgeChecks, 0);
}

TEST_F(MeetingNudgeServiceTest, NothingHappensWhileTheCalendarIsOff) {
    settings.calendarEnabled.set(false);
    addMeeting("standup", nudgeAt(8, 58, 50));
    nudge.start();
    mainQueue.advanceBy(10s);
    EXPECT_FALSE(countdown.countdown);
    EXPECT_FALSE(nudge.hasWakeTimerForTest());
    settings.calendarEnabled.set(true);
    mainQueue.advanceBy(60s);
    EXPECT_TRUE(countdown.countdown) << "the meeting is offered once the calendar is connected";
}

TEST(MeetingNudgeKeyTest, UsesTheOccurrenceElseTheSeriesAndItsStartSince1970) {
    CalendarEvent event;
    event.seriesID = "series";
    event.start = WallTime(std::chrono::seconds(1'767'258'000));
    EXPECT_EQ(meetingNudgeKey(event), "series1767258000.0");
    event.start += std::chrono::milliseconds(250);
    EXPECT_EQ(meetingNudgeKey(event), "series1767258000.25");
    event.occurrenceID = "occurrence";
    EXPECT_EQ(meetingNudgeKey(event), "occurrence");
}

}  // namespace
}  // namespace korvane
