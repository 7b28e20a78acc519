#include "speech/tts/pockettts/pocket_tts_manager.h"

#include "core/files/atomic_file.h"
#include "speech/app_logger.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech {

namespace {

const AppLogger& managerLogger() {
    static const AppLogger logger("PocketTtsManager");
    return logger;
}

}  // namespace

PocketTtsManager::PocketTtsManager(std::string defaultVoice, PocketTtsLanguage language,
                                   PocketTtsResourceDownloader::Access access,
                                   PocketTtsPrecision precision, PocketTtsModelPlacement placement,
                                   PocketTtsComputeUnits computeUnits)
    : language_(language),
      store_(language, std::move(access), precision, placement, computeUnits),
      defaultVoice_(std::move(defaultVoice)) {}

Result<void> PocketTtsManager::initialize() {
    if (auto loaded = store_.loadIfNeeded(); !loaded)
        return loaded;
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    managerLogger().notice("PocketTtsManager initialized");
    return {};
}

bool PocketTtsManager::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void PocketTtsManager::setDefaultVoice(std::string voice) {
    std::lock_guard lock(mutex_);
    defaultVoice_ = std::move(voice);
}

void PocketTtsManager::cleanup() {
    std::lock_guard lock(mutex_);
    initialized_ = false;
}

Result<void> PocketTtsManager::checkInitialized() const {
    if (!isInitialized())
        return fail(PocketTtsError::modelNotFound("PocketTTS model not initialized").toError());
    return {};
}

std::string PocketTtsManager::voiceName(const PocketTtsSynthesisOptions& options) const {
    if (options.voice)
        return *options.voice;
    std::lock_guard lock(mutex_);
    return defaultVoice_;
}

Result<PocketTtsVoiceData> PocketTtsManager::resolveVoice(
    const PocketTtsSynthesisOptions& options) {
    if (auto ready = checkInitialized(); !ready)
        return fail(ready.error());
    return store_.voiceData(voiceName(options));
}

PocketTtsSynthesizer::StreamRequest PocketTtsManager::requestOf(
    const PocketTtsSynthesisOptions& options) {
    return {options.temperature, std::nullopt, options.maxTokensPerChunk};
}

Result<PocketTtsSynthesizer::SynthesisResult> PocketTtsManager::synthesizeDetailed(
    std::string_view text, const PocketTtsSynthesisOptions& options) {
    auto voice = resolveVoice(options);
    if (!voice)
        return fail(voice.error());
    return PocketTtsSynthesizer::synthesize(store_, text, *voice, requestOf(options),
                                            options.postFilter);
}

Result<std::vector<std::uint8_t>> PocketTtsManager::synthesize(
    std::string_view text, const PocketTtsSynthesisOptions& options) {
    auto result = synthesizeDetailed(text, options);
    if (!result)
        return fail(result.error());
    return std::move(result->audio);
}

Result<std::vector<std::uint8_t>> PocketTtsManager::synthesize(
    std::string_view text, const PocketTtsVoiceData& voice,
    const PocketTtsSynthesisOptions& options) {
    if (auto ready = checkInitialized(); !ready)
        return fail(ready.error());
    auto result = PocketTtsSynthesizer::synthesize(store_, text, voice, requestOf(options),
                                                   options.postFilter);
    if (!result)
        return fail(result.error());
    return std::move(result->audio);
}

Result<std::unique_ptr<PocketTtsSynthesizer::FrameStream>> PocketTtsManager::synthesizeStreaming(
    std::string_view text, const PocketTtsSynthesisOptions& options) {
    auto voice = resolveVoice(options);
    if (!voice)
        return fail(voice.error());
    return PocketTtsSynthesizer::synthesizeStreaming(store_, text, *voice, requestOf(options));
}

Result<std::unique_ptr<PocketTtsSynthesizer::FrameStream>> PocketTtsManager::synthesizeStreaming(
    std::string_view text, const PocketTtsVoiceData& voice,
    const PocketTtsSynthesisOptions& options) {
    if (auto ready = checkInitialized(); !ready)
        return fail(ready.error());
    return PocketTtsSynthesizer::synthesizeStreaming(store_, text, voice, requestOf(options));
}

Result<void> PocketTtsManager::synthesizeToFile(std::string_view text,
                                                const std::filesystem::path& outputFile,
                                                const PocketTtsSynthesisOptions& options) {
    auto audio = synthesize(text, options);
    if (!audio)
        return fail(audio.error());
    const std::string_view bytes(reinterpret_cast<const char*>(audio->data()), audio->size());
    if (auto written = writeFileAtomically(outputFile, bytes); !written)
        return written;
    managerLogger().notice("Saved synthesized audio to: {}",
                           privateValue(outputFile.filename().string()));
    return {};
}

Result<std::unique_ptr<PocketTtsSession>> PocketTtsManager::makeSession(
    std::optional<std::string> voice, std::optional<std::uint64_t> seed, float temperature) {
    auto voiceData = resolveVoice({.voice = std::move(voice)});
    if (!voiceData)
        return fail(voiceData.error());
    return createSession(*voiceData, seed, temperature);
}

Result<std::unique_ptr<PocketTtsSession>> PocketTtsManager::makeSession(
    const PocketTtsVoiceData& voice, std::optional<std::uint64_t> seed, float temperature) {
    if (auto ready = checkInitialized(); !ready)
        return fail(ready.error());
    return createSession(voice, seed, temperature);
}

Result<std::unique_ptr<PocketTtsSession>> PocketTtsManager::createSession(
    const PocketTtsVoiceData& voice, std::optional<std::uint64_t> seed, float temperature) {
    return PocketTtsSession::make(store_, voice, seed, temperature);
}

bool PocketTtsManager::isVoiceCloningAvailable() const {
    return store_.isMimiEncoderAvailable();
}

Result<PocketTtsVoiceData> PocketTtsManager::cloneVoice(const std::filesystem::path& audioFile) {
    if (auto loaded = store_.loadMimiEncoderIfNeeded(); !loaded)
        return fail(loaded.error());
    return store_.cloneVoice(audioFile);
}

Result<PocketTtsVoiceData> PocketTtsManager::cloneVoice(std::span<const float> samples) {
    if (auto loaded = store_.loadMimiEncoderIfNeeded(); !loaded)
        return fail(loaded.error());
    return store_.cloneVoice(samples);
}

Result<PocketTtsVoiceData> PocketTtsManager::cloneVoice(const std::filesystem::path& audioFile,
                                                        const std::filesystem::path& saveTo) {
    auto voice = cloneVoice(audioFile);
    if (!voice)
        return voice;
    if (auto saved = PocketTtsVoiceCloner::saveVoice(*voice, saveTo); !saved)
        return fail(saved.error());
    return voice;
}

Result<void> PocketTtsManager::saveVoice(const PocketTtsVoiceData& voice,
                                         const std::filesystem::path& file) {
    return PocketTtsVoiceCloner::saveVoice(voice, file);
}

Result<PocketTtsVoiceData> PocketTtsManager::loadVoice(const std::filesystem::path& file) {
    return PocketTtsVoiceCloner::loadVoice(file);
}

}  // namespace korvane::speech
