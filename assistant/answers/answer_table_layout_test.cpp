#include "assistant/answers/answer_table_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

TEST(AnswerTableLayoutTest, MinimumsFollowTheLongestWordUpToTheCap) {
    EXPECT_EQ(AnswerTableLayout::minimumWidth(40), 56);
    EXPECT_EQ(AnswerTableLayout::minimumWidth(300), 176);
    EXPECT_EQ(AnswerTableLayout::minimumWidth(0), 16);
}

TEST(AnswerTableLayoutTest, TheOfferedWidthIsSharedBetweenTheColumns) {
    const std::vector<double> natural{100, 300};
    const std::vector<double> minimums{56, 80};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::optional<double> width;
        std::vector<double> widths;
    } cases[] = {
        {"no width: preferred", std::nullopt, {100, 300}},
        {"not a number: preferred", nan, {100, 300}},
        {"infinite: preferred", infinity, {100, 300}},
        {"zero: preferred", 0.0, {100, 300}},
        {"room for all: the table hugs its content", 900.0, {100, 300}},
        {"room above the minimums shared by wishes",
         300.0,
         {56 + 164.0 * 44 / 264, 80 + 164.0 * 220 / 264}},
        {"less than the minimums: they shrink in proportion", 68.0, {28, 40}},
        {"exactly the minimums", 136.0, {56, 80}},
    };
    for (const auto& c : cases) {
        const std::vector<double> widths =
            AnswerTableLayout::columnWidths(natural, minimums, c.width);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << c.what << " column " << i;
    }
}

TEST(AnswerTableLayoutTest, NarrowNaturalColumnsStillGetTheirMinimum) {
    // A column whose cells are shorter than its longest word's minimum keeps the minimum.
    EXPECT_EQ(AnswerTableLayout::columnWidths({10, 50}, {30, 20}, std::nullopt),
              (std::vector<double>{30, 50}));
    EXPECT_TRUE(AnswerTableLayout::columnWidths({}, {}, 100.0).empty());
}

}  // namespace
}  // namespace korvane
