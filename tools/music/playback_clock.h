#pragma once

// The play state of a player, its repeat mode, and the playback clock: the position at the instant
// it was measured and whether it runs since, so views move the position each frame without asking
// the player. Plain values, any thread.

#include <array>
#include <optional>

#include "core/time/clock.h"

namespace korvane {

enum class PlaybackState { playing, paused, stopped };

enum class RepeatMode { off, all, one };
inline constexpr std::array<RepeatMode, 3> kAllRepeatModes = {RepeatMode::off, RepeatMode::all,
                                                              RepeatMode::one};

struct PlaybackClock {
    double position = 0;  // seconds at `measuredAt`
    WallTime measuredAt{};
    bool isRunning = false;  // advances in real time after `measuredAt`

    // Nothing playing: position 0, measured in the distant past, not running.
    static PlaybackClock idle() { return {}; }

    // The position shown at `now`: the measured position plus the time run since (never
    // negative), held at `limit` when a limit above 0 is given. A position or limit that is not a
    // finite number counts as 0 and as no limit.
    double positionAt(WallTime now, std::optional<double> limit = std::nullopt) const;

    bool operator==(const PlaybackClock&) const = default;
};

}  // namespace korvane
