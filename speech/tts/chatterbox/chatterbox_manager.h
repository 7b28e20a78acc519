#pragma once

// ChatterboxManager: what a client holds to speak text with the multilingual Chatterbox model.
// It loads its model bundle on first need (or ahead of time through initialize(), which also
// reports download progress) and keeps it for its life; each synthesize() runs a fresh
// synthesizer over the loaded bundle and logs one timing line. Audio is 24 kHz mono.
//
// Loading and synthesis run outside the manager's lock: calls from several threads may overlap,
// each with its own decode state and generator, sharing only the immutable models and assets.
// Two first calls may therefore both load the bundle; the last one to finish is kept. A failed
// load leaves the manager empty, so the next call tries again. Errors pass through unchanged.
// Calls block on downloads and models: run them on a worker. Logs under "ChatterboxManager".

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/time/clock.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/chatterbox/chatterbox_models.h"

namespace korvane::speech {

class ChatterboxManager {
public:
    struct Audio {
        std::vector<float> samples;
        int sampleRate = 24000;
    };

    // `baseFolder`: where the repository folder lies; none means the synthesis models folder.
    explicit ChatterboxManager(std::optional<std::filesystem::path> baseFolder = std::nullopt,
                               HubContext context = {}, ChatterboxGeometry geometry = {},
                               const korvane::Clock& clock = systemClock());

    Result<void> initialize(const DownloadProgressHandler& progressHandler = {});

    // The arguments go unchanged to ChatterboxSynthesizer::synthesize(); the recommended values
    // are ChatterboxConstants' defaults.
    Result<Audio> synthesize(std::string_view text, std::string_view language, std::uint64_t seed,
                             float cfgWeight, float temperature, float repetitionPenalty,
                             float minP, float topP);

    bool isLoaded() const;

private:
    std::optional<ChatterboxModels> loadedModels() const;

    const std::optional<std::filesystem::path> baseFolder_;
    const HubContext context_;
    const ChatterboxGeometry geometry_;
    const korvane::Clock& clock_;
    mutable std::mutex mutex_;
    std::optional<ChatterboxModels> models_;
};

}  // namespace korvane::speech
