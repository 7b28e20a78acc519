#pragma once

// ChatterboxNanoManager: what a client holds to speak English text with the Nano Chatterbox
// model in one output capacity, fixed at creation (standard: about 20 s of speech per call,
// extended: twice that, with larger flow and vocoder models). It loads its bundle on first need
// (or ahead of time through initialize(), which also reports download progress) and keeps it
// for its life; each synthesize() runs a fresh synthesizer over it and logs one timing line.
// Audio is 24 kHz mono.
//
// Loading and synthesis run outside the manager's lock: calls from several threads may overlap,
// each with its own decode state and generator. Two first calls may both load; the last one to
// finish is kept. A failed load leaves the manager empty, so the next call tries again. Errors
// pass through unchanged. Calls block: run them on a worker. Logs under
// "ChatterboxNanoManager".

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
#include "speech/tts/chatterbox/nano/chatterbox_nano_models.h"

namespace korvane::speech {

class ChatterboxNanoManager {
public:
    struct Audio {
        std::vector<float> samples;
        int sampleRate = 24000;
    };

    explicit ChatterboxNanoManager(
        ChatterboxNanoOutputCapacity outputCapacity = ChatterboxNanoOutputCapacity::standard,
        std::optional<std::filesystem::path> baseFolder = std::nullopt, HubContext context = {},
        ChatterboxGeometry geometry = ChatterboxGeometry::nano(),
        const korvane::Clock& clock = systemClock());

    Result<void> initialize(const DownloadProgressHandler& progressHandler = {});

    // The arguments go unchanged to ChatterboxNanoSynthesizer::synthesize(); the recommended
    // values are ChatterboxNanoConstants' defaults.
    Result<Audio> synthesize(std::string_view text, std::int64_t topK, std::uint64_t seed,
                             float temperature, float topP, float repetitionPenalty);

    ChatterboxNanoOutputCapacity outputCapacity() const { return outputCapacity_; }
    bool isLoaded() const;

private:
    std::optional<ChatterboxNanoModels> loadedModels() const;

    const ChatterboxNanoOutputCapacity outputCapacity_;
    const std::optional<std::filesystem::path> baseFolder_;
    const HubContext context_;
    const ChatterboxGeometry geometry_;
    const korvane::Clock& clock_;
    mutable std::mutex mutex_;
    std::optional<ChatterboxNanoModels> models_;
};

}  // namespace korvane::speech
