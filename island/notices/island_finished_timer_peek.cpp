#include "island/notices/island_finished_timer_peek.h"

namespace korvane {

IslandFinishedTimerPeek::IslandFinishedTimerPeek(Hooks hooks) : hooks_(std::move(hooks)) {}

bool IslandFinishedTimerPeek::timerFinished(bool stale) {
    if (stale || !hooks_.isStarted())
        return false;
    if (hooks_.presentation() == IslandPresentation::expanded)
        return true;
    if (hooks_.position() == IslandPosition::free)
        return false;
    const std::optional<IslandDisplay> display = hooks_.activeScreenDisplay();
    if (!display || !hooks_.allowsAppearance(*display))
        return false;
    hooks_.showPeek(*display);
    return true;
}

}  // namespace korvane
