#pragma once

// PocketSphinxTranscriber: the transcriber of the pocketSphinx engine, the system's on-device
// recogniser, reached through the speech-analyser port (platform/audio/speech_analyzer.h, whose
// program adapter runs PocketSphinx with the installed models). It recognises in the supported
// locale closest to the user's current locale (the dictation language passed in is not used),
// reserving that locale before each use. Live sessions ask for volatile results, so the text
// callback sees the utterance under way; only final results make up the session's text. Nothing is
// loaded ahead: each session or one-shot transcription starts an analysis of its own.
//
// Threads: called on its transcriber executor, one member at a time (transcriber.h). Results are
// collected on the analysis's own thread, where the text callback runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/logger.h"
#include "dictation/transcription/transcriber.h"
#include "platform/audio/speech_analyzer.h"

namespace korvane {

struct PocketSphinxEnvironment {
    platform::SpeechAnalyzer& analyzer;
    // The user's current locale (BCP-47); currentLocaleIdentifier() in the program.
    std::function<std::string()> currentLocale;
};

class PocketSphinxTranscriber final : public Transcribing, public StreamingTranscribing {
public:
    explicit PocketSphinxTranscriber(PocketSphinxEnvironment environment);
    ~PocketSphinxTranscriber() override;

    Result<std::string> transcribe(std::span<const float> samples,
                                   std::string_view language) override;
    // Returns at once: nothing is loaded ahead.
    Result<void> prewarm() override { return {}; }
    StreamingTranscribing* streaming() override { return this; }

    Result<void> startLiveSession(LiveTextCallback onText) override;
    void feed(std::span<const float> block) override;
    Result<std::string> finishLiveSession() override;
    void cancelLiveSession() override;

    // Blocks converted and handed on, and blocks whose conversion failed, in the last session.
    std::int64_t fedChunks() const { return fedChunks_; }
    std::int64_t failedChunks() const { return failedChunks_; }

private:
    class Results;

    std::string prepareLocale();
    // Forgets the live session's analysis, results and format; the counters stay.
    void resetLiveState();

    PocketSphinxEnvironment environment_;
    // The category names the recogniser that runs here, as "SenseVoice" names its engine.
    const Logger log_{"app.korvane", "PocketSphinx"};
    std::unique_ptr<platform::SpeechAnalysis> liveAnalyzer_;
    // The live analysis while its input is open.
    platform::SpeechAnalysis* liveInput_ = nullptr;
    std::shared_ptr<Results> liveResults_;
    // Present exactly while a live session runs.
    std::optional<platform::SpeechAudioFormat> liveFormat_;
    std::int64_t fedChunks_ = 0;
    std::int64_t failedChunks_ = 0;
};

}  // namespace korvane
