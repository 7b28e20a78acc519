// The island's stopwatch as a user meets it: a click on its button starts it and the button
// widens to show the time, a second click pauses it, and holding the button resets it to the
// plain symbol again. Folded, the drawn ridud at the top of the screen carries the running
// stopwatch's strip, which a screen reader reads with its time.

#include <algorithm>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandStopwatchJourney = Journey;

// The stopwatch button's width on screen; 0 while it does not show.
int buttonWidth() {
    const auto frame = accessibleFrame("Korvane", "Stopwatch");
    return frame ? frame->width : 0;
}

TEST_F(IslandStopwatchJourney, ItsButtonStartsPausesAndHoldingItResets) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitFor([] { return buttonWidth() > 0; }, "the stopwatch button shows"));
    const int offWidth = buttonWidth();
    ASSERT_TRUE(clickNamed("Stopwatch"));
    EXPECT_TRUE(waitFor([&] { return buttonWidth() > offWidth + 10; },
                        "the running stopwatch shows its time"));
    std::this_thread::sleep_for(1200ms);
    ASSERT_TRUE(clickNamed("Stopwatch"));
    ASSERT_TRUE(alive("pausing the stopwatch"));
    EXPECT_GT(buttonWidth(), offWidth + 10) << "paused, it keeps its time";

    const auto button = accessibleFrame("Korvane", "Stopwatch");
    ASSERT_TRUE(button);
    input().holdAt(button->centreX(), button->centreY(), 900ms);
    EXPECT_TRUE(
        waitFor([&] { return buttonWidth() == offWidth; }, "held, the stopwatch is back to off"));
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(buttonWidth(), offWidth) << "the release that ended the hold did not start it";
    finish();
}

TEST_F(IslandStopwatchJourney, TheFoldedIslandCarriesTheRunningStopwatchsStrip) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitFor([] { return buttonWidth() > 0; }, "the stopwatch button shows"));
    ASSERT_TRUE(clickNamed("Stopwatch"));
    ASSERT_TRUE(leaveIslandFolded());
    const auto readsItsTime = [] {
        const std::vector<std::string> values = accessibleDescriptions("Korvane", "Stopwatch");
        return std::any_of(values.begin(), values.end(),
                           [](const std::string& value) { return !value.empty(); });
    };
    EXPECT_TRUE(waitFor(readsItsTime, "the folded island reads the stopwatch's time"));
    const auto strip = accessibleFrame("Korvane", "Stopwatch");
    ASSERT_TRUE(strip.has_value());
    EXPECT_LT(strip->y, 40) << "the strip lies at the top of the screen";
    EXPECT_GT(strip->width, 100) << "the strip with its time, not a lone symbol";
    ASSERT_TRUE(alive("the folded stopwatch"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
