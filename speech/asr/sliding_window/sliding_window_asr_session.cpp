#include "speech/asr/sliding_window/sliding_window_asr_session.h"

#include <utility>

#include "platform/files/paths.h"
#include "speech/asr/sliding_window/sliding_window_asr_error.h"
#include "speech/asr/streaming/streaming_engine_factory.h"
#include "speech/hub/hub_http.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

std::string sessionSourceName(AudioSource source) {
    return source == AudioSource::microphone ? "microphone" : "system";
}

// The entry of `source` made by `make`, or the result of a creation of it already under way; the
// entry is stored when it was made. Called with `lock` held; it is released while `make` runs.
template <class Value, class Make>
Result<Value> sessionCreateOnce(std::unique_lock<std::mutex>& lock, AudioSource source,
                                std::map<AudioSource, Value>& entries,
                                std::map<AudioSource, std::shared_future<Result<Value>>>& pending,
                                const std::function<void(AudioSource)>& onJoin, Make make) {
    if (auto running = pending.find(source); running != pending.end()) {
        auto creation = running->second;
        lock.unlock();
        if (onJoin)
            onJoin(source);
        return creation.get();
    }
    std::promise<Result<Value>> promise;
    pending.emplace(source, promise.get_future().share());
    lock.unlock();
    Result<Value> made = make();
    lock.lock();
    if (made)
        entries[source] = *made;
    pending.erase(source);
    lock.unlock();
    promise.set_value(made);
    return made;
}

}  // namespace

SlidingWindowAsrSession::SlidingWindowAsrSession(SlidingWindowSessionEnvironment environment)
    : environment_(std::move(environment)) {
    logger_.info("Created new SlidingWindowAsrSession");
}

SlidingWindowAsrSession::~SlidingWindowAsrSession() = default;

Result<void> SlidingWindowAsrSession::initialize() {
    std::lock_guard loading(loadMutex_);
    if (hasLoadedModels()) {
        logger_.info("Models already loaded, skipping initialization");
        return {};
    }
    logger_.info("Loading ASR models for session...");
    fs::path folder;
    if (environment_.modelsFolder) {
        folder = *environment_.modelsFolder;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(paths.error());
        folder = AsrModels::defaultCacheDirectory(AsrModelVersion::v3, (*paths)->dataHome());
    }
    const HubContext hub = environment_.streams.hub ? *environment_.streams.hub : HubContext{};
    auto downloaded = AsrModels::download(folder, false, AsrModelVersion::v3,
                                          ParakeetEncoderPrecision::int8, {}, hub);
    if (!downloaded)
        return fail(downloaded.error());
    auto models = AsrModels::load(*downloaded, std::nullopt, AsrModelVersion::v3,
                                  ParakeetEncoderPrecision::int8, std::nullopt, {}, hub);
    if (!models)
        return fail(models.error());
    {
        std::lock_guard lock(mutex_);
        loadedModels_ = std::move(*models);
    }
    logger_.info("ASR models loaded successfully");
    return {};
}

bool SlidingWindowAsrSession::hasLoadedModels() const {
    std::lock_guard lock(mutex_);
    return loadedModels_.has_value();
}

Result<SlidingWindowAsrSession::Stream> SlidingWindowAsrSession::createStream(
    AudioSource source, SlidingWindowAsrConfig config) {
    std::unique_lock lock(mutex_);
    if (auto existing = streams_.find(source); existing != streams_.end()) {
        logger_.warning("Stream already exists for source: {}. Returning existing stream.",
                        sessionSourceName(source));
        return existing->second;
    }
    return sessionCreateOnce(lock, source, streams_, pendingStreams_, environment_.onJoinCreation,
                             [&] { return makeStream(source, config); });
}

Result<SlidingWindowAsrSession::Stream> SlidingWindowAsrSession::makeStream(
    AudioSource source, const SlidingWindowAsrConfig& config) {
    if (!hasLoadedModels()) {
        if (auto loaded = initialize(); !loaded)
            return fail(loaded.error());
    }
    std::optional<AsrModels> models;
    {
        std::lock_guard lock(mutex_);
        models = loadedModels_;
    }
    if (!models)
        return fail(SlidingWindowAsrError::modelsNotLoaded().toError());
    logger_.info("Creating new stream for source: {}", sessionSourceName(source));
    auto stream = std::make_shared<SlidingWindowAsrManager>(config, environment_.streams);
    stream->loadModels(*models);
    if (auto started = stream->start(source); !started)
        return fail(started.error());
    return stream;
}

SlidingWindowAsrSession::Stream SlidingWindowAsrSession::stream(AudioSource source) const {
    std::lock_guard lock(mutex_);
    const auto found = streams_.find(source);
    return found == streams_.end() ? nullptr : found->second;
}

void SlidingWindowAsrSession::removeStream(AudioSource source) {
    std::lock_guard lock(mutex_);
    if (streams_.erase(source) > 0)
        logger_.info("Removed stream for source: {}", sessionSourceName(source));
}

std::map<AudioSource, SlidingWindowAsrSession::Stream> SlidingWindowAsrSession::activeStreams()
    const {
    std::lock_guard lock(mutex_);
    return streams_;
}

Result<SlidingWindowAsrSession::Engine> SlidingWindowAsrSession::createEngine(
    StreamingModelVariant variant, AudioSource source) {
    std::unique_lock lock(mutex_);
    if (auto existing = engines_.find(source); existing != engines_.end()) {
        logger_.warning("Engine already exists for source: {}. Returning existing engine.",
                        sessionSourceName(source));
        return existing->second;
    }
    return sessionCreateOnce(lock, source, engines_, pendingEngines_, environment_.onJoinCreation,
                             [&] { return makeEngine(variant, source); });
}

Result<SlidingWindowAsrSession::Engine> SlidingWindowAsrSession::makeEngine(
    StreamingModelVariant variant, AudioSource source) {
    logger_.info("Creating {} engine for source: {}", displayName(variant),
                 sessionSourceName(source));
    Engine engine = createStreamingManager(variant, std::nullopt, environment_.engines);
    if (auto loaded = engine->loadModels(); !loaded)
        return fail(loaded.error());
    return engine;
}

SlidingWindowAsrSession::Engine SlidingWindowAsrSession::engine(AudioSource source) const {
    std::lock_guard lock(mutex_);
    const auto found = engines_.find(source);
    return found == engines_.end() ? nullptr : found->second;
}

void SlidingWindowAsrSession::removeEngine(AudioSource source) {
    std::lock_guard lock(mutex_);
    if (engines_.erase(source) > 0)
        logger_.info("Removed engine for source: {}", sessionSourceName(source));
}

void SlidingWindowAsrSession::cleanup() {
    logger_.info("Cleaning up SlidingWindowAsrSession...");
    std::map<AudioSource, Stream> streams;
    std::map<AudioSource, Engine> engines;
    {
        std::lock_guard lock(mutex_);
        streams = streams_;
        engines = engines_;
    }
    for (const auto& [source, stream] : streams) {
        stream->cancel();
        logger_.info("Canceled stream for source: {}", sessionSourceName(source));
    }
    for (const auto& [source, engine] : engines) {
        (void)engine->reset();  // a failed reset is not the caller's concern here
        logger_.info("Reset engine for source: {}", sessionSourceName(source));
    }
    {
        std::lock_guard lock(mutex_);
        streams_.clear();
        engines_.clear();
        loadedModels_.reset();
    }
    logger_.info("SlidingWindowAsrSession cleanup complete");
}

}  // namespace korvane::speech
