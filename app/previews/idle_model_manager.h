#pragma once

// idleModelManagerEnvironment: a speech-model manager's environment for a previewed page or a
// test of one. Its file and download work goes to `idle`, a queue nobody runs, so nothing is read,
// measured or downloaded and the manager's states are the ones the caller sets; it has no download
// service, disk reading, hub check or transcription service. `idle` outlives the manager.

#include <filesystem>
#include <utility>

#include "dictation/speech_models/model_manager.h"

namespace korvane::app {

inline ModelManagerEnvironment idleModelManagerEnvironment(Scheduler& mainQueue,
                                                           AppSettings& settings, Executor& idle,
                                                           std::filesystem::path modelsRoot) {
    return ModelManagerEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .fileQueue = idle,
        .downloadQueue = [&idle](ModelEngine) -> Executor& { return idle; },
        .modelsRoot = std::move(modelsRoot),
        .downloadFiles = {},
        .systemSpeechInstalled = {},
        .availableDiskCapacity = {},
        .modelServerReachable = {},
        .dictationIdle = {},
        .dropLoadedTranscriber = {},
    };
}

}  // namespace korvane::app
