#pragma once

// VelmoraManager: the face of the Velmora English synthesis back end, one per variant and model
// folder. initialize() brings the variant's models onto disk and loads the encoder
// (VelmoraModelStore), then prepares the English front end: the grapheme-to-phoneme assets, the
// English lexicon trimmed to the Velmora alphabet, the G2P model and the phonemizer. A front end
// that cannot be prepared is no failure: it is logged, the phonemizer keeps empty lexicons (the
// G2P model alone) and IPA input keeps working.
//
// Speech comes from English text (phonemized first) or IPA. Phoneme text is cut into chunks of at
// most 240 characters; each chunk's scalars become alphabet ids (others dropped), interleaved
// with the blank, and are spoken with seed + chunk index; chunks are joined with a pause chosen
// by the previous chunk's last character ("?" 280 ms ... "," 90 ms, else 80 ms). A chunk with no
// alphabet scalar is skipped (its pause still follows it). Samples are 24 kHz mono floats.
//
// Failures are VelmoraError (notInitialized, phonemizationFailed, inputProcessingFailed for a
// blank input or one that gives no audio) or those of the store and synthesizer unchanged; a
// failed chunk drops the audio of the earlier ones.
//
// A serial executor: its calls run one at a time (a lock), from any thread; they block on
// downloads and models, so callers run them on a worker. cleanup() returns it to the constructed
// state. Logs under "VelmoraManager".

#include <cstdint>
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
#include "speech/tts/velmora/velmora_variant.h"

namespace korvane::speech {

class G2PModel;
class StyleTTS2Phonemizer;
class VelmoraModelStore;
class VelmoraSynthesizer;

class VelmoraManager {
public:
    static constexpr int sampleRate = VelmoraConstants::sampleRate;

    // `directory`: the base folder of the model downloads; none means the synthesis models
    // folder. `g2p`: the grapheme-to-phoneme model (the shared one unless given).
    VelmoraManager(VelmoraVariant variant, std::optional<std::filesystem::path> directory,
                   platform::ml::ComputeUnits computeUnits,
                   float noiseScale = VelmoraConstants::defaultNoiseScale,
                   float speed = VelmoraConstants::defaultSpeed, HubContext context = {},
                   G2PModel* g2p = nullptr);
    ~VelmoraManager();
    VelmoraManager(const VelmoraManager&) = delete;
    VelmoraManager& operator=(const VelmoraManager&) = delete;

    // A manager with the default noise scale and speed, initialised.
    static Result<std::unique_ptr<VelmoraManager>> load(
        VelmoraVariant variant, std::optional<std::filesystem::path> directory,
        platform::ml::ComputeUnits computeUnits, HubContext context = {}, G2PModel* g2p = nullptr);

    bool isInitialized() const;
    // Returns at once when initialised.
    Result<void> initialize();

    Result<std::vector<float>> synthesize(std::string_view text, std::uint64_t seed);
    Result<std::vector<float>> synthesizeIPA(std::string_view ipa, std::uint64_t seed);

    void cleanup();

    // The zero samples put after a chunk, by its last character once spaces are trimmed.
    static int pauseSamples(std::string_view chunk);

private:
    void prepareFrontEnd();
    Result<std::vector<float>> synthesizeLocked(std::string_view ipa, std::uint64_t seed);

    const AppLogger logger_{"VelmoraManager"};
    const VelmoraVariant variant_;
    const std::optional<std::filesystem::path> directory_;
    const platform::ml::ComputeUnits computeUnits_;
    const float noiseScale_;
    const float speed_;
    const HubContext context_;
    G2PModel* const g2p_;
    mutable std::mutex executor_;
    std::shared_ptr<VelmoraModelStore> store_;
    std::unique_ptr<VelmoraSynthesizer> synthesizer_;
    std::unique_ptr<StyleTTS2Phonemizer> phonemizer_;
};

}  // namespace korvane::speech
