#pragma once

// The island's global shortcuts as the program routes them, answered by the island controller
// that `island` finds when a shortcut fires (so that routing them makes no island before the
// program starts it): the island's pages (meeting recording, the ask bar, Quick Controls, the
// island itself) and its tools (the two screenshots, screen recording, the colour picker, the
// camera mirror, microphone mute). The Quick Controls shortcut folds the island when it shows
// that page and opens it there otherwise; like the island's own entry points it does nothing
// before the island runs. Main thread.

#include <functional>
#include <vector>

#include "app/shortcuts/shortcut_router.h"

namespace korvane {
class IslandController;
}  // namespace korvane

namespace korvane::app {

using FindIsland = std::function<IslandController&()>;

// The meeting recording, ask bar, Quick Controls and island routes, in that order.
std::vector<ShortcutRoute> islandPageShortcutRoutes(FindIsland island);
// The screenshot, screenshot text, screen recording, colour picker, camera mirror and microphone
// mute routes, in that order.
std::vector<ShortcutRoute> islandToolShortcutRoutes(FindIsland island);

}  // namespace korvane::app
