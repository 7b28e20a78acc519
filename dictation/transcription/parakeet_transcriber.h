#pragma once

// ParakeetTranscriber: the transcriber of the parakeetUltra engine, the speech package's batch
// Parakeet recogniser (AsrManager) with the ultra bundle from the package's models folder. It
// loads on first use (prewarm or a transcription), never fetches a missing model
// (modelNotDownloaded instead), and keeps the loaded recogniser while the service keeps it. The
// dictation language steers the decoder's script filter when it is one of the package's languages.
//
// Loading is single-flight: overlapping first uses (a prewarm still loading when a dictation
// starts) wait for the one load under way instead of making a second recogniser, and a loaded
// recogniser is never replaced. Threads: members may be called from any thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "dictation/transcription/transcriber.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/models/asr_models.h"
#include "speech/language.h"

namespace korvane::speech {
class AsrManager;
}

namespace korvane {

// The package language a dictation language code names: one of the 28 codes (en, es, fr, de,
// ...); any other text, "auto" included, gives none.
std::optional<speech::Language> parakeetLanguage(std::string_view language);

struct ParakeetEnvironment {
    // The ultra bundle's folder in the package's models folder.
    std::filesystem::path modelsDirectory;
    // Whether every file of the bundle is in the folder; AsrModels::exists() in the program.
    std::function<bool(const std::filesystem::path&)> modelsExist;
    // Loads the bundle from the folder; AsrModels::load() in the program.
    std::function<Result<speech::AsrModels>(const std::filesystem::path&)> loadModels;
    speech::ASRConfig config = speech::ASRConfig::defaultConfig();

    // The program's: the ultra bundle under `applicationSupport` (the data folder).
    static ParakeetEnvironment standard(const std::filesystem::path& applicationSupport);
};

class ParakeetTranscriber final : public Transcribing {
public:
    explicit ParakeetTranscriber(ParakeetEnvironment environment);
    ~ParakeetTranscriber() override;

    Result<std::string> transcribe(std::span<const float> samples,
                                   std::string_view language) override;
    Result<void> prewarm() override;

    // The loaded recogniser, loading it first when needed.
    Result<std::shared_ptr<speech::AsrManager>> loadIfNeeded();

private:
    const ParakeetEnvironment environment_;
    // Held while loading, so a second first use waits for the first one's recogniser.
    std::mutex loadMutex_;
    std::shared_ptr<speech::AsrManager> manager_;
};

}  // namespace korvane
