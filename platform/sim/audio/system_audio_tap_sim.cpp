#include "platform/sim/audio/system_audio_tap_sim.h"

namespace korvane::platform {

namespace {
int takeStatus(std::deque<int>& statuses) {
    if (statuses.empty())
        return 0;
    const int status = statuses.front();
    statuses.pop_front();
    return status;
}
}  // namespace

int SystemAudioTapSim::createTap(const std::optional<std::string>& deviceUID) {
    steps.push_back("create");
    createdFor.push_back(deviceUID.value_or(""));
    const int status = takeStatus(createStatuses);
    tap_ = status == 0;
    return status;
}

std::optional<AudioStreamFormat> SystemAudioTapSim::tapFormat() {
    return tap_ ? format : std::nullopt;
}

int SystemAudioTapSim::startIO(IOHandler handler) {
    steps.push_back("start");
    const int status = takeStatus(startStatuses);
    if (status == 0)
        handler_ = std::move(handler);
    return status;
}

void SystemAudioTapSim::stopIO() {
    steps.push_back("stopIO");
    handler_ = nullptr;
}

void SystemAudioTapSim::destroyTap() {
    steps.push_back("destroy");
    tap_ = false;
}

int SystemAudioTapSim::probeTapCreation() {
    steps.push_back("probe");
    return probeStatus;
}

bool SystemAudioTapSim::deliver(const AudioBufferList& buffer) {
    if (!handler_)
        return false;
    handler_(buffer);
    return true;
}

}  // namespace korvane::platform
