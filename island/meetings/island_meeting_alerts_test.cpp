#include "island/meetings/island_meeting_alerts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/testing/island_meeting_harness.h"

namespace korvane {
namespace {

using Presentation = IslandPresentation;
using WriteUp = AssistantCoordinatorControls::MeetingWriteUp;

IslandMeetingAlert stopped(std::string title, std::optional<IslandMeetingFocus> focus) {
    return {IslandMeetingAlert::StoppedUnwatched{"ended"}, std::move(title), std::move(focus)};
}

// Meeting alerts over a real notice queue and an in-memory island, shown from compact.
struct AlertsHarness : testing::IslandMeetingHarness {
    AlertsHarness() { stage.apply(Presentation::compact); }

    const IslandMeetingAlert* alertOnShow() const {
        if (model.presentation.get() != Presentation::notice || !model.notice.get())
            return nullptr;
        return std::get_if<IslandMeetingAlert>(&model.notice.get()->content);
    }
};

class IslandMeetingAlertsTest : public ::testing::Test, protected AlertsHarness {};

TEST_F(IslandMeetingAlertsTest, WriteUpsOfOneOccurrenceWhileLockedShowOnceJustAfterTheUnlock) {
    const CalendarEventSnapshot standup{.seriesID = "standup",
                                        .occurrenceStart = WallTime(std::chrono::hours(500)),
                                        .title = "Standup"};
    const AssistantSessionRecord first{.id = Uuid::random(), .calendarEvent = standup};
    const AssistantSessionRecord second{.id = Uuid::random(), .calendarEvent = standup};
    sessions.sessions.set({first, second});
    countdown.screenAvailable = false;

    coordinator.writeUp({first.id, AssistantMeetingOutput::notes});
    coordinator.writeUp({second.id, AssistantMeetingOutput::minutes});
    ASSERT_EQ(alerts.pendingMeetingAlerts().size(), 1u);
    EXPECT_EQ(alerts.pendingMeetingAlerts()[0].title, "Standup");

    countdown.screenAvailable = true;  // unlocked
    alerts.scheduleDelivery();
    scheduler.advanceBy(std::chrono::milliseconds(1499));
    EXPECT_EQ(alertOnShow(), nullptr);
    scheduler.advanceBy(std::chrono::milliseconds(1));
    ASSERT_NE(alertOnShow(), nullptr);
    EXPECT_EQ(alertOnShow()->focus,
              (IslandMeetingFocus{IslandMeetingFocus::Event{"standup", standup.occurrenceStart}}));
    EXPECT_TRUE(alerts.pendingMeetingAlerts().empty());
}

TEST_F(IslandMeetingAlertsTest, AWriteUpNamesItsMeetingOrItsSession) {
    const AssistantSessionRecord filed{
        .id = Uuid::random(),
        .title = std::string("My notes"),
        .calendarEvent = CalendarEventSnapshot{.seriesID = "review", .title = "Design review"}};
    const AssistantSessionRecord loose{.id = Uuid::random(), .title = std::string("Hallway chat")};
    sessions.sessions.set({filed, loose});
    countdown.screenAvailable = false;  // keeps each alert in view in the pending list

    coordinator.writeUp({filed.id, AssistantMeetingOutput::notes});
    coordinator.writeUp({loose.id, AssistantMeetingOutput::transcript});
    coordinator.writeUp({Uuid::random(), AssistantMeetingOutput::notes});  // session gone

    const std::vector<IslandMeetingAlert> expected{
        {IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Design review",
         IslandMeetingFocus{IslandMeetingFocus::Event{"review", WallTime{}}}},
        {IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::transcript}, "Hallway chat",
         IslandMeetingFocus{loose.id}},
    };
    EXPECT_EQ(alerts.pendingMeetingAlerts(), expected);
}

TEST_F(IslandMeetingAlertsTest, NoWriteUpAlertWhereTheIslandCannotOrNeedNotTell) {
    struct Case {
        const char* name;
        bool started = true;
        bool promptsOn = true;
        IslandPosition position = IslandPosition::top;
        bool onMeetingsPage = false;
    };
    const Case cases[] = {
        {.name = "not started", .started = false},
        {.name = "prompts off", .promptsOn = false},
        {.name = "free position", .position = IslandPosition::free},
        {.name = "expanded on the Meetings page", .onMeetingsPage = true},
    };
    for (const Case& c : cases) {
        AlertsHarness h;
        const AssistantSessionRecord record{.id = Uuid::random()};
        h.sessions.sessions.set({record});
        h.stage.isStarted = c.started;
        h.settings.islandMeetingPromptsEnabled.set(c.promptsOn);
        h.settings.islandPosition.set(c.position);
        if (c.onMeetingsPage)
            h.stage.open(IslandTab::meetings, true);

        h.coordinator.writeUp({record.id, AssistantMeetingOutput::notes});

        EXPECT_TRUE(h.alerts.pendingMeetingAlerts().empty()) << c.name;
        EXPECT_EQ(h.alertOnShow(), nullptr) << c.name;
    }
}

TEST_F(IslandMeetingAlertsTest, RefusedAlertsStayPendingInOrderAndUnfocusedOnesNeverMerge) {
    settings.islandPosition.set(IslandPosition::free);  // the queue refuses every notice
    const IslandMeetingFocus recording{IslandMeetingFocus::Recording{}};
    alerts.post(stopped("A", std::nullopt));
    alerts.post(stopped("B", recording));
    alerts.post(stopped("C", std::nullopt));
    alerts.post(stopped("D", recording));  // same focus as B: not added

    const std::vector<IslandMeetingAlert> expected{
        stopped("A", std::nullopt), stopped("B", recording), stopped("C", std::nullopt)};
    EXPECT_EQ(alerts.pendingMeetingAlerts(), expected);
    alerts.scheduleDelivery();
    scheduler.advanceBy(std::chrono::seconds(2));
    EXPECT_EQ(alerts.pendingMeetingAlerts(), expected) << "still refused, same order";

    settings.islandPosition.set(IslandPosition::top);
    alerts.scheduleDelivery();
    scheduler.advanceBy(std::chrono::seconds(2));
    EXPECT_TRUE(alerts.pendingMeetingAlerts().empty());
    ASSERT_NE(alertOnShow(), nullptr);
    EXPECT_EQ(alertOnShow()->title, "A");
    EXPECT_EQ(queue.pendingNotices().size(), 2u) << "B and C wait in the notice queue";
}

TEST_F(IslandMeetingAlertsTest, EachDeliveryRequestRetriesOnItsOwn) {
    using std::chrono::milliseconds;
    // Requests at 0 s and 1 s retry at 1.5 s and 2.5 s; the alert shows at the first retry after
    // the unlock.
    const struct {
        milliseconds unlockAt;
        milliseconds shownAt;
    } cases[] = {{milliseconds(1200), milliseconds(1500)},
                 {milliseconds(2000), milliseconds(2500)}};
    for (const auto& c : cases) {
        AlertsHarness h;
        h.countdown.screenAvailable = false;
        h.alerts.post(stopped("A", std::nullopt));
        h.alerts.scheduleDelivery();
        h.scheduler.advanceBy(milliseconds(1000));
        h.alerts.scheduleDelivery();
        h.scheduler.advanceBy(c.unlockAt - milliseconds(1000));
        h.countdown.screenAvailable = true;

        h.scheduler.advanceBy(c.shownAt - c.unlockAt - milliseconds(1));
        EXPECT_EQ(h.alertOnShow(), nullptr) << c.shownAt.count();
        h.scheduler.advanceBy(milliseconds(1));
        EXPECT_NE(h.alertOnShow(), nullptr) << c.shownAt.count();
    }
}

}  // namespace
}  // namespace korvane
