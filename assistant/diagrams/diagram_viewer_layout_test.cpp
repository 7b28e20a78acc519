#include "assistant/diagrams/diagram_viewer_layout.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(DiagramViewerLayoutTest, TheCanvasFramesThePictureAboveTheToolbarBand) {
    const DiagramViewerCanvas framed = diagramViewerCanvas({100, 50});
    EXPECT_EQ(framed.canvas, (Size{148, 138}));
    EXPECT_EQ(framed.picture, (Rect{24, 24, 100, 50}));
    // 64 below the picture, counted from the bottom.
    EXPECT_DOUBLE_EQ(framed.canvas.height - framed.picture.maxY(), 64);
}

TEST(DiagramViewerLayoutTest, TheWindowFitsTheScreenAtMostTwiceTheCanvasAndNoSmallerThan480By320) {
    struct Case {
        const char* name;
        Size picture;
        std::optional<Size> visible;
        Size content;
    };
    const Case cases[] = {
        {"a small diagram grows twice, then to the minimum",
         {100, 50},
         Size{1440, 900},
         {480, 320}},
        {"a large one shrinks to fit", {2000, 1000}, Size{1440, 900}, {1238.4, 1088 * 0.6046875}},
        {"a middling one doubles", {300, 200}, Size{1440, 900}, {696, 576}},
        {"without a screen the area is 1280 x 800",
         {2000, 1000},
         std::nullopt,
         {1100.8, 1088 * (1100.8 / 2048)}},
        {"a screen smaller than the minimum limits it", {100, 50}, Size{400, 300}, {344, 246}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Size content =
            diagramViewerContentSize(diagramViewerCanvas(c.picture).canvas, c.visible);
        EXPECT_NEAR(content.width, c.content.width, 1e-9);
        EXPECT_NEAR(content.height, c.content.height, 1e-9);
    }
}

TEST(DiagramViewerLayoutTest, ACanvasWithoutSizeTakesTheWholeLimit) {
    const Size unsized = diagramViewerContentSize({0, 100}, Size{1000, 1000});
    EXPECT_NEAR(unsized.width, 860, 1e-9);
    EXPECT_NEAR(unsized.height, 820, 1e-9);
    const Size negative = diagramViewerContentSize({100, -1}, std::nullopt);
    EXPECT_NEAR(negative.width, 1100.8, 1e-9);
    EXPECT_NEAR(negative.height, 656, 1e-9);
}

TEST(DiagramViewerLayoutTest, TheCanvasFitsTheWindowCentredUpToFourTimes) {
    const DiagramViewerCanvas framed = diagramViewerCanvas({100, 50});  // canvas 148 x 138
    struct Case {
        Size window;
        Rect picture;
    };
    const Case cases[] = {
        // Twice: the height limits it; centred across.
        {{480, 276}, {240 - 148 + 48, 48, 200, 100}},
        // At most four times, centred both ways.
        {{1000, 1000}, {500 - 296 + 96, 500 - 276 + 96, 400, 200}},
        // Shrunk.
        {{74, 69}, {12, 12, 50, 25}},
    };
    for (const Case& c : cases) {
        const Rect placed = diagramViewerFittedPicture(framed, c.window);
        EXPECT_NEAR(placed.x, c.picture.x, 1e-9) << c.window.width;
        EXPECT_NEAR(placed.y, c.picture.y, 1e-9) << c.window.width;
        EXPECT_NEAR(placed.width, c.picture.width, 1e-9) << c.window.width;
        EXPECT_NEAR(placed.height, c.picture.height, 1e-9) << c.window.width;
    }
}

}  // namespace
}  // namespace korvane
