// The user quits from the tray: the icon's menu in the XEmbed tray, "Quit Korvane", and the
// program ends in order with status 0.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using UserJourney = Journey;

TEST_F(UserJourney, QuitFromTheTrayMenuEndsTheProgramInOrder) {
    EXPECT_TRUE(quitFromTray());
}

}  // namespace
}  // namespace korvane::journeys
