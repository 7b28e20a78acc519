// The island's timer as a user meets it: the Timer tool starts the last length used (5 seconds,
// as the timer page left it), the countdown chimes when it ends, and a countdown that ends while
// Korvane is not running is announced with a notification and a chime when it starts again. The
// Timer page, opened by holding the tool, starts a countdown from its dial, and the alert of the
// folded island answers it: Restart runs it again, Stop ends it.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTimerProgram = "Korvane";

class IslandTimerJourney : public Journey {
protected:
    // Whether the program plays a sound now: a playback stream of its own on the sound server.
    bool programPlays() {
        std::string streams;
        desktop().audio().pactl({"list", "short", "sink-inputs"}, &streams);
        return !streams.empty();
    }
    // Holds the open island's Timer tool until the Timer page shows.
    bool holdTheTimerToolForItsPage() {
        std::optional<ScreenRect> tool;
        if (!waitFor([&] { return (tool = accessibleFrame(kTimerProgram, "Timer")).has_value(); },
                     "the island shows its Timer tool"))
            return false;
        // Past the 0.4 s that make a hold, after the island's opening has settled; let go within
        // the second after it, which swallows the release's click.
        std::this_thread::sleep_for(1s);
        input().holdAt(tool->centreX(), tool->centreY(), 900ms);
        return waitForText("Scroll over a number, or click it and type");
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
    EXPECT_TRUE(waitFor([&] { return programPlays(); }, "the countdown chimes at its end"));
    ASSERT_TRUE(alive("the countdown's end"));

    // Stopped from the tool, started again, and the program quits before it ends.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Timer"));  // finished: stops it
    ASSERT_TRUE(clickNamed("Timer"));  // off: 5 seconds again
    const int shownBefore = desktop().notificationsShown();
    ASSERT_TRUE(restartProgram(7s));
    EXPECT_TRUE(waitFor([&] { return desktop().notificationsShown() > shownBefore; },
                        "the countdown that ended meanwhile is notified"));
    EXPECT_TRUE(
        waitFor([&] { return programPlays(); }, "it chimes, having ended within the last minute"));
    finish();
}

TEST_F(IslandTimerJourney, TheTimerPageStartsTheDialsLengthAndTheAlertAnswers) {
    ASSERT_TRUE(restartProgram(0s, [&] { storeSetting("islandTimerLastLength", 3.0); }));
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(holdTheTimerToolForItsPage());
    EXPECT_TRUE(waitForText("Quick Start"));

    // The dial shows the 3 seconds last started; the wheel under the pointer turns it to 5.
    std::optional<ScreenRect> seconds;
    ASSERT_TRUE(
        waitFor([&] { return (seconds = accessibleFrame(kTimerProgram, "sec")).has_value(); },
                "the dial shows its seconds wheel"));
    EXPECT_EQ(accessibleDescriptions(kTimerProgram, "sec"), std::vector<std::string>{"3"});
    input().glideTo(seconds->centreX(), seconds->centreY());
    input().click(4);  // the wheel, one notch up
    EXPECT_TRUE(waitFor(
        [&] {
            return accessibleDescriptions(kTimerProgram, "sec") == std::vector<std::string>{"5"};
        },
        "the seconds wheel turns to 5"));
    // A click on the seconds' number takes what is typed next: 7, then Return.
    input().glideTo(seconds->centreX(), seconds->centreY());
    input().click(1);
    EXPECT_TRUE(waitForText("Type the number, then press Enter"));
    input().typeOnTheDesktopKeyboard("7\n");
    EXPECT_TRUE(waitFor(
        [&] {
            return accessibleDescriptions(kTimerProgram, "sec") == std::vector<std::string>{"7"};
        },
        "the seconds wheel takes the 7 typed into it"));
    ASSERT_TRUE(clickNamed("Start"));
    EXPECT_TRUE(waitForText("Ends at"));

    // Folded, the island shows the alert when the countdown ends; Restart runs it again.
    ASSERT_TRUE(leaveIslandFolded());
    EXPECT_TRUE(waitForText("Time's Up"));
    EXPECT_TRUE(waitForText("Timer for 7"));
    ASSERT_TRUE(clickNamed("Restart"));
    EXPECT_TRUE(waitForText("Time's Up", false));
    // It ends again, and Stop ends it for good: the Timer tool is off. The alert is clicked once
    // its card has come down and stands still.
    EXPECT_TRUE(waitForText("Time's Up"));
    std::this_thread::sleep_for(800ms);
    ASSERT_TRUE(clickNamed("Stop"));
    EXPECT_TRUE(waitForText("Time's Up", false));
    ASSERT_TRUE(hoverIslandOpen());
    EXPECT_TRUE(waitFor(
        [&] {
            const std::vector<std::string> values = accessibleDescriptions(kTimerProgram, "Timer");
            return std::find(values.begin(), values.end(), "Off") != values.end();
        },
        "the Timer tool says the timer is off"));
    finish();
}

// A screen reader reads the folded island's timer: the strip beside the top of the screen names
// itself and says how long is left, as the open island's tool does.
TEST_F(IslandTimerJourney, AScreenReaderReadsTheFoldedTimersTimeLeft) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Timer"));  // the 5 minutes a first start offers
    EXPECT_TRUE(waitForText("Timer set for 5"));
    ASSERT_TRUE(leaveIslandFolded());
    const auto readsTimeLeft = [&] {
        const std::vector<std::string> values = accessibleDescriptions(kTimerProgram, "Timer");
        return std::find(values.begin(), values.end(), "5 min left") != values.end();
    };
    EXPECT_TRUE(waitFor(readsTimeLeft, "the folded island reads the timer's time left"));
    const std::optional<ScreenRect> strip = accessibleFrame(kTimerProgram, "Timer");
    ASSERT_TRUE(strip.has_value());
    EXPECT_LT(strip->y, 40) << "the strip lies at the top of the screen";
    EXPECT_GT(strip->width, 100) << "the strip, ring and time left, not a lone symbol";
    ASSERT_TRUE(alive("the folded timer"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
