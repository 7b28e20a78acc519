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

}  // namespace
}  // namespace korvane
