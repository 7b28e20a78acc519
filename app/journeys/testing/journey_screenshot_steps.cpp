// The journeys' screenshot steps: the island's Screenshot tool driven as a user drives it.

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {

namespace journey_screenshot_steps {

using namespace std::chrono_literals;

// A whole PNG file in `folder` (its signature and end chunk are there), if any.
std::optional<std::filesystem::path> wholePngIn(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".png")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.find("IEND") != std::string::npos)
            return entry.path();
    }
    return std::nullopt;
}

}  // namespace journey_screenshot_steps

std::optional<std::filesystem::path> Journey::screenshotWindowWithTheIslandTool(
    const ShownWindow& window) {
    if (!islandOpen() && !hoverIslandOpen())
        return std::nullopt;
    if (!clickNamed("Screenshot"))
        return std::nullopt;
    // The selection tool takes the pointer once it runs; a click without a drag picks the window
    // under it.
    std::this_thread::sleep_for(1500ms);
    input().clickAt(window.frame.centreX(), window.frame.centreY());
    note("clicked the " + window.className + " window in the selection tool");
    std::optional<std::filesystem::path> saved;
    if (!waitFor(
            [&] {
                return (saved = journey_screenshot_steps::wholePngIn(home() / "Desktop"))
                    .has_value();
            },
            20s, "the screenshot is saved on the Desktop"))
        return std::nullopt;
    note("the screenshot is saved as \"" + saved->filename().string() + "\"");
    if (!alive("a window's screenshot"))
        return std::nullopt;
    return saved;
}

}  // namespace korvane::journeys
