#include "island/island_controller.h"

namespace korvane {

IslandController& IslandController::shared() {
    static auto* controller = new IslandController();
    return *controller;
}

void IslandController::start() {
    started_ = true;
}

}  // namespace korvane
