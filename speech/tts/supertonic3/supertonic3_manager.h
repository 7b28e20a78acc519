#pragma once

// Supertonic3Manager: the face of the Supertonic 3 back end. initialize() loads the models of the
// chosen vector-estimator option (Supertonic3ModelStore, fetching them when needed) and the
// character table "unicode_indexer.json". Speech then takes any amount of text in one of the 32
// languages with a voice style (Supertonic3ResourceDownloader::loadVoiceStyle), a step count, a
// speed and a pause: the text is cut into chunks of at most 70 characters (57 for Korean and
// Japanese), each spoken by the synthesizer, and the chunks are joined with the pause's zero
// samples. The result is the samples at the configuration's rate (44100 Hz by default) and the
// total duration: the chunks' predicted durations plus the pause at every seam (a negative pause
// adds no samples but lowers the total).
//
// Failures are Supertonic3Error (notInitialized, emptyText, unicodeIndexerLoadFailed,
// inferenceFailed for a pause that is no finite sample count) or the store's and synthesizer's
// unchanged; a failed chunk ends the call with nothing returned.
//
// A serial executor: its calls run one at a time (a lock), from any thread; they block on
// downloads and models, so callers run them on a worker. unload() returns it to uninitialised.
// Logs under "Supertonic3Manager".

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/supertonic3/supertonic3_noise.h"
#include "speech/tts/supertonic3/supertonic3_vector_estimator.h"

namespace korvane::speech {

class Supertonic3ModelStore;
class Supertonic3Synthesizer;
struct Supertonic3VoiceStyle;

class Supertonic3Manager {
public:
    struct Speech {
        std::vector<float> samples;
        float duration = 0;
    };

    // `directory`: the base folder of the downloads; none means the synthesis models folder.
    // `randomBits`: the noise source (the system's unless given).
    Supertonic3Manager(
        std::optional<std::filesystem::path> directory, platform::ml::ComputeUnits computeUnits,
        Supertonic3VectorEstimator vectorEstimator = Supertonic3VectorEstimator::defaultOption(),
        HubContext context = {}, Supertonic3RandomBits randomBits = {});
    ~Supertonic3Manager();
    Supertonic3Manager(const Supertonic3Manager&) = delete;
    Supertonic3Manager& operator=(const Supertonic3Manager&) = delete;

    // A manager, initialised.
    static Result<std::unique_ptr<Supertonic3Manager>> create(
        std::optional<std::filesystem::path> directory, platform::ml::ComputeUnits computeUnits,
        Supertonic3VectorEstimator vectorEstimator = Supertonic3VectorEstimator::defaultOption(),
        HubContext context = {}, Supertonic3RandomBits randomBits = {});

    bool isInitialized() const;
    // Returns at once when initialised.
    Result<void> initialize();

    Result<Speech> synthesize(std::string_view text, std::string_view language,
                              const Supertonic3VoiceStyle& voiceStyle, int steps, float speed,
                              float silenceDuration);

    void unload();

private:
    const AppLogger logger_{"Supertonic3Manager"};
    const std::optional<std::filesystem::path> directory_;
    const platform::ml::ComputeUnits computeUnits_;
    const Supertonic3VectorEstimator vectorEstimatorOption_;
    const HubContext context_;
    const Supertonic3RandomBits randomBits_;
    mutable std::mutex executor_;
    std::shared_ptr<Supertonic3ModelStore> store_;
    std::shared_ptr<Supertonic3Synthesizer> synthesizer_;
};

}  // namespace korvane::speech
