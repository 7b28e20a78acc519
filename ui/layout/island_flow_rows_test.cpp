#include "ui/layout/island_flow_rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RowsCase {
    const char* name;
    std::vector<IslandFlowSize> children;
    double spacing;
    double maxWidth;
    std::vector<IslandFlowRow> rows;
};

class IslandFlowRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(IslandFlowRowsTest, BreaksChildrenIntoRows) {
    const RowsCase& c = GetParam();
    EXPECT_EQ(islandFlowRows(c.children, c.spacing, c.maxWidth), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IslandFlowRowsTest,
    ::testing::Values(
        RowsCase{"NoChildren", {}, 6, 100, {}},
        // 40 + 6 + 50 lands exactly on 96 and stays; the third child starts the second row.
        RowsCase{"ExactFitStaysOnTheRow",
                 {{40, 24}, {50, 24}, {30, 24}},
                 6,
                 96,
                 {{{0, 1}, 0, 96, 24}, {{2}, 30, 30, 24}}},
        RowsCase{"OnePointLessWraps",
                 {{40, 24}, {50, 24}, {30, 24}},
                 6,
                 95.9,
                 {{{0}, 0, 40, 24}, {{1, 2}, 30, 86, 24}}},
        // A child wider than the row sits alone; the next one starts a new row.
        RowsCase{"TooWideChildSitsAlone",
                 {{10, 20}, {200, 20}, {10, 20}},
                 4,
                 100,
                 {{{0}, 0, 10, 20}, {{1}, 24, 200, 20}, {{2}, 48, 10, 20}}},
        RowsCase{"FirstChildNeverMovedOn", {{500, 20}}, 6, 100, {{{0}, 0, 500, 20}}},
        // The row is as tall as its tallest child; the next row starts below it plus spacing.
        RowsCase{"TallestChildSetsTheRowHeight",
                 {{20, 20}, {20, 24}, {50, 10}},
                 6,
                 46,
                 {{{0, 1}, 0, 46, 24}, {{2}, 30, 50, 10}}},
        RowsCase{"InfiniteWidthKeepsOneRow",
                 {{40, 24}, {50, 24}, {30, 24}},
                 6,
                 kInfinity,
                 {{{0, 1, 2}, 0, 132, 24}}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return info.param.name; });

TEST(IslandFlowSizeThatFits, ReportsTheProposedWidthAndTheRowsHeight) {
    const std::vector<IslandFlowSize> chips = {{40, 24}, {50, 24}, {30, 24}};
    EXPECT_EQ(islandFlowSizeThatFits(chips, 6, 96.0), (IslandFlowSize{96, 54}));
    EXPECT_EQ(islandFlowSizeThatFits(chips, 6, 300.0), (IslandFlowSize{300, 24}));
}

TEST(IslandFlowSizeThatFits, IdealSizeIsOneRow) {
    const std::vector<IslandFlowSize> chips = {{40, 20}, {50, 24}, {30, 24}};
    EXPECT_EQ(islandFlowSizeThatFits(chips, 6, std::nullopt), (IslandFlowSize{132, 24}));
}

TEST(IslandFlowSizeThatFits, InfiniteOrUnusableProposalGivesTheWidestRowNotInfinity) {
    const std::vector<IslandFlowSize> chips = {{40, 20}, {50, 24}};
    for (const double proposal :
         {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(), -5.0}) {
        EXPECT_EQ(islandFlowSizeThatFits(chips, 6, proposal), (IslandFlowSize{96, 24})) << proposal;
    }
}

TEST(IslandFlowSizeThatFits, NoChildrenTakeNoHeight) {
    EXPECT_EQ(islandFlowSizeThatFits({}, 6, 120.0), (IslandFlowSize{120, 0}));
    EXPECT_EQ(islandFlowSizeThatFits({}, 6, std::nullopt), (IslandFlowSize{0, 0}));
}

// The reminder flow measures what its rows take, whatever width it was offered.
TEST(ReminderFlowSizeThatFits, MeasuresTheWidestRowAndTheRowsHeight) {
    const std::vector<IslandFlowSize> chips = {{80, 24}, {90, 20}, {70, 24}};
    const struct {
        const char* name;
        std::vector<IslandFlowSize> children;
        std::optional<double> proposal;
        IslandFlowSize size;
    } cases[] = {
        // 80 + 6 + 90 = 176 share the first row; 70 starts the second.
        {"rows narrower than the proposal", chips, 180.0, {176, 24 + 6 + 24}},
        // 90 wraps; 70 joins it there (166), two rows.
        {"a hair less", chips, 175.9, {166, 24 + 6 + 24}},
        {"a chip wider than the space", {{250, 24}, {40, 24}}, 180.0, {250, 24 + 6 + 24}},
        {"no children", {}, 180.0, {0, 0}},
        {"no children and no proposal", {}, std::nullopt, {0, 0}},
        {"a proposal of 0: a row each", chips, 0.0, {90, 24 + 6 + 20 + 6 + 24}},
        {"no proposal: one row", chips, std::nullopt, {252, 24}},
        {"an infinite proposal: one row", chips, kInfinity, {252, 24}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reminderFlowSizeThatFits(c.children, 6, c.proposal), c.size) << c.name;
}

TEST(IslandFlowPlacements, RowsAreLeftAlignedAndChildrenHangFromTheRowTop) {
    const std::vector<IslandFlowSize> chips = {{20, 20}, {30, 24}, {50, 10}, {10, 10}};
    const std::vector<IslandFlowPlacement> expected = {
        {0, 0, 20, 20}, {26, 0, 30, 24}, {0, 30, 50, 10}, {56, 30, 10, 10}};
    EXPECT_EQ(islandFlowPlacements(chips, 6, 70), expected);
}

TEST(IslandFlowPlacements, OverwideChildExtendsPastTheBounds) {
    const std::vector<IslandFlowSize> chips = {{120, 20}, {10, 20}};
    const std::vector<IslandFlowPlacement> expected = {{0, 0, 120, 20}, {0, 26, 10, 20}};
    EXPECT_EQ(islandFlowPlacements(chips, 6, 80), expected);
}

// The chip flow: the attendee field's chips with its input last (spacing 5, input at least 96).
TEST(ChipFlowLayoutRows, TheLastChildCountsAsItsMinimumAndFillsTheRestOfItsRow) {
    // The input is ideally 200 wide, yet it counts as 96: it joins the chips' row.
    const std::vector<IslandFlowSize> children = {{40, 20}, {50, 20}, {200, 20}};
    EXPECT_EQ(
        chipFlowPlacements(children, 5, 96, 300),
        (std::vector<IslandFlowPlacement>{{0, 0, 40, 20}, {45, 0, 50, 20}, {100, 0, 200, 20}}));
    // 96 + 5 no longer fits after the chips: the input goes to a row of its own, across it all.
    EXPECT_EQ(
        chipFlowPlacements(children, 5, 96, 180),
        (std::vector<IslandFlowPlacement>{{0, 0, 40, 20}, {45, 0, 50, 20}, {0, 25, 180, 20}}));
    EXPECT_EQ(chipFlowSizeThatFits(children, 5, 96, 180.0), (IslandFlowSize{180, 45}));
}

TEST(ChipFlowLayoutRows, EqualFitsAndWideChildrenAreCappedAloneInTheirRow) {
    const std::vector<IslandFlowSize> chips = {{40, 20}, {50, 20}, {60, 20}, {10, 20}};
    // The last child (10) counts as 10 here: rows of 40 + 50 (95 fits in 95), then 60 + 10.
    const auto placed = chipFlowPlacements(chips, 5, 10, 95);
    EXPECT_EQ(placed[1], (IslandFlowPlacement{45, 0, 50, 20}));
    EXPECT_EQ(placed[2], (IslandFlowPlacement{0, 25, 60, 20}));
    EXPECT_EQ(placed[3], (IslandFlowPlacement{65, 25, 30, 20})) << "stretched to the right edge";

    const std::vector<IslandFlowSize> wide = {{250, 20}, {30, 20}, {10, 20}};
    EXPECT_EQ(
        chipFlowPlacements(wide, 5, 96, 100),
        (std::vector<IslandFlowPlacement>{{0, 0, 100, 20}, {0, 25, 30, 20}, {0, 50, 100, 20}}));
}

TEST(ChipFlowLayoutRows, ChildrenAreCentredInTallerRows) {
    const std::vector<IslandFlowSize> children = {{40, 30}, {50, 20}, {96, 20}};
    const auto placed = chipFlowPlacements(children, 5, 96, 300);
    EXPECT_EQ(placed[0].y, 0);
    EXPECT_EQ(placed[1].y, 5);
    EXPECT_EQ(placed[2].y, 5);
}

TEST(ChipFlowLayoutRows, SizesForEmptyZeroAndUnboundedProposals) {
    EXPECT_EQ(chipFlowSizeThatFits({}, 5, 96, 300.0), (IslandFlowSize{300, 0}));
    EXPECT_EQ(chipFlowSizeThatFits({}, 5, 96, std::nullopt), (IslandFlowSize{0, 0}));
    EXPECT_TRUE(chipFlowPlacements({}, 5, 96, 300).empty());
    const std::vector<IslandFlowSize> children = {{40, 20}, {50, 20}, {200, 20}};
    // Without a width every child shares one row, the input counted at 96.
    EXPECT_EQ(chipFlowSizeThatFits(children, 5, 96, std::nullopt), (IslandFlowSize{196, 20}));
    // A width of 0: a row each, every child given width 0.
    EXPECT_EQ(chipFlowSizeThatFits(children, 5, 96, 0.0), (IslandFlowSize{0, 70}));
    for (const IslandFlowPlacement& place : chipFlowPlacements(children, 5, 96, 0))
        EXPECT_EQ(place.width, 0);
}

// A polish breaks the chip flow's rows once; what it reads must match the sizes the layout reports.
TEST(ChipFlowLayoutRows, OnePolishReadsTheSameSizesAsTheFits) {
    const struct {
        const char* name;
        std::vector<IslandFlowSize> children;
        double lastMinWidth;
        double width;
    } cases[] = {
        {"no children", {}, 96, 300},
        {"all on one row", {{40, 20}, {50, 20}, {200, 20}}, 96, 300},
        {"the input on a row of its own", {{40, 20}, {50, 20}, {200, 20}}, 96, 180},
        {"rows of different heights", {{40, 30}, {50, 20}, {60, 24}, {10, 20}}, 10, 95},
        {"a child wider than the flow", {{250, 20}, {30, 20}, {10, 20}}, 96, 100},
        {"no width at all", {{40, 20}, {50, 20}, {200, 20}}, 96, 0},
    };
    for (const auto& flow : cases) {
        SCOPED_TRACE(flow.name);
        EXPECT_EQ(chipFlowOneRowWidth(flow.children, 5, flow.lastMinWidth),
                  chipFlowSizeThatFits(flow.children, 5, flow.lastMinWidth, std::nullopt).width);
        const ChipFlowArrangement arranged =
            chipFlowArrangement(flow.children, 5, flow.lastMinWidth, flow.width);
        EXPECT_EQ(arranged.height,
                  chipFlowSizeThatFits(flow.children, 5, flow.lastMinWidth, flow.width).height);
        EXPECT_EQ(arranged.placements.size(), flow.children.size());
        EXPECT_EQ(islandFlowOneRowWidth(flow.children, 6),
                  islandFlowSizeThatFits(flow.children, 6, std::nullopt).width);
    }
}

}  // namespace
}  // namespace korvane
