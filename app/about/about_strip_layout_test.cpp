#include "app/about/about_strip_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::app {
namespace {

using Rows = std::vector<AboutStripLayout::Row>;

std::vector<StripSize> equalItems(std::size_t count, double width, double height = 10) {
    return std::vector<StripSize>(count, StripSize{width, height});
}

std::vector<std::size_t> rowLengths(const Rows& rows) {
    std::vector<std::size_t> lengths;
    for (const auto& row : rows) lengths.push_back(row.size());
    return lengths;
}

TEST(AboutStripLayoutTest, GreedyWrapBreaksOnWidthAndCount) {
    struct Case {
        const char* name;
        std::vector<double> widths;
        std::size_t maxPerRow;
        double maxWidth;
        Rows expected;
    };
    const Case cases[] = {
        {"empty", {}, AboutStripLayout::kNoLimit, 100, {}},
        {"all fit", {10, 10, 10}, AboutStripLayout::kNoLimit, 100, {{0, 1, 2}}},
        // 10 + 5 + 10 + 5 + 10 = 40: a row exactly as wide as the bound still fits.
        {"exact fit", {10, 10, 10, 10}, AboutStripLayout::kNoLimit, 40, {{0, 1, 2}, {3}}},
        {"count limit", {10, 10, 10, 10, 10}, 2, 1000, {{0, 1}, {2, 3}, {4}}},
        {"wide item alone", {10, 200, 10}, AboutStripLayout::kNoLimit, 50, {{0}, {1}, {2}}},
        {"zero width bound", {10, 20, 30}, AboutStripLayout::kNoLimit, 0, {{0}, {1}, {2}}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(AboutStripLayout::wrap(testCase.widths, testCase.maxPerRow, 5, testCase.maxWidth),
                  testCase.expected)
            << testCase.name;
    }
}

// The strip's rows at several widths: greedy breaking, then evened out.
TEST(AboutStripLayoutTest, ArrangeEvensRowsAtSeveralWidths) {
    struct Case {
        const char* name;
        std::size_t items;
        double maxWidth;
        std::vector<std::size_t> rowLengths;
    };
    // Items 10 wide with 2 between them: n items need 12n - 2.
    const Case cases[] = {
        {"one row, no balancing", 7, 1000, {7}},
        {"five fit: 5 + 2 becomes 4 + 3", 7, 58, {4, 3}},
        {"four fit: 4 + 4 + 2 stays", 10, 46, {4, 4, 2}},
        {"three fit: 3 + 3 + 1 keeps its limit of 3", 7, 34, {3, 3, 1}},
        {"island strip of 25 in 280 points", 25, 280, {13, 12}},
        {"zero width: one per row", 3, 0, {1, 1, 1}},
    };
    const AboutStripLayout layout{2, 4};
    for (const auto& testCase : cases) {
        const auto arrangement = layout.arrange(equalItems(testCase.items, 10), testCase.maxWidth);
        EXPECT_EQ(rowLengths(arrangement.rows), testCase.rowLengths) << testCase.name;
    }
}

TEST(AboutStripLayoutTest, SizeThatFits) {
    const AboutStripLayout layout{6, 4};
    struct Case {
        const char* name;
        std::vector<StripSize> sizes;
        std::optional<double> width;
        StripSize expected;
    };
    const Case cases[] = {
        {"no children", {}, 100, {0, 0}},
        {"no width proposed: one row", equalItems(10, 10), std::nullopt, {10 * 10 + 9 * 6, 10}},
        {"two rows", equalItems(7, 10, 12), 70, {4 * 10 + 3 * 6, 12 * 2 + 4}},
        {"zero width: widest item", {{10, 10}, {30, 10}, {20, 10}}, 0, {30, 38}},
        {"mixed heights in a row", {{10, 10}, {10, 14}}, 100, {26, 14}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(layout.sizeThatFits(testCase.sizes, testCase.width), testCase.expected)
            << testCase.name;
    }
}

TEST(AboutStripLayoutTest, PlacesRowsFromTheLeadingEdgeCentredVertically) {
    const AboutStripLayout layout{6, 4};
    // Row 1: 10x10 and 10x14 (14 high, the short one 2 down); row 2: one item wider than the box.
    const std::vector<StripSize> sizes = {{10, 10}, {10, 14}, {80, 8}};
    const auto positions = layout.place(sizes, {5, 7}, 50);
    const std::vector<StripPoint> expected = {{5, 9}, {21, 7}, {5, 7 + 14 + 4}};
    EXPECT_EQ(positions, expected);
}

}  // namespace
}  // namespace korvane::app
