// The journeys' record menu step: the island's Screen Recording tool held as a user holds it.

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

constexpr const char* kRecordMenuProgram = "Korvane";
// Shown by the record menu alone.
constexpr const char* kRecordMenuLink = "Screen Recording Settings…";

}  // namespace

bool Journey::openAndCloseTheIslandRecordMenu() {
    if (!islandOpen() && !hoverIslandOpen())
        return false;
    std::optional<ScreenRect> tool;
    if (!waitFor(
            [&] {
                return (tool = accessibleFrame(kRecordMenuProgram, "Screen Recording")).has_value();
            },
            "the island shows its Screen Recording tool"))
        return false;
    if (accessibleShows(kRecordMenuProgram, kRecordMenuLink)) {
        fail("The record menu shows before the Screen Recording tool is held");
        return false;
    }
    // Past the 0.4 s that make a hold, once the island's opening has settled; let go within the
    // second after it, which swallows the release's click (a later one would start a recording).
    tool = stillFrameOf([&] { return accessibleFrame(kRecordMenuProgram, "Screen Recording"); },
                        "the Screen Recording tool");
    if (!tool)
        return false;
    const std::vector<ShownWindow> before = programWindows();
    input().holdAt(tool->centreX(), tool->centreY(), 900ms);
    if (!waitFor([] { return accessibleShows(kRecordMenuProgram, kRecordMenuLink); },
                 "the Screen Recording tool's hold opens the record menu"))
        return false;
    // The menu shows in a window of its own over the island.
    std::optional<ShownWindow> menu;
    if (!waitFor(
            [&] {
                for (const ShownWindow& window : programWindows())
                    if (window.overrideRedirect &&
                        std::ranges::none_of(before, [&](const ShownWindow& earlier) {
                            return earlier.id == window.id;
                        }))
                        return (menu = window).has_value();
                return false;
            },
            "the record menu's window shows") ||
        !waitForDrawnOnScreen(*menu, "the record menu"))
        return false;
    note("the record menu shows");
    if (!accessibleShows(kRecordMenuProgram, "System Audio") ||
        !accessibleShows(kRecordMenuProgram, "Show Clicks")) {
        fail("The record menu shows no System Audio and Show Clicks options");
        return false;
    }
    if (!alive("the record menu"))
        return false;
    // The menu hangs under the tool; a click beside its card, just above the tool inside the
    // island, closes it.
    input().clickAt(tool->centreX(), tool->y - 20);
    if (!waitFor([] { return !accessibleShows(kRecordMenuProgram, kRecordMenuLink); },
                 "a click beside the record menu closes it"))
        return false;
    note("the record menu closed");
    return alive("the record menu closing");
}

}  // namespace korvane::journeys
