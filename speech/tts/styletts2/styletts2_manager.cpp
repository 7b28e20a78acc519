#include "speech/tts/styletts2/styletts2_manager.h"

#include "platform/ml/model_configuration.h"
#include "speech/audio/audio_converter.h"
#include "speech/tts/frontend/lexicon_asset_cache.h"
#include "speech/tts/frontend/text_chunking.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/styletts2/styletts2_constants.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_model_store.h"
#include "speech/tts/styletts2/styletts2_phonemizer.h"
#include "speech/tts/styletts2/styletts2_resource_downloader.h"
#include "speech/tts/styletts2/styletts2_synthesizer.h"
#include "speech/tts/styletts2/styletts2_text_cleaner.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

namespace {

Error notInitialized() {
    return StyleTTS2Error::notInitialized().toError();
}

}  // namespace

StyleTTS2Manager::StyleTTS2Manager(std::optional<fs::path> directory, ComputeUnits computeUnits,
                                   HubContext context, G2PModel* g2p)
    : directory_(std::move(directory)),
      computeUnits_(computeUnits),
      context_(std::move(context)),
      g2p_(g2p ? g2p : &G2PModel::shared()) {}

StyleTTS2Manager::~StyleTTS2Manager() = default;

Result<std::unique_ptr<StyleTTS2Manager>> StyleTTS2Manager::create(
    std::optional<fs::path> directory, ComputeUnits computeUnits, HubContext context,
    G2PModel* g2p) {
    auto manager = std::make_unique<StyleTTS2Manager>(std::move(directory), computeUnits,
                                                      std::move(context), g2p);
    if (auto initialized = manager->initialize(); !initialized)
        return fail(initialized.error());
    return manager;
}

bool StyleTTS2Manager::isInitialized() const {
    std::lock_guard executor(executor_);
    return synthesizer_ != nullptr;
}

Result<void> StyleTTS2Manager::initialize() {
    std::lock_guard executor(executor_);
    if (synthesizer_)
        return {};
    logger_.info(
        "StyleTTS2 phonemizer mirrors Kokoro: Misaki lexicon-cache lookup first, BART G2P model "
        "for OOV. Pass IPA directly via synthesize(ipa:...) when you have a higher-quality "
        "phonemizer.");
    auto store = std::make_shared<StyleTTS2ModelStore>(directory_, computeUnits_, context_);
    if (auto loaded = store->loadIfNeeded(); !loaded)
        return fail(loaded.error());
    store_ = store;
    if (auto assets = StyleTTS2ResourceDownloader::ensureKokoroG2PAssets(directory_, {}, context_);
        !assets)
        return fail(assets.error());
    // The shared G2P model reads its assets from the synthesis models folder whatever folder
    // this manager was given, so they are ensured there too.
    if (directory_) {
        if (auto shared =
                StyleTTS2ResourceDownloader::ensureKokoroG2PAssets(std::nullopt, {}, context_);
            !shared)
            return fail(shared.error());
    }
    auto lexiconFolder = StyleTTS2ResourceDownloader::ensureLexiconCache(context_);
    if (!lexiconFolder)
        return fail(lexiconFolder.error());
    if (auto loaded = g2p_->ensureLoaded(); !loaded)
        return fail(loaded.error());

    LexiconAssetCache cache;
    Lexicons lexicons;
    if (auto loaded = cache.load(*lexiconFolder, StyleTTS2TextCleaner::symbolSet()); loaded) {
        lexicons = cache.lexicons();
        logger_.info("Loaded Misaki lexicon cache: {} lower entries, {} case-sensitive entries",
                     lexicons.wordToPhonemes.size(), lexicons.caseSensitiveWordToPhonemes.size());
    } else {
        logger_.warning("Lexicon cache load failed ({}); falling back to G2P-only path",
                        privateValue(loaded.error().message));
    }
    phonemizer_ = std::make_unique<StyleTTS2Phonemizer>(
        std::move(lexicons.wordToPhonemes), std::move(lexicons.caseSensitiveWordToPhonemes), *g2p_);
    melExtractor_ = StyleTTS2MelExtractor::standard();
    synthesizer_ = std::make_unique<StyleTTS2Synthesizer>(store_);
    logger_.info("StyleTTS2 ready (compute units: {})",
                 platform::ml::computeUnitsName(computeUnits_));
    return {};
}

Result<StyleTTS2MelExtractor::Mel> StyleTTS2Manager::referenceMelLocked(const fs::path& audio) {
    if (!melExtractor_)
        return fail(notInitialized());
    const AudioConverter converter =
        AudioConverter::withSampleRate(StyleTTS2Constants::sampleRate, false);
    auto samples = converter.resampleAudioFile(audio);
    if (!samples)
        return fail(
            StyleTTS2Error::unsupportedReferenceAudio(samples.error().description()).toError());
    return melExtractor_->extract(*samples);
}

Result<StyleTTS2MelExtractor::Mel> StyleTTS2Manager::referenceMel(const fs::path& audio) {
    std::lock_guard executor(executor_);
    return referenceMelLocked(audio);
}

Result<std::vector<float>> StyleTTS2Manager::synthesizeWithReference(
    std::span<const std::int32_t> ids, const fs::path& audio, std::uint64_t seed, float alpha,
    float beta) {
    if (!melExtractor_ || !synthesizer_)
        return fail(notInitialized());
    auto mel = referenceMelLocked(audio);
    if (!mel)
        return fail(mel.error());
    if (mel->frames == 0) {
        return fail(StyleTTS2Error::unsupportedReferenceAudio(
                        "reference audio at " + audio.filename().string() + " yielded 0 mel frames")
                        .toError());
    }
    return synthesizer_->synthesize(ids, mel->values, mel->frames, seed, alpha, beta);
}

Result<std::vector<float>> StyleTTS2Manager::synthesize(std::string_view text,
                                                        const fs::path& referenceAudio,
                                                        std::uint64_t seed, float alpha,
                                                        float beta) {
    std::lock_guard executor(executor_);
    if (!phonemizer_)
        return fail(notInitialized());
    auto ipa = phonemizer_->phonemize(text);
    if (!ipa)
        return fail(ipa.error());
    const std::vector<std::string> pieces =
        chunkTextForSynthesis(*ipa, StyleTTS2Constants::maxTokens);
    if (pieces.size() < 2) {
        const std::vector<std::int32_t> ids = StyleTTS2TextCleaner::encode(*ipa, true);
        return synthesizeWithReference(ids, referenceAudio, seed, alpha, beta);
    }
    if (!melExtractor_)
        return fail(notInitialized());
    auto mel = referenceMelLocked(referenceAudio);
    if (!mel)
        return fail(mel.error());
    if (mel->frames == 0) {
        return fail(StyleTTS2Error::unsupportedReferenceAudio("reference audio at " +
                                                              referenceAudio.filename().string() +
                                                              " yielded 0 mel frames")
                        .toError());
    }
    std::vector<float> samples;
    for (const std::string& piece : pieces) {
        const std::vector<std::int32_t> ids = StyleTTS2TextCleaner::encode(piece, true);
        if (!synthesizer_)
            return fail(notInitialized());
        auto audio = synthesizer_->synthesize(ids, mel->values, mel->frames, seed, alpha, beta);
        if (!audio)
            return fail(audio.error());
        samples.insert(samples.end(), audio->begin(), audio->end());
    }
    return samples;
}

Result<std::vector<float>> StyleTTS2Manager::synthesizeIPA(std::string_view ipa,
                                                           const fs::path& referenceAudio,
                                                           std::uint64_t seed, float alpha,
                                                           float beta) {
    std::lock_guard executor(executor_);
    const std::vector<std::int32_t> ids = StyleTTS2TextCleaner::encode(ipa, true);
    return synthesizeWithReference(ids, referenceAudio, seed, alpha, beta);
}

Result<std::vector<float>> StyleTTS2Manager::synthesize(std::span<const std::int32_t> tokenIds,
                                                        const fs::path& referenceAudio,
                                                        std::uint64_t seed, float alpha,
                                                        float beta) {
    std::lock_guard executor(executor_);
    return synthesizeWithReference(tokenIds, referenceAudio, seed, alpha, beta);
}

Result<std::vector<float>> StyleTTS2Manager::synthesize(std::span<const std::int32_t> tokenIds,
                                                        std::span<const float> referenceMel,
                                                        std::int64_t frameCount, std::uint64_t seed,
                                                        float alpha, float beta) {
    std::lock_guard executor(executor_);
    if (!synthesizer_)
        return fail(notInitialized());
    return synthesizer_->synthesize(tokenIds, referenceMel, frameCount, seed, alpha, beta);
}

void StyleTTS2Manager::cleanup() {
    std::lock_guard executor(executor_);
    if (store_)
        store_->unload();
    store_.reset();
    phonemizer_.reset();
    melExtractor_.reset();
    synthesizer_.reset();
}

}  // namespace korvane::speech
