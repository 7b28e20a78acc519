// The journeys' screenshot steps: the island's Screenshot tool driven as a user drives it:
// clicked for a picture, held for the screenshots page.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {

using namespace std::chrono_literals;

namespace journey_screenshot_steps {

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

// The band's settings button on the screenshots page alone, and the tool's name as a screen
// reader reads them.
constexpr const char* kScreenshotProgram = "Korvane";
constexpr const char* kScreenshotsPageSign = "Screenshot Settings…";
constexpr const char* kScreenshotToolName = "Screenshot";

}  // namespace journey_screenshot_steps

std::optional<std::filesystem::path> Journey::screenshotWindowWithTheIslandTool(
    const ShownWindow& window) {
    if (!islandOpen() && !hoverIslandOpen())
        return std::nullopt;
    if (!clickNamed("Screenshot"))
        return std::nullopt;
    // The selection tool takes the pointer once it runs; a click without a drag picks the window
    // under it.
    if (!waitFor([&] { return view().pointerGrabbed(); }, "the selection tool takes the pointer"))
        return std::nullopt;
    input().clickAt(window.frame.centreX(), window.frame.centreY());
    note("clicked the " + window.className + " window in the selection tool");
    std::optional<std::filesystem::path> saved;
    if (!waitFor(
            [&] {
                return (saved = journey_screenshot_steps::wholePngIn(home() / "Desktop"))
                    .has_value();
            },
            "the screenshot is saved on the Desktop"))
        return std::nullopt;
    note("the screenshot is saved as \"" + saved->filename().string() + "\"");
    if (!alive("a window's screenshot"))
        return std::nullopt;
    return saved;
}

bool Journey::holdTheScreenshotToolForItsPage() {
    using namespace journey_screenshot_steps;
    if (!islandOpen() && !hoverIslandOpen())
        return false;
    std::optional<ScreenRect> tool;
    if (!waitFor(
            [&] {
                return (tool = accessibleFrame(kScreenshotProgram, kScreenshotToolName))
                    .has_value();
            },
            "the island shows its Screenshot tool"))
        return false;
    // Past the 0.4 s that make a hold, once the island's opening has settled; let go within the
    // second after it, which swallows the release's click (a later one would take a screenshot).
    tool = stillFrameOf([&] { return accessibleFrame(kScreenshotProgram, kScreenshotToolName); },
                        "the Screenshot tool");
    if (!tool)
        return false;
    input().holdAt(tool->centreX(), tool->centreY(), 900ms);
    return waitFor([] { return accessibleShows(kScreenshotProgram, kScreenshotsPageSign); },
                   "the Screenshot tool's hold opens the screenshots page");
}

bool Journey::openTheScreenshotsPageByHoldingTheScreenshotTool() {
    using namespace journey_screenshot_steps;
    if (!islandOpen() && !hoverIslandOpen())
        return false;
    if (!waitFor(
            [] { return accessibleFrame(kScreenshotProgram, kScreenshotToolName).has_value(); },
            "the island shows its Screenshot tool"))
        return false;
    if (accessibleShows(kScreenshotProgram, kScreenshotsPageSign)) {
        fail("The screenshots page shows before the Screenshot tool is held");
        return false;
    }
    if (!holdTheScreenshotToolForItsPage())
        return false;
    note("the screenshots page shows");
    // Had the release taken an area screenshot, the selection tool would hold the pointer and
    // the island would have stepped aside; the page stays.
    std::this_thread::sleep_for(1500ms);
    if (!accessibleShows(kScreenshotProgram, kScreenshotsPageSign)) {
        fail("The screenshots page went after the hold: its release took a screenshot");
        return false;
    }
    if (wholePngIn(home() / "Desktop")) {
        fail("The hold of the Screenshot tool took a screenshot");
        return false;
    }
    return alive("the screenshots page");
}

}  // namespace korvane::journeys
