#include "dictation/transcription/sense_voice_transcriber.h"

#include <fmt/core.h>

#include "dictation/speech_windows.h"
#include "dictation/transcription/transcript_text.h"
#include "dictation/transcription/transcription_error.h"
#include "speech/asr/sense_voice/sense_voice_manager.h"
#include "speech/ml/ml_model_configuration_utils.h"

namespace korvane {

namespace {

// A window shorter than this (0.2 s) is extended with silence up to it.
constexpr std::size_t kShortestWindow = 3200;
constexpr double kSampleRate = 16000.0;

// The package's SenseVoice manager as the transcriber's recogniser.
class SenseVoiceManagerRecognizer final : public SenseVoiceRecognizer {
public:
    explicit SenseVoiceManagerRecognizer(std::unique_ptr<speech::SenseVoiceManager> manager)
        : manager_(std::move(manager)) {}
    Result<std::string> transcribe(std::span<const float> samples) override {
        return manager_->transcribe(samples);
    }

private:
    std::unique_ptr<speech::SenseVoiceManager> manager_;
};

// The int8 bundle with its preprocessor loaded a second time on CPU and GPU in place of the
// bundle's CPU-only one, in a manager with language 0 and text normalisation 15.
Result<std::unique_ptr<SenseVoiceRecognizer>> loadSenseVoiceRecognizer(
    const std::filesystem::path& folder) {
    auto models = speech::SenseVoiceModels::load(folder, speech::SenseVoiceEncoderPrecision::int8);
    if (!models)
        return fail(models.error());
    auto preprocessor =
        speech::SenseVoiceModels::loadModel(speech::SenseVoiceModels::preprocessorName, folder,
                                            speech::MLModelConfigurationUtils::defaultConfiguration(
                                                platform::ml::ComputeUnits::cpuAndGPU));
    if (!preprocessor)
        return fail(preprocessor.error());
    models->preprocessor = std::move(*preprocessor);
    return std::unique_ptr<SenseVoiceRecognizer>(
        std::make_unique<SenseVoiceManagerRecognizer>(std::make_unique<speech::SenseVoiceManager>(
            std::move(*models), speech::SenseVoiceConfig::defaultLanguage,
            speech::SenseVoiceConfig::defaultTextNorm)));
}

}  // namespace

SenseVoiceEnvironment SenseVoiceEnvironment::standard(
    const std::filesystem::path& applicationSupport) {
    SenseVoiceEnvironment environment;
    environment.modelsDirectory = speech::MLModelConfigurationUtils::defaultModelsDirectory(
        applicationSupport, speech::Repo::senseVoiceSmall);
    environment.modelsExist = [](const std::filesystem::path& folder) {
        std::error_code error;
        return std::filesystem::exists(folder / "SenseVoicePreprocessor.mlmodelc", error) &&
               std::filesystem::exists(folder / "SenseVoiceSmall_int8.mlmodelc", error) &&
               std::filesystem::exists(folder / "vocab.json", error);
    };
    environment.load = loadSenseVoiceRecognizer;
    return environment;
}

SenseVoiceTranscriber::SenseVoiceTranscriber(SenseVoiceEnvironment environment)
    : environment_(std::move(environment)) {}

SenseVoiceTranscriber::~SenseVoiceTranscriber() = default;

Result<std::shared_ptr<SenseVoiceRecognizer>> SenseVoiceTranscriber::loadIfNeeded() {
    std::lock_guard lock(loadMutex_);
    if (manager_)
        return manager_;
    if (!environment_.modelsExist(environment_.modelsDirectory))
        return fail(toError(TranscriptionError::modelNotDownloaded));
    auto loaded = environment_.load(environment_.modelsDirectory);
    if (!loaded)
        return fail(loaded.error());
    manager_ = std::move(*loaded);
    return manager_;
}

Result<void> SenseVoiceTranscriber::prewarm() {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    return {};
}

Result<std::string> SenseVoiceTranscriber::transcribe(std::span<const float> samples,
                                                      std::string_view) {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    if (samples.empty())
        return std::string();
    const std::vector<SampleWindow> windows = speechWindows(samples);
    if (windows.size() > 1) {
        std::string lengths;
        for (const auto& [start, end] : windows) {
            if (!lengths.empty())
                lengths += ", ";
            lengths += fmt::format("{:.2f} s", static_cast<double>(end - start) / kSampleRate);
        }
        log_.info("Transcribing {} samples in windows of {}", samples.size(), lengths);
    }
    std::string joined;
    std::vector<float> window;
    for (const auto& [start, end] : windows) {
        window.assign(samples.begin() + start, samples.begin() + end);
        if (window.size() < kShortestWindow)
            window.resize(kShortestWindow, 0.f);
        auto text = (*manager)->transcribe(window);
        if (!text)
            return fail(text.error());
        const std::string trimmed = trimmedTranscript(*text);
        if (trimmed.empty())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += trimmed;
    }
    return joined;
}

}  // namespace korvane
