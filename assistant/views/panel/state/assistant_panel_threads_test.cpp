#include "assistant/views/panel/state/assistant_panel_threads.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

constexpr std::nullopt_t kNewest = std::nullopt;

TEST(AssistantPanelThreads, TheShownIndexFollowsTheNewestThreadAndClampsAPinnedOne) {
    struct Case {
        std::size_t threads;
        std::optional<int> browsed;
        std::optional<int> shown;
    };
    const Case cases[] = {
        {0, kNewest, std::nullopt},
        {0, 2, std::nullopt},
        {1, kNewest, 0},
        {5, kNewest, 4},
        {5, 3, 3},
        {5, 0, 0},
        {3, 7, 2},
        {3, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownThreadIndex(c.threads, c.browsed), c.shown)
            << c.threads << " threads, browsed " << c.browsed.value_or(-100);
}

TEST(AssistantPanelThreads, SteppingBackAndOnMovesOneThreadAndReachingTheLastFollowsTheNewest) {
    struct Case {
        std::size_t threads;
        std::optional<int> browsed;
        std::optional<int> previous;
        std::optional<int> next;
    };
    const Case cases[] = {
        {0, kNewest, kNewest, kNewest},  // nothing to step through
        {1, kNewest, kNewest, kNewest},  // the only thread
        {5, kNewest, 3, kNewest},        // on the newest: back to 3, on does nothing
        {5, 3, 2, kNewest},              // 4 is the last: following the newest, not 4
        {5, 2, 1, 3},
        {5, 0, 0, 1},  // the first: back does nothing
        {3, 7, 1, 7},  // pinned past the end counts as the last thread
    };
    for (const Case& c : cases) {
        EXPECT_EQ(browsedAfterPreviousThread(c.threads, c.browsed), c.previous)
            << c.threads << " threads, browsed " << c.browsed.value_or(-100);
        EXPECT_EQ(browsedAfterNextThread(c.threads, c.browsed), c.next)
            << c.threads << " threads, browsed " << c.browsed.value_or(-100);
    }
}

}  // namespace
}  // namespace korvane
