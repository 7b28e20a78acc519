#include "dictation/recording_coordinator.h"

#include "settings/app_settings.h"

namespace korvane {

RecordingCoordinator& RecordingCoordinator::shared() {
    static auto* coordinator = new RecordingCoordinator();
    return *coordinator;
}

// The coordinator is built over the shared settings; at launch this is their first use, so they
// load here.
RecordingCoordinator::RecordingCoordinator() {
    AppSettings::shared();
}

void RecordingCoordinator::start() {
    started_ = true;
}

}  // namespace korvane
