#pragma once

// StyleTTS2Manager: the face of StyleTTS2 synthesis. initialize() brings everything onto disk and
// into memory: the eight default models (StyleTTS2ModelStore), the grapheme-to-phoneme assets
// (in the base folder and, when that is another folder, also in the synthesis models folder the
// shared G2P model reads them from), the English lexicon, the G2P model, the phonemizer, the mel
// extractor and the synthesizer. Synthesis then takes plain text (phonemized and cut into chunks
// of at most 255 characters, spoken one after another and joined without gap), an IPA string or
// ready token ids, spoken in the style of a reference recording (converted to 24 kHz mono; its
// mel computed once a call) or of a mel the caller made. Samples are 24 kHz mono floats.
//
// Failures are StyleTTS2Error (notInitialized for a part not made yet, unsupportedReferenceAudio
// for a recording that cannot be read or gives no frame) or the store's, downloads', G2P model's,
// phonemizer's and synthesizer's errors unchanged. A lexicon that does not load is no failure:
// phonemization then relies on the G2P model alone. A failure on a later chunk of a text drops
// the audio of the earlier ones.
//
// A serial executor: its calls run one at a time (a lock), from any thread; they block on
// downloads and models, so callers run them on a worker. cleanup() returns it to uninitialised.
// Logs under "StyleTTS2Manager".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/styletts2/styletts2_mel_extractor.h"

namespace korvane::speech {

class G2PModel;
class StyleTTS2ModelStore;
class StyleTTS2Phonemizer;
class StyleTTS2Synthesizer;

class StyleTTS2Manager {
public:
    // `directory`: the base folder of the model downloads; none means the synthesis models
    // folder. `g2p`: the grapheme-to-phoneme model (the shared one unless given).
    StyleTTS2Manager(std::optional<std::filesystem::path> directory,
                     platform::ml::ComputeUnits computeUnits, HubContext context = {},
                     G2PModel* g2p = nullptr);
    ~StyleTTS2Manager();
    StyleTTS2Manager(const StyleTTS2Manager&) = delete;
    StyleTTS2Manager& operator=(const StyleTTS2Manager&) = delete;

    // A manager, initialised.
    static Result<std::unique_ptr<StyleTTS2Manager>> create(
        std::optional<std::filesystem::path> directory, platform::ml::ComputeUnits computeUnits,
        HubContext context = {}, G2PModel* g2p = nullptr);

    bool isInitialized() const;
    // Returns at once when initialised.
    Result<void> initialize();

    Result<std::vector<float>> synthesize(std::string_view text,
                                          const std::filesystem::path& referenceAudio,
                                          std::uint64_t seed, float alpha, float beta);
    Result<std::vector<float>> synthesizeIPA(std::string_view ipa,
                                             const std::filesystem::path& referenceAudio,
                                             std::uint64_t seed, float alpha, float beta);
    Result<std::vector<float>> synthesize(std::span<const std::int32_t> tokenIds,
                                          const std::filesystem::path& referenceAudio,
                                          std::uint64_t seed, float alpha, float beta);
    Result<std::vector<float>> synthesize(std::span<const std::int32_t> tokenIds,
                                          std::span<const float> referenceMel,
                                          std::int64_t frameCount, std::uint64_t seed, float alpha,
                                          float beta);

    // The recording's normalised log-mel spectrogram (band-major) and its frame count.
    Result<StyleTTS2MelExtractor::Mel> referenceMel(const std::filesystem::path& referenceAudio);

    void cleanup();

private:
    Result<StyleTTS2MelExtractor::Mel> referenceMelLocked(const std::filesystem::path& audio);
    Result<std::vector<float>> synthesizeWithReference(std::span<const std::int32_t> ids,
                                                       const std::filesystem::path& audio,
                                                       std::uint64_t seed, float alpha, float beta);

    const AppLogger logger_{"StyleTTS2Manager"};
    const std::optional<std::filesystem::path> directory_;
    const platform::ml::ComputeUnits computeUnits_;
    const HubContext context_;
    G2PModel* const g2p_;
    mutable std::mutex executor_;
    std::shared_ptr<StyleTTS2ModelStore> store_;
    std::unique_ptr<StyleTTS2Phonemizer> phonemizer_;
    std::unique_ptr<StyleTTS2MelExtractor> melExtractor_;
    std::unique_ptr<StyleTTS2Synthesizer> synthesizer_;
};

}  // namespace korvane::speech
