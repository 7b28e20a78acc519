// The Meetings page from the island: its Meetings tab lays the page's own window over the
// island's page area, and folding the island closes it.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using MeetingsJourney = Journey;

TEST_F(MeetingsJourney, OpensOverTheIslandAndClosesAsTheIslandFolds) {
    const std::optional<ShownWindow> page = openMeetingsFromTheIsland();
    ASSERT_TRUE(page);
    ASSERT_TRUE(foldIslandWithMeetings(*page));
    note("the Meetings page closed with the island");
    // Opened again, the page comes back in a window of its own.
    const std::optional<ShownWindow> again = openMeetingsFromTheIsland();
    ASSERT_TRUE(again);
    EXPECT_NE(again->id, page->id);
    ASSERT_TRUE(foldIslandWithMeetings(*again));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
