#pragma once

// TranscriptionService: the one way the program reaches a speech engine. It makes and keeps the
// transcriber of the engine it is asked for (one at a time: asking for another engine releases the
// previous transcriber and all it loaded), prewarms it, runs at most one live session and runs
// one-shot transcriptions.
//
// Threads: every member may be called from any thread. The service's state changes only on its own
// serial executor; each call is posted there in order. A transcriber's work runs on that engine's
// transcriber executor, so the service is never held while a transcriber loads or recognises, and
// other service calls may run in between. Every completion is posted to `replyTo` (the main queue
// in the program). The executors must outlive the service and any work still queued on them.
//
// A dictation feeds blocks from a single consumer, each after the previous feedLive() completed,
// and finishes or cancels only after the last block was fed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/result.h"
#include "dictation/model_engine.h"
#include "dictation/transcription/transcriber.h"

namespace korvane {

namespace platform {
struct PlatformPorts;
}

struct TranscriptionServiceEnvironment {
    // The service's serial executor and where its completions go.
    Executor& executor;
    Executor& replyTo;
    // Makes the transcriber of an engine, with nothing loaded.
    std::function<std::shared_ptr<Transcribing>(ModelEngine)> makeTranscriber;
    // The serial executor the transcribers of an engine run on (one per engine, kept for the life
    // of the service, so a released transcriber's last work and its successor's never overlap).
    std::function<Executor&(ModelEngine)> transcriberExecutor;
};

class TranscriptionService {
public:
    // The program's service, as its composition root built it over programEnvironment(); read
    // before that, the program stops with a line naming this accessor.
    static TranscriptionService& shared();
    // The program's environment over `ports`: a serial queue of its own, one queue per engine for
    // its transcribers (all kept for the life of the process), completions on the main queue.
    static TranscriptionServiceEnvironment programEnvironment(const platform::PlatformPorts& ports);

    explicit TranscriptionService(TranscriptionServiceEnvironment environment);
    TranscriptionService(const TranscriptionService&) = delete;
    TranscriptionService& operator=(const TranscriptionService&) = delete;

    // Loads the engine's transcriber ahead of use. Never fails: a failure is logged.
    void prewarm(ModelEngine engine, std::function<void()> done = {});
    // One-shot transcription of a whole recording; the transcriber's result or error as it comes.
    void transcribe(std::vector<float> samples, ModelEngine engine, std::string language,
                    std::function<void(Result<std::string>)> done);
    // True when a live session now runs; false for engines without one, or when it failed to
    // start (logged).
    void startLiveSession(ModelEngine engine, LiveTextCallback onText,
                          std::function<void(bool)> done);
    // Hands one block to the live session; `fed` runs once the transcriber took it (nothing is
    // fed without a session).
    void feedLive(std::vector<float> block, std::function<void()> fed = {});
    // None when no live session runs; else the session's final text or its error. The session ends
    // either way.
    void finishLiveSession(std::function<void(Result<std::optional<std::string>>)> done);
    void cancelLiveSession(std::function<void()> done = {});
    // Releases the transcriber and any live session without calling them: the next use loads again.
    void reset(std::function<void()> done = {});

private:
    struct Held {
        ModelEngine engine;
        std::shared_ptr<Transcribing> transcriber;
        Executor* executor;
    };

    // Service executor only.
    Held activeTranscriber(ModelEngine engine);
    // Runs `work` on the held transcriber's executor, then `then` with its result on the service's.
    template <class Work, class Then>
    void runOn(const Held& held, Work work, Then then);
    template <class... Args, class F>
    void reply(F callback, Args... args);

    TranscriptionServiceEnvironment environment_;
    const Logger log_{"app.korvane", "ASR"};
    // Service executor only.
    std::optional<Held> held_;
    std::optional<Held> liveSession_;
};

}  // namespace korvane
