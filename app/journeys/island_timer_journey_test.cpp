// The island's timer as a user meets it: the Timer tool starts the last length used (5 seconds,
// as the timer page left it), the countdown chimes when it ends, and a countdown that ends while
// Korvane is not running is announced with a notification and a chime when it starts again.

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandTimerJourney : public Journey {
protected:
    // Whether the program plays a sound now: a playback stream of its own on the sound server.
    bool programPlays() {
        std::string streams;
        desktop().audio().pactl({"list", "short", "sink-inputs"}, &streams);
        return !streams.empty();
    }
    // Sets one number in the program's settings, as it stores them (while it is not running).
    void storeSetting(const std::string& key, double value) {
        const auto file = home() / ".config" / "Korvane" / "app.korvane.Korvane.json";
        nlohmann::json settings = nlohmann::json::object();
        if (std::ifstream in(file); in)
            settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object())
            settings = nlohmann::json::object();
        settings[key] = value;
        std::ofstream(file) << settings.dump();
    }
};

TEST_F(IslandTimerJourney, ACountdownChimesNotifiesAndSurvivesARestart) {
    ASSERT_TRUE(desktop().startNotificationServer()) << "dunst did not start";
    ASSERT_TRUE(restartProgram(0s, [&] { storeSetting("islandTimerLastLength", 5.0); }));

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Timer"));
    // ICU puts a narrow space of its own between the number and its unit.
    EXPECT_TRUE(waitForText("Timer set for 5"));
    EXPECT_TRUE(waitFor([&] { return programPlays(); }, 15s, "the countdown chimes at its end"));
    ASSERT_TRUE(alive("the countdown's end"));

    // Stopped from the tool, started again, and the program quits before it ends.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Timer"));  // finished: stops it
    ASSERT_TRUE(clickNamed("Timer"));  // off: 5 seconds again
    const int shownBefore = desktop().notificationsShown();
    ASSERT_TRUE(restartProgram(7s));
    EXPECT_TRUE(waitFor([&] { return desktop().notificationsShown() > shownBefore; }, 20s,
                        "the countdown that ended meanwhile is notified"));
    EXPECT_TRUE(waitFor([&] { return programPlays(); }, 15s,
                        "it chimes, having ended within the last minute"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
