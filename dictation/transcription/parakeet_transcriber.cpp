#include "dictation/transcription/parakeet_transcriber.h"

#include "dictation/transcription/transcript_text.h"
#include "dictation/transcription/transcription_error.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/decode/tdt_decoder_state.h"

namespace korvane {

namespace {

constexpr auto kVersion = speech::AsrModelVersion::ultra;
constexpr std::int64_t kDecoderLayers = 2;

}  // namespace

std::optional<speech::Language> parakeetLanguage(std::string_view language) {
    return speech::languageFromRawValue(language);
}

ParakeetEnvironment ParakeetEnvironment::standard(const std::filesystem::path& applicationSupport) {
    ParakeetEnvironment environment;
    environment.modelsDirectory =
        speech::AsrModels::defaultCacheDirectory(kVersion, applicationSupport);
    environment.modelsExist = [](const std::filesystem::path& folder) {
        return speech::AsrModels::exists(folder, kVersion);
    };
    environment.loadModels = [](const std::filesystem::path& folder) {
        return speech::AsrModels::load(folder, std::nullopt, kVersion,
                                       speech::ParakeetEncoderPrecision::int8);
    };
    return environment;
}

ParakeetTranscriber::ParakeetTranscriber(ParakeetEnvironment environment)
    : environment_(std::move(environment)) {}

ParakeetTranscriber::~ParakeetTranscriber() = default;

Result<std::shared_ptr<speech::AsrManager>> ParakeetTranscriber::loadIfNeeded() {
    std::lock_guard lock(loadMutex_);
    if (manager_)
        return manager_;
    if (!environment_.modelsExist(environment_.modelsDirectory))
        return fail(toError(TranscriptionError::modelNotDownloaded));
    auto models = environment_.loadModels(environment_.modelsDirectory);
    if (!models)
        return fail(models.error());
    auto manager = std::make_shared<speech::AsrManager>(environment_.config);
    manager->loadModels(*models);
    manager_ = std::move(manager);
    return manager_;
}

Result<void> ParakeetTranscriber::prewarm() {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    return {};
}

Result<std::string> ParakeetTranscriber::transcribe(std::span<const float> samples,
                                                    std::string_view language) {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    if (samples.empty())
        return std::string();
    // A fresh decoder state for this recording alone.
    auto state = speech::TdtDecoderState::make(kDecoderLayers);
    if (!state)
        return fail(state.error());
    auto result = (*manager)->transcribe(samples, *state, parakeetLanguage(language));
    if (!result)
        return fail(result.error());
    return trimmedTranscript(result->text);
}

}  // namespace korvane
