#include "island/actions/drag/island_drag_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"

namespace korvane {
namespace {

TEST(IslandDragOutTest, ADropFoldsTheOpenUnpinnedIslandAndEveryEndLetsItMoveAgain) {
    struct Case {
        IslandPresentation shown;
        bool dropped;
        bool pinned;
        bool folds;
    } cases[] = {
        {IslandPresentation::expanded, true, false, true},
        {IslandPresentation::peek, true, false, true},
        {IslandPresentation::expanded, false, false, false},
        {IslandPresentation::expanded, true, true, false},
        {IslandPresentation::compact, true, false, false},
        {IslandPresentation::notice, true, false, false},
    };
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        testing::IslandActionStageFake stage;
        stage.shownPresentation = c.shown;
        model.isPinned.set(c.pinned);
        IslandDragOut drag{model, stage};

        drag.began();
        EXPECT_TRUE(stage.isDraggingOut);
        drag.ended(c.dropped);
        EXPECT_FALSE(stage.isDraggingOut);
        std::vector<std::string> expected{"dragging on", "dragging off"};
        if (c.folds)
            expected.push_back("fold");
        EXPECT_EQ(stage.steps, expected);
    }
}

}  // namespace
}  // namespace korvane
