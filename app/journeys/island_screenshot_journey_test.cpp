// A screenshot with the island's Screenshot tool: the user opens the island, presses the tool and
// clicks a window in the selection tool; the window's picture is saved on the Desktop (and
// copied), the program lives on and ends cleanly.

#include <cstdint>
#include <fstream>
#include <string>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace island_screenshot_journey {

using UserJourney = Journey;

TEST_F(UserJourney, AWindowTakenWithTheIslandsScreenshotToolIsSavedOnTheDesktop) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    const std::optional<std::filesystem::path> saved =
        screenshotWindowWithTheIslandTool(target->window);
    ASSERT_TRUE(saved);
    // The picture is the window's: about its size (with or without its frame), not the screen's.
    std::ifstream in(*saved, std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(png.size(), 24u);
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(png[at + i]);
        return static_cast<int>(value);
    };
    const int width = side(16);
    const int height = side(20);
    const ScreenRect window = target->window.frame;
    EXPECT_GE(width, window.width - 2) << width << " x " << height;
    EXPECT_LE(width, window.width + 40) << width << " x " << height;
    EXPECT_GE(height, window.height - 2) << width << " x " << height;
    EXPECT_LE(height, window.height + 60) << width << " x " << height;
    finish();
}

}  // namespace island_screenshot_journey
}  // namespace korvane::journeys
