#pragma once

// The short messages the island's tools answer with, shown as the island's toast: keep awake,
// showing as active, the keyboard lock, the screen lock and the timer. Each text is looked up in
// the interface language; a length or time inside is written for `locale` (an ICU locale id or
// BCP 47 tag). Plain functions, any thread once the localizer is installed.

#include <optional>
#include <string>
#include <string_view>

#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

struct Countdown;

// Keep awake was stopped.
std::string keepAwakeStoppedMessage();
// The power assertion was refused.
std::string keepAwakeRefusedMessage();
// Showing the user as active needs the accessibility permission.
std::string showActiveNeedsAccessibilityMessage();
// Keep awake started for `duration`; `showsActive` when the user is shown as active too.
std::string keepAwakeStartedMessage(KeepAwakeDuration duration, bool showsActive,
                                    std::string_view locale);

std::string keyboardUnlockedMessage();
// The keyboard block (for a lock or screen cleaning) could not take the keyboard: on this desktop
// that happens while another program holds it (a menu open, a screen locker).
std::string keyboardLockRefusedMessage();
std::string keyboardLockedMessage(KeyboardLockDuration duration, std::string_view locale);

std::string screenLockFailedMessage();

// A tool whose service is not built on this desktop yet ("Color Picker", "Camera Mirror").
std::string toolNotAvailableMessage(std::string_view toolTitle);

// "Timer set for <asked length> — ends at <end time>" for a running countdown, the end time in
// `timeZone` (empty: the process's); none for a paused or finished one.
std::optional<std::string> timerSetMessage(const Countdown& countdown, std::string_view locale,
                                           std::string_view timeZone = {});

}  // namespace korvane
