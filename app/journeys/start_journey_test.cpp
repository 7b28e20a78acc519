// The program starts on a desktop like a user's: its icon shows in the tray, its island rests at
// the top of the screen, the first-run window opens and keeps its step when it is closed early,
// and the program keeps running.

#include <thread>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// A first start, met as it comes.
class FirstStartJourney : public Journey {
protected:
    bool closesWelcomeAtStart() const override { return false; }
};

TEST_F(FirstStartJourney, StartShowsTheTrayIconTheIslandAndTheFirstRunWindow) {
    const auto icon = trayIcon();
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->frame.width, 8);
    EXPECT_GT(icon->frame.height, 8);
    const auto island = restingIslandShape();
    ASSERT_TRUE(island);
    // On the screen's centre line, at its top edge.
    EXPECT_NEAR(island->centreX(), view().screen().width / 2, 2);
    EXPECT_EQ(island->y, 0);
    EXPECT_GT(island->width, island->height) << "the resting island is a wide capsule";
    EXPECT_FALSE(islandOpen()) << "the island opened without being asked";

    // The first start opens the first-run window in the middle of the screen.
    constexpr const char* kTitle = "Welcome to Korvane";
    ASSERT_TRUE(waitFor([&] { return windowTitled(kTitle).has_value(); },
                        "the first-run window opens at the first start"));
    const auto window = windowTitled(kTitle);
    EXPECT_NEAR(window->frame.x + window->frame.width / 2, view().screen().width / 2, 40);
    EXPECT_TRUE(waitForText("Get Started"));
    ASSERT_TRUE(clickNamed("Get Started"));
    EXPECT_TRUE(waitForText("Speak anywhere you type"));
    ASSERT_TRUE(clickNamed("Skip Tour"));
    EXPECT_TRUE(waitForText("Get ready to dictate")) << "Skip Tour goes to the set-up step";

    for (int second = 0; second < 3; ++second) {
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(alive("the first seconds after start"));
    }
    EXPECT_TRUE(restingIslandShape()) << "the resting island went away";
    EXPECT_TRUE(trayIcon()) << "the tray icon went away";

    // Closed early and started again, the window opens where it was.
    ASSERT_TRUE(dismissWelcome());
    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(waitFor([&] { return windowTitled(kTitle).has_value(); },
                        "the first-run window opens again at the next start"));
    EXPECT_TRUE(waitForText("Get ready to dictate")) << "it opens again at the set-up step";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
