#include "speech/tts/luxtts/luxtts_manager.h"

#include "speech/audio/audio_converter.h"
#include "speech/tts/luxtts/luxtts_constants.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/luxtts/luxtts_model_store.h"

namespace korvane::speech {

namespace fs = std::filesystem;

LuxTtsManager::LuxTtsManager(std::optional<fs::path> directory, std::string variant,
                             std::optional<platform::ml::ComputeUnits> computeUnitsOverride,
                             HubContext context)
    : directory_(std::move(directory)),
      variant_(std::move(variant)),
      computeUnitsOverride_(computeUnitsOverride),
      context_(std::move(context)) {}

LuxTtsManager::~LuxTtsManager() = default;

Result<std::unique_ptr<LuxTtsManager>> LuxTtsManager::load(
    std::optional<fs::path> directory, std::string variant,
    std::optional<platform::ml::ComputeUnits> computeUnitsOverride, HubContext context) {
    auto manager = std::make_unique<LuxTtsManager>(std::move(directory), std::move(variant),
                                                   computeUnitsOverride, std::move(context));
    if (auto ready = manager->initialize(); !ready)
        return fail(ready.error());
    return manager;
}

bool LuxTtsManager::isAvailable() const {
    std::lock_guard executor(executor_);
    return synthesizer_ != nullptr;
}

Result<void> LuxTtsManager::initialize(const DownloadProgressHandler& progressHandler) {
    {
        std::lock_guard executor(executor_);
        if (synthesizer_)
            return {};
    }
    auto store =
        std::make_shared<LuxTtsModelStore>(directory_, variant_, computeUnitsOverride_, context_);
    if (auto loaded = store->loadIfNeeded(progressHandler); !loaded)
        return fail(loaded.error());
    {
        std::lock_guard executor(executor_);
        store_ = store;
        synthesizer_ = std::make_shared<const LuxTtsSynthesizer>(store);
    }
    logger_.info("LuxTTS ready (variant: {})", variant_);
    return {};
}

std::shared_ptr<LuxTtsModelStore> LuxTtsManager::currentStore() const {
    std::lock_guard executor(executor_);
    return store_;
}

Result<std::shared_ptr<const LuxTtsG2p>> LuxTtsManager::loadG2pIfNeeded() const {
    std::lock_guard loading(g2pLoading_);
    if (g2p_)
        return g2p_;
    auto loaded = LuxTtsG2p::init();
    if (!loaded)
        return fail(loaded.error());
    g2p_ = std::make_shared<const LuxTtsG2p>(std::move(*loaded));
    return g2p_;
}

Result<LuxTtsSynthesisResult> LuxTtsManager::synthesize(std::string_view text,
                                                        const fs::path& promptAudio,
                                                        std::string_view promptText,
                                                        std::uint64_t seed, float speed) const {
    const auto store = currentStore();
    if (!store)
        return fail(LuxTtsError::notInitialized().toError());
    auto g2p = loadG2pIfNeeded();
    if (!g2p)
        return fail(g2p.error());
    const std::string phonemes = (*g2p)->phonemize(text);
    const std::string promptPhonemes = (*g2p)->phonemize(promptText);
    return speakPhonemes(store, phonemes, promptAudio, promptPhonemes, seed, speed);
}

Result<LuxTtsSynthesisResult> LuxTtsManager::synthesizePhonemes(std::string_view phonemes,
                                                                const fs::path& promptAudio,
                                                                std::string_view promptPhonemes,
                                                                std::uint64_t seed,
                                                                float speed) const {
    const auto store = currentStore();
    if (!store)
        return fail(LuxTtsError::notInitialized().toError());
    return speakPhonemes(store, phonemes, promptAudio, promptPhonemes, seed, speed);
}

Result<LuxTtsSynthesisResult> LuxTtsManager::speakPhonemes(
    const std::shared_ptr<LuxTtsModelStore>& store, std::string_view phonemes,
    const fs::path& promptAudio, std::string_view promptPhonemes, std::uint64_t seed,
    float speed) const {
    auto tokenizer = store->tokenizer();
    if (!tokenizer)
        return fail(tokenizer.error());
    const std::vector<std::int64_t> textIds = tokenizer->encode(phonemes);
    const std::vector<std::int64_t> promptIds = tokenizer->encode(promptPhonemes);
    return speak(textIds, promptAudio, promptIds, seed, speed);
}

Result<LuxTtsSynthesisResult> LuxTtsManager::synthesizeTokenIds(
    std::span<const std::int64_t> tokenIds, const fs::path& promptAudio,
    std::span<const std::int64_t> promptTokenIds, std::uint64_t seed, float speed) const {
    return speak(tokenIds, promptAudio, promptTokenIds, seed, speed);
}

Result<LuxTtsSynthesisResult> LuxTtsManager::speak(std::span<const std::int64_t> tokenIds,
                                                   const fs::path& promptAudio,
                                                   std::span<const std::int64_t> promptTokenIds,
                                                   std::uint64_t seed, float speed) const {
    std::shared_ptr<const LuxTtsSynthesizer> synthesizer;
    {
        std::lock_guard executor(executor_);
        synthesizer = synthesizer_;
    }
    if (!synthesizer)
        return fail(LuxTtsError::notInitialized().toError());
    // Any rate and channel count, mixed to mono and resampled to the prompt rate.
    const AudioConverter converter = AudioConverter::withSampleRate(LuxTtsConstants::sampleRate);
    auto samples = converter.resampleAudioFile(promptAudio);
    if (!samples) {
        return fail(LuxTtsError::invalidPromptAudio("cannot load " + promptAudio.string() + ": " +
                                                    samples.error().description())
                        .toError());
    }
    return synthesizer->synthesize(promptTokenIds, tokenIds, *samples, seed, speed);
}

void LuxTtsManager::cleanup() {
    std::shared_ptr<LuxTtsModelStore> store;
    {
        std::lock_guard executor(executor_);
        store = std::move(store_);
        store_.reset();
        synthesizer_.reset();
    }
    if (store)
        store->unload();
}

}  // namespace korvane::speech
