#include "island/island_controller.h"

#include "dictation/indicator/dictation_indicator.h"

namespace korvane {

IslandController& IslandController::shared() {
    static auto* controller = new IslandController();
    return *controller;
}

void IslandController::start() {
    if (started_)
        return;
    started_ = true;
    // The dictation surfaces share one phase. The island shows no dictation notices yet, so it
    // installs no message handlers and the HUD keeps its messages.
    DictationIndicator::shared().observe();
}

}  // namespace korvane
