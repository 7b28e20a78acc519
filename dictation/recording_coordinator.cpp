#include "dictation/recording_coordinator.h"

namespace korvane {

RecordingCoordinator& RecordingCoordinator::shared() {
    static auto* coordinator = new RecordingCoordinator();
    return *coordinator;
}

RecordingCoordinator::RecordingCoordinator() = default;

void RecordingCoordinator::start() {
    started_ = true;
}

}  // namespace korvane
