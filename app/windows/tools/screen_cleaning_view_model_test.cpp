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

TEST(ScreenCleaningViewModelTest, TheEscapeRingFillsOverTwoSecondsOfTheHoldAndEmptiesWhenLetGo) {
    ManualScheduler queue;
    ScreenCleaningModel model(queue, false);
    ScreenCleaningViewModel view(model);
    EXPECT_DOUBLE_EQ(view.escapeProgress(), 0);
    model.escapeHoldChanged(queue.clock().now(), true);
    EXPECT_DOUBLE_EQ(view.escapeProgress(), 0);
    queue.advanceBy(1500ms);
    EXPECT_DOUBLE_EQ(view.escapeProgress(), 0.75);
    queue.advanceBy(1s);
    EXPECT_DOUBLE_EQ(view.escapeProgress(), 1) << "full, and no further";
    model.escapeHoldChanged(std::nullopt, true);
    EXPECT_DOUBLE_EQ(view.escapeProgress(), 0);
    EXPECT_TRUE(view.hintTinted()) << "let go early: the hint in the keyboard lock's tint";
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
