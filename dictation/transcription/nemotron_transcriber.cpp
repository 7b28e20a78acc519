#include "dictation/transcription/nemotron_transcriber.h"

#include "dictation/transcription/transcript_text.h"
#include "dictation/transcription/transcription_error.h"
#include "speech/asr/nemotron_multilingual/shared_nemotron_multilingual_models.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"
#include "speech/ml/ml_model_configuration_utils.h"

namespace korvane {

namespace {

constexpr const char* kMetadataFile = "metadata.json";

}  // namespace

std::filesystem::path multilingualModelDirectory(const std::filesystem::path& applicationSupport) {
    return speech::MLModelConfigurationUtils::defaultModelsDirectory(
               applicationSupport, speech::Repo::nemotronMultilingual) /
           "multilingual" / "2240ms";
}

namespace {

// The package's multilingual streaming manager behind the transcriber's seam.
class MultilingualStreamingRecognizer final : public NemotronRecognizer {
public:
    MultilingualStreamingRecognizer() = default;

    Result<void> load(const std::filesystem::path& folder) { return manager_.loadModels(folder); }

    void reset() override { manager_.reset(); }
    void setPartialCallback(LiveTextCallback callback) override {
        manager_.setPartialCallback(std::move(callback));
    }
    Result<std::string> processBufferedAudio(std::span<const float> samples) override {
        return manager_.processBufferedAudio(samples);
    }
    Result<std::string> finish() override { return manager_.finish(); }

private:
    speech::StreamingNemotronMultilingualAsrManager manager_;
};

}  // namespace

NemotronEnvironment NemotronEnvironment::standard(const std::filesystem::path& applicationSupport) {
    NemotronEnvironment environment;
    environment.modelDirectory = multilingualModelDirectory(applicationSupport);
    environment.download = [applicationSupport]() -> Result<std::filesystem::path> {
        return speech::SharedNemotronMultilingualModels::download("auto", 2240, std::nullopt,
                                                                  applicationSupport);
    };
    environment.load =
        [](const std::filesystem::path& folder) -> Result<std::unique_ptr<NemotronRecognizer>> {
        auto recognizer = std::make_unique<MultilingualStreamingRecognizer>();
        if (auto loaded = recognizer->load(folder); !loaded)
            return fail(loaded.error());
        return std::unique_ptr<NemotronRecognizer>(std::move(recognizer));
    };
    return environment;
}

NemotronTranscriber::NemotronTranscriber(NemotronEnvironment environment)
    : environment_(std::move(environment)) {}

NemotronTranscriber::~NemotronTranscriber() = default;

std::shared_ptr<NemotronRecognizer> NemotronTranscriber::loaded() {
    std::lock_guard lock(managerMutex_);
    return manager_;
}

Result<std::shared_ptr<NemotronRecognizer>> NemotronTranscriber::loadIfNeeded() {
    std::lock_guard lock(loadMutex_);
    if (auto manager = loaded())
        return manager;
    std::error_code error;
    if (!std::filesystem::exists(environment_.modelDirectory / kMetadataFile, error))
        return fail(toError(TranscriptionError::modelNotDownloaded));
    auto folder = environment_.download();
    if (!folder)
        return fail(folder.error());
    auto made = environment_.load(*folder);
    if (!made)
        return fail(made.error());
    std::shared_ptr<NemotronRecognizer> manager = std::move(*made);
    std::lock_guard managerLock(managerMutex_);
    manager_ = manager;
    return manager;
}

Result<void> NemotronTranscriber::prewarm() {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    return {};
}

Result<void> NemotronTranscriber::startLiveSession(LiveTextCallback onText) {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    (*manager)->reset();
    (*manager)->setPartialCallback(std::move(onText));
    return {};
}

void NemotronTranscriber::feed(std::span<const float> block) {
    if (auto manager = loaded())
        (void)manager->processBufferedAudio(block);
}

Result<std::string> NemotronTranscriber::finishLiveSession() {
    auto manager = loaded();
    if (!manager)
        return fail(toError(TranscriptionError::modelNotDownloaded));
    auto text = manager->finish();
    if (!text)
        return fail(text.error());
    return trimmedTranscript(*text);
}

void NemotronTranscriber::cancelLiveSession() {
    if (auto manager = loaded())
        manager->reset();
}

Result<std::string> NemotronTranscriber::transcribe(std::span<const float> samples,
                                                    std::string_view) {
    auto manager = loadIfNeeded();
    if (!manager)
        return fail(manager.error());
    if (samples.empty())
        return std::string();
    (*manager)->reset();
    if (auto processed = (*manager)->processBufferedAudio(samples); !processed)
        return fail(processed.error());
    auto text = (*manager)->finish();
    if (!text)
        return fail(text.error());
    return trimmedTranscript(*text);
}

}  // namespace korvane
