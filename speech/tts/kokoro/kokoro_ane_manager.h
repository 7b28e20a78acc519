#pragma once

// KokoroAneManager: the face of the Kokoro engine for one language variant. Text goes through
// the variant's front end (English: the normaliser and KokoroAneEnglishPhonemizer; Japanese:
// half-width katakana widened, then the store's Japanese G2P, unless the text is already made of
// phoneme symbols; Spanish and French: numbers written out as words, then the Spanish rules over
// the store's Spanish lexicon or the store's French G2P, the output needing a letter) to a
// phoneme string, which the vocabulary encodes; the voice pack gives the style row for the
// string's scalar count, and the seven-stage pipeline gives 24 kHz samples, returned in detail
// or as mono 16-bit WAV bytes. It does not split text: each call stays within 510 phoneme
// scalars and 2000 acoustic frames. Mandarin: text with an ideograph (also once its numbers are
// read as Chinese numerals) through the store's Mandarin pipeline, other text taken as phonemes.
//
// initialize() loads the models and the default voice and prepares the variant's front end
// (English: the shared G2P models and the lexicon); synthesis loads on demand without it. The
// English phonemizer is built once its lexicon loads and kept until the custom lexicon changes or
// unload(); without the lexicon every word goes to the G2P model and the next call tries again.
//
// Thread-safe: its fields are guarded by a lock that is not held while models load or run, so
// calls may interleave; two that build the English phonemizer at once keep the later one. Calls
// block on downloads and models: run them on a worker. Failures are those of the store, the
// downloads, the front ends and the pipeline, unchanged, and audioConversionFailed. Logs under
// "KokoroAneManager".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/frontend/lexicon_asset_cache.h"
#include "speech/tts/kokoro/kokoro_ane_compute_units.h"
#include "speech/tts/kokoro/kokoro_ane_english_phonemizer.h"
#include "speech/tts/kokoro/kokoro_ane_synthesizer.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"
#include "speech/tts/mandarin/mandarin_custom_lexicon.h"

namespace korvane::speech {

class G2PModel;
class KokoroAneModelStore;
class MultilingualG2PModel;

class KokoroAneManager {
public:
    struct Prepared {
        std::optional<std::string> normalizedText;
        std::string phonemes;
    };
    using Voice = std::optional<std::string_view>;

    // `directory`: the base folder of the model repositories (none: the synthesis models
    // folder). `store`: the model store (one is made for the variant unless given). `g2p` and
    // `multilingual`: the English and the multilingual grapheme-to-phoneme models (the shared
    // ones unless given; the French front end asks the latter).
    explicit KokoroAneManager(
        KokoroAneVariant variant, std::optional<std::string> defaultVoice = std::nullopt,
        std::optional<std::filesystem::path> directory = std::nullopt,
        KokoroAneComputeUnits computeUnits = KokoroAneComputeUnits::defaultUnits(),
        std::shared_ptr<KokoroAneModelStore> store = nullptr, HubContext context = {},
        G2PModel* g2p = nullptr, MultilingualG2PModel* multilingual = nullptr);
    ~KokoroAneManager();
    KokoroAneManager(const KokoroAneManager&) = delete;
    KokoroAneManager& operator=(const KokoroAneManager&) = delete;

    Result<void> initialize(const std::vector<std::string>& preloadVoices = {});
    bool isInitialized() const;
    void setDefaultVoice(std::string voice);
    std::string defaultVoice() const;
    void setEnglishCustomLexicon(KokoroAneEnglishPhonemizer::CustomLexicon lexicon);
    // Handed to the store, which keeps it for the Mandarin front end.
    void setMandarinCustomLexicon(MandarinCustomLexicon lexicon);
    void unload();

    Result<std::vector<std::uint8_t>> synthesize(std::string_view text, Voice voice = std::nullopt,
                                                 float speed = KokoroAneConstants::defaultSpeed);
    Result<KokoroAneSynthesisResult> synthesizeDetailed(
        std::string_view text, Voice voice = std::nullopt,
        float speed = KokoroAneConstants::defaultSpeed);
    Result<std::vector<std::uint8_t>> synthesizePhonemes(
        std::string_view phonemes, Voice voice = std::nullopt,
        float speed = KokoroAneConstants::defaultSpeed);
    Result<KokoroAneSynthesisResult> synthesizeDetailedPhonemes(
        std::string_view phonemes, Voice voice = std::nullopt,
        float speed = KokoroAneConstants::defaultSpeed);
    // The common core: the phonemes spoken, the result carrying them and the normalized text.
    Result<KokoroAneSynthesisResult> synthesize(std::string_view phonemes,
                                                std::optional<std::string> normalizedText,
                                                Voice voice, float speed);

    Result<std::string> phonemize(std::string_view text);
    // The front end alone.
    Result<Prepared> prepare(std::string_view text);
    // Never fails: without the lexicon, a phonemizer over the G2P model alone.
    std::shared_ptr<const KokoroAneEnglishPhonemizer> loadEnglishPhonemizer();

    KokoroAneModelStore& store() { return *store_; }

private:
    Result<std::vector<std::uint8_t>> wav(const KokoroAneSynthesisResult& result) const;

    const AppLogger logger_{"KokoroAneManager"};
    const KokoroAneVariant variant_;
    const HubContext context_;
    G2PModel* const g2p_;
    std::shared_ptr<KokoroAneModelStore> store_;
    LexiconAssetCache englishLexiconCache_;
    mutable std::mutex fields_;
    std::string defaultVoice_;
    std::shared_ptr<const KokoroAneEnglishPhonemizer> englishPhonemizer_;
    KokoroAneEnglishPhonemizer::CustomLexicon englishCustomLexicon_;
};

}  // namespace korvane::speech
