// The island's assistant menu over the Chat page: held open from the band's AI Assistant button,
// it shows above the page's own window, starts meeting notes and, opened again, stops them.
// While the notes listen the folded island's drawn ridud carries the assistant's strip.

#include <chrono>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandAssistantMenuJourney = Journey;

TEST_F(IslandAssistantMenuJourney, StartsAndStopsMeetingNotesOverTheChatPage) {
    ASSERT_TRUE(toggleMeetingNotesFromTheIslandMenu(/*running=*/false));
    note("meeting notes started from the island's menu");
    ASSERT_TRUE(toggleMeetingNotesFromTheIslandMenu(/*running=*/true));
    note("meeting notes stopped from the island's menu");
    finish();
}

// Folded, the island's drawn ridud shows the listening assistant's strip; hovering it would open
// the assistant's peek, so the notes are left running for the program's orderly exit.
TEST_F(IslandAssistantMenuJourney, TheFoldedIslandCarriesTheListeningAssistantsStrip) {
    ASSERT_TRUE(toggleMeetingNotesFromTheIslandMenu(/*running=*/false));
    ASSERT_TRUE(leaveIslandFolded());
    // The strip, read as the assistant, with the mode's symbol and the time: wider than a symbol.
    const auto stripAtTheTop = [] {
        for (const ShownObject& shown : accessibleObjectsNamed("Korvane", {"AI Assistant"}))
            if (shown.name == "AI Assistant" && shown.frame.y < 40 && shown.frame.width > 100)
                return true;
        return false;
    };
    EXPECT_TRUE(waitFor(stripAtTheTop, "the folded island carries the assistant's strip"));
    ASSERT_TRUE(alive("the folded island with the assistant listening"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
