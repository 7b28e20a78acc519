#include "island/actions/displays/island_display_actions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_tool_stage_fake.h"
#include "tools/displays/testing/displays_service_sim.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;

struct DisplayActionsHarness {
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandToolStageFake stage;
    testing::DisplaysServiceSim displays;
    IslandDisplayActions actions{model, stage, displays, scheduler};
};

TEST(IslandDisplayActionsTest, OnlyAFailedTurnOffShowsAMessage) {
    const struct {
        std::optional<bool> answer;
        std::optional<std::string> toast;
    } cases[] = {
        {true, std::nullopt},
        {std::nullopt, std::nullopt},  // a display the service does not know or may not turn off
        {false, "Couldn't turn the display off"},
    };
    for (const auto& c : cases) {
        DisplayActionsHarness test;
        test.stage.shownPresentation = IslandPresentation::expanded;
        test.displays.turnOffAnswer = c.answer;
        test.actions.turnOff(5);
        EXPECT_EQ(test.displays.turnedOff, std::vector<std::uint32_t>{5});
        EXPECT_EQ(test.model.toast.get(), c.toast);
        EXPECT_TRUE(test.stage.folds.empty());
    }
}

TEST(IslandDisplayActionsTest, KeepOffEndsOnlyTheQuestionAboutThatDisplay) {
    DisplayActionsHarness test;
    int cancelledTasks = 0;
    std::vector<std::uint32_t> ended;
    test.displays.keepOffEnded = [&](std::uint32_t id) { ended.push_back(id); };
    const IslandDisplayAlert question{3, "Studio", DisplayKind::external,
                                      ManualScheduler::defaultStart() + std::chrono::seconds(10)};
    test.displays.keepOffPending =
        DisplaysService::KeepOffPending{3, Subscription([&] { ++cancelledTasks; })};
    test.displays.awaitingKeepOff.set(question);

    test.actions.keepOff(4);
    EXPECT_TRUE(test.displays.keepOffPending.has_value());
    EXPECT_EQ(test.displays.awaitingKeepOff.get(), question);
    EXPECT_EQ(cancelledTasks, 0);
    EXPECT_TRUE(ended.empty());

    test.actions.keepOff(3);
    EXPECT_FALSE(test.displays.keepOffPending.has_value());
    EXPECT_EQ(cancelledTasks, 1);
    EXPECT_FALSE(test.displays.awaitingKeepOff.get().has_value());
    EXPECT_EQ(ended, std::vector<std::uint32_t>{3});

    test.actions.keepOff(3);  // nothing is pending any more
    EXPECT_EQ(ended, std::vector<std::uint32_t>{3});
}

TEST(IslandDisplayActionsTest, SleepFoldsAnOpenIslandAtOnceAndSleepsAQuarterSecondLater) {
    const struct {
        IslandPresentation presentation;
        std::vector<bool> folds;
    } cases[] = {
        {IslandPresentation::expanded, {false}},
        {IslandPresentation::peek, {false}},
        {IslandPresentation::compact, {}},
        {IslandPresentation::notice, {}},
    };
    for (const auto& c : cases) {
        DisplayActionsHarness test;
        test.stage.shownPresentation = c.presentation;
        test.actions.sleepDisplays();
        EXPECT_EQ(test.stage.folds, c.folds);
        test.scheduler.advanceBy(milliseconds(249));
        EXPECT_EQ(test.displays.sleeps, 0);
        test.scheduler.advanceBy(milliseconds(1));
        EXPECT_EQ(test.displays.sleeps, 1);
    }
}

TEST(IslandDisplayActionsTest, ASleepPendingWhenTheActionsGoNeverRuns) {
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandToolStageFake stage;
    testing::DisplaysServiceSim displays;
    {
        IslandDisplayActions actions{model, stage, displays, scheduler};
        actions.sleepDisplays();
    }
    scheduler.advanceBy(milliseconds(500));
    EXPECT_EQ(displays.sleeps, 0);
}

TEST(IslandDisplayActionsTest, ColourSwitchesRefreshTheAdaptationAfterSwitching) {
    DisplayActionsHarness test;
    test.stage.shownPresentation = IslandPresentation::expanded;
    test.actions.setNightShift(true);
    test.actions.setTrueTone(false);
    EXPECT_EQ(test.displays.calls,
              (std::vector<std::string>{"nightShift on", "refreshColorAdaptation", "trueTone off",
                                        "refreshColorAdaptation"}));
    test.actions.setBrightness(2, 0.4);
    test.actions.turnOn(2);
    EXPECT_EQ(test.displays.brightnessSet,
              (std::vector<std::pair<double, std::uint32_t>>{{0.4, 2}}));
    EXPECT_EQ(test.displays.turnedOn, std::vector<std::uint32_t>{2});
    EXPECT_TRUE(test.stage.folds.empty());
}

}  // namespace
}  // namespace korvane
