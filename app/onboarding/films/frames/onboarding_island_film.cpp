// The island step's film: the pointer goes up to the closed island, which opens on its home view
// and tours its pages and tools one beat each, naming each under the island, then folds again.

#include "app/onboarding/films/frames/onboarding_films.h"
#include "app/onboarding/films/frames/onboarding_island_band.h"
#include "app/onboarding/films/frames/onboarding_island_tour.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

OnboardingFilmFrame onboardingIslandFilm(int beat, const IslandFeatures& features) {
    OnboardingFilmFrame frame;
    frame.beat = beat;
    frame.weather = features.weather;
    const int count =
        static_cast<int>(onboardingDemoBeats(OnboardingDemo::island, features).size());
    const bool touring = beat >= 2 && beat < count - 1;
    // Desk coordinates of the pointer: on the desk, up at the island, then off to the side.
    frame.pointerX = beat == 0 ? 190 : beat == 1 ? 318 : 430;
    frame.pointerY = beat == 0 ? 150 : beat == 1 ? -9 : 130;
    frame.pointerShown = !touring;
    frame.open = touring;
    if (!touring)
        return frame;
    frame.islandWidth = 452;
    frame.islandHeight = 150;
    const auto item = onboardingIslandTourStop(beat, features);
    std::optional<IslandTab> page = IslandTab::home;
    std::optional<IslandTool> tool;
    if (item) {
        frame.caption = ui::qtString(item->title());
        frame.captionSymbol = ui::qtString(item->symbol());
        if (item->page())
            page = *item->page();
        else
            tool = *item->tool();
    }
    const OnboardingIslandBand band = onboardingIslandBand(page, features);
    frame.bandLeft = band.left;
    frame.bandRight = band.right;
    frame.tools = onboardingIslandTools(tool, features);
    frame.musicLit = item && item->page() && *item->page() == IslandTab::music;
    frame.weatherLit = item && item->page() && *item->page() == IslandTab::weather;
    return frame;
}

}  // namespace korvane::app
