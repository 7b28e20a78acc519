#include "island/notices/timer_peek/island_finished_timer_peek.h"

#include "settings/island/island_settings.h"

namespace korvane {

IslandFinishedTimerPeek::IslandFinishedTimerPeek(IslandTimerPeekStage& stage,
                                                 const IslandSettings& settings)
    : stage_(stage), settings_(settings) {}

bool IslandFinishedTimerPeek::timerFinished(bool stale) {
    if (stale || !stage_.started())
        return false;
    if (stage_.presentation() == IslandPresentation::expanded)
        return true;
    if (settings_.islandPosition.get() == IslandPosition::free)
        return false;
    const std::optional<IslandDisplay> display = stage_.activeScreenDisplay();
    if (!display || !stage_.allowsAppearance(*display, settings_.islandShowOverFullScreen.get()))
        return false;
    stage_.showTimerPeek(*display);
    return true;
}

}  // namespace korvane
