#pragma once

// SenseVoiceTranscriber: the transcriber of the senseVoiceInt8 engine, the speech package's
// SenseVoice single-shot recogniser (the int8 bundle in the package's models folder, language id 0,
// text normalisation 15). It loads on first use, holding its executor while it loads, never
// fetches a missing model (modelNotDownloaded instead), and cuts recordings longer than 30 s into
// windows at quiet points (dictation/speech_windows.h), extending a window under 0.2 s with
// silence. The dictation language is not used: the recogniser detects it.
//
// The recogniser is reached through SenseVoiceRecognizer, so the transcriber does not depend on
// how the package builds it. Threads: members may be called from any thread; loading is
// single-flight.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "core/logger.h"
#include "dictation/transcription/transcriber.h"

namespace korvane {

// The loaded SenseVoice recogniser: the text of one window of at most 30 s, without the model's
// tags.
class SenseVoiceRecognizer {
public:
    virtual ~SenseVoiceRecognizer() = default;
    virtual Result<std::string> transcribe(std::span<const float> samples) = 0;
};

struct SenseVoiceEnvironment {
    // The bundle's folder in the package's models folder.
    std::filesystem::path modelsDirectory;
    // Whether the int8 bundle is in the folder.
    std::function<bool(const std::filesystem::path&)> modelsExist;
    // Loads the int8 bundle (its preprocessor a second time on CPU and GPU) into a recogniser.
    std::function<Result<std::unique_ptr<SenseVoiceRecognizer>>(const std::filesystem::path&)> load;

    // The program's: the bundle's folder under `applicationSupport`, its three files
    // (preprocessor, int8 encoder, vocabulary) as the presence check, and the package's
    // SenseVoiceManager over the int8 bundle as the recogniser.
    static SenseVoiceEnvironment standard(const std::filesystem::path& applicationSupport);
};

class SenseVoiceTranscriber final : public Transcribing {
public:
    explicit SenseVoiceTranscriber(SenseVoiceEnvironment environment);
    ~SenseVoiceTranscriber() override;

    Result<std::string> transcribe(std::span<const float> samples,
                                   std::string_view language) override;
    Result<void> prewarm() override;

    Result<std::shared_ptr<SenseVoiceRecognizer>> loadIfNeeded();

private:
    const SenseVoiceEnvironment environment_;
    const Logger log_{"app.korvane", "SenseVoice"};
    std::mutex loadMutex_;
    std::shared_ptr<SenseVoiceRecognizer> manager_;
};

}  // namespace korvane
