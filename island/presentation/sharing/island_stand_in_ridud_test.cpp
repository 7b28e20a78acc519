#include "island/presentation/sharing/island_stand_in_ridud.h"

#include <gtest/gtest.h>

#include "island/strip/island_activity.h"
#include "island/testing/island_test_screens.h"

namespace korvane {
namespace {

TEST(IslandStandInRidudTest, NotchlessTopDisplaysWithTheRidudShapeAndBottomDisplaysGetOne) {
    const struct {
        const char* what;
        IslandPosition position;
        IslandShapeStyle shape;
        std::vector<double> frameXs;  // the served displays' frame x, in order
    } cases[] = {
        {"top, ridud: the external display only",
         IslandPosition::top,
         IslandShapeStyle::ridud,
         {1512}},
        {"top, pill: none", IslandPosition::top, IslandShapeStyle::pill, {}},
        {"bottom: every display", IslandPosition::bottom, IslandShapeStyle::ridud, {0, 1512}},
        {"bottom, pill: every display", IslandPosition::bottom, IslandShapeStyle::pill, {0, 1512}},
        {"free: none", IslandPosition::free, IslandShapeStyle::ridud, {}},
    };
    for (const auto& test : cases) {
        const auto displays =
            islandDisplays(testing::builtInAndExternalScreens(), 24, test.position, test.shape);
        std::vector<double> served;
        for (const IslandDisplay& display : standInRidudDisplays(displays))
            served.push_back(display.frame.x);
        EXPECT_EQ(served, test.frameXs) << test.what;
    }
}

TEST(IslandStandInRidudTest, TheShapeIsThePillOnlyAtTheFreePosition) {
    EXPECT_EQ(standInShapeStyle(IslandPosition::free, IslandShapeStyle::ridud),
              IslandShapeStyle::pill);
    EXPECT_EQ(standInShapeStyle(IslandPosition::top, IslandShapeStyle::ridud),
              IslandShapeStyle::ridud);
    EXPECT_EQ(standInShapeStyle(IslandPosition::bottom, IslandShapeStyle::pill),
              IslandShapeStyle::pill);
}

TEST(IslandStandInRidudTest, TheWindowHangsFromTheTopEdgeOrSitsOnTheBottomOne) {
    IslandMetrics metrics;
    metrics.centerX = 700;
    metrics.edgeY = 900;
    metrics.edge = IslandEdge::top;
    EXPECT_EQ(standInRidudFrame(metrics, {200, 32}), (Rect{600, 868, 200, 32}));
    metrics.edgeY = 70;
    metrics.edge = IslandEdge::bottom;
    EXPECT_EQ(standInRidudFrame(metrics, {200, 32}), (Rect{600, 70, 200, 32}));
}

// A lone notchless 1920 x 1080 display: the drawn ridud takes its default 165 x 28.5.
IslandMetrics notchlessMetrics(IslandPosition position) {
    const std::vector<platform::Screen> screens{{{0, 0, 1920, 1080}, {0, 25, 1920, 1055}}};
    const auto displays = islandDisplays(screens, 24, position, IslandShapeStyle::ridud);
    return IslandMetrics::make(displays.front(), IslandShapeStyle::ridud, 0, 0, true);
}

TEST(IslandStandInRidudTest, TheDrawnRidudGrowsWithTheStripItCarriesAndTheWindowHoldsEveryState) {
    using Kind = DictationIndicator::Phase::Kind;
    const IslandMetrics metrics = notchlessMetrics(IslandPosition::top);
    IslandActivity resting;
    IslandActivity stopwatch;
    stopwatch.stopwatchRunning = true;
    IslandActivity dictating;
    dictating.dictationPhase = Kind::recording;
    dictating.ridudCarries = true;
    IslandActivity editing = dictating;
    editing.dictationNeedsRoom = true;
    IslandActivity uncarried = dictating;
    uncarried.dictationPhase = Kind::processing;
    uncarried.ridudCarries = false;

    const struct {
        const char* what;
        IslandActivity activity;
        std::optional<IslandStripContent> strip;
        Size body;
        double ear, freeRadius;
    } cases[] = {
        {"at rest: the plain black ridud", resting, std::nullopt, {165, 28.5}, 0, 9},
        {"one activity", stopwatch, IslandStripContent::stopwatch, {241, 28.5}, 6, 11},
        {"a dictation", dictating, IslandStripContent::dictation, {241, 28.5}, 6, 11},
        {"a dictation with a badge", editing, IslandStripContent::dictation, {265, 58.5}, 8, 16},
        {"a dictation the island does not carry", uncarried, std::nullopt, {165, 28.5}, 0, 9},
    };
    for (const auto& test : cases) {
        const auto look = IslandStandInLook::make(metrics, test.activity, false);
        EXPECT_EQ(look.strip, test.strip) << test.what;
        EXPECT_EQ(look.body, test.body) << test.what;
        EXPECT_DOUBLE_EQ(look.outline.ear, test.ear) << test.what;
        EXPECT_DOUBLE_EQ(look.outline.bottomRadius, test.freeRadius) << test.what;
    }
    EXPECT_EQ(standInRidudWindowSize(metrics), (Size{281, 58.5}));
}

TEST(IslandStandInRidudTest, AtTheBottomEdgeTheRestingShapeStandsInAndTheFreePositionCarriesNone) {
    const IslandMetrics bottom = notchlessMetrics(IslandPosition::bottom);
    IslandActivity timer;
    timer.timer = TimerStanding::running;
    const auto resting = IslandStandInLook::make(bottom, {}, false);
    EXPECT_FALSE(resting.strip);
    EXPECT_EQ(resting.body, bottom.closedSize);
    const auto carrying = IslandStandInLook::make(bottom, timer, false);
    EXPECT_EQ(carrying.strip, IslandStripContent::timer);
    EXPECT_EQ(carrying.body, bottom.compactSize);
    EXPECT_FALSE(IslandStandInLook::make(notchlessMetrics(IslandPosition::top), timer, true).strip);
}

}  // namespace
}  // namespace korvane
