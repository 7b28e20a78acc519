#include "core/format/percent_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(PercentTextTest, WritesTheWholePercentageAsTheLocaleDoes) {
    EXPECT_EQ(formatPercent(100, "en_US"), "100%");
    EXPECT_EQ(formatPercent(42, "en_US"), "42%");
    EXPECT_EQ(formatPercent(100, "de_DE"), "100\u00a0%");
    EXPECT_EQ(formatPercent(130, "en_US"), "130%") << "no clamping";
    EXPECT_EQ(formatPercent(-3, "en_US"), "-3%");
}

}  // namespace
}  // namespace korvane
