#include "island/presentation/island_opener.h"

#include <optional>

#include "core/notification_center.h"
#include "island/island_model.h"
#include "island/monitors/island_pointer_monitors.h"
#include "island/presentation/island_desktop.h"
#include "island/presentation/island_presentation_engine.h"

namespace korvane {

IslandOpener::IslandOpener(IslandModel& model, IslandPresentationEngine& engine,
                           const IslandDesktop& desktop, const IslandPointerMonitors& monitors,
                           NotificationCenter& notifications)
    : model_(model),
      engine_(engine),
      desktop_(desktop),
      monitors_(monitors),
      notifications_(notifications) {}

void IslandOpener::openIsland() {
    if (const auto display = desktop_.displayUnderPointer())
        engine_.show(IslandPresentation::expanded, *display, false, true);
}

void IslandOpener::open(IslandTab tab, bool preferActiveDisplay) {
    if (model_.presentation.get() == IslandPresentation::expanded) {
        model_.animate(kIslandSpringC, [&] { model_.show(tab); });
        return;
    }
    std::optional<IslandDisplay> display;
    if (preferActiveDisplay)
        display = engine_.activeDisplay();
    if (!display)
        display = desktop_.activeScreenDisplay();
    if (!display)
        return;
    model_.show(tab);
    engine_.show(IslandPresentation::expanded, *display, preferActiveDisplay, true);
}

void IslandOpener::openQuickControls() {
    if (!monitors_.installed())
        return;
    open(IslandTab::quickControls);
    notifications_.post(kQuickControlsDidShow);
}

}  // namespace korvane
