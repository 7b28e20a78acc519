#include "app/onboarding/films/frames/onboarding_island_band.h"

#include <array>

#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

constexpr std::array<IslandTab, 6> kRightPages = {IslandTab::apps,    IslandTab::downloads,
                                                  IslandTab::system,  IslandTab::displays,
                                                  IslandTab::battery, IslandTab::notifications};

OnboardingFilmIcon bandPageIcon(IslandTab tab, std::optional<IslandTab> selected) {
    return {.id = ui::qtString(islandTabRawValue(tab)),
            .symbol = ui::qtString(islandTabSymbol(tab)),
            .lit = selected == tab,
            .startsGroup = false};
}

}  // namespace

OnboardingIslandBand onboardingIslandBand(std::optional<IslandTab> selected,
                                          const IslandFeatures& features) {
    OnboardingIslandBand band;
    for (const auto& group : islandTabGroups(features))
        for (IslandTab tab : group)
            band.left.append(bandPageIcon(tab, selected));
    for (IslandTab tab : kRightPages)
        band.right.append(bandPageIcon(tab, selected));
    return band;
}

QList<OnboardingFilmIcon> onboardingIslandTools(std::optional<IslandTool> current,
                                                const IslandFeatures& features) {
    QList<OnboardingFilmIcon> tools;
    for (IslandToolGroup group : kAllIslandToolGroups) {
        bool first = !tools.isEmpty();
        for (IslandTool tool : islandToolsOf(group, features)) {
            tools.append({.id = ui::qtString(islandToolRawValue(tool)),
                          .symbol = ui::qtString(islandToolSymbol(tool)),
                          .lit = current == tool,
                          .startsGroup = first});
            first = false;
        }
    }
    return tools;
}

}  // namespace korvane::app
