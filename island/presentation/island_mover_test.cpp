#include "island/presentation/island_mover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/testing/island_meeting_stage_fake.h"
#include "island/testing/island_move_stage_fake.h"
#include "island/testing/island_test_displays.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using Presentation = IslandPresentation;
using Steps = std::vector<std::string>;

// A 1920 x 1080 display 100 points right of the built-in one, its top level with it, with a
// 25-point menu bar: free anchors run from x 2046 to 3098 and up to y 951.
IslandDisplay external() {
    IslandDisplay display;
    display.frame = {1612, -98, 1920, 1080};
    display.menuBarHeight = 25;
    return display;
}

// A 360-wide island panel whose top centre is at `topCentre`.
Rect panelAt(Point topCentre) {
    return {topCentre.x - 180, topCentre.y - 300, 360, 300};
}

struct MoverHarness {
    MoverHarness() {
        settings.islandPosition.set(IslandPosition::free);
        stage.apply(Presentation::expanded);
        moveStage.islandDisplays = {testing::builtInIslandDisplay(), external()};
    }

    std::optional<SettingPoint> stored() const { return settings.islandFreeAnchor(); }

    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandMeetingStageFake stage{model};
    testing::IslandMoveStageFake moveStage{model, settings};
    IslandMover mover{model, stage, moveStage, settings};
};

class IslandMoverTest : public ::testing::Test, protected MoverHarness {};

TEST_F(IslandMoverTest, SettlesOnTheDisplayUnderTheIslandInsideItsLimits) {
    struct Case {
        const char* name;
        Point topCentre;
        double displayMinX;  // which display it settled on
        SettingPoint anchor;
    };
    const Case cases[] = {
        {"in the middle", {700, 600}, 0, {700, 600}},
        {"half off the right edge", {1500, 500}, 0, {1078, 500}},
        {"up into the menu bar", {700, 975}, 0, {700, 939}},
        {"down into the dock", {700, 40}, 0, {700, 76}},
        {"on the external display", {2500, 700}, 1612, {2500, 700}},
        {"in the gap, nearer the built-in", {1540, 500}, 0, {1078, 500}},
        {"in the gap, nearer the external", {1590, 500}, 1612, {2046, 500}},
        {"in the gap, halfway: the first", {1562, 500}, 0, {1078, 500}},
        {"pressed against the top", {700, 982}, 0, {700, 939}},
        {"above both, nearer the external", {1600, 1100}, 1612, {2046, 951}},
    };
    for (const Case& c : cases) {
        MoverHarness h;
        h.moveStage.panel = panelAt(c.topCentre);
        h.moveStage.islandHover = {1.0, 2.0, true};

        h.mover.settleFreePosition();

        ASSERT_TRUE(h.moveStage.activeDisplay) << c.name;
        EXPECT_EQ(h.moveStage.activeDisplay->frame.minX(), c.displayMinX) << c.name;
        EXPECT_EQ(h.stored(), c.anchor) << c.name;
        EXPECT_EQ(h.moveStage.islandHover, IslandPointerHistory{}) << c.name;
        EXPECT_EQ(h.moveStage.steps,
                  (Steps{"placeFreeIsland", "resetHover", "updateAttachedWindows"}))
            << c.name;
    }
}

TEST_F(IslandMoverTest, NothingSettlesOutsideTheFreePositionOrWithoutAPanelOrDisplays) {
    struct Case {
        const char* name;
        IslandPosition position = IslandPosition::free;
        Presentation presentation = Presentation::expanded;
        bool panel = true;
        bool displays = true;
    };
    const Case cases[] = {
        {.name = "at the top edge", .position = IslandPosition::top},
        {.name = "hidden", .presentation = Presentation::hidden},
        {.name = "no panel", .panel = false},
        {.name = "no displays", .displays = false},
    };
    for (const Case& c : cases) {
        MoverHarness h;
        h.settings.islandPosition.set(c.position);
        h.stage.apply(c.presentation);
        if (c.panel)
            h.moveStage.panel = panelAt({700, 600});
        if (!c.displays)
            h.moveStage.islandDisplays.clear();

        h.mover.settleFreePosition();

        EXPECT_EQ(h.stored(), std::nullopt) << c.name;
        EXPECT_TRUE(h.moveStage.steps.empty()) << c.name;
    }
}

}  // namespace
}  // namespace korvane
