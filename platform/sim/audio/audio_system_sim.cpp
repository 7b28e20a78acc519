#include "platform/sim/audio/audio_system_sim.h"

namespace korvane::platform {

std::unique_ptr<AudioInputEngine> AudioSystemSim::makeInputEngine() {
    auto engine = std::make_unique<AudioInputEngineSim>();
    if (engineFailedStarts > 0)
        engine->failStarts(engineFailedStarts, engineStartError);
    lastEngine_ = engine.get();
    return engine;
}

std::unique_ptr<SystemAudioTap> AudioSystemSim::makeSystemAudioTap() {
    auto tap = std::make_unique<SystemAudioTapSim>();
    tap->createStatuses = tapCreateStatuses;
    lastTap_ = tap.get();
    return tap;
}

}  // namespace korvane::platform
