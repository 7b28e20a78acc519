#pragma once

// The island's activity marks as numbers, for the views that draw them: the live voice bars
// (thin capsules following the microphone level, wobbling while the timeline runs), the three
// working dots, and the running clock label. The views redraw on their own timelines (the bars at
// most 15 times a second, the dots 20, the clock on every whole second from its start) and ask
// here what each frame shows. Plain functions without state, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// The shortest time between two frames of the voice bars and of the thinking dots.
inline constexpr Duration kIslandVoiceBarsFrame = std::chrono::microseconds(66'667);
inline constexpr Duration kIslandThinkingDotsFrame = std::chrono::milliseconds(50);

// Each bar is this wide and never shorter; neighbours stand this far apart.
inline constexpr double kIslandVoiceBarWidth = 3;
inline constexpr double kIslandVoiceBarGap = 2;

// `time` as seconds since 1 January 2001, 00:00:00 UTC: the frame time the wobble and the
// pulse are computed from.
double islandMarkFrameSeconds(WallTime time);

// The recorder's level clamped into 0...1; not a number or below 0 counts as silence.
double islandVoiceLevel(double level);

// The height of bar `index` of a meter `tallest` high at frame time `frameSeconds` and input
// `level` (clamped here): 3 points at the least, `tallest` at the most (but never below 3).
// With reduced motion every bar stands at the same height, following the level alone.
double islandVoiceBarHeight(int index, double frameSeconds, double level, double tallest,
                            bool reduceMotion);

// The width of a meter of `count` bars (none for 0 or fewer).
double islandVoiceBarsWidth(int count);

// One of the three thinking dots at a frame: its opacity and its scale about its centre. With
// reduced motion every dot stands still, fully opaque, at 1.1 times its size.
struct IslandThinkingDot {
    double opacity = 1;
    double scale = 1;
};
IslandThinkingDot islandThinkingDot(int index, double frameSeconds, bool reduceMotion);

// The elapsed label: the clock text of the whole seconds from `since` to `now` (0 when `since`
// lies ahead) in `locale`: "0:05", "12:34", from an hour on "1:02:03".
std::string islandElapsedText(WallTime since, WallTime now, std::string_view locale);

// How long after `now` the elapsed label next changes: at the next whole second counted from
// `since` (at `since` itself while it lies ahead).
Duration islandElapsedNextTick(WallTime since, WallTime now);

}  // namespace korvane
