// The screenshot button's look for each status of the screenshot service and the open page, the
// countdown's seconds left, and the tiles and delay buttons of the screenshots page's rows.

#include "island/layout/buttons/island_screenshot_button.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

using ShotStatus = ScreenshotService::Status;

WallTime screenshotAt(double seconds) {
    return *parseIso8601("2026-06-11T09:30:00Z") +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

ShotStatus screenshotStatus(ShotStatus::Kind kind, double endsAt = 0) {
    ShotStatus status;
    status.kind = kind;
    status.endsAt = screenshotAt(endsAt);
    return status;
}

TEST(IslandScreenshotButtonTest, EachStatusHasItsSymbolFillHelpAndValue) {
    constexpr const char* kHelp = "Screenshot — hold for more options";
    struct Case {
        const char* name;
        ShotStatus status;
        bool pageOpen;
        IslandScreenshotButtonLook look;
    };
    const Case cases[] = {
        {"idle",
         ShotStatus{},
         false,
         {"camera.viewfinder", std::nullopt, IslandScreenshotFill::clear, false, false, kHelp, ""}},
        {"idle, page open",
         ShotStatus{},
         true,
         {"camera.viewfinder", std::nullopt, IslandScreenshotFill::white, false, true, kHelp, ""}},
        // 2.3 seconds left shows 3.
        {"counting down",
         screenshotStatus(ShotStatus::Kind::countingDown, 102.3),
         false,
         {"", "3", IslandScreenshotFill::accent, true, false,
          "Taking a screenshot — click to cancel", "3 seconds"}},
        // Busy wins over the open page; capturing and reading keep the plain help text.
        {"capturing, page open",
         screenshotStatus(ShotStatus::Kind::capturing),
         true,
         {"camera.viewfinder", std::nullopt, IslandScreenshotFill::accent, true, true, kHelp, ""}},
        {"reading text",
         screenshotStatus(ShotStatus::Kind::reading),
         false,
         {"camera.viewfinder", std::nullopt, IslandScreenshotFill::accent, true, false, kHelp, ""}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(
            islandScreenshotButtonLook(test.status, test.pageOpen, screenshotAt(100), "en_US"),
            test.look)
            << test.name;
}

TEST(IslandScreenshotButtonTest, SecondsLeftRoundUpAndStayAtZeroAfterTheDeadline) {
    struct Case {
        double now;
        long long left;
    };
    // The deadline is at 10.
    const Case cases[] = {{7.7, 3}, {7.99, 3}, {8.0, 2}, {9.5, 1}, {10, 0}, {14, 0}};
    for (const Case& test : cases)
        EXPECT_EQ(islandScreenshotSecondsLeft(screenshotAt(10), screenshotAt(test.now)), test.left)
            << test.now;
}

TEST(IslandScreenshotButtonTest, TheModesRowOffersAreaWindowScreenAndTextInThatOrder) {
    const std::vector<IslandScreenshotModeTile> tiles = islandScreenshotModeTiles();
    const std::vector<IslandScreenshotModeTile> expected = {
        {ScreenshotMode::selection, "rectangle.dashed", "Area",
         "Drag across what you want to capture"},
        {ScreenshotMode::window, "macwindow", "Window", "Click the window you want to capture"},
        {ScreenshotMode::screen, "display", "Screen", "Capture the whole screen"},
        {ScreenshotMode::text, "text.viewfinder", "Text", "Drag across text to copy it"},
    };
    EXPECT_EQ(tiles, expected);
}

TEST(IslandScreenshotButtonTest, TheTimerRowOffersThreeFiveAndTenSecondsOfTheWholeScreen) {
    const std::vector<IslandScreenshotDelayButton> expected = {
        {ScreenshotDelay::three, "3 sec", "Capture the whole screen in 3 sec"},
        {ScreenshotDelay::five, "5 sec", "Capture the whole screen in 5 sec"},
        {ScreenshotDelay::ten, "10 sec", "Capture the whole screen in 10 sec"},
    };
    EXPECT_EQ(islandScreenshotDelayButtons("en_US"), expected);
}

}  // namespace
}  // namespace korvane
