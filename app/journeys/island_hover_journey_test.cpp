// The island opens while the pointer rests on it and folds when the pointer leaves, again and
// again.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using UserJourney = Journey;

TEST_F(UserJourney, IslandOpensOnHoverAndFoldsWhenLeftThirtyTimes) {
    constexpr int kHovers = 30;
    for (int hover = 1; hover <= kHovers; ++hover) {
        SCOPED_TRACE("hover " + std::to_string(hover));
        ASSERT_TRUE(hoverIslandOpen());
        ASSERT_TRUE(leaveIslandFolded());
        if (hover % 10 == 0)
            note(std::to_string(hover) + " hovers");
    }
    finish();
}

}  // namespace
}  // namespace korvane::journeys
