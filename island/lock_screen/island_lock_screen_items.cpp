#include "island/lock_screen/island_lock_screen_items.h"

#include <algorithm>

#include "island/home/island_widget_catalogue.h"
#include "settings/app_settings.h"

namespace korvane {

bool islandWidgetAllowedOnLockScreen(IslandWidget widget, const AppSettings& settings) {
    using enum IslandWidget;
    switch (widget) {
        case nowPlaying:
        case upNext:
        case stopwatch:
        case timer:
        case keepAwake:
        case focus:
        case systemMonitor:
        case battery:
            return true;
        case weather:
            return settings.islandWeatherEnabled.get();
        default:
            return false;
    }
}

std::vector<IslandHomeWidgets::Item> islandLockScreenItems(const AppSettings& settings,
                                                           const IslandFeatures& features) {
    auto items = settings.islandHomeWidgets.get().pageItems(islandWidgetsOfferedBy(features));
    std::erase_if(items, [&](const IslandHomeWidgets::Item& item) {
        return !islandWidgetAllowedOnLockScreen(item.widget, settings);
    });
    return items;
}

}  // namespace korvane
