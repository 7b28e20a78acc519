// The muted-microphone strip's symbol and icon sizes for the strip's height.

#include "island/layout/tool_looks/island_microphone_strip_look.h"

#include <gtest/gtest.h>

namespace korvane {
namespace microphone_strip_look_test {

TEST(IslandMicrophoneStripLookTest, TheSymbolAndIconFitTheStripAndNeverFallBelowOnePoint) {
    const struct {
        double height;
        IslandMicrophoneStripSizes sizes;
    } cases[] = {{24, {9, 14}}, {40, {13, 18}}, {32, {13, 18}}, {14, {1, 4}}, {0, {1, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(islandMicrophoneStripSizes(c.height), c.sizes) << c.height;
}

}  // namespace microphone_strip_look_test
}  // namespace korvane
