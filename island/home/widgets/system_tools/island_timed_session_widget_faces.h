#pragma once

// The Keep Awake and Lock Keyboard widgets' faces, both of a tool that runs a timed session:
// "Off" dimmed without a session; the time left in one narrow unit ("15m") while a session with
// an end runs; the infinity symbol and "Until Stopped" / "Until Unlocked" while one without an
// end runs (keep awake says "Showing you as active" instead while it shows the user as active);
// and the circular button that starts or ends the session. Pure; any thread.

#include <optional>
#include <string_view>

#include "core/time/clock.h"
#include "island/home/widgets/island_widget_face.h"
#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

IslandWidgetFace islandKeepAwakeWidgetFace(const std::optional<KeepAwakeSession>& session,
                                           bool keepsActive, WallTime now, std::string_view locale);

IslandWidgetFace islandKeyboardLockWidgetFace(const std::optional<KeyboardLockSession>& session,
                                              WallTime now, std::string_view locale);

}  // namespace korvane
