// The emoji grid's positions from arithmetic alone: columns for a width, section tops, the
// section shown at an offset, and where a keyboard move scrolls to.

#include "island/views/emoji/island_emoji_grid_geometry.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Ten columns: twenty frequently used emoji over a category of 35, both with headers.
const IslandEmojiGridGeometry kTwoSections{{{20, true}, {35, true}}, 10};

TEST(IslandEmojiGridGeometryTest, ColumnsAndTopsFollowTheSizes) {
    EXPECT_EQ(IslandEmojiGridGeometry::columnsFor(20), 1);
    EXPECT_EQ(IslandEmojiGridGeometry::columnsFor(339), 9);
    EXPECT_EQ(IslandEmojiGridGeometry::columnsFor(340), 10);
    EXPECT_EQ(kTwoSections.sectionTops(), (std::vector<double>{0, 90, 248}));
    const IslandEmojiGridGeometry empty{{{0, false}, {0, true}}, 4};
    EXPECT_EQ(empty.sectionTops(), (std::vector<double>{0, 0, 22}));
}

TEST(IslandEmojiGridGeometryTest, TheShownSectionIsTheLastBeginningNearTheTop) {
    EXPECT_EQ(kTwoSections.visibleSection(56), 0u);
    EXPECT_EQ(kTwoSections.visibleSection(73), 1u);
    EXPECT_FALSE(kTwoSections.visibleSection(-18));
}

TEST(IslandEmojiGridGeometryTest, AMoveScrollsOnlyAsFarAsItsRowNeeds) {
    const struct {
        std::size_t item;
        double offset, inset;
        std::optional<double> target;
    } cases[] = {
        {25, 0, 22, std::nullopt},  // row top 112: in view
        {45, 0, 22, 56},            // row top 180: its bottom to the bottom edge
        {0, 0, 22, std::nullopt},   // row top 22, right under the header
        {0, 100, 22, 0},
        {20, 100, 22, 90},          // row top 112 under the header: the section's top
        {20, 150, 0, 112},          // no header while searching: exactly its top
        {55, 0, 22, std::nullopt},  // past the last item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(kTwoSections.scrollToItem(c.item, c.offset, c.inset), c.target);
    }
    const IslandEmojiGridGeometry results{{{3, false}}, 10};
    EXPECT_FALSE(results.scrollToItem(0, -30, 0));
    EXPECT_EQ(results.scrollToItem(0, 10, 0), 0);
}

}  // namespace
}  // namespace korvane
