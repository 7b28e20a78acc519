#include "app/windows/island/island_stand_in_window.h"

#include "core/observable.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/island_presentation.h"
#include "island/island_services.h"
#include "island/presentation/sharing/island_stand_in_ridud.h"
#include "island/views/shell/island_view_loader.h"
#include "platform/linux/windows/island_panel_window_qt.h"

namespace korvane::app {

std::unique_ptr<platform::IslandPanelWindow> makeIslandStandInWindow(
    const IslandMetrics& metrics, const IslandServices& services, QQmlEngine& engine,
    Scheduler* timers, Observable<IslandPresentation>* islandPresentation) {
    using Window = platform::IslandPanelWindowQt;
    return std::make_unique<Window>(
        standInRidudFrame(metrics, standInRidudWindowSize(metrics)),
        [&engine, services, metrics, timers, islandPresentation](QQuickWindow& window) {
            loadIslandStandInRidudView(engine, window, metrics, services, timers,
                                       islandPresentation);
        },
        Window::PointerInput::passesThrough);
}

}  // namespace korvane::app
