#include "assistant/assistant_session_store.h"

#include <gtest/gtest.h>

#include "core/manual_scheduler.h"

namespace korvane {
namespace {

TEST(AssistantSessionStoreTest, RetentionAppliesAtOnceThenHourly) {
    ManualScheduler mainQueue;
    AssistantSessionStore store("/nonexistent/Korvane", mainQueue);
    store.startRetention();
    EXPECT_EQ(store.retentionPassesForTest(), 1u);

    mainQueue.advanceBy(std::chrono::minutes(59));
    EXPECT_EQ(store.retentionPassesForTest(), 1u);
    mainQueue.advanceBy(std::chrono::minutes(1));
    EXPECT_EQ(store.retentionPassesForTest(), 2u);

    store.startRetention();
    mainQueue.advanceBy(std::chrono::hours(1));
    EXPECT_EQ(store.retentionPassesForTest(), 3u) << "a second start adds no second timer";
}

TEST(AssistantSessionStoreTest, FilesASessionUnderAMeetingOnceAndWritesTheArchiveOnce) {
    ManualScheduler mainQueue;
    AssistantSessionStore store("/nonexistent/Korvane", mainQueue);
    const AssistantSessionRecord meeting{.id = Uuid::random(), .mode = AssistantMode::meetingNotes};
    const AssistantSessionRecord chat{.id = Uuid::random(), .mode = AssistantMode::chat};
    store.sessions.set({meeting, chat});
    const CalendarEventSnapshot standup{.seriesID = "standup", .title = "Standup"};

    store.setCalendarEvent(standup, meeting.id);
    store.setCalendarEvent(standup, meeting.id);
    store.setCalendarEvent(standup, Uuid::random());
    EXPECT_EQ(store.session(meeting.id)->calendarEvent, standup);
    EXPECT_EQ(store.session(chat.id), chat);
    EXPECT_EQ(store.session(Uuid::random()), std::nullopt);
    mainQueue.runPending();
    mainQueue.advanceBy(Duration::zero());
    EXPECT_EQ(store.archiveWritesForTest(), 1u) << "an unchanged or unknown session writes nothing";

    store.setCalendarEvent(std::nullopt, meeting.id);
    mainQueue.advanceBy(Duration::zero());
    EXPECT_EQ(store.session(meeting.id)->calendarEvent, std::nullopt);
    EXPECT_EQ(store.archiveWritesForTest(), 2u);
}

}  // namespace
}  // namespace korvane
