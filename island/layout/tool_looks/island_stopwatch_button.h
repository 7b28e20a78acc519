#pragma once

// IslandStopwatchButtonLook: how the stopwatch's button among the island's tools and its badge in
// the compact strip stand for the stopwatch: off, the outline stopwatch alone on a clear capsule
// (white at 88 %); paused, the filled symbol and the time in the stopwatch's tint on the tint at
// 22 %; running, black on the tint. The time reads as a clock ("1:05", "1:02:05"); the tooltip
// says what a click and a hold do; assistive tools hear "Off", or "Paused, " / "Running, " and
// the time in words. The strip's badge is the tint, dimmed to 55 % unless it runs, with a symbol
// of min(height − 15, 13) points. Plain values, any thread.

#include <string>
#include <string_view>

#include "tools/stopwatch/stopwatch.h"

namespace korvane {

struct IslandStopwatchButtonLook {
    Stopwatch::Standing standing = Stopwatch::Standing::off;
    std::string symbol;    // "stopwatch" or "stopwatch.fill"
    std::string timeText;  // empty while off
    std::string help;
    std::string accessibilityValue;

    bool operator==(const IslandStopwatchButtonLook&) const = default;
};

// The look of a stopwatch showing `elapsed` seconds, with texts for `locale`.
IslandStopwatchButtonLook islandStopwatchButtonLook(const Stopwatch& stopwatch, double elapsed,
                                                    std::string_view locale);

// The strip's symbol size for a strip `height` points high.
double islandStopwatchStripSymbolSize(double height);

// The stopwatch's tint, opaque sRGB.
inline constexpr double kStopwatchTintRed = 0.36;
inline constexpr double kStopwatchTintGreen = 0.85;
inline constexpr double kStopwatchTintBlue = 0.78;

}  // namespace korvane
