#include "island/strip/island_recording_dot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(IslandRecordingDotTest, BrightOnEvenSecondsSinceTheReferenceDate) {
    const WallTime reference = *parseIso8601("2001-01-01T00:00:00Z");
    struct Case {
        Duration since;
        bool bright;
    };
    const Case cases[] = {
        {0s, true},
        {999ms, true},
        {1s, false},
        {1999ms, false},
        {2s, true},
        {2500ms, true},
        {3s, false},
        {(25 * 365 + 6) * 24h + 1s, false},
        {(25 * 365 + 6) * 24h, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(islandRecordingDotBright(reference + c.since, false), c.bright)
            << std::chrono::duration_cast<std::chrono::milliseconds>(c.since).count() << " ms";
        EXPECT_TRUE(islandRecordingDotBright(reference + c.since, true))
            << "reduced motion keeps the dot bright";
    }
}

TEST(IslandRecordingDotTest, BlinkTicksEverySecondOnTheMainQueue) {
    // Half a second into an even second since 2001.
    ManualScheduler queue(*parseIso8601("2026-01-01T00:00:00Z") + 500ms);
    const bool startsBright = islandRecordingDotBright(queue.now(), false);
    IslandRecordingDotBlink blink(queue, false);
    std::vector<bool> seen{blink.bright.get()};
    Subscription following = blink.bright.subscribe([&](bool bright) { seen.push_back(bright); });
    for (int second = 0; second < 4; ++second)
        queue.advanceBy(1s);
    EXPECT_EQ(seen, (std::vector<bool>{startsBright, !startsBright, startsBright, !startsBright,
                                       startsBright}));

    IslandRecordingDotBlink still(queue, true);
    for (int second = 0; second < 3; ++second) {
        queue.advanceBy(1s);
        EXPECT_TRUE(still.bright.get());
    }
}

}  // namespace
}  // namespace korvane
