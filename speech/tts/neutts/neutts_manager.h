#pragma once

// NeuTtsManager: the NeuTTS entry point of the speech package. initialize() fetches what the
// local repository lacks and loads the models once (a later call returns at once, a failed one
// leaves the manager empty for the next to retry); synthesize() loads on demand, runs one
// synthesis over the loaded models and logs its timing summary. The models stay until the
// manager goes; a failed synthesis keeps them.
//
// One call at a time runs the load (the manager's own lock); syntheses run side by side over
// the shared models, each with its own decode state. Blocks on downloads, loads and predictions:
// run it on a worker. Errors of loading and synthesis pass on unchanged. Logs as
// "NeuTtsManager".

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
#include "speech/tts/neutts/neutts_constants.h"
#include "speech/tts/neutts/neutts_models.h"

namespace korvane::speech {

class NeuTtsManager {
public:
    struct Audio {
        std::vector<float> samples;
        int sampleRate = NeuTtsConstants::sampleRate;
    };

    // `directory`: the models root (default: the synthesis models folder); `context`: the hub
    // to fetch from (default: the process-wide one).
    explicit NeuTtsManager(std::optional<std::filesystem::path> directory = std::nullopt,
                           HubContext context = {},
                           const korvane::Clock& clock = korvane::systemClock());

    Result<void> initialize(const DownloadProgressHandler& progressHandler = {});
    bool isInitialized() const;

    Result<Audio> synthesize(std::string_view text,
                             std::string_view speaker = NeuTtsConstants::defaultSpeaker,
                             std::string_view emotion = NeuTtsConstants::defaultEmotion,
                             float temperature = NeuTtsConstants::defaultTemperature,
                             int topK = NeuTtsConstants::defaultTopK, std::uint64_t seed = 0);

    // "Synthesized 1.20s (60 codes): prefill 12ms, decode 3.4ms/token, codec 8ms"
    static std::string timingLine(std::size_t samples, std::int64_t codes, double prefillSeconds,
                                  double decodeSeconds, std::int64_t generatedTokens,
                                  double codecSeconds);

private:
    const std::optional<std::filesystem::path> directory_;
    const HubContext context_;
    const korvane::Clock& clock_;
    mutable std::mutex load_;
    std::optional<NeuTtsModels> models_;
};

}  // namespace korvane::speech
