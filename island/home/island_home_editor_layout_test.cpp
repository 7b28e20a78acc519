#include "island/home/island_home_editor_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace korvane {
namespace {

using EditorTarget = IslandHomeEditorLayout::Target;
using EditorTargetKind = IslandHomeEditorLayout::Target::Kind;

std::vector<IslandWidgetSize> defaultPageSizes() {
    const auto m = IslandWidgetSize::medium;
    const auto s = IslandWidgetSize::small;
    return {m, m, m, s, s, s, s, s};
}

TEST(IslandHomeEditorLayout, LaysOutThePageTheHeaderAndTheShelf) {
    const auto layout = IslandHomeEditorLayout::make(defaultPageSizes(), 21, 520);
    EXPECT_EQ(layout.columns, 4);
    EXPECT_DOUBLE_EQ(layout.cellWidth, 124);
    EXPECT_DOUBLE_EQ(layout.pageHeight, 400);
    ASSERT_EQ(layout.pageFrames.size(), 8u);
    EXPECT_EQ(layout.pageFrames[1], (Rect{264, 0, 256, 128}));
    EXPECT_EQ(layout.pageFrames[3], (Rect{264, 136, 124, 128}));
    EXPECT_EQ(layout.pageFrames[4], (Rect{396, 136, 124, 128}));
    EXPECT_EQ(layout.headerFrame, (Rect{0, 408, 520, 26}));
    EXPECT_EQ(layout.shelfColumns, 2);
    ASSERT_EQ(layout.shelfFrames.size(), 21u);
    EXPECT_EQ(layout.shelfFrames[0], (Rect{0, 434, 256, 44}));
    EXPECT_EQ(layout.shelfFrames[3], (Rect{264, 486, 256, 44}));
    EXPECT_DOUBLE_EQ(layout.height, 998);

    // An empty page is one row high; no shelf ends at the header.
    const auto empty = IslandHomeEditorLayout::make({}, 0, 520);
    EXPECT_DOUBLE_EQ(empty.pageHeight, 128);
    EXPECT_DOUBLE_EQ(empty.height, empty.headerFrame.maxY());
}

TEST(IslandHomeEditorLayout, ColumnsFollowTheWidthAndUnusableWidthsLayOutNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double width;
        int columns;
        double cellWidth;
        int shelfColumns;
    } cases[] = {
        {496, 4, 118, 2}, {622, 5, 118, 3}, {100, 4, 19, 1}, {-50, 4, 0, 1},
        {nan, 0, 0, 0},   {inf, 0, 0, 0},   {-inf, 0, 0, 0}, {1e300, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto layout = IslandHomeEditorLayout::make(defaultPageSizes(), 3, c.width);
        EXPECT_EQ(layout.columns, c.columns) << c.width;
        EXPECT_DOUBLE_EQ(layout.cellWidth, c.cellWidth) << c.width;
        EXPECT_EQ(layout.shelfColumns, c.shelfColumns) << c.width;
        EXPECT_EQ(IslandHomeGridMeasures::columns(c.width), c.columns) << c.width;
        for (const Rect& frame : layout.pageFrames) {
            EXPECT_GE(frame.width, 0) << c.width;
            EXPECT_TRUE(std::isfinite(frame.x)) << c.width;
        }
        if (c.columns == 0) {
            EXPECT_TRUE(layout.pageFrames.empty());
            EXPECT_TRUE(layout.shelfFrames.empty());
            EXPECT_FALSE(layout.target({10, 10}, {}));
        }
    }
}

TEST(IslandHomeEditorLayout, HitTestFindsBadgesSizeChoicesTilesAndShelfTiles) {
    const std::vector<IslandHomeWidgets::Item> page = {
        {IslandWidget::nowPlaying, IslandWidgetSize::medium, true},
        {IslandWidget::stopwatch, IslandWidgetSize::small, true},
    };
    const std::vector<IslandWidgetSize> sizes = {IslandWidgetSize::medium, IslandWidgetSize::small};
    const auto layout = IslandHomeEditorLayout::make(sizes, 2, 520);
    // Now playing: 0...256 wide; its choices centred at 128: small at 99...127, medium 129...157,
    // both from y 100 to 120. Stopwatch: 264...388.
    const struct {
        Point point;
        std::optional<EditorTarget> target;
    } cases[] = {
        {{7, 7}, EditorTarget{EditorTargetKind::remove, 0}},
        {{4, 4}, EditorTarget{EditorTargetKind::remove, 0}},
        {{2, 2}, EditorTarget{EditorTargetKind::pageWidget, 0}},
        {{100, 110}, EditorTarget{EditorTargetKind::size, 0, IslandWidgetSize::small}},
        {{150, 110}, EditorTarget{EditorTargetKind::size, 0, IslandWidgetSize::medium}},
        {{200, 60}, EditorTarget{EditorTargetKind::pageWidget, 0}},
        {{270, 10}, EditorTarget{EditorTargetKind::remove, 1}},
        // The same spot on a tile of one size is the tile.
        {{326, 110}, EditorTarget{EditorTargetKind::pageWidget, 1}},
        {{10, layout.headerFrame.y + 5}, std::nullopt},
        {{10, layout.shelfFrames[0].y + 5}, EditorTarget{EditorTargetKind::add, 0}},
        {{300, layout.shelfFrames[1].y + 5}, EditorTarget{EditorTargetKind::add, 1}},
        {{10, layout.height + 5}, std::nullopt},
        // Right and bottom edges are outside.
        {{256, 60}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.target(c.point, page), c.target) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace korvane
