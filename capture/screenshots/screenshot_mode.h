#pragma once

// ScreenshotMode: how a screenshot is taken (a dragged area, one window, a whole screen, or an
// area whose text is recognised and copied), with its stored raw text and the texts the island
// shows for it. ScreenshotDelay: the self-timer choices. Plain values, any thread.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class ScreenshotMode { selection, window, screen, text };

inline constexpr ScreenshotMode kAllScreenshotModes[] = {
    ScreenshotMode::selection, ScreenshotMode::window, ScreenshotMode::screen,
    ScreenshotMode::text};

// The case name: "selection", "window", "screen", "text".
std::string_view rawValue(ScreenshotMode mode);
// The mode of exactly that text (letter case counts); none for any other text.
std::optional<ScreenshotMode> screenshotModeFromRawValue(std::string_view text);
// "Area", "Window", "Screen", "Text" in the interface language.
std::string screenshotModeTitle(ScreenshotMode mode);
// One line on what the mode asks of the user, in the interface language.
std::string screenshotModeHelp(ScreenshotMode mode);

// How long a delayed capture waits.
enum class ScreenshotDelay { three, five, ten };

// 3, 5 and 10 make a delay; every other number none.
std::optional<ScreenshotDelay> screenshotDelayFromSeconds(int seconds);

constexpr std::chrono::seconds delayLength(ScreenshotDelay delay) {
    switch (delay) {
        case ScreenshotDelay::three:
            return std::chrono::seconds(3);
        case ScreenshotDelay::five:
            return std::chrono::seconds(5);
        case ScreenshotDelay::ten:
            return std::chrono::seconds(10);
    }
    return std::chrono::seconds(3);
}

}  // namespace korvane
