#include "island/meetings/island_meeting_actions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/temporary_session_store.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "platform/sim/windows/workspace_sim.h"

namespace korvane {
namespace {

using Log = std::vector<std::string>;
using Presentation = IslandPresentation;
using MeetingKind = IslandMeetingAction::Kind;

CalendarEvent standup() {
    const WallTime start = ManualScheduler::defaultStart() + std::chrono::minutes(3);
    CalendarEvent event;
    event.seriesID = "standup";
    event.occurrenceID = "standup-0412";
    event.start = start;
    event.end = start + std::chrono::minutes(15);
    event.title = "Standup";
    event.isRecurring = true;
    event.organizer = CalendarPerson{CalendarPerson::RSVP::accepted, false};
    event.conferenceURL = "https://meet.example.org/standup";
    event.calendarTitle = "Work";
    return event;
}

// The Meetings page's openings, written into `outside` ("openMeetings focus kept"); the focuses
// asked for are kept in `focuses`.
class MeetingActionsOpenerLog final : public IslandMeetingOpener {
public:
    MeetingActionsOpenerLog(std::vector<std::string>& outside,
                            std::vector<std::optional<IslandMeetingFocus>>& focuses)
        : outside_(outside), focuses_(focuses) {}
    void openMeetings(const std::optional<IslandMeetingFocus>& focus, bool kept) override {
        outside_.push_back(std::string("openMeetings ") + (focus ? "focus" : "none") +
                           (kept ? " kept" : ""));
        focuses_.push_back(focus);
    }
    void startMeetingNotes() override { outside_.push_back("startMeetingNotes"); }

private:
    std::vector<std::string>& outside_;
    std::vector<std::optional<IslandMeetingFocus>>& focuses_;
};

// The meeting actions over sims; the outside steps write into `outside`.
struct MeetingActionsHarness {
    MeetingActionsHarness() { meetingSoon.event.set(standup()); }

    IslandMeetingActionEffects effects() {
        IslandMeetingActionEffects made;
        made.meetings = &meetings;
        made.openCalendarSettings = [this] { outside.push_back("openCalendarSettings"); };
        return made;
    }
    void islandIs(Presentation presentation, bool pinned) {
        stage.shownPresentation = presentation;
        model.isPinned.set(pinned);
    }

    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    testing::AssistantCoordinatorSim meetingsCoordinator;
    testing::TemporarySessionStore sessionStore{scheduler};
    AssistantSessionStore& sessions = sessionStore.store;
    testing::MeetingSoonServiceSim meetingSoon;
    testing::MeetingCountdownControllerSim countdown;
    testing::CalendarStoreSim calendar;
    platform::WorkspaceSim workspace;
    Log outside;
    std::vector<std::optional<IslandMeetingFocus>> focuses;
    MeetingActionsOpenerLog meetings{outside, focuses};
    IslandMeetingActions actions{
        model, stage,
        IslandMeetingActionServices{meetingsCoordinator, sessions, meetingSoon, countdown, calendar,
                                    workspace, scheduler.clock()},
        effects()};
};

TEST(IslandMeetingActionsTest, JoinOpensTheLinkAndDismissesTheSoonNoticeUnlessThePromptIsUp) {
    const struct {
        bool promptActive;
        Presentation presentation;
        bool pinned;
        int dismissals;
        Log stage;
    } cases[] = {
        {false, Presentation::peek, false, 1, {"fold"}},
        {false, Presentation::expanded, false, 1, {"fold"}},
        {false, Presentation::expanded, true, 1, {}},
        {false, Presentation::compact, false, 1, {}},
        // The meeting prompt leaves the island and the soon notice as they are.
        {true, Presentation::peek, false, 0, {}},
    };
    for (const auto& c : cases) {
        MeetingActionsHarness test;
        test.islandIs(c.presentation, c.pinned);
        test.model.meetingPromptActive.set(c.promptActive);
        test.actions.meeting(
            {.kind = MeetingKind::join, .url = "https://meet.example.org/standup"});
        EXPECT_EQ(test.workspace.opened(), Log{"https://meet.example.org/standup"});
        EXPECT_EQ(test.meetingSoon.dismissals, c.dismissals);
        EXPECT_EQ(test.stage.steps, c.stage);
    }
}

TEST(IslandMeetingActionsTest, RecordStartsTheMeetingsNotesAndFoldsOnlyAnUnpinnedPeek) {
    const struct {
        Presentation presentation;
        bool pinned;
        Log stage;
    } cases[] = {
        {Presentation::peek, false, {"fold"}},
        {Presentation::peek, true, {}},
        {Presentation::expanded, false, {}},
    };
    for (const auto& c : cases) {
        MeetingActionsHarness test;
        test.islandIs(c.presentation, c.pinned);
        test.actions.meeting({.kind = MeetingKind::record, .event = standup()});
        EXPECT_EQ(test.meetingsCoordinator.calls, Log{"startMeeting standup"});
        EXPECT_EQ(test.meetingSoon.dismissals, 1);
        EXPECT_EQ(test.stage.steps, c.stage);
    }
}

TEST(IslandMeetingActionsTest, AttachFilesTheSavedSessionUnderAManualCopyOfTheEvent) {
    MeetingActionsHarness test;
    const Uuid session = Uuid::random();
    test.sessions.sessions.set({AssistantSessionRecord{.id = session}});
    test.scheduler.advanceBy(std::chrono::seconds(30));

    CalendarEvent event = standup();
    test.actions.meeting({.kind = MeetingKind::attach, .event = event, .session = session});
    const std::optional<CalendarEventSnapshot> filed =
        test.sessions.session(session)->calendarEvent;
    ASSERT_TRUE(filed.has_value());
    const CalendarEventSnapshot expected{
        .seriesID = "standup",
        .occurrenceID = "standup-0412",
        .occurrenceStart = event.start,
        .title = "Standup",
        .start = event.start,
        .end = event.end,
        .isRecurring = true,
        .organizer = event.organizer,
        .attendees = {},  // none on the event
        .conferenceURL = "https://meet.example.org/standup",
        .calendarTitle = "Work",
        .binding = CalendarBinding::manual,
        .capturedAt = ManualScheduler::defaultStart() + std::chrono::seconds(30)};
    EXPECT_EQ(*filed, expected);

    event.attendees = std::vector<CalendarPerson>{{CalendarPerson::RSVP::tentative, true}};
    test.actions.meeting({.kind = MeetingKind::attach, .event = event, .session = session});
    EXPECT_EQ(test.sessions.session(session)->calendarEvent->attendees, *event.attendees);
}

TEST(IslandMeetingActionsTest, PageAnswerAndConnectActionsReachTheirOwners) {
    MeetingActionsHarness test;
    test.islandIs(Presentation::peek, false);
    const IslandMeetingFocus focus{IslandMeetingFocus::Event{"standup", standup().start}};
    test.actions.meeting({.kind = MeetingKind::showPage, .focus = focus});
    test.actions.meeting({.kind = MeetingKind::showPage});
    test.actions.meeting({.kind = MeetingKind::recordUnscheduled});
    test.actions.meeting({.kind = MeetingKind::openCalendarSettings});
    test.actions.meeting(
        {.kind = MeetingKind::answer, .countdownAnswer = MeetingCountdownController::Answer::skip});
    test.actions.meeting({.kind = MeetingKind::connectCalendar});

    EXPECT_EQ(test.outside, (Log{"openMeetings focus kept", "openMeetings none kept",
                                 "startMeetingNotes", "openCalendarSettings"}));
    EXPECT_EQ(test.focuses[0], focus);
    EXPECT_EQ(test.countdown.answers, std::vector<MeetingCountdownController::Answer>{
                                          MeetingCountdownController::Answer::skip});
    EXPECT_EQ(test.calendar.accessRequests, 1);
    EXPECT_EQ(test.meetingSoon.dismissals, 0);
    EXPECT_EQ(test.stage.steps, Log{});
}

TEST(IslandMeetingActionsTest, DismissSoonForgetsTheMeetingAndFoldsOnlyAPeek) {
    for (const Presentation presentation : {Presentation::peek, Presentation::expanded}) {
        MeetingActionsHarness test;
        test.islandIs(presentation, /*pinned=*/true);
        test.actions.meeting({.kind = MeetingKind::dismissSoon});
        EXPECT_EQ(test.meetingSoon.dismissals, 1);
        EXPECT_FALSE(test.meetingSoon.event.get().has_value());
        EXPECT_EQ(test.stage.steps, presentation == Presentation::peek ? Log{"fold"} : Log{});
    }
}

TEST(IslandMeetingActionsTest, ActionsMissingTheirValueDoNothing) {
    MeetingActionsHarness test;
    test.islandIs(Presentation::peek, false);
    test.sessions.sessions.set({AssistantSessionRecord{.id = Uuid::random()}});
    for (const IslandMeetingAction& action :
         {IslandMeetingAction{.kind = MeetingKind::join},
          IslandMeetingAction{.kind = MeetingKind::record},
          IslandMeetingAction{.kind = MeetingKind::attach, .event = standup()},
          IslandMeetingAction{.kind = MeetingKind::answer}})
        test.actions.meeting(action);
    EXPECT_EQ(test.workspace.opened(), Log{});
    EXPECT_EQ(test.meetingsCoordinator.calls, Log{});
    EXPECT_EQ(test.meetingSoon.dismissals, 0);
    EXPECT_TRUE(test.countdown.answers.empty());
    EXPECT_FALSE(test.sessions.sessions.get()[0].calendarEvent.has_value());
    EXPECT_EQ(test.stage.steps, Log{});
}

}  // namespace
}  // namespace korvane
