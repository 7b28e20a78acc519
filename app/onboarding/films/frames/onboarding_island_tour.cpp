#include "app/onboarding/films/frames/onboarding_island_tour.h"

#include <array>

namespace korvane::app {

namespace {

// The film's three opening beats come before the first stop.
constexpr int kFirstStopBeat = 3;

const std::array<OnboardingIslandItem, 8> kTourCandidates = {{
    {IslandTab::music},
    {IslandTab::weather},
    {IslandTab::clipboard},
    {IslandTab::calculator},
    {IslandTool::screenshot},
    {IslandTool::colorPicker},
    {IslandTool::timer},
    {IslandTool::keepAwake},
}};

bool tourStopOffered(const OnboardingIslandItem& item, const IslandFeatures& features) {
    if (const IslandTab* page = item.page())
        return *page != IslandTab::weather || features.weather;
    return *item.tool() != IslandTool::recognizeSong || features.recognizeSong;
}

}  // namespace

std::string OnboardingIslandItem::title() const {
    if (const IslandTab* shown = page())
        return islandTabTitle(*shown);
    return islandToolTitle(*tool());
}

std::string OnboardingIslandItem::symbol() const {
    if (const IslandTab* shown = page())
        return std::string(islandTabSymbol(*shown));
    return std::string(islandToolSymbol(*tool()));
}

std::vector<OnboardingIslandItem> onboardingIslandTour(const IslandFeatures& features) {
    std::vector<OnboardingIslandItem> tour;
    for (const OnboardingIslandItem& item : kTourCandidates)
        if (tourStopOffered(item, features))
            tour.push_back(item);
    return tour;
}

std::optional<OnboardingIslandItem> onboardingIslandTourStop(int beat,
                                                             const IslandFeatures& features) {
    const auto tour = onboardingIslandTour(features);
    const int index = beat - kFirstStopBeat;
    if (index < 0 || index >= static_cast<int>(tour.size()))
        return std::nullopt;
    return tour[static_cast<std::size_t>(index)];
}

}  // namespace korvane::app
