#pragma once

// The stops of the island film's tour: the island pages and tools it highlights one beat each
// and names in a caption under the island, for the build's island features (the weather page only
// where the weather feature is offered). The film opens in beats 0 to 2, so beat 3 + k shows stop
// k; the other beats show none. Plain values, any thread.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "island/island_features.h"
#include "island/island_tab.h"
#include "island/tools/island_tool.h"

namespace korvane::app {

struct OnboardingIslandItem {
    // A page of the island or one of its tools; a page and a tool never compare equal.
    std::variant<IslandTab, IslandTool> stop;

    bool operator==(const OnboardingIslandItem&) const = default;

    const IslandTab* page() const { return std::get_if<IslandTab>(&stop); }
    const IslandTool* tool() const { return std::get_if<IslandTool>(&stop); }
    // The caption: the page's or tool's title, in the interface language.
    std::string title() const;
    std::string symbol() const;
};

std::vector<OnboardingIslandItem> onboardingIslandTour(const IslandFeatures& features);
// The stop the island film's `beat` shows; none before the tour and on its closing beat.
std::optional<OnboardingIslandItem> onboardingIslandTourStop(int beat,
                                                             const IslandFeatures& features);

}  // namespace korvane::app
