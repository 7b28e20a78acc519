#pragma once

// The keyboard-lock tool's looks as the keyboard-lock service's state draws them at a moment: the
// button (a clear capsule at rest; on the tool's blue while locked, with the Escape ring while
// Escape is held, else the time left in one narrow unit, else infinity), its help and
// accessibility value; the strip's glyph, ring and trailing field for its height; the menu's
// header text and which choice is selected; the Escape ring's progress. The time left never goes
// below 0. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/geometry.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

// The menu card's size.
inline constexpr Size kIslandKeyboardLockMenuSize{360, 146};

// What follows the glyph on the locked button, and in the strip's trailing field.
enum class IslandKeyboardLockStatus { none, escapeRing, timeLeft, infinity };

struct IslandKeyboardLockButtonLook {
    bool locked = false;
    IslandKeyboardLockStatus status = IslandKeyboardLockStatus::none;
    // The time left ("12s"), only with the timeLeft status.
    std::string timeText;
    std::string help;
    std::string accessibilityValue;

    bool operator==(const IslandKeyboardLockButtonLook&) const = default;
};

IslandKeyboardLockButtonLook islandKeyboardLockButtonLook(
    const std::optional<KeyboardLockSession>& session,
    const std::optional<WallTime>& escapeHeldSince, WallTime now, std::string_view locale);

struct IslandKeyboardLockStripLook {
    // The glyph's size and the ring's diameter: at most 13, never below 1 however low the strip.
    double glyphSize = 13;
    double ringDiameter = 13;
    // The trailing field: the ring, infinity (no lock, or one without an end) or the time left.
    IslandKeyboardLockStatus status = IslandKeyboardLockStatus::infinity;
    std::string timeText;

    bool operator==(const IslandKeyboardLockStripLook&) const = default;
};

IslandKeyboardLockStripLook islandKeyboardLockStripLook(
    const std::optional<KeyboardLockSession>& session,
    const std::optional<WallTime>& escapeHeldSince, double height, WallTime now,
    std::string_view locale);

// One choice of the menu: the four timed lengths and "Until Unlocked".
struct IslandKeyboardLockChoice {
    KeyboardLockDuration duration = KeyboardLockDuration::oneMinute;
    std::string title;
    bool selected = false;

    bool operator==(const IslandKeyboardLockChoice&) const = default;
};

// The four timed choices, then "Until Unlocked". A choice is selected while a lock of its length
// runs that does not clean the screen.
std::vector<IslandKeyboardLockChoice> islandKeyboardLockChoices(
    const std::optional<KeyboardLockSession>& session, std::string_view locale);

// "Clean Screen" is selected while a lock that cleans the screen runs.
bool islandKeyboardLockCleansScreen(const std::optional<KeyboardLockSession>& session);

// The menu header's "30 sec left" while a timed lock runs; empty otherwise.
std::string islandKeyboardLockMenuTimeText(const std::optional<KeyboardLockSession>& session,
                                           WallTime now, std::string_view locale);

// How far the Escape ring is filled at `now`: empty as Escape goes down (and before), full once
// it has been held the two seconds that unlock the keyboard.
double islandEscapeRingProgress(WallTime heldSince, WallTime now);

}  // namespace korvane
