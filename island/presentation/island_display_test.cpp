#include "island/presentation/island_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/testing/island_test_screens.h"
#include "platform/sim/display/screens_sim.h"

namespace korvane {
namespace {

using platform::Screen;
using platform::ScreenRect;

using testing::builtInScreen;

IslandDisplay displayOf(Rect frame, std::optional<Rect> ridud = std::nullopt) {
    IslandDisplay display;
    display.frame = frame;
    display.ridud = ridud;
    return display;
}

TEST(IslandDisplayTest, DescribesAScreenInIslandCoordinatesWithItsHousingAndBars) {
    struct Case {
        const char* name;
        Screen screen;
        ScreenRect primary;
        Rect frame;
        std::optional<Rect> ridud;
        double menuBarHeight;
        double dockHeight;
    };
    Screen noTopInset = builtInScreen();
    noTopInset.safeAreaTopInset = 0;
    Screen oneArea = builtInScreen();
    oneArea.auxiliaryTopRightArea.reset();
    Screen noRoom = builtInScreen();
    noRoom.auxiliaryTopLeftArea->width = 756;
    noRoom.auxiliaryTopRightArea->width = 756;
    Screen tallerMenuBar = builtInScreen();
    tallerMenuBar.visibleFrame = {0, 40, 1512, 982 - 40 - 70};
    const ScreenRect builtInFrame{0, 0, 1512, 982};
    const Rect islandBuiltIn{0, 0, 1512, 982};
    const Rect housing{663, 950, 185, 32};
    const std::vector<Case> cases = {
        {"camera housing, menu bar below it", builtInScreen(), builtInFrame, islandBuiltIn, housing,
         37, 70},
        {"work area leaves a taller menu bar", tallerMenuBar, builtInFrame, islandBuiltIn, housing,
         40, 70},
        {"no top inset: no housing", noTopInset, builtInFrame, islandBuiltIn, std::nullopt, 37, 70},
        {"one auxiliary area: no housing", oneArea, builtInFrame, islandBuiltIn, std::nullopt, 37,
         70},
        {"areas leave no room: no housing", noRoom, builtInFrame, islandBuiltIn, std::nullopt, 37,
         70},
        {"work area reaches the top: status bar thickness",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
         {0, 0, 1920, 1080},
         {0, 0, 1920, 1080},
         std::nullopt,
         24,
         0},
        {"work area past the bottom: no dock",
         {{0, 0, 1280, 1024}, {0, 30, 1280, 1004}},
         {0, 0, 1280, 1024},
         {0, 0, 1280, 1024},
         std::nullopt,
         30,
         0},
        {"display above the primary one",
         {{0, 0, 1600, 900}, {0, 22, 1600, 828}},
         {0, 900, 1440, 900},
         {0, 900, 1600, 900},
         std::nullopt,
         22,
         50},
        {"display left of a primary one off the origin",
         {{0, 100, 800, 600}, {0, 100, 800, 600}},
         {800, 0, 1440, 900},
         {-800, 200, 800, 600},
         std::nullopt,
         24,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IslandDisplay display = IslandDisplay::fromScreen(c.screen, c.primary, 24);
        EXPECT_EQ(display.frame, c.frame);
        EXPECT_EQ(display.ridud, c.ridud);
        EXPECT_DOUBLE_EQ(display.menuBarHeight, c.menuBarHeight);
        EXPECT_DOUBLE_EQ(display.dockHeight, c.dockHeight);
        EXPECT_FALSE(display.standInRidud);
        EXPECT_EQ(display.edge, IslandEdge::top);
        EXPECT_FALSE(display.isFree);
    }
}

TEST(IslandDisplayTest, DrawnHousingCopiesTheFirstCameraHousingAtTheTopInTheHousingShape) {
    platform::ScreensSim screens;
    // The primary display, a built-in one beside it with their bottoms aligned, and a third.
    screens.setScreens({{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}},
                        builtInScreen(1920, 98),
                        {{3432, 280, 1000, 800}, {3432, 280, 1000, 800}}});
    const auto displays = islandDisplays(screens.screens(), screens.statusBarThickness(),
                                         IslandPosition::top, IslandShapeStyle::ridud);
    ASSERT_EQ(displays.size(), 3u);
    EXPECT_EQ(displays[0].standInRidud, (Rect{960 - 92.5, 1080 - 32, 185, 32}));
    EXPECT_DOUBLE_EQ(displays[0].menuBarHeight, 30);
    EXPECT_EQ(displays[1].frame, (Rect{1920, 0, 1512, 982}));
    EXPECT_EQ(displays[1].ridud, (Rect{1920 + 663, 950, 185, 32}));
    EXPECT_FALSE(displays[1].standInRidud) << "a display with its own housing draws none";
    EXPECT_EQ(displays[2].frame, (Rect{3432, 0, 1000, 800}));
    EXPECT_EQ(displays[2].standInRidud, (Rect{3932 - 92.5, 768, 185, 32}));
    EXPECT_DOUBLE_EQ(displays[2].menuBarHeight, 24);

    screens.setScreens({{{0, 0, 1440, 900}, {0, 25, 1440, 875}}});
    const auto withoutHousing =
        islandDisplays(screens.screens(), 24, IslandPosition::top, IslandShapeStyle::ridud);
    ASSERT_EQ(withoutHousing.size(), 1u);
    EXPECT_EQ(withoutHousing[0].standInRidud, (Rect{720 - 82.5, 900 - 28.5, 165, 28.5}));
}

TEST(IslandDisplayTest, PositionAndShapeSetTheEdgeFreeFlagAndWhetherAHousingIsDrawn) {
    struct Case {
        IslandPosition position;
        IslandShapeStyle shape;
        IslandEdge edge;
        bool isFree;
        bool drawsHousing;
    };
    const Case cases[] = {
        {IslandPosition::top, IslandShapeStyle::ridud, IslandEdge::top, false, true},
        {IslandPosition::top, IslandShapeStyle::pill, IslandEdge::top, false, false},
        {IslandPosition::bottom, IslandShapeStyle::ridud, IslandEdge::bottom, false, false},
        {IslandPosition::bottom, IslandShapeStyle::pill, IslandEdge::bottom, false, false},
        {IslandPosition::free, IslandShapeStyle::ridud, IslandEdge::top, true, false},
        {IslandPosition::free, IslandShapeStyle::pill, IslandEdge::top, true, false},
    };
    const std::vector<Screen> screens = {{{0, 0, 1440, 900}, {0, 25, 1440, 815}},
                                         builtInScreen(1440)};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.position)) + " " + std::string(rawValue(c.shape)));
        const auto displays = islandDisplays(screens, 24, c.position, c.shape);
        ASSERT_EQ(displays.size(), 2u);
        for (const auto& display : displays) {
            EXPECT_EQ(display.edge, c.edge);
            EXPECT_EQ(display.isFree, c.isFree);
        }
        EXPECT_EQ(displays[0].standInRidud.has_value(), c.drawsHousing);
        EXPECT_FALSE(displays[1].standInRidud);
        // Detection never touches what the screen itself reported.
        EXPECT_DOUBLE_EQ(displays[0].dockHeight, 60);
        EXPECT_DOUBLE_EQ(displays[0].menuBarHeight, 25);
        EXPECT_TRUE(displays[1].ridud);
    }
}

TEST(IslandDisplayTest, ScreensWithAnEmptyFrameAreSkipped) {
    const std::vector<Screen> screens = {
        {{0, 0, 0, 900}, {0, 0, 0, 900}},
        {{0, 0, 800, -600}, {0, 0, 800, 580}},
        builtInScreen(800, 50),
        {{2312, 0, 1024, 0}, {2312, 0, 1024, 0}},
    };
    const auto displays = islandDisplays(screens, 24, IslandPosition::top, IslandShapeStyle::ridud);
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0].frame, (Rect{0, 0, 1512, 982}))
        << "the first usable display sets the origin";
    EXPECT_EQ(displays[0].ridud, (Rect{663, 950, 185, 32}));

    EXPECT_TRUE(islandDisplays({}, 24, IslandPosition::top, IslandShapeStyle::ridud).empty());
}

TEST(IslandDisplayTest, MatchingPrefersTheSameFrameThenACameraHousingThenTheFirst) {
    const std::vector<Screen> screens = {{{0, 0, 1440, 900}, {0, 0, 1440, 875}},
                                         builtInScreen(1440),
                                         {{2952, 0, 1024, 768}, {2952, 0, 1024, 740}}};
    const auto displays = islandDisplays(screens, 24, IslandPosition::top, IslandShapeStyle::ridud);
    ASSERT_EQ(displays.size(), 3u);
    const std::vector<IslandDisplay> withoutHousing = {displays[0], displays[2]};
    Rect nearlyThird = displays[2].frame;
    nearlyThird.height += 0.5;

    struct Case {
        const char* name;
        std::optional<Rect> frame;
        const std::vector<IslandDisplay>& displays;
        std::optional<IslandDisplay> expected;
    };
    const std::vector<IslandDisplay> none;
    const Case cases[] = {
        {"same frame", displays[2].frame, displays, displays[2]},
        {"frame differs slightly", nearlyThird, displays, displays[1]},
        {"no frame", std::nullopt, displays, displays[1]},
        {"no housing anywhere", Rect{9, 9, 9, 9}, withoutHousing, displays[0]},
        {"no displays", displays[0].frame, none, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IslandDisplay::matching(c.frame, c.displays), c.expected);
    }
}

TEST(IslandDisplayTest, HoverZoneHugsTheHousingOrIsAThinBandAtTheEdge) {
    const IslandDisplay builtIn = displayOf({0, 0, 1512, 982}, Rect{663.5, 950, 185, 32});
    IslandDisplay builtInAtBottom = builtIn;
    builtInAtBottom.edge = IslandEdge::bottom;
    IslandDisplay free = builtIn;
    free.isFree = true;

    struct Case {
        const char* name;
        IslandDisplay display;
        std::optional<Rect> zone;
    };
    const Case cases[] = {
        {"housing widened by 8 each side", builtIn, Rect{655.5, 950, 201, 32}},
        {"3000 wide: held at 820", displayOf({0, 0, 3000, 1600}), Rect{1090, 1594, 820, 6}},
        {"900 wide: held at 420", displayOf({100, 200, 900, 700}), Rect{340, 894, 420, 6}},
        {"1500 wide: a third", displayOf({0, 0, 1500, 900}), Rect{500, 894, 500, 6}},
        {"bottom edge ignores the housing", builtInAtBottom, Rect{504, 0, 504, 6}},
        {"free: no zone", free, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.display.hoverZone(), c.zone);
    }
    EXPECT_TRUE(builtIn.hoverZone()->contains({655.5, 950}));
    EXPECT_FALSE(builtIn.hoverZone()->contains({856.5, 960})) << "the right edge is outside";
}

TEST(IslandDisplayTest, EveryFieldTakesPartInEquality) {
    const IslandDisplay base = IslandDisplay::fromScreen(builtInScreen(), {0, 0, 1512, 982}, 24);
    const std::vector<void (*)(IslandDisplay&)> changes = {
        [](IslandDisplay& d) { d.frame.width += 1; },
        [](IslandDisplay& d) { d.ridud.reset(); },
        [](IslandDisplay& d) { d.menuBarHeight = 24; },
        [](IslandDisplay& d) { d.dockHeight = 0; },
        [](IslandDisplay& d) {
            d.standInRidud = Rect{0, 0, 165, 28.5};
        },
        [](IslandDisplay& d) { d.edge = IslandEdge::bottom; },
        [](IslandDisplay& d) { d.isFree = true; },
    };
    for (auto change : changes) {
        IslandDisplay changed = base;
        change(changed);
        EXPECT_NE(changed, base);
    }
    EXPECT_EQ(IslandDisplay::fromScreen(builtInScreen(), {0, 0, 1512, 982}, 24), base);
}

TEST(IslandDisplayTest, TheActiveScreenFrameIsTurnedIntoIslandCoordinates) {
    platform::ScreensSim screens;
    // The primary display, and a taller one to its right whose top is level with it.
    screens.setScreens(
        {{{0, 0, 1440, 900}, {0, 0, 1440, 900}}, {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}}});
    screens.setFocusedWindowFrame(ScreenRect{1500, 100, 400, 300});
    EXPECT_EQ(activeScreenFrame(screens), (Rect{1440, -180, 1920, 1080}));
    screens.setFocusedWindowFrame(std::nullopt);
    screens.setPointerLocation(platform::ScreenPoint{10, 10});
    EXPECT_EQ(activeScreenFrame(screens), (Rect{0, 0, 1440, 900}));
    screens.setScreens({});
    EXPECT_EQ(activeScreenFrame(screens), std::nullopt);

    EXPECT_EQ(islandPoint({1500.5, 100}, {0, 0, 1440, 900}), (Point{1500.5, 800}));
}

}  // namespace
}  // namespace korvane
