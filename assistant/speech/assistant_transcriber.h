#pragma once

// AssistantTranscriber: turns one live audio stream into text with the platform speech analyser,
// for the assistant's microphone ("You") or its system audio ("Them"). It is fed blocks of 32-bit
// float samples, mono, 16 kHz, converted to the analyser's format, and gives two kinds of text:
// volatile text (the still changing guess at the utterance being spoken) and final text (an
// utterance the analyser settled), after which the volatile text is cleared with an empty text.
// Texts are trimmed of white space; an empty one is never given. It knows nothing of speakers or
// conversations: its owner starts it, stops it and turns its texts into transcript lines.
//
// Stopping cancels the analysis: audio it still holds is dropped, not settled into a final text.
// Failures: start() fails with TranscriptionError::modelNotDownloaded when the analyser offers no
// audio format for the locale (its assets are missing), and with the analyser's error when it
// cannot start; a failed start leaves the transcriber stopped. A failure of the results is only
// logged; the owner notices silence. Blocks fed while stopped, and blocks whose conversion fails,
// are dropped without notice.
//
// Threads: every field belongs to the transcriber's serial executor. start() and stop() may be
// called from any thread: they post their work there and report there. feed() runs on the executor
// (the owner's feed tasks post it). The text callbacks run on the analysis's thread; a receiver
// that updates the interface hops to the main queue itself. The executor runs the transcriber's
// queued tasks before the transcriber is destroyed. Log lines carry locales and error
// descriptions, never transcript text.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/logger.h"
#include "core/result.h"
#include "platform/audio/speech_analyzer.h"

namespace korvane {

class Executor;
class SpeechAssets;

struct AssistantTranscriberEnvironment {
    // The locale, its reservation and the analyser.
    SpeechAssets& assets;
    // The transcriber's own serial executor.
    Executor& executor;
};

class AssistantTranscriber {
public:
    using TextCallback = std::function<void(const std::string&)>;

    // `log` is the assistant's logger of the category "AssistantASR".
    AssistantTranscriber(std::string languageCode, Logger log,
                         AssistantTranscriberEnvironment environment);
    ~AssistantTranscriber();
    AssistantTranscriber(const AssistantTranscriber&) = delete;
    AssistantTranscriber& operator=(const AssistantTranscriber&) = delete;

    const std::string& languageCode() const { return languageCode_; }
    // The serial executor feed() runs on.
    Executor& executor() const { return environment_.executor; }

    // Ends the running session, then starts one in the supported locale of languageCode()
    // (reserving it). `done` gets the outcome on the executor.
    void start(TextCallback onFinal, TextCallback onVolatile,
               std::function<void(Result<void>)> done = {});
    // Ends the running session, if any; `done` runs on the executor afterwards. Never fails.
    void stop(std::function<void()> done = {});

    // On the executor: hands one block to the running session, converted to its format. An empty
    // block, or one fed while stopped, gives the analyser nothing.
    void feed(std::span<const float> samples);

    // On the executor: whether a session runs.
    bool isRunning() const { return analysis_ != nullptr; }

private:
    class Results;

    Result<void> startNow(TextCallback onFinal, TextCallback onVolatile);
    void stopNow();

    const std::string languageCode_;
    const Logger log_;
    AssistantTranscriberEnvironment environment_;
    // The analysis with its input; present while a session runs.
    std::unique_ptr<platform::SpeechAnalysis> analysis_;
    // Where the analysis's results go; present while a session runs, and after a start whose
    // analysis failed to start (until the next stop).
    std::shared_ptr<Results> results_;
    // The analyser's format, into which fed audio is converted; present while a session runs.
    std::optional<platform::SpeechAudioFormat> format_;
};

// A transcriber with a serial queue of its own as its executor. Release it on another thread than
// that queue's: the queue goes first, running what is still queued while the transcriber is there.
std::shared_ptr<AssistantTranscriber> makeAssistantTranscriber(std::string languageCode, Logger log,
                                                               SpeechAssets& assets);

}  // namespace korvane
