// The island opens while the pointer rests on it and folds when the pointer leaves, again and
// again.

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/process_resources.h"

namespace korvane::journeys {
namespace {

class IslandHoverJourney : public Journey {
protected:
    // The island logs its hover decisions at the debug level: a failure shows where they stopped.
    std::string logLevel() const override { return "debug"; }
};

TEST_F(IslandHoverJourney, OpensOnHoverAndFoldsWhenLeftThirtyTimes) {
    constexpr int kHovers = 30;
    for (int hover = 1; hover <= kHovers; ++hover) {
        SCOPED_TRACE("hover " + std::to_string(hover));
        ASSERT_TRUE(hoverIslandOpen());
        ASSERT_TRUE(leaveIslandFolded());
        if (hover % 10 == 0)
            note(std::to_string(hover) + " hovers");
    }
    // The open island's views are kept once made; folded, nothing of them may keep running.
    const auto used = restingProcessorTime(program().pid());
    note("folded, 3 s at rest took " + std::to_string(used.count()) + " ms of processor time");
    EXPECT_LT(used.count(), 150) << "the folded island keeps working";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
