#include "island/layout/buttons/island_screenshot_button.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

using ScreenshotStatusKind = ScreenshotService::Status::Kind;

constexpr std::string_view kScreenshotButtonSymbol = "camera.viewfinder";

std::string_view screenshotModeSymbol(ScreenshotMode mode) {
    switch (mode) {
        case ScreenshotMode::selection:
            return "rectangle.dashed";
        case ScreenshotMode::window:
            return "macwindow";
        case ScreenshotMode::screen:
            return "display";
        case ScreenshotMode::text:
            return "text.viewfinder";
    }
    return "rectangle.dashed";
}

}  // namespace

long long islandScreenshotSecondsLeft(WallTime endsAt, WallTime now) {
    const double left = std::chrono::duration<double>(endsAt - now).count();
    return static_cast<long long>(std::max(std::ceil(left), 0.0));
}

IslandScreenshotButtonLook islandScreenshotButtonLook(const ScreenshotService::Status& status,
                                                      bool pageOpen, WallTime now,
                                                      std::string_view locale) {
    IslandScreenshotButtonLook look;
    look.busy = status.kind != ScreenshotStatusKind::idle;
    look.selected = pageOpen;
    look.fill = look.busy       ? IslandScreenshotFill::accent
                : look.selected ? IslandScreenshotFill::white
                                : IslandScreenshotFill::clear;
    if (status.kind == ScreenshotStatusKind::countingDown) {
        const long long left = islandScreenshotSecondsLeft(status.endsAt, now);
        look.secondsLeft = std::to_string(left);
        look.help = localized("IslandScreenshotButton", "Taking a screenshot — click to cancel");
        look.accessibilityValue = spelledSecondsText(left, locale);
        return look;
    }
    look.symbol = kScreenshotButtonSymbol;
    look.help = localized("IslandScreenshotButton", "Screenshot — hold for more options");
    return look;
}

std::vector<IslandScreenshotModeTile> islandScreenshotModeTiles() {
    std::vector<IslandScreenshotModeTile> tiles;
    for (const ScreenshotMode mode : kAllScreenshotModes)
        tiles.push_back({mode, screenshotModeSymbol(mode), screenshotModeTitle(mode),
                         screenshotModeHelp(mode)});
    return tiles;
}

std::vector<IslandScreenshotDelayButton> islandScreenshotDelayButtons(std::string_view locale) {
    std::vector<IslandScreenshotDelayButton> buttons;
    for (const ScreenshotDelay delay :
         {ScreenshotDelay::three, ScreenshotDelay::five, ScreenshotDelay::ten}) {
        std::string title =
            fullDurationText(static_cast<double>(delayLength(delay).count()), locale);
        std::string help = fmt::format(
            fmt::runtime(localized("IslandScreenshotTimerRow", "Capture the whole screen in {}")),
            title);
        buttons.push_back({delay, std::move(title), std::move(help)});
    }
    return buttons;
}

}  // namespace korvane
