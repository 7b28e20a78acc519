#pragma once

// KeepAwakeDuration: how long keep-awake runs, as the tool menu offers it, and the session a
// start makes of it. Plain values, any thread.

#include <array>
#include <optional>

#include "tools/system/island_timed_session.h"

namespace korvane {

enum class KeepAwakeDuration {
    fifteenMinutes,
    thirtyMinutes,
    oneHour,
    twoHours,
    fourHours,
    untilStopped
};

inline constexpr std::array<KeepAwakeDuration, 6> kAllKeepAwakeDurations = {
    KeepAwakeDuration::fifteenMinutes, KeepAwakeDuration::thirtyMinutes,
    KeepAwakeDuration::oneHour,        KeepAwakeDuration::twoHours,
    KeepAwakeDuration::fourHours,      KeepAwakeDuration::untilStopped};

using KeepAwakeSession = IslandTimedSession<KeepAwakeDuration>;

// The length in seconds; none for `untilStopped`.
std::optional<double> lengthSeconds(KeepAwakeDuration duration);

// The session that starting keep-awake for `duration` at `now` makes: it ends one length later,
// or never for `untilStopped`.
KeepAwakeSession keepAwakeSession(KeepAwakeDuration duration, WallTime now);

}  // namespace korvane
