// The island's assistant menu over the Chat page: held open from the band's AI Assistant button,
// it shows above the page's own window, starts meeting notes and, opened again, stops them.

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

}  // namespace
}  // namespace korvane::journeys
