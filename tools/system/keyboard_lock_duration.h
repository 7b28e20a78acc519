#pragma once

// KeyboardLockDuration and KeyboardLockSession: how long the keyboard stays locked, as the tool
// menu offers it, and the running lock (which may also clean the screen). Plain values, any
// thread.

#include <array>
#include <optional>

#include "tools/system/island_timed_session.h"

namespace korvane {

enum class KeyboardLockDuration {
    thirtySeconds,
    oneMinute,
    twoMinutes,
    fiveMinutes,
    untilUnlocked
};

inline constexpr std::array<KeyboardLockDuration, 5> kAllKeyboardLockDurations = {
    KeyboardLockDuration::thirtySeconds, KeyboardLockDuration::oneMinute,
    KeyboardLockDuration::twoMinutes, KeyboardLockDuration::fiveMinutes,
    KeyboardLockDuration::untilUnlocked};

struct KeyboardLockSession {
    IslandTimedSession<KeyboardLockDuration> timed;
    bool cleansScreen = false;  // the screen-cleaning panels show while it runs

    bool operator==(const KeyboardLockSession&) const = default;
};

// The length in seconds; none for `untilUnlocked`.
std::optional<double> lengthSeconds(KeyboardLockDuration duration);

// The session that locking for `duration` at `now` makes: it ends one length later, or never for
// `untilUnlocked`.
KeyboardLockSession keyboardLockSession(KeyboardLockDuration duration, bool cleansScreen,
                                        WallTime now);

}  // namespace korvane
