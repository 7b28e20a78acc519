// MeetingStopService on virtual time over the calendar-source sim: when a recording is proposed
// for stopping, stopped without asking (next meeting, overdue, no screen), kept, and how an
// unwatched stop is told. The scenario over real calendar files is in
// meeting_stop_service_scenario_test.cpp.

#include "meetings/services/meeting_stop_service.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_notes_capture_sim.h"
#include "meetings/testing/meeting_stop_settings_sim.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/sim/system/user_notifications_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::CalendarAuthorization;
using platform::CalendarSourceEvent;
using State = MeetingCountdownView::State;

WallTime stopAt(const char* clock) {
    return *parseIso8601(std::string("2026-03-20T") + clock + "Z");
}

// The main queue of a computer that can sleep: timers that fall due while it sleeps do not run.
class SleepingQueue final : public Scheduler {
public:
    explicit SleepingQueue(ManualScheduler& awake) : awake_(awake) {}
    void post(std::function<void()> task) override { awake_.post(guarded(std::move(task))); }
    Subscription after(Duration delay, std::function<void()> task) override {
        return awake_.after(delay, guarded(std::move(task)));
    }
    Subscription every(Duration interval, std::function<void()> task) override {
        return awake_.every(interval, guarded(std::move(task)));
    }
    const Clock& clock() const override { return awake_.clock(); }
    bool asleep = false;

private:
    std::function<void()> guarded(std::function<void()> task) {
        return [this, task = std::move(task)] {
            if (!asleep)
                task();
        };
    }
    ManualScheduler& awake_;
};

class MeetingStopServiceTest : public ::testing::Test, protected testing::MeetingStopSettingsSim {
protected:
    MeetingStopServiceTest() {
        source.setAuthorization(CalendarAuthorization::granted);
        source.calendarList = {{"work", "Work", "", platform::CalendarSourceKind::local}};
        store.refreshAuthorization();
        countdown.surface = &island;
        island.takesPrompt = false;  // the own panel asks; the island carries alerts when told
    }
    ~MeetingStopServiceTest() override { service.reset(); }

    CalendarSourceEvent& add(const char* series, const char* start, const char* end) {
        CalendarSourceEvent event;
        event.externalID = series;
        event.itemID = series;
        event.title = series;
        event.start = stopAt(start);
        event.end = stopAt(end);
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "",
                                                          platform::CalendarSourceKind::local};
        source.eventList.push_back(event);
        store.invalidate();
        return source.eventList.back();
    }

    // Records `series` from its start, as the nudge would have started it.
    void record(const char* series, const char* start, const char* end) {
        capture.begin(stopAt(start), CalendarEventSnapshot{.seriesID = series,
                                                           .occurrenceStart = stopAt(start),
                                                           .title = series,
                                                           .start = stopAt(start),
                                                           .end = stopAt(end),
                                                           .binding = CalendarBinding::started});
    }

    MeetingStopService& started() {
        service = std::make_unique<MeetingStopService>(MeetingStopService::Environment{
            .mainQueue = sleeping,
            .capture = capture,
            .calendar = store,
            .systemEvents = systemEvents,
            .notifications = notifications,
            .settings = settings(),
            .checkNudge = [this] { ++nudgeChecks; },
            .nudgeHandled =
                [this](const CalendarEvent& event) { return handled.contains(event.seriesID); },
        });
        service->countdown = &countdown;
        service->start();
        return *service;
    }

    void advanceTo(const char* clock) { queue.advanceBy(stopAt(clock) - queue.now()); }
    bool proposing() const {
        return countdown.countdown &&
               countdown.countdown->kind == MeetingCountdownController::Countdown::Kind::stop;
    }

    testing::PinnedTimeZone zone{"UTC"};
    ManualScheduler queue{stopAt("08:00:00")};
    SleepingQueue sleeping{queue};
    platform::CalendarSourceSim source;
    std::set<std::string> handled;
    CalendarStore store{source, {calendarEnabled, calendarWatchedIDs}};
    platform::SystemEventsSim systemEvents;
    platform::UserNotificationsSim notifications;
    testing::MeetingNotesCaptureSim capture;
    testing::MeetingCountdownSurfaceSim island;
    testing::MeetingCountdownControllerSim countdown;
    int nudgeChecks = 0;
    std::unique_ptr<MeetingStopService> service;
};

TEST_F(MeetingStopServiceTest, AnEndedMeetingIsProposedAndStoppedWhenTheCountdownRunsOut) {
    add("Standup", "09:00:00", "10:00:00");
    advanceTo("09:00:00");
    record("Standup", "09:00:00", "10:00:00");
    started();

    advanceTo("09:59:59");
    EXPECT_FALSE(proposing());
    advanceTo("10:00:00");
    ASSERT_TRUE(proposing()) << "the deadline timer checks at the meeting's end";
    EXPECT_EQ(countdown.state.get(),
              State::stopping("Standup", 60, 60, MeetingStopPolicy::Reason::meetingEnded));
    EXPECT_FALSE(countdown.joinURL);

    countdown.actions.stop();  // the panel runs stop when its 60 s run out
    EXPECT_EQ(capture.stops, 1);
    EXPECT_EQ(countdown.state.get(), State::stopped("Standup", false));
    EXPECT_TRUE(notifications.posted().empty()) << "a stop on the panel is not told again";
    EXPECT_EQ(nudgeChecks, 0);
}

struct MeetingStopDueCase {
    const char* name;
    bool withMeeting;
    CalendarStopMode mode;
    double longSession;
    const char* firstProposal;  // none: never within the day
};

class MeetingStopDueTest : public MeetingStopServiceTest,
                           public ::testing::WithParamInterface<MeetingStopDueCase> {};

TEST_P(MeetingStopDueTest, TheFirstProposalComesAtTheDeadlineOrNever) {
    const MeetingStopDueCase& c = GetParam();
    calendarStopMode.set(c.mode);
    longSessionStopAfter.set(c.longSession);
    add("Standup", "09:00:00", "10:00:00");
    advanceTo("09:00:00");
    if (c.withMeeting)
        record("Standup", "09:00:00", "10:00:00");
    else
        capture.begin(queue.now());
    started();
    while (!proposing() && queue.now() < stopAt("20:00:00"))
        queue.advanceBy(60s);
    if (c.firstProposal) {
        EXPECT_TRUE(proposing());
        EXPECT_EQ(queue.now(), stopAt(c.firstProposal));
    } else {
        EXPECT_FALSE(proposing());
    }
    EXPECT_EQ(capture.stops, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MeetingStopDueTest,
    ::testing::Values(MeetingStopDueCase{"MeetingAskStopsAtItsEnd", true, CalendarStopMode::ask,
                                         3600, "10:00:00"},
                      MeetingStopDueCase{"MeetingWithStopModeOffNever", true, CalendarStopMode::off,
                                         3600, nullptr},
                      MeetingStopDueCase{"NoMeetingAfterTheLongSessionLimit", false,
                                         CalendarStopMode::off, 5400, "10:30:00"},
                      MeetingStopDueCase{"NoMeetingWithLimitZeroNever", false,
                                         CalendarStopMode::ask, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingStopServiceTest, KeepRecordingPutsTheNextProposalOffAnHourOrToTheExtendedEnd) {
    add("Standup", "09:00:00", "10:00:00");
    advanceTo("09:00:00");
    record("Standup", "09:00:00", "10:00:00");
    started();
    advanceTo("10:01:00");
    ASSERT_TRUE(proposing());
    countdown.actions.keep();
    EXPECT_EQ(countdown.state.get(), State::kept("Standup"));
    EXPECT_FALSE(proposing());

    advanceTo("11:00:59");
    EXPECT_FALSE(proposing());
    advanceTo("11:01:00");
    ASSERT_TRUE(proposing()) << "one hour after Keep recording";
    countdown.actions.keep();

    // The calendar now runs the meeting to 13:30: the stop follows the later end.
    source.eventList.back().end = stopAt("13:30:00");
    source.notifyChange();
    advanceTo("13:29:00");
    EXPECT_FALSE(proposing());
    advanceTo("13:30:00");
    EXPECT_TRUE(proposing());
    EXPECT_EQ(capture.stops, 0);
}

TEST_F(MeetingStopServiceTest, AShortenedMeetingDoesNotMoveTheStopEarlier) {
    add("Standup", "09:00:00", "10:00:00");
    advanceTo("09:00:00");
    record("Standup", "09:00:00", "10:00:00");
    started();
    source.eventList.back().end = stopAt("09:30:00");
    source.notifyChange();
    advanceTo("09:59:00");
    EXPECT_FALSE(proposing());
    advanceTo("10:00:00");
    EXPECT_TRUE(proposing());
}

TEST_F(MeetingStopServiceTest, ANewCaptureAfterKeepRecordingStartsWithoutThePostponement) {
    advanceTo("09:00:00");
    capture.begin(queue.now());
    started();
    advanceTo("10:00:00");
    ASSERT_TRUE(proposing());
    countdown.actions.keep();
    capture.stop();
    advanceTo("10:10:00");
    capture.begin(queue.now());
    advanceTo("11:09:00");
    EXPECT_FALSE(proposing());
    advanceTo("11:10:00");
    EXPECT_TRUE(proposing()) << "the new capture's own hour, not the old postponement";
}

TEST_F(MeetingStopServiceTest, WakingLateStopsAtOnceAndTellsTheIslandOrANotification) {
    struct Case {
        const char* name;
        const char* wake;
        bool islandCarriesAlerts;
        bool expectProposal;
        bool expectIsland;
    };
    const Case cases[] = {
        {"4 minutes late: asked", "10:04:00", true, true, false},
        {"5 minutes late: stopped, island", "10:05:00", true, false, true},
        {"7 minutes late: stopped, notification", "10:07:00", false, false, false},
    };
    int day = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WallTime base = stopAt("00:00:00") + std::chrono::hours(24 * day++);
        queue.advanceBy(base + 9h - queue.now());
        countdown.dismiss();
        const std::size_t postedBefore = notifications.posted().size();
        island.alerts.clear();
        island.takesPrompt = c.islandCarriesAlerts;
        CalendarEventSnapshot meeting{.seriesID = "Standup",
                                      .occurrenceStart = base + 9h,
                                      .title = "Standup",
                                      .start = base + 9h,
                                      .end = base + 10h};
        capture.begin(base + 9h, meeting);
        started();
        sleeping.asleep = true;
        queue.advanceBy(base + (stopAt(c.wake) - stopAt("00:00:00")) - queue.now());
        sleeping.asleep = false;
        systemEvents.post(platform::SystemEvent::screensDidWake);
        EXPECT_EQ(proposing(), c.expectProposal);
        EXPECT_EQ(capture.startedAt().has_value(), c.expectProposal);
        if (c.expectProposal) {
            capture.stop();
            continue;
        }
        const IslandMeetingFocus focus{IslandMeetingFocus::Event{"Standup", base + 9h}};
        if (c.expectIsland) {
            ASSERT_EQ(island.alerts.size(), 1u);
            EXPECT_EQ(island.alerts[0],
                      (IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"meetingEnded"},
                                          "Standup", focus}));
            EXPECT_EQ(notifications.posted().size(), postedBefore);
        } else {
            EXPECT_TRUE(island.alerts.empty());
            ASSERT_EQ(notifications.posted().size(), postedBefore + 1);
            const auto& notice = notifications.posted().back();
            EXPECT_EQ(notice.identifier, "korvane-meeting-auto-stopped");
            EXPECT_EQ(notice.title, "Stopped — Standup");
            EXPECT_EQ(notice.body,
                      "Korvane stopped this recording because the meeting had ended. Change it "
                      "in Settings ▸ Calendar.");
            EXPECT_TRUE(notice.silent);
        }
    }
}

struct NextMeetingCase {
    const char* name;
    const char* nextStart;  // none: no other meeting
    bool free = false;
    CalendarNudgeMode globalMode = CalendarNudgeMode::ask;
    std::optional<CalendarSeriesPreference> preference{};
    bool handledByNudge = false;
    bool stopsForIt = false;
};

class MeetingStopNextMeetingTest : public MeetingStopServiceTest,
                                   public ::testing::WithParamInterface<NextMeetingCase> {};

// Due at 10:00 with another meeting near: stopped for it (the nudge takes over) only when the
// nudge would act on it; otherwise the user is asked, so that no recording ends unseen.
TEST_P(MeetingStopNextMeetingTest, StopsForTheNextMeetingOnlyWhenTheNudgeWouldActOnIt) {
    const NextMeetingCase& c = GetParam();
    calendarNudgeMode.set(c.globalMode);
    add("Standup", "09:00:00", "10:00:00");
    if (c.nextStart) {
        auto& next = add("Review", c.nextStart, "11:30:00");
        if (c.free)
            next.availability = platform::CalendarSourceAvailability::free;
        store.invalidate();
    }
    if (c.preference)
        series["Review"] = *c.preference;
    if (c.handledByNudge)
        handled.insert("Review");
    advanceTo("09:00:00");
    record("Standup", "09:00:00", "10:00:00");
    started();
    advanceTo("10:00:00");
    EXPECT_EQ(capture.stops, c.stopsForIt ? 1 : 0);
    EXPECT_EQ(nudgeChecks, c.stopsForIt ? 1 : 0);
    EXPECT_EQ(proposing(), !c.stopsForIt);
    EXPECT_TRUE(notifications.posted().empty());
    EXPECT_TRUE(island.alerts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingStopNextMeetingTest,
    ::testing::Values(
        NextMeetingCase{.name = "None", .nextStart = nullptr},
        NextMeetingCase{.name = "FiveMinutesAgo", .nextStart = "09:55:00", .stopsForIt = true},
        NextMeetingCase{.name = "InFiveMinutes", .nextStart = "10:05:00", .stopsForIt = true},
        NextMeetingCase{.name = "InSixMinutes", .nextStart = "10:06:00"},
        NextMeetingCase{.name = "SixMinutesAgo", .nextStart = "09:54:00"},
        NextMeetingCase{.name = "Free", .nextStart = "10:00:00", .free = true},
        NextMeetingCase{
            .name = "NudgeOff", .nextStart = "10:00:00", .globalMode = CalendarNudgeMode::off},
        NextMeetingCase{.name = "SeriesOff",
                        .nextStart = "10:00:00",
                        .preference = CalendarSeriesPreference{.mode = CalendarNudgeMode::off}},
        NextMeetingCase{
            .name = "SeriesSuppressed",
            .nextStart = "10:00:00",
            .preference = CalendarSeriesPreference{.mode = std::nullopt, .dismissals = 2}},
        NextMeetingCase{
            .name = "SeriesAutoWhileGlobalAsk",
            .nextStart = "10:00:00",
            .preference = CalendarSeriesPreference{.mode = CalendarNudgeMode::automatic},
            .stopsForIt = true},
        NextMeetingCase{
            .name = "AlreadyHandledByTheNudge", .nextStart = "10:00:00", .handledByNudge = true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingStopServiceTest, TheRecordedOccurrenceIsNeverTheNextMeetingButItsSeriesAgainIs) {
    add("Standup", "09:55:00", "10:00:00");
    advanceTo("09:55:00");
    record("Standup", "09:55:00", "10:00:00");
    started();
    advanceTo("10:00:00");
    EXPECT_TRUE(proposing()) << "the recorded occurrence, begun 5 minutes ago, does not count";
    countdown.actions.keep();
    add("Standup", "11:02:00", "11:30:00");  // the series again, at another start
    advanceTo("11:00:00");
    EXPECT_EQ(capture.stops, 1);
    EXPECT_EQ(nudgeChecks, 1);
    EXPECT_FALSE(proposing());
}

TEST_F(MeetingStopServiceTest, ABusyCountdownDelaysTheProposalByAtLeastFiveSeconds) {
    advanceTo("09:00:00");
    capture.begin(queue.now());
    started();
    countdown.startCountdown(MeetingCountdownController::Countdown::start("Review"), {}, 30);
    advanceTo("10:00:00");
    EXPECT_FALSE(proposing());
    countdown.dismiss();
    queue.advanceBy(4s);
    EXPECT_FALSE(proposing()) << "no sooner than 5 s after the busy check";
    queue.advanceBy(1s);
    EXPECT_TRUE(proposing());
}

TEST_F(MeetingStopServiceTest,
       WithoutAScreenTheLongSessionStopsAndIsNotifiedUnderItsFallbackTitle) {
    countdown.screenAvailable = false;
    advanceTo("09:00:00");
    capture.begin(queue.now());
    capture.session = Uuid::random();
    started();
    advanceTo("10:00:00");
    EXPECT_EQ(capture.stops, 1);
    EXPECT_FALSE(proposing());
    ASSERT_EQ(notifications.posted().size(), 1u);
    EXPECT_EQ(notifications.posted()[0].title, "Stopped — Still recording");
    EXPECT_EQ(notifications.posted()[0].body,
              "Korvane stopped this recording after it had run for a long time. Change it in "
              "Settings ▸ Calendar.");

    std::vector<SettingsPane> opened;
    service->onOpenSettings = [&](SettingsPane pane) { opened.push_back(pane); };
    ASSERT_TRUE(notifications.pressAction("korvane-meeting-auto-stopped", "default"));
    EXPECT_EQ(opened, std::vector{SettingsPane::calendar});
}

TEST_F(MeetingStopServiceTest, AnUnwatchedLongSessionOnTheIslandPointsAtItsSession) {
    island.takesPrompt = true;
    countdown.screenAvailable = false;
    advanceTo("09:00:00");
    capture.begin(queue.now());
    const Uuid session = Uuid::random();
    capture.session = session;
    started();
    advanceTo("10:00:00");
    ASSERT_EQ(island.alerts.size(), 1u);
    EXPECT_EQ(island.alerts[0],
              (IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"longSession"},
                                  "Still recording", IslandMeetingFocus{session}}));
}

TEST_F(MeetingStopServiceTest, ARecordingStoppedElsewhereClosesTheProposal) {
    advanceTo("09:00:00");
    capture.begin(queue.now());
    started();
    advanceTo("10:00:00");
    ASSERT_TRUE(proposing());
    capture.stop();
    EXPECT_FALSE(countdown.countdown) << "the capture's end runs the check, which closes it";
    EXPECT_FALSE(service->isPromptingForTest());
    countdown.actions.stop();  // a late answer finds no capture and does nothing more
    EXPECT_EQ(capture.stops, 1);
}

TEST_F(MeetingStopServiceTest, ChecksAtOnceEveryMinuteAndOnWakeAndCalendarChanges) {
    MeetingStopService& stop = started();
    EXPECT_EQ(stop.checkCountForTest(), 1u);
    queue.advanceBy(59s);
    EXPECT_EQ(stop.checkCountForTest(), 1u);
    queue.advanceBy(1s);
    EXPECT_EQ(stop.checkCountForTest(), 2u);
    systemEvents.post(platform::SystemEvent::screensDidWake);
    EXPECT_EQ(stop.checkCountForTest(), 3u);
    source.notifyChange();
    EXPECT_EQ(stop.checkCountForTest(), 4u);
    stop.start();
    EXPECT_EQ(stop.checkCountForTest(), 4u) << "a second start adds no check and no timer";
    EXPECT_EQ(queue.pendingTimerCount(), 1u);
}

TEST_F(MeetingStopServiceTest, AnUnwatchedStopIsAlertedOnTheIslandOnlyWhenItCanCarryIt) {
    struct Case {
        const char* name;
        bool hasCountdown;
        bool hasSurface;
        bool islandCanShow;
        bool expectOnIsland;
    };
    const Case cases[] = {
        {"island takes it", true, true, true, true},
        {"island cannot show prompts", true, true, false, false},
        {"no surface", true, false, true, false},
        {"no countdown", false, true, true, false},
    };
    const IslandMeetingFocus focus{IslandMeetingFocus::Recording{}};
    MeetingStopService& stop = started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        island.alerts.clear();
        island.takesPrompt = c.islandCanShow;
        countdown.surface = c.hasSurface ? &island : nullptr;
        stop.countdown = c.hasCountdown ? &countdown : nullptr;
        const IslandMeetingAlert alert{IslandMeetingAlert::StoppedUnwatched{"meetingEnded"},
                                       "Standup", focus};
        EXPECT_EQ(stop.alertOnIsland("meetingEnded", "Standup", focus), c.expectOnIsland);
        EXPECT_EQ(island.alerts,
                  c.expectOnIsland ? std::vector{alert} : std::vector<IslandMeetingAlert>{});
    }
}

}  // namespace
}  // namespace korvane
