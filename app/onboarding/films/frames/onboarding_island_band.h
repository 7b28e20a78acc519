#pragma once

// The mock island's band of page icons, as the open island shows it around the top of the screen:
// its pages in the island's groups on the left (the weather page only with the weather feature),
// then the system pages on the right; the page the film is on lit. And the home view's row of tool
// buttons, group by group. Plain values, any thread.

#include <QList>
#include <optional>

#include "app/onboarding/films/frames/onboarding_film_frame.h"
#include "island/island_features.h"
#include "island/island_tab.h"
#include "island/tools/island_tool.h"

namespace korvane::app {

struct OnboardingIslandBand {
    QList<OnboardingFilmIcon> left;
    QList<OnboardingFilmIcon> right;
};

OnboardingIslandBand onboardingIslandBand(std::optional<IslandTab> selected,
                                          const IslandFeatures& features);
QList<OnboardingFilmIcon> onboardingIslandTools(std::optional<IslandTool> current,
                                                const IslandFeatures& features);

}  // namespace korvane::app
