#include "assistant/island_chat/island_chat_history.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

WallTime historyUtc(int day, int hour, int minute = 0) {
    return WallTime{} + std::chrono::days(20'800 + day) + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
}

AssistantSessionRecord historyRecord(std::optional<AssistantMode> mode, WallTime startedAt) {
    AssistantSessionRecord made;
    made.id = Uuid::random();
    made.mode = mode;
    made.startedAt = startedAt;
    return made;
}

std::vector<Uuid> historyIds(const std::vector<AssistantSessionRecord>& records) {
    std::vector<Uuid> found;
    for (const auto& r : records)
        found.push_back(r.id);
    return found;
}

TEST(IslandChatHistoryTest, ListsOnlyChatsNewestFirst) {
    const auto older = historyRecord(AssistantMode::chat, historyUtc(1, 9));
    const auto newer = historyRecord(AssistantMode::chat, historyUtc(2, 9));
    const auto meeting = historyRecord(AssistantMode::meetingNotes, historyUtc(3, 9));
    const auto noMode = historyRecord(std::nullopt, historyUtc(4, 9));
    EXPECT_EQ(historyIds(IslandChatHistory::chatSessions({older, meeting, newer, noMode})),
              (std::vector<Uuid>{newer.id, older.id}));
    EXPECT_TRUE(IslandChatHistory::chatSessions({meeting, noMode}).empty());
}

TEST(IslandChatHistoryTest, MatchesKeepTheListsOrder) {
    const auto a = historyRecord(AssistantMode::chat, historyUtc(3, 9));
    const auto b = historyRecord(AssistantMode::chat, historyUtc(2, 9));
    const auto c = historyRecord(AssistantMode::chat, historyUtc(1, 9));
    EXPECT_EQ(historyIds(IslandChatHistory::matches({c.id, a.id}, {a, b, c})),
              (std::vector<Uuid>{a.id, c.id}));
    EXPECT_TRUE(IslandChatHistory::matches({}, {a, b, c}).empty());
}

TEST(IslandChatHistoryTest, GroupsByTheStartOfTheDayInTheTimeZone) {
    // 23:30 and 00:10 UTC of consecutive days; in Berlin (UTC+1 in winter) both fall on the later
    // day, in New York (UTC-5) both on the earlier one.
    const auto lateEvening = historyRecord(AssistantMode::chat, historyUtc(5, 23, 30));
    const auto afterMidnight = historyRecord(AssistantMode::chat, historyUtc(6, 0, 10));
    const auto lunch = historyRecord(AssistantMode::chat, historyUtc(6, 12));
    const std::vector<AssistantSessionRecord> newestFirst = {lunch, afterMidnight, lateEvening};

    const auto inUtc = IslandChatHistory::days(newestFirst, "UTC");
    ASSERT_EQ(inUtc.size(), 2u);
    EXPECT_EQ(inUtc[0].day, historyUtc(6, 0));
    EXPECT_EQ(historyIds(inUtc[0].chats), (std::vector<Uuid>{lunch.id, afterMidnight.id}));
    EXPECT_EQ(inUtc[1].day, historyUtc(5, 0));
    EXPECT_EQ(historyIds(inUtc[1].chats), (std::vector<Uuid>{lateEvening.id}));

    const auto inBerlin = IslandChatHistory::days(newestFirst, "Europe/Berlin");
    ASSERT_EQ(inBerlin.size(), 1u);
    EXPECT_EQ(inBerlin[0].day, historyUtc(5, 23));
    const auto inNewYork = IslandChatHistory::days(newestFirst, "America/New_York");
    ASSERT_EQ(inNewYork.size(), 2u);
    EXPECT_EQ(historyIds(inNewYork[1].chats),
              (std::vector<Uuid>{afterMidnight.id, lateEvening.id}));
    EXPECT_TRUE(IslandChatHistory::days({}, "UTC").empty());
}

TEST(IslandChatHistoryTest, ADayAppearingAgainLaterStartsAGroupOfItsOwn) {
    // Groups follow the input's order; a day only joins the last group.
    const auto a = historyRecord(AssistantMode::chat, historyUtc(2, 9));
    const auto b = historyRecord(AssistantMode::chat, historyUtc(1, 9));
    const auto c = historyRecord(AssistantMode::chat, historyUtc(2, 10));
    EXPECT_EQ(IslandChatHistory::days({a, b, c}, "UTC").size(), 3u);
}

}  // namespace
}  // namespace korvane
