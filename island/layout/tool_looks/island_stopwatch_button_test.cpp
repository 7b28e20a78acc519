#include "island/layout/tool_looks/island_stopwatch_button.h"

#include <gtest/gtest.h>

#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

TEST(IslandStopwatchButton, StandsForTheStopwatchOffPausedAndRunning) {
    const IslandStopwatchButtonLook off = islandStopwatchButtonLook({}, 0, "en");
    EXPECT_EQ(off.standing, Stopwatch::Standing::off);
    EXPECT_EQ(off.symbol, "stopwatch");
    EXPECT_EQ(off.timeText, "");
    EXPECT_EQ(off.help, "Stopwatch \u2014 click to start");
    EXPECT_EQ(off.accessibilityValue, "Off");

    const IslandStopwatchButtonLook running = islandStopwatchButtonLook({0, 100.0}, 65, "en");
    EXPECT_EQ(running.symbol, "stopwatch.fill");
    EXPECT_EQ(running.timeText, "1:05");
    EXPECT_EQ(running.help, "Stopwatch running \u2014 click to pause, hold to reset");
    EXPECT_EQ(running.accessibilityValue, "Running, " + shortDurationText(65, "en"));

    const IslandStopwatchButtonLook paused =
        islandStopwatchButtonLook({3725.4, std::nullopt}, 3725.4, "en");
    EXPECT_EQ(paused.standing, Stopwatch::Standing::paused);
    EXPECT_EQ(paused.timeText, "1:02:05");
    EXPECT_EQ(paused.help, "Stopwatch paused \u2014 click to continue, hold to reset");
    EXPECT_EQ(paused.accessibilityValue.rfind("Paused, ", 0), 0u);
}

TEST(IslandStopwatchButton, TheStripSymbolFollowsTheStripHeightUpTo13Points) {
    EXPECT_EQ(islandStopwatchStripSymbolSize(24), 9);
    EXPECT_EQ(islandStopwatchStripSymbolSize(40), 13);
}

}  // namespace
}  // namespace korvane
