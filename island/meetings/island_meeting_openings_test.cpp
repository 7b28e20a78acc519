#include "island/meetings/island_meeting_openings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/testing/island_meeting_stage_fake.h"

namespace korvane {
namespace {

using Presentation = IslandPresentation;
using Steps = std::vector<std::string>;
using IslandMeetingAgendaCapture = IslandMeetingAgenda::Capture;

const IslandMeetingFocus kRecording{IslandMeetingFocus::Recording{}};
const IslandMeetingFocus kReview{
    IslandMeetingFocus::Event{"review", WallTime(std::chrono::hours(9))}};

struct OpeningsHarness {
    OpeningsHarness() { stage.apply(Presentation::compact); }

    IslandMeetingOpeningsEffects effects() {
        return {[this] { ++windowShows; },
                [this](const SettingsDestination& destination) {
                    settingsOpened.push_back(destination);
                    stepsAtSettings = stage.steps;
                },
                [this](Uuid id) -> std::optional<WallTime> {
                    const auto found = sessionDates.find(id);
                    if (found == sessionDates.end())
                        return std::nullopt;
                    return found->second;
                }};
    }
    const std::optional<IslandMeetingFocus>& pageFocus() { return model.meetings().focus.get(); }

    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandMeetingStageFake stage{model};
    testing::AssistantCoordinatorSim coordinator;
    testing::IslandAssistantGlanceSim glance;
    int windowShows = 0;
    // The day each saved session shows on, as the session store would answer.
    std::map<Uuid, WallTime> sessionDates;
    std::vector<SettingsDestination> settingsOpened;
    Steps stepsAtSettings;
    IslandMeetingOpenings openings{model, stage, stage, coordinator, glance, scheduler, effects()};
};

class IslandMeetingOpeningsTest : public ::testing::Test, protected OpeningsHarness {};

TEST_F(IslandMeetingOpeningsTest, CaptureStartAndEndReachTheMeetingsPageOnceEach) {
    const Uuid session = Uuid::random();
    glance.meetingCapture.set(IslandMeetingAgendaCapture{});
    EXPECT_TRUE(openings.meetingCaptureRunning());
    EXPECT_EQ(pageFocus(), kRecording);

    model.meetings().show(kReview, scheduler.now());  // the user looks elsewhere meanwhile
    glance.meetingCapture.set(IslandMeetingAgendaCapture{.sessionID = session});
    EXPECT_EQ(pageFocus(), kReview) << "a running capture is not started again";
    EXPECT_EQ(openings.meetingCaptureSession(), session);

    model.meetings().show(kRecording, scheduler.now());
    glance.meetingCapture.set(std::nullopt);
    EXPECT_EQ(pageFocus(), IslandMeetingFocus{session})
        << "the live page moves to the saved session";
    EXPECT_FALSE(openings.meetingCaptureRunning());
    EXPECT_EQ(openings.meetingCaptureSession(), std::nullopt);
}

TEST_F(IslandMeetingOpeningsTest, TheRecordShortcutStopsARunningCaptureElseStartsAndShowsIt) {
    coordinator.startMeetingCapture();
    coordinator.calls.clear();

    openings.toggleMeetingRecording();
    EXPECT_EQ(coordinator.calls, (Steps{"stopCapture meetingNotes"}));
    EXPECT_TRUE(stage.steps.empty());

    openings.toggleMeetingRecording();
    EXPECT_EQ(coordinator.calls, (Steps{"stopCapture meetingNotes", "startMeetingCapture"}));
    EXPECT_EQ(stage.steps, (Steps{"open here"}));
    EXPECT_EQ(model.tab.get(), IslandTab::meetings);
    EXPECT_EQ(pageFocus(), kRecording);
    EXPECT_TRUE(stage.opensOnMeeting);
}

TEST_F(IslandMeetingOpeningsTest, MeetingOpeningsWhereTheIslandStands) {
    struct Case {
        const char* name;
        bool started = true;
        Presentation presentation = Presentation::compact;
        IslandTab tab = IslandTab::home;
        Steps steps{};
        int windowShows = 0;
        bool opensOnMeeting = false;
    };
    // Each case runs the record shortcut (no capture running), which shows the recording.
    const Case cases[] = {
        {.name = "at rest", .steps = {"open here"}, .opensOnMeeting = true},
        {.name = "open on another page",
         .presentation = Presentation::expanded,
         .steps = {"open here"}},
        {.name = "open on the Meetings page",
         .presentation = Presentation::expanded,
         .tab = IslandTab::meetings},
        {.name = "not started", .started = false, .windowShows = 1},
    };
    for (const Case& c : cases) {
        OpeningsHarness h;
        h.stage.isStarted = c.started;
        h.model.show(c.tab);
        h.stage.apply(c.presentation);

        h.openings.toggleMeetingRecording();

        EXPECT_EQ(h.stage.steps, c.steps) << c.name;
        EXPECT_EQ(h.windowShows, c.windowShows) << c.name;
        EXPECT_EQ(h.stage.opensOnMeeting, c.opensOnMeeting) << c.name;
        EXPECT_EQ(h.pageFocus(), kRecording) << c.name;
    }
}

TEST_F(IslandMeetingOpeningsTest, OpeningWithAFocusPointsThePageForTheOpening) {
    openings.openMeetings(kReview, true);
    EXPECT_EQ(stage.steps, (Steps{"open active"}));
    EXPECT_EQ(pageFocus(), kReview);
    EXPECT_TRUE(stage.opensOnMeeting);

    stage.isStarted = false;
    openings.openMeetings(kRecording, true);
    EXPECT_EQ(pageFocus(), kReview) << "nothing before the island starts";
}

// A session's notice or alert opens the day of the meeting it is filed under (or of its start),
// not the day the page is opened on; a session the store does not know shows today.
TEST_F(IslandMeetingOpeningsTest, ASessionFocusOpensTheSessionsDay) {
    const IslandMeetingsNavigation& page = model.meetings();
    const Uuid lastWeek = Uuid::random();
    const WallTime filedAt = scheduler.now() - std::chrono::hours(24 * 7) + std::chrono::hours(9);
    sessionDates[lastWeek] = filedAt;
    const Uuid unknown = Uuid::random();
    const struct {
        const char* name;
        bool started;
        Uuid session;
        WallTime day;
    } cases[] = {
        {"in the island", true, lastWeek, page.calendar.startOfDay(filedAt)},
        {"in the window alone", false, lastWeek, page.calendar.startOfDay(filedAt)},
        {"not saved", true, unknown, page.calendar.startOfDay(scheduler.now())},
    };
    for (const auto& c : cases) {
        stage.isStarted = c.started;
        openings.showMeetings(IslandMeetingFocus{c.session});
        EXPECT_EQ(page.day.get(), c.day) << c.name;
        EXPECT_EQ(pageFocus(), IslandMeetingFocus{c.session}) << c.name;

        model.meetings().showToday(scheduler.now());
        openings.openMeetings(IslandMeetingFocus{c.session}, true);
        if (c.started) {
            EXPECT_EQ(page.day.get(), c.day) << c.name << ", opened on the active display";
        }
    }
}

TEST_F(IslandMeetingOpeningsTest, ShowingMeetingsWithoutTheIslandOpensTheWindow) {
    stage.isStarted = false;
    openings.showMeetings(kReview);
    EXPECT_EQ(windowShows, 1);
    EXPECT_EQ(pageFocus(), kReview);
    EXPECT_TRUE(stage.steps.empty());

    stage.isStarted = true;
    stage.opensOnMeeting = true;
    openings.showMeetings(std::nullopt);
    EXPECT_EQ(stage.steps, (Steps{"open here"}));
    EXPECT_TRUE(stage.opensOnMeeting) << "left alone without a focus";
}

TEST_F(IslandMeetingOpeningsTest, StartingNotesShowsTheRecordingOnTheActiveDisplay) {
    openings.startMeetingNotes();
    EXPECT_EQ(coordinator.calls, (Steps{"startMeetingCapture"}));
    EXPECT_EQ(pageFocus(), kRecording);
    EXPECT_EQ(stage.steps, (Steps{"open active"}));
    EXPECT_FALSE(stage.opensOnMeeting) << "opened without a focus";

    openings.startMeetingNotes();  // already on the Meetings page
    EXPECT_EQ(stage.steps, (Steps{"open active"}));
}

TEST_F(IslandMeetingOpeningsTest, OpeningSettingsFoldsTheStartedIslandFirst) {
    const SettingsDestination island{SettingsPane::island, std::nullopt};
    stage.apply(Presentation::expanded);
    stage.steps.clear();
    openings.openSettings(island);
    EXPECT_EQ(stepsAtSettings, (Steps{"fold"}));

    stage.isStarted = false;
    stage.steps.clear();
    openings.openSettings(island);
    EXPECT_TRUE(stepsAtSettings.empty());
    EXPECT_EQ(settingsOpened.size(), 2u);
}

}  // namespace
}  // namespace korvane
