#pragma once

// The program's routes of global shortcuts: every shortcut that a feature other than dictation
// answers, in the order the hot-key manager offers key-downs to them: the assistant's
// (assistant_shortcut_routes.h), the island's pages, the settings window's, the island's tools
// (island_shortcut_routes.h). A new shortcut adds its route to its feature's list. Main thread; the
// assistant's coordinator is the shared one, and the island is looked up when one of its shortcuts
// fires.

#include <functional>
#include <vector>

#include "app/shortcuts/shortcut_router.h"

namespace korvane {
class AssistantPanelController;
}

namespace korvane::app {

// `assistantPanel` outlives the routes; `openSettings` shows the settings window.
std::vector<ShortcutRoute> programShortcutRoutes(AssistantPanelController& assistantPanel,
                                                 std::function<void()> openSettings);

}  // namespace korvane::app
