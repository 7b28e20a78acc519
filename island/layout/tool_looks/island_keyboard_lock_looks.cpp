#include "island/layout/tool_looks/island_keyboard_lock_looks.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"
#include "island/tools/texts/island_duration_titles.h"

namespace korvane {
namespace {

// Seconds left of a lock that ends, never below 0.
double keyboardLockSecondsLeft(WallTime endsAt, WallTime now) {
    return std::max(std::chrono::duration<double>(endsAt - now).count(), 0.0);
}

// The strip's measure min(height - less, 13), kept at 1 or more so that a low strip draws
// nothing of a negative size.
double keyboardLockStripMeasure(double height, double less) {
    return std::max(std::min(height - less, 13.0), 1.0);
}

}  // namespace

IslandKeyboardLockButtonLook islandKeyboardLockButtonLook(
    const std::optional<KeyboardLockSession>& session,
    const std::optional<WallTime>& escapeHeldSince, WallTime now, std::string_view locale) {
    IslandKeyboardLockButtonLook look;
    if (!session) {
        look.help =
            localized("IslandKeyboardLockButton", "Lock Keyboard — hold to choose how long");
        look.accessibilityValue = localized("IslandKeyboardLockButton", "Off");
        return look;
    }
    look.locked = true;
    look.help = localized("IslandKeyboardLockButton", "Keyboard locked — click to unlock");
    const std::optional<WallTime>& endsAt = session->timed.endsAt;
    if (escapeHeldSince)
        look.status = IslandKeyboardLockStatus::escapeRing;
    else if (endsAt)
        look.status = IslandKeyboardLockStatus::timeLeft;
    else
        look.status = IslandKeyboardLockStatus::infinity;
    if (!endsAt) {
        look.accessibilityValue = localized("IslandKeyboardLockButton", "Until Unlocked");
        return look;
    }
    const double left = keyboardLockSecondsLeft(*endsAt, now);
    if (look.status == IslandKeyboardLockStatus::timeLeft)
        look.timeText = narrowDurationText(left, locale);
    look.accessibilityValue =
        fmt::format(fmt::runtime(localized("IslandKeyboardLockButton", "{} left")),
                    shortDurationText(left, locale));
    return look;
}

IslandKeyboardLockStripLook islandKeyboardLockStripLook(
    const std::optional<KeyboardLockSession>& session,
    const std::optional<WallTime>& escapeHeldSince, double height, WallTime now,
    std::string_view locale) {
    IslandKeyboardLockStripLook look;
    look.glyphSize = keyboardLockStripMeasure(height, 15);
    look.ringDiameter = keyboardLockStripMeasure(height, 17);
    if (escapeHeldSince) {
        look.status = IslandKeyboardLockStatus::escapeRing;
    } else if (session && session->timed.endsAt) {
        look.status = IslandKeyboardLockStatus::timeLeft;
        look.timeText =
            narrowDurationText(keyboardLockSecondsLeft(*session->timed.endsAt, now), locale);
    }
    return look;
}

std::vector<IslandKeyboardLockChoice> islandKeyboardLockChoices(
    const std::optional<KeyboardLockSession>& session, std::string_view locale) {
    std::vector<IslandKeyboardLockChoice> choices;
    for (KeyboardLockDuration duration : kAllKeyboardLockDurations)
        choices.push_back(
            {.duration = duration,
             .title = keyboardLockDurationTitle(duration, locale),
             .selected = session && !session->cleansScreen && session->timed.duration == duration});
    return choices;
}

bool islandKeyboardLockCleansScreen(const std::optional<KeyboardLockSession>& session) {
    return session && session->cleansScreen;
}

std::string islandKeyboardLockMenuTimeText(const std::optional<KeyboardLockSession>& session,
                                           WallTime now, std::string_view locale) {
    if (!session || !session->timed.endsAt)
        return {};
    return fmt::format(
        fmt::runtime(localized("IslandKeyboardLockButton", "{} left")),
        shortDurationText(keyboardLockSecondsLeft(*session->timed.endsAt, now), locale));
}

double islandEscapeRingProgress(WallTime heldSince, WallTime now) {
    const double elapsed = std::chrono::duration<double>(now - heldSince).count();
    return std::clamp(elapsed * 0.5, 0.0, 1.0);
}

}  // namespace korvane
