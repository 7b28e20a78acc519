#pragma once

// The island's screenshot button as the screenshot service's status draws it: the camera symbol
// at rest (a clear fill, or white while the screenshots page is open); while a delayed capture
// counts down, the seconds left on the accent fill; the camera symbol on the accent fill while a
// capture runs or text is read. Also the tiles of the screenshots page's modes row and the
// buttons of its timer row, and the countdown's seconds left. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/screenshots/screenshot_mode.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/time/clock.h"

namespace korvane {

enum class IslandScreenshotFill { clear, white, accent };

struct IslandScreenshotButtonLook {
    // "camera.viewfinder", or none while the seconds left show.
    std::string_view symbol;
    // The seconds left while counting down.
    std::optional<std::string> secondsLeft;
    IslandScreenshotFill fill = IslandScreenshotFill::clear;
    // Not idle: counting down, capturing or reading text.
    bool busy = false;
    // The screenshots page is open.
    bool selected = false;
    std::string help;
    // The seconds left with the unit written out ("3 seconds"); empty unless counting down.
    std::string accessibilityValue;

    bool operator==(const IslandScreenshotButtonLook&) const = default;
};

// The look at `now` with the screenshots page open or not; `locale` (an ICU id) writes the
// accessibility value.
IslandScreenshotButtonLook islandScreenshotButtonLook(const ScreenshotService::Status& status,
                                                      bool pageOpen, WallTime now,
                                                      std::string_view locale);

// The seconds a countdown ending at `endsAt` has left at `now`: rounded up, never below 0.
long long islandScreenshotSecondsLeft(WallTime endsAt, WallTime now);

// How often the countdown is drawn again, from the moment it shows.
inline constexpr Duration kIslandScreenshotCountdownRedraw = std::chrono::milliseconds(250);

struct IslandScreenshotModeTile {
    ScreenshotMode mode = ScreenshotMode::selection;
    std::string_view symbol;
    std::string title;
    // Its tooltip and accessibility label.
    std::string help;

    bool operator==(const IslandScreenshotModeTile&) const = default;
};

// Area, window, screen, text.
std::vector<IslandScreenshotModeTile> islandScreenshotModeTiles();

struct IslandScreenshotDelayButton {
    ScreenshotDelay delay = ScreenshotDelay::three;
    // "3 sec" in `locale`.
    std::string title;
    // "Capture the whole screen in 3 sec".
    std::string help;

    bool operator==(const IslandScreenshotDelayButton&) const = default;
};

// 3, 5 and 10 seconds.
std::vector<IslandScreenshotDelayButton> islandScreenshotDelayButtons(std::string_view locale);

}  // namespace korvane
