#include "app/windows/tools/screen_cleaning_view_model.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

TEST(ScreenCleaningViewModelTest, TheHintFollowsTheEscapeHold) {
    ManualScheduler queue;
    ScreenCleaningModel model(queue, false);
    ScreenCleaningViewModel view(model);
    EXPECT_EQ(view.hint(), "Hold Esc to finish");
    model.escapeHoldChanged(queue.clock().now(), true);
    EXPECT_EQ(view.hint(), "Keep holding\u2026");
    model.escapeHoldChanged(std::nullopt, true);
    EXPECT_EQ(view.hint(), "Hold Esc a little longer") << "let go before the hold completed";
    EXPECT_TRUE(view.letGoEarly());
}

TEST(ScreenCleaningViewModelTest, DoneEndsCleaningAndAClickOnTheBlackBringsTheGuideBack) {
    ManualScheduler queue;
    ScreenCleaningModel model(queue, false);
    int finished = 0;
    ScreenCleaningViewModel view(model, [&] { ++finished; });
    queue.advanceBy(7s);
    ASSERT_FALSE(view.showsGuide()) << "the guide fades when all is quiet";
    view.clickedOutside();
    EXPECT_TRUE(view.showsGuide());
    EXPECT_EQ(finished, 0);
    view.finish();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace korvane::app
