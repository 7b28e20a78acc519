#pragma once

// The program's routes of global shortcuts: every shortcut that another part of the program than
// dictation answers, in the order the hot-key manager offers key-downs to them. Each entry is the
// shortcut's setting and its handler; a new shortcut adds one here. Main thread; the shared
// instances the handlers reach are looked up when a shortcut fires.

#include <vector>

#include "app/shortcut_router.h"

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

std::vector<ShortcutRoute> programShortcutRoutes(const platform::PlatformPorts& ports);

}  // namespace korvane::app
