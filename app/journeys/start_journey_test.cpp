// The program starts on a desktop like a user's: its icon shows in the tray, its island rests at
// the top of the screen, a welcome window says so and names the dictation key, and it keeps
// running.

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

TEST_F(FirstStartJourney, StartShowsTheTrayIconAndTheIslandAndStaysAlive) {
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

    // The first start says where Korvane is and how to dictate; "Got It" closes it for good.
    ASSERT_TRUE(waitFor([&] { return windowTitled("Welcome to Korvane").has_value(); }, 30s,
                        "the welcome window opens at the first start"));
    EXPECT_TRUE(waitForText("system tray"));
    EXPECT_TRUE(waitForText("top of the screen"));
    EXPECT_TRUE(waitForText("hold Right Ctrl")) << "the dictation key is named";
    ASSERT_TRUE(dismissWelcome());

    for (int second = 0; second < 5; ++second) {
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(alive("the first seconds after start"));
    }
    EXPECT_TRUE(restingIslandShape()) << "the resting island went away";
    EXPECT_TRUE(trayIcon()) << "the tray icon went away";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
