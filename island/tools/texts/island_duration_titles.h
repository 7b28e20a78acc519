#pragma once

// The titles of the keep-awake and keyboard-lock choices: the rows of the two tool menus, and the
// length the tools' messages name. A timed choice reads as the short duration text of its length
// ("15 min", "1 hr"); the open-ended one has a fixed title ("Until Stopped", "Until Unlocked").
// Plain functions, any thread once the localizer is installed.

#include <string>
#include <string_view>

#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

std::string keepAwakeDurationTitle(KeepAwakeDuration duration, std::string_view locale);
std::string keyboardLockDurationTitle(KeyboardLockDuration duration, std::string_view locale);

}  // namespace korvane
