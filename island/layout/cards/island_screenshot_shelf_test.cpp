// The Screenshots page's own decisions: the setting capsules' titles and help as the settings
// change, the folder's shown name, the empty shelf's two messages, the cards' help and click, the
// strip's edges, page steps and wheel turns, and where a card's detail pops out.

#include "island/layout/cards/island_screenshot_shelf.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandScreenshotShelfTest, TheCapsulesSayWhatAClickWillDo) {
    const IslandScreenshotsCapsule clipboardOn = islandScreenshotsClipboardCapsule(true);
    EXPECT_EQ(clipboardOn.title, "Clipboard");
    EXPECT_EQ(clipboardOn.help, "Screenshots are copied to the clipboard — click to stop");
    EXPECT_TRUE(clipboardOn.on);
    EXPECT_EQ(islandScreenshotsClipboardCapsule(false).help,
              "Copy every screenshot to the clipboard");

    const IslandScreenshotsCapsule folderOff =
        islandScreenshotsFolderCapsule(false, "/home/ada/Desktop");
    EXPECT_EQ(folderOff.title, "Desktop");
    EXPECT_EQ(folderOff.help, "Save every screenshot to Desktop");
    EXPECT_FALSE(folderOff.on);
    EXPECT_EQ(islandScreenshotsFolderCapsule(true, "/home/ada/Pictures/Shots/").help,
              "Screenshots are saved to Shots — click to stop");
}

TEST(IslandScreenshotShelfTest, AFolderShowsItsLastName) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/ada/Desktop", "Desktop"},
        {"/home/ada/Desktop/", "Desktop"},
        {"/home/ada/./Pictures//", "Pictures"},
        {"/", "/"},
        // A folder that does not exist still shows its name.
        {"/nowhere/Gone", "Gone"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandScreenshotsFolderName(c.path), c.name) << c.path;
}

TEST(IslandScreenshotShelfTest, TheEmptyShelfSaysWhetherScreenshotsAreKept) {
    const IslandShelfMessage kept = islandShelfMessage(true);
    EXPECT_EQ(kept.title, "No Screenshots Yet");
    EXPECT_EQ(kept.body, "The ones you take land here, ready to drag into any app.");
    EXPECT_FALSE(kept.offersKeeping);
    const IslandShelfMessage off = islandShelfMessage(false);
    EXPECT_EQ(off.title, "Recent Screenshots Are Off");
    EXPECT_TRUE(off.offersKeeping);
}

TEST(IslandScreenshotShelfTest, ACardsClickPastesOrCopiesAsTheSettingSays) {
    EXPECT_EQ(islandShelfCardHelp(true), "Click to paste, or drag it into any app");
    EXPECT_EQ(islandShelfClickUse(true), ScreenshotUse::paste);
    EXPECT_EQ(islandShelfCardHelp(false), "Click to copy, or drag it into any app");
    EXPECT_EQ(islandShelfClickUse(false), ScreenshotUse::copy);
}

TEST(IslandScreenshotShelfTest, AnEdgeShowsWhileMoreThanFourPointsLieBeyondIt) {
    using E = IslandShelfEdge;
    const struct {
        IslandShelfStripMetrics metrics;
        bool leading;
        bool trailing;
    } cases[] = {
        // Content narrower than the strip: no edges.
        {{0, 0, 500}, false, false},    {{3, 400, 500}, false, true},  {{5, 400, 500}, true, true},
        {{396, 400, 500}, true, false}, {{395, 400, 500}, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(islandShelfEdgeShown(c.metrics, E::leading), c.leading) << c.metrics.offset;
        EXPECT_EQ(islandShelfEdgeShown(c.metrics, E::trailing), c.trailing) << c.metrics.offset;
    }
}

TEST(IslandScreenshotShelfTest, APageStepKeepsACardAndSnapsNearTheEnds) {
    using E = IslandShelfEdge;
    const struct {
        IslandShelfStripMetrics metrics;
        E edge;
        double target;
    } cases[] = {
        {{0, 1000, 500}, E::trailing, 366},
        {{700, 1000, 500}, E::trailing, 1000},
        {{100, 1000, 200}, E::leading, 0},
        {{30, 50, 200}, E::leading, 0},
        {{600, 1000, 500}, E::leading, 234},
        // Before the first geometry report everything is zero.
        {{0, 0, 0}, E::trailing, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(islandShelfPageTarget(c.metrics, c.edge), c.target)
            << c.metrics.offset << " " << c.metrics.width;
}

TEST(IslandScreenshotShelfTest, AVerticalWheelTurnMovesTheStripSideways) {
    const struct {
        IslandShelfWheel wheel;
        std::optional<double> delta;
    } cases[] = {
        // A mouse wheel notch towards the user: 24 points towards the older screenshots.
        {{{0, 0}, {0, -120}, false}, 24},
        // A touchpad's pixels as they are, upwards towards the newer ones.
        {{{0, 5}, {0, 40}, false}, -5},
        {{{0, 0}, {0, -120}, true}, -24},
        // Mostly sideways, or nothing vertical: the strip scrolls by itself.
        {{{6, 5}, {0, 0}, false}, std::nullopt},
        {{{0, 0}, {120, 120}, false}, std::nullopt},
        {{{0, 0}, {0, 0}, false}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandShelfWheelDelta(c.wheel), c.delta)
            << c.wheel.pixels.y << " " << c.wheel.angle.y;

    // A sideways swipe moves the strip by itself; a vertical turn is no swipe.
    EXPECT_EQ(islandShelfSwipeDelta({{-6, 5}, {0, 0}, false}), 6);
    EXPECT_EQ(islandShelfSwipeDelta({{0, 0}, {120, 0}, false}), -24);
    EXPECT_EQ(islandShelfSwipeDelta({{0, 0}, {0, -120}, false}), std::nullopt);
    EXPECT_EQ(islandShelfSwipeDelta({{0, 0}, {0, 0}, false}), std::nullopt);

    EXPECT_DOUBLE_EQ(islandShelfWheelTarget({0, 0, 500}, 24), 0);
    EXPECT_DOUBLE_EQ(islandShelfWheelTarget({990, 1000, 500}, 24), 1000);
    EXPECT_DOUBLE_EQ(islandShelfWheelTarget({10, 1000, 500}, -24), 0);
    EXPECT_DOUBLE_EQ(islandShelfWheelTarget({100, 1000, 500}, 24), 124);
}

TEST(IslandScreenshotShelfTest, TheDetailPopsOutBesideItsCardInsideTheArea) {
    const struct {
        Rect card;
        Size area;
        Point origin;
    } cases[] = {
        {{100, 0, 126, 70}, {800, 300}, {234, 0}},
        {{500, 0, 126, 70}, {800, 300}, {116, 0}},
        {{200, 0, 126, 70}, {500, 300}, {0, 0}},
        // Centred on the card's middle, kept above the area's foot and below its top.
        {{100, 155, 126, 70}, {800, 200}, {234, 52}},
        {{100, -5, 126, 70}, {800, 200}, {234, 0}},
        {{100, 78, 126, 70}, {800, 400}, {234, 39}},
        // An area lower than the detail: at its top.
        {{100, 20, 126, 70}, {800, 100}, {234, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandShelfDetailOrigin(c.card, c.area), c.origin)
            << c.card.x << "," << c.card.y << " in " << c.area.width << "x" << c.area.height;
}

}  // namespace
}  // namespace korvane
