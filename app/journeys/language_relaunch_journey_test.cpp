// The user picks another interface language in Settings and presses Relaunch Now: the program
// starts a new copy of itself, which asks it to quit, and it ends in order. The journey follows
// the copy as the program, whose island opens under the pointer and which ends in order too.

#include <unistd.h>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using UserJourney = Journey;

TEST_F(UserJourney, RelaunchNowAfterALanguageChangeHandsOverToTheNewCopy) {
    ASSERT_TRUE(pickFromTray("Settings\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Settings\u2026 in the tray menu opens the settings window"));
    // From the system's language to English: a change, and the texts stay as the journey reads
    // them.
    ASSERT_TRUE(clickNamed("Interface Language"));
    ASSERT_TRUE(clickNamed("English"));
    ASSERT_TRUE(clickNamed("Relaunch Now"));
    const pid_t first = program().pid();
    ASSERT_TRUE(waitFor([&] { return program().pid() != first; },
                        "Relaunch Now starts a new copy in the program's place"));
    EXPECT_FALSE(windowTitled("Korvane Settings").has_value())
        << "the settings window went with the copy before";
    EXPECT_TRUE(hoverIslandOpen());
    finish();
}

}  // namespace
}  // namespace korvane::journeys
