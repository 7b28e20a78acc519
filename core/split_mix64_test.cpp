#include "core/split_mix64.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SplitMix64Test, FollowsThePublishedSequence) {
    // The published SplitMix64 sequence of seed 1234567.
    SplitMix64 generator(1234567);
    EXPECT_EQ(generator.next(), 6457827717110365317ull);
    EXPECT_EQ(generator.next(), 3203168211198807973ull);
    EXPECT_EQ(generator.state(), 1234567 + 2 * SplitMix64::kStep);

    SplitMix64 uniform(1234567);
    EXPECT_EQ(uniform.uniform(), static_cast<double>(6457827717110365317ull >> 11) * 0x1.0p-53);
    // The largest draw stays below 1.
    EXPECT_LT(static_cast<double>(~0ull >> 11) * 0x1.0p-53, 1.0);
}

}  // namespace
}  // namespace korvane
