#include "platform/linux/display/internal/gamma_ramps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korvane::platform {
namespace {

GammaRamp straightRamp(std::size_t size) {
    GammaRamp ramp;
    for (std::size_t i = 0; i < size; ++i) {
        const auto value = static_cast<unsigned short>(65535 * i / (size - 1));
        ramp.red.push_back(value);
        ramp.green.push_back(value);
        ramp.blue.push_back(value);
    }
    return ramp;
}

TEST(GammaRampsTest, EachChannelKeepsItsFactorOfTheRamp) {
    const GammaRamp own = straightRamp(256);
    const GammaRamp warm = scaledGammaRamp(own, {1.0, 0.5, 0.25});
    EXPECT_EQ(warm.red, own.red);
    EXPECT_EQ(warm.green.back(), 32768);
    EXPECT_EQ(warm.blue.back(), 16384);
    EXPECT_EQ(warm.blue.front(), 0);
    // Factors beyond 0...1, or not numbers, are held to it (NaN as no change).
    const GammaRamp held = scaledGammaRamp(own, {2.0, -1.0, std::nan("")});
    EXPECT_EQ(held.red, own.red);
    EXPECT_EQ(held.green.back(), 0);
    EXPECT_EQ(held.blue, own.blue);
    // A server that never set a ramp reports black: the straight ramp stands in for it.
    GammaRamp unset;
    unset.red = unset.green = unset.blue = std::vector<unsigned short>(256, 0);
    EXPECT_EQ(scaledGammaRamp(unset, {1, 1, 1}), own);
}

TEST(GammaRampsTest, TheKeptRampsReadBackAndADamagedFileGivesNothing) {
    GammaRamp short3;
    short3.red = {0, 100, 65535};
    short3.green = {0, 200, 60000};
    short3.blue = {0, 300, 50000};
    const SavedGammaRamps saved{{59, straightRamp(256)}, {77, short3}};
    EXPECT_EQ(decodedGammaRamps(encodedGammaRamps(saved)), saved);

    const char* damaged[] = {
        "",
        "not json",
        R"({"crtcs": 5})",
        R"({"crtcs": [{"crtc": 1, "red": [1, 2], "green": [1], "blue": [1, 2]}]})",
        R"({"crtcs": [{"crtc": 1, "red": [], "green": [], "blue": []}]})",
        R"({"crtcs": [{"crtc": 1, "red": [70000], "green": [1], "blue": [1]}]})",
        R"({"crtcs": [{"crtc": -1, "red": [1], "green": [1], "blue": [1]}]})",
    };
    for (const char* text : damaged)
        EXPECT_EQ(decodedGammaRamps(text), std::nullopt) << text;
    std::string huge = R"({"crtcs": [{"crtc": 1, "red": [)";
    for (std::size_t i = 0; i <= kMostGammaRampEntries; ++i)
        huge += (i ? ",1" : "1");
    huge += R"(], "green": [1], "blue": [1]}]})";
    EXPECT_EQ(decodedGammaRamps(huge), std::nullopt) << "more entries than a ramp has";
}

}  // namespace
}  // namespace korvane::platform
