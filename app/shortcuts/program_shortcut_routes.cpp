#include "app/shortcuts/program_shortcut_routes.h"

#include <utility>

#include "app/shortcuts/assistant_shortcut_routes.h"
#include "app/shortcuts/island_shortcut_routes.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "island/island_controller.h"

namespace korvane::app {

std::vector<ShortcutRoute> programShortcutRoutes(AssistantPanelController& assistantPanel,
                                                 std::function<void()> openSettings) {
    const FindIsland island = []() -> IslandController& { return IslandController::shared(); };
    std::vector<ShortcutRoute> routes =
        assistantShortcutRoutes(assistantPanel, AssistantCoordinator::panel());
    for (ShortcutRoute& route : islandPageShortcutRoutes(island))
        routes.push_back(std::move(route));
    routes.push_back({ShortcutOwner::Kind::openSettings, std::move(openSettings)});
    for (ShortcutRoute& route : islandToolShortcutRoutes(island))
        routes.push_back(std::move(route));
    return routes;
}

}  // namespace korvane::app
