#include "capture/screenshots/screenshot_mode.h"

#include "core/localized.h"

namespace korvane {

std::string_view rawValue(ScreenshotMode mode) {
    switch (mode) {
        case ScreenshotMode::selection:
            return "selection";
        case ScreenshotMode::window:
            return "window";
        case ScreenshotMode::screen:
            return "screen";
        case ScreenshotMode::text:
            return "text";
    }
    return "selection";
}

std::optional<ScreenshotMode> screenshotModeFromRawValue(std::string_view text) {
    for (const ScreenshotMode mode : kAllScreenshotModes)
        if (rawValue(mode) == text)
            return mode;
    return std::nullopt;
}

std::string screenshotModeTitle(ScreenshotMode mode) {
    switch (mode) {
        case ScreenshotMode::selection:
            return localized("ScreenshotMode", "Area");
        case ScreenshotMode::window:
            return localized("ScreenshotMode", "Window");
        case ScreenshotMode::screen:
            return localized("ScreenshotMode", "Screen");
        case ScreenshotMode::text:
            return localized("ScreenshotMode", "Text");
    }
    return {};
}

std::string screenshotModeHelp(ScreenshotMode mode) {
    switch (mode) {
        case ScreenshotMode::selection:
            return localized("ScreenshotMode", "Drag across what you want to capture");
        case ScreenshotMode::window:
            return localized("ScreenshotMode", "Click the window you want to capture");
        case ScreenshotMode::screen:
            return localized("ScreenshotMode", "Capture the whole screen");
        case ScreenshotMode::text:
            return localized("ScreenshotMode", "Drag across text to copy it");
    }
    return {};
}

std::optional<ScreenshotDelay> screenshotDelayFromSeconds(int seconds) {
    switch (seconds) {
        case 3:
            return ScreenshotDelay::three;
        case 5:
            return ScreenshotDelay::five;
        case 10:
            return ScreenshotDelay::ten;
        default:
            return std::nullopt;
    }
}

}  // namespace korvane
