#include "tools/system/island_timed_session.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

enum class Choice { short_, untilStopped };

TEST(IslandTimedSessionTest, SessionsAreEqualOnlyWithTheSameChoiceStartAndEnd) {
    const WallTime start = ManualScheduler::defaultStart();
    const WallTime end = start + std::chrono::minutes(15);
    using Session = IslandTimedSession<Choice>;
    const Session timed{Choice::short_, start, end};

    EXPECT_EQ(timed, (Session{Choice::short_, start, end}));
    EXPECT_NE(timed, (Session{Choice::untilStopped, start, end}));
    EXPECT_NE(timed, (Session{Choice::short_, start + std::chrono::seconds(1), end}));
    EXPECT_NE(timed, (Session{Choice::short_, start, end + std::chrono::seconds(1)}));
    // Open-ended against timed: absent and present ends differ.
    EXPECT_NE(timed, (Session{Choice::short_, start, std::nullopt}));
    EXPECT_EQ((Session{Choice::untilStopped, start, std::nullopt}),
              (Session{Choice::untilStopped, start, std::nullopt}));
}

}  // namespace
}  // namespace korvane
