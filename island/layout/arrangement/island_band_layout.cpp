#include "island/layout/arrangement/island_band_layout.h"

#include <algorithm>

namespace korvane {

std::vector<IslandTool> islandBandToolsOf(IslandTab tab) {
    if (tab == IslandTab::meetings) return {IslandTool::assistant};
    return {};
}

IslandBandButtonView islandBandButtonView(const IslandBandItem& item) {
    using V = IslandBandButtonView;
    if (item.tool) return V::assistant;
    switch (item.tab) {
        case IslandTab::reminders:
            return V::reminders;
        case IslandTab::battery:
            return V::battery;
        case IslandTab::weather:
            return V::weather;
        case IslandTab::downloads:
            return V::downloads;
        case IslandTab::notifications:
            return V::notifications;
        default:
            return V::tab;
    }
}

std::string_view islandBandButtonViewName(IslandBandButtonView view) {
    constexpr std::string_view names[] = {"tab",       "reminders",     "battery",  "weather",
                                          "downloads", "notifications", "assistant"};
    return names[static_cast<int>(view)];
}

IslandBandLayout IslandBandLayout::make(const IslandMetrics& metrics,
                                        const IslandFeatures& features,
                                        const IslandBandOffer& offer) {
    IslandBandLayout band;
    band.sideWidth = std::max(0.0, (metrics.openWidth - 36 - metrics.housingWidth) * 0.5 - 12);
    band.reach = metrics.edgeInset - metrics.bandInset;

    std::vector<int> counts;
    for (const auto& tabs : islandTabGroups(features)) {
        std::vector<IslandBandItem> group;
        for (IslandTab tab : tabs) {
            if (tab == IslandTab::weather && !offer.showsWeather) continue;
            group.push_back({tab, std::nullopt});
            for (IslandTool tool : islandBandToolsOf(tab)) group.push_back({tab, tool});
        }
        if (group.empty()) continue;
        counts.push_back(static_cast<int>(group.size()));
        band.groups.push_back(std::move(group));
    }
    band.leading = IslandBandSizing::forTabs(counts, band.sideWidth);

    band.trailingTabs = {IslandTab::apps, IslandTab::downloads, IslandTab::system,
                         IslandTab::displays, IslandTab::battery};
    if (offer.showsNotifications) band.trailingTabs.push_back(IslandTab::notifications);
    band.showsScreenSharing = offer.screenSharingAvailable;
    // Every trailing button but the battery, which is counted by its reading: the tabs, then the
    // chrome (screen sharing where it is offered, pin, settings).
    const int items = static_cast<int>(band.trailingTabs.size()) - 1 +
                      (band.showsScreenSharing ? 3 : 2);
    band.trailing = IslandBandSizing::forTrailing(items, offer.batteryReadingWidth, band.sideWidth);
    return band;
}

bool islandBandOffersNotifications(bool mirrorOn, bool keepsList) {
    return !mirrorOn || keepsList;
}

}  // namespace korvane
