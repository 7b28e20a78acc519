#pragma once

// IslandTimedSession: one running session of a timed tool (keep awake, keyboard lock), started
// with one of the tool's duration choices. `endsAt` is `startedAt` plus the choice's length, or
// absent for a choice that runs until the user stops it; the owner schedules its deadline timer at
// `endsAt`. Plain value, any thread.

#include <concepts>
#include <optional>

#include "core/time/clock.h"

namespace korvane {

// A timed tool's duration choices; sessions need nothing of them but equality.
template <class Choice>
concept IslandDuration = std::equality_comparable<Choice>;

template <IslandDuration Duration>
struct IslandTimedSession {
    Duration duration;
    WallTime startedAt;
    std::optional<WallTime> endsAt;

    // Equal durations and starts, and ends both absent or both present and equal.
    friend bool operator==(const IslandTimedSession&, const IslandTimedSession&) = default;
};

}  // namespace korvane
