#include "assistant/coordinator/coordinator_island_assistant_glance.h"

#include <gtest/gtest.h>

#include <chrono>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using enum AssistantMode;

class CoordinatorIslandAssistantGlanceTest : public testing::AssistantCoordinatorFixture {
protected:
    // Lets the glance's queued refresh run.
    void settle() { mainQueue.advanceBy(0s); }

    // Marks `mode` as capturing on `coordinator` since `start`, as a capture does.
    void listen(AssistantCoordinator& coordinator, AssistantMode mode, WallTime start) {
        std::set<AssistantMode> modes = coordinator.captureModes.get();
        modes.insert(mode);
        coordinator.captureModes.set(modes);
        auto starts = coordinator.captureStartedAt.get();
        starts[mode] = start;
        coordinator.captureStartedAt.set(starts);
    }

    // Shows a conversation filed under a calendar meeting of this title.
    void fileUnderMeeting(AssistantCoordinator& coordinator, std::string title) {
        AssistantConversation shown = coordinator.currentConversation();
        CalendarEventSnapshot event;
        event.seriesID = "series-1";
        event.occurrenceStart = mainQueue.now() + 1h;
        event.title = std::move(title);
        shown.calendarEvent = event;
        coordinator.showConversation(shown);
    }

    std::unique_ptr<AssistantCoordinator> panel = make(AssistantCoordinatorKind::panel);
    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    CoordinatorIslandAssistantGlance glance{*panel, *meetings, mainQueue};
};

TEST_F(CoordinatorIslandAssistantGlanceTest, NotStartedKeepsItsFirstValues) {
    listen(*panel, liveAnswers, mainQueue.now());
    settle();
    EXPECT_TRUE(glance.modes.get().empty());
    EXPECT_TRUE(glance.isMicMuted.get());
    EXPECT_EQ(glance.title.get(), "");
    EXPECT_EQ(glance.subtitle(), "Mic Off");
}

TEST_F(CoordinatorIslandAssistantGlanceTest, NothingListeningReadsThePanelsMicrophone) {
    glance.startObserving();
    EXPECT_TRUE(glance.modes.get().empty());
    EXPECT_EQ(glance.startedAt.get(), std::nullopt);
    EXPECT_EQ(glance.title.get(), "AI Assistant");
    EXPECT_EQ(glance.leadingMode(), std::nullopt);
    EXPECT_FALSE(glance.isMicMuted.get());
    EXPECT_EQ(glance.subtitle(), "Mic On");

    meetings->setMicMuted(true);
    settle();
    EXPECT_FALSE(glance.isMicMuted.get()) << "the meetings' microphone leads only while it listens";
    panel->setMicMuted(true);
    settle();
    EXPECT_TRUE(glance.isMicMuted.get());
    EXPECT_EQ(glance.subtitle(), "Mic Off");
}

TEST_F(CoordinatorIslandAssistantGlanceTest, TitleAndSubtitleFollowTheLeadingMode) {
    struct Case {
        const char* name;
        bool liveAnswers;
        std::optional<std::string> meetingTitle;  // meeting notes listen when set
        std::string title;
        std::string subtitle;
        std::optional<std::string> captureTitle;
    };
    const Case cases[] = {
        {"live answers alone", true, std::nullopt, "Assist", "Mic On", std::nullopt},
        {"a named meeting", false, "Weekly sync", "Weekly sync", "Meeting Notes · Mic On",
         "Weekly sync"},
        {"a meeting without a title", false, "", "Meeting Notes", "Mic On", std::nullopt},
        {"both, the meeting leads", true, "Weekly sync", "Weekly sync", "Meeting Notes · Mic On",
         "Weekly sync"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto casePanel = make(AssistantCoordinatorKind::panel);
        auto caseMeetings = make(AssistantCoordinatorKind::meetings);
        CoordinatorIslandAssistantGlance caseGlance{*casePanel, *caseMeetings, mainQueue};
        caseGlance.startObserving();
        if (c.liveAnswers) listen(*casePanel, liveAnswers, mainQueue.now());
        if (c.meetingTitle) {
            fileUnderMeeting(*caseMeetings, *c.meetingTitle);
            listen(*caseMeetings, meetingNotes, mainQueue.now());
        }
        settle();
        EXPECT_EQ(caseGlance.title.get(), c.title);
        EXPECT_EQ(caseGlance.subtitle(), c.subtitle);
        ASSERT_EQ(caseGlance.meetingCapture.get().has_value(), c.meetingTitle.has_value());
        if (c.meetingTitle) {
            EXPECT_EQ(caseGlance.meetingCapture.get()->title, c.captureTitle);
            EXPECT_EQ(caseGlance.meetingCapture.get()->seriesID, "series-1");
            EXPECT_EQ(caseGlance.meetingCapture.get()->occurrenceStart, mainQueue.now() + 1h);
        }
    }
}

TEST_F(CoordinatorIslandAssistantGlanceTest, BothListeningTakeTheMeetingsMicrophoneAndEarliestStart) {
    glance.startObserving();
    const WallTime early = mainQueue.now();
    listen(*meetings, meetingNotes, early + 30s);
    listen(*panel, liveAnswers, early);
    meetings->setMicMuted(true);
    EXPECT_TRUE(glance.modes.get().empty()) << "changes arrive on the main queue";
    settle();
    EXPECT_EQ(glance.modes.get(), (std::set{liveAnswers, meetingNotes}));
    EXPECT_EQ(glance.leadingMode(), meetingNotes);
    EXPECT_TRUE(glance.isMicMuted.get());
    EXPECT_EQ(glance.startedAt.get(), early);
    ASSERT_TRUE(glance.meetingCapture.get().has_value());
    EXPECT_EQ(glance.meetingCapture.get()->startedAt, early + 30s);
    EXPECT_EQ(glance.subtitle(), "Mic Off");

    meetings->stopCapture(meetingNotes);
    settle();
    EXPECT_EQ(glance.modes.get(), std::set{liveAnswers});
    EXPECT_EQ(glance.meetingCapture.get(), std::nullopt);
    EXPECT_FALSE(glance.isMicMuted.get()) << "the panel leads again";
}

TEST_F(CoordinatorIslandAssistantGlanceTest, OnlyATitleChangeOfTheCalendarMeetingRefreshes) {
    glance.startObserving();
    listen(*meetings, meetingNotes, mainQueue.now());
    fileUnderMeeting(*meetings, "Weekly sync");
    settle();
    ASSERT_EQ(glance.title.get(), "Weekly sync");

    // The same title at another time asks for no refresh.
    CalendarEventSnapshot moved = *meetings->calendarEvent.get();
    moved.occurrenceStart += 2h;
    meetings->calendarEvent.set(moved);
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);

    moved.title = "Renamed sync";
    meetings->calendarEvent.set(moved);
    EXPECT_EQ(mainQueue.pendingTimerCount(), 1u);
    settle();
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(CoordinatorIslandAssistantGlanceTest, ARefreshThatChangesNothingPublishesNothing) {
    glance.startObserving();
    listen(*panel, liveAnswers, mainQueue.now());
    settle();
    int publishes = 0;
    const auto count = [&](const auto&) { ++publishes; };
    std::vector<Subscription> watching;
    watching.push_back(glance.modes.subscribe(count));
    watching.push_back(glance.startedAt.subscribe(count));
    watching.push_back(glance.isMicMuted.subscribe(count));
    watching.push_back(glance.title.subscribe(count));
    watching.push_back(glance.meetingCapture.subscribe(count));
    watching.push_back(glance.writingUp.subscribe(count));
    glance.refresh();
    glance.startObserving();
    EXPECT_EQ(publishes, 0);
}

TEST_F(CoordinatorIslandAssistantGlanceTest, AWriteUpOutlastsTheMeetingsCapture) {
    glance.startObserving();
    listen(*meetings, meetingNotes, mainQueue.now());
    const AssistantConversation saved = showSpoken(*meetings, "Let's begin", {}, /*saved=*/true);
    ASSERT_TRUE(saved.sessionID.has_value());
    meetings->stopCapture(meetingNotes);
    // The meetings' coordinator writes the notes of the shown conversation.
    meetings->answering.set({meetingNotes});
    meetings->answeringTokens.set({{meetingNotes, meetings->currentConversation().token}});
    settle();
    EXPECT_TRUE(glance.modes.get().empty());
    EXPECT_EQ(glance.meetingCapture.get(), std::nullopt);
    EXPECT_EQ(glance.writingUp.get(), meetings->currentConversation().sessionID);

    meetings->answering.set({});
    settle();
    EXPECT_EQ(glance.writingUp.get(), std::nullopt);
}

TEST_F(CoordinatorIslandAssistantGlanceTest, AQueuedRefreshIsDroppedWithTheGlance) {
    auto shortLived = std::make_unique<CoordinatorIslandAssistantGlance>(*panel, *meetings,
                                                                         mainQueue);
    shortLived->startObserving();
    listen(*panel, liveAnswers, mainQueue.now());
    shortLived.reset();
    settle();
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace korvane
