#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

namespace {

template <class Choice>
IslandTimedSession<Choice> sessionStartingAt(Choice duration, WallTime now) {
    std::optional<WallTime> endsAt;
    if (const auto length = lengthSeconds(duration))
        endsAt = now + std::chrono::duration_cast<WallTime::duration>(seconds(*length));
    return {duration, now, endsAt};
}

}  // namespace

std::optional<double> lengthSeconds(KeepAwakeDuration duration) {
    switch (duration) {
        case KeepAwakeDuration::fifteenMinutes:
            return 900;
        case KeepAwakeDuration::thirtyMinutes:
            return 1800;
        case KeepAwakeDuration::oneHour:
            return 3600;
        case KeepAwakeDuration::twoHours:
            return 7200;
        case KeepAwakeDuration::fourHours:
            return 14400;
        case KeepAwakeDuration::untilStopped:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> lengthSeconds(KeyboardLockDuration duration) {
    switch (duration) {
        case KeyboardLockDuration::thirtySeconds:
            return 30;
        case KeyboardLockDuration::oneMinute:
            return 60;
        case KeyboardLockDuration::twoMinutes:
            return 120;
        case KeyboardLockDuration::fiveMinutes:
            return 300;
        case KeyboardLockDuration::untilUnlocked:
            return std::nullopt;
    }
    return std::nullopt;
}

KeepAwakeSession keepAwakeSession(KeepAwakeDuration duration, WallTime now) {
    return sessionStartingAt(duration, now);
}

KeyboardLockSession keyboardLockSession(KeyboardLockDuration duration, bool cleansScreen,
                                        WallTime now) {
    return {sessionStartingAt(duration, now), cleansScreen};
}

}  // namespace korvane
