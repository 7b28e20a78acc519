#pragma once

// The assistant's global shortcuts as the program routes them: the panel's shortcut shows or
// hides the assistant panel, and the answer and listen shortcuts (which show the panel first)
// have the panel's coordinator answer now or start or stop listening. Main thread; `panel` and
// `coordinator` outlive the routes.

#include <vector>

#include "app/shortcuts/shortcut_router.h"

namespace korvane {
class AssistantCoordinator;
class AssistantPanelController;
}  // namespace korvane

namespace korvane::app {

// The panel, answer and listen routes, in that order.
std::vector<ShortcutRoute> assistantShortcutRoutes(AssistantPanelController& panel,
                                                   AssistantCoordinator& coordinator);

}  // namespace korvane::app
