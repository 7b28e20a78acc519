#pragma once

// NemotronTranscriber: the transcriber of the nemotronMultilingual engine, the speech package's
// multilingual streaming recogniser (the "auto" variant with 2240 ms chunks). It has a live side:
// blocks are decoded chunk by chunk while the user speaks and the partial text goes to the text
// callback. It loads on first use; a model whose "metadata.json" is not on disk is never fetched
// (modelNotDownloaded), but once it is, the package's download step may fetch the variant's other
// missing files. The dictation language is not used: the recogniser detects it.
//
// The recogniser is reached through NemotronRecognizer. Threads: members may be called from any
// thread; loading is single-flight, and a loaded recogniser is never replaced, so a live session
// keeps the recogniser it started on.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "dictation/transcription/transcriber.h"

namespace korvane {

// The loaded streaming recogniser, one utterance at a time.
class NemotronRecognizer {
public:
    virtual ~NemotronRecognizer() = default;
    // Clears the audio, tokens and caches of the utterance so that a new one starts.
    virtual void reset() = 0;
    // Receives the utterance's text so far, from the recogniser's own thread.
    virtual void setPartialCallback(LiveTextCallback callback) = 0;
    // Appends a block and decodes every complete chunk; the text so far.
    virtual Result<std::string> processBufferedAudio(std::span<const float> samples) = 0;
    // Decodes what is left; the utterance's text.
    virtual Result<std::string> finish() = 0;
};

// The folder of the multilingual 2240 ms variant: the package's models folder under
// `applicationSupport`, then "nemotron-multilingual", "multilingual", "2240ms".
std::filesystem::path multilingualModelDirectory(const std::filesystem::path& applicationSupport);

struct NemotronEnvironment {
    // Where "metadata.json" proves the variant is on disk.
    std::filesystem::path modelDirectory;
    // Makes sure every file of the variant is there, fetching what is missing; its folder.
    std::function<Result<std::filesystem::path>()> download;
    // Makes a recogniser and loads the variant's models from the folder.
    std::function<Result<std::unique_ptr<NemotronRecognizer>>(const std::filesystem::path&)> load;

    // The program's: the speech package's multilingual streaming recogniser over the 2240 ms
    // "auto" variant, completed from the model hub once its "metadata.json" is on disk.
    static NemotronEnvironment standard(const std::filesystem::path& applicationSupport);
};

class NemotronTranscriber final : public Transcribing, public StreamingTranscribing {
public:
    explicit NemotronTranscriber(NemotronEnvironment environment);
    ~NemotronTranscriber() override;

    Result<std::string> transcribe(std::span<const float> samples,
                                   std::string_view language) override;
    Result<void> prewarm() override;
    StreamingTranscribing* streaming() override { return this; }

    Result<void> startLiveSession(LiveTextCallback onText) override;
    // Without a loaded recogniser the block is dropped; a block that fails to decode is ignored.
    void feed(std::span<const float> block) override;
    Result<std::string> finishLiveSession() override;
    void cancelLiveSession() override;

    Result<std::shared_ptr<NemotronRecognizer>> loadIfNeeded();

private:
    std::shared_ptr<NemotronRecognizer> loaded();

    const NemotronEnvironment environment_;
    // Held while loading, so a second first use waits for the first one's recogniser.
    std::mutex loadMutex_;
    std::mutex managerMutex_;
    std::shared_ptr<NemotronRecognizer> manager_;
};

}  // namespace korvane
