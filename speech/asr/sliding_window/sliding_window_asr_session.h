#pragma once

// SlidingWindowAsrSession: what a caller keeps when it transcribes more than one live source at a
// time (the microphone and the system audio). It loads the batch recogniser's v3 bundle once and
// hands out, per source, one running sliding-window engine over that bundle, and, separately, one
// streaming engine of any model variant (which loads its own models). cleanup() cancels the
// streams, resets the engines, forgets both and drops the bundle; the session can be used again
// afterwards and then loads the bundle anew.
//
// Two calls that ask for the same source's stream (or engine) while the first is still being made
// share that one creation: the later call waits for it and gets the same engine, so a source
// never ends up with two.
//
// Threads: every member may be called from any thread; creating, loading and cleaning up block
// while models load (call them on a worker), the other members never wait for that. Logs under
// "SlidingWindowSession".

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/sliding_window/sliding_window_asr_config.h"
#include "speech/asr/sliding_window/sliding_window_asr_manager.h"
#include "speech/asr/streaming/streaming_asr_manager.h"
#include "speech/asr/streaming/streaming_engine_environment.h"
#include "speech/asr/streaming/streaming_model_variant.h"
#include "speech/audio/audio_sample_source.h"

namespace korvane::speech {

// What the session takes from its surroundings; tests hand in their own.
struct SlidingWindowSessionEnvironment {
    // Where the shared bundle is fetched into and loaded from; none: its default folder.
    std::optional<std::filesystem::path> modelsFolder;
    // For the streams: their recognisers and the hub of the shared bundle.
    SlidingWindowEngineEnvironment streams;
    // For the streaming engines.
    StreamingEngineEnvironment engines;
    // Called when a call starts waiting for a creation of the same source under way (tests).
    std::function<void(AudioSource)> onJoinCreation;
};

class SlidingWindowAsrSession {
public:
    using Stream = std::shared_ptr<SlidingWindowAsrManager>;
    using Engine = std::shared_ptr<StreamingAsrManager>;

    explicit SlidingWindowAsrSession(SlidingWindowSessionEnvironment environment = {});
    ~SlidingWindowAsrSession();
    SlidingWindowAsrSession(const SlidingWindowAsrSession&) = delete;
    SlidingWindowAsrSession& operator=(const SlidingWindowAsrSession&) = delete;

    // Fetches and loads the shared bundle unless it is loaded.
    Result<void> initialize();
    bool hasLoadedModels() const;

    // The source's running stream: the one it has (whatever `config` says), else a new engine
    // over the shared bundle (loaded first when needed), started for the source.
    Result<Stream> createStream(AudioSource source, SlidingWindowAsrConfig config);
    Stream stream(AudioSource source) const;
    // Forgets the source's stream without stopping it: the caller that holds it decides.
    void removeStream(AudioSource source);
    std::map<AudioSource, Stream> activeStreams() const;

    // The source's streaming engine: the one it has (whatever `variant` says), else a new engine
    // of the variant with its models loaded.
    Result<Engine> createEngine(StreamingModelVariant variant, AudioSource source);
    Engine engine(AudioSource source) const;
    // Forgets the source's engine without resetting it.
    void removeEngine(AudioSource source);

    // Cancels every stream, resets every engine (a failure is ignored), forgets them all and
    // drops the bundle. Never fails.
    void cleanup();

private:
    Result<Stream> makeStream(AudioSource source, const SlidingWindowAsrConfig& config);
    Result<Engine> makeEngine(StreamingModelVariant variant, AudioSource source);

    const AppLogger logger_{"SlidingWindowSession"};
    const SlidingWindowSessionEnvironment environment_;

    // Held while the bundle loads, so that two loads never run at once.
    std::mutex loadMutex_;
    mutable std::mutex mutex_;
    std::optional<AsrModels> loadedModels_;
    std::map<AudioSource, Stream> streams_;
    std::map<AudioSource, Engine> engines_;
    // Creations under way, which a second call for the same source waits for.
    std::map<AudioSource, std::shared_future<Result<Stream>>> pendingStreams_;
    std::map<AudioSource, std::shared_future<Result<Engine>>> pendingEngines_;
};

}  // namespace korvane::speech
