// The English Nemotron engine's state, loading, buffering, finish and reset; the chunk step is in
// streaming_nemotron_chunk_step.cpp.

#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"

#include <system_error>

#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_streaming/internal/nemotron_stream_state.h"
#include "speech/asr/streaming/encoder_cache_manager.h"
#include "speech/asr/streaming/streaming_asr_utils.h"
#include "speech/hub/download_config.h"
#include "speech/models/model_loading.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::string_view kEnglishProbeFailure =
    "Nemotron int8 encoder returned all-zero output on a load-time probe; re-download or update "
    "the encoder model.";

ml::ModelConfiguration englishDefaultConfiguration() {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = ml::ComputeUnits::cpuAndNeuralEngine;
    configuration.allowLowPrecisionAccumulationOnGPU = true;
    return configuration;
}

Repo englishRepo(std::optional<NemotronChunkSize> size) {
    switch (size.value_or(NemotronChunkSize::ms2240)) {
        case NemotronChunkSize::ms2240:
            return Repo::nemotronStreaming2240;
        case NemotronChunkSize::ms1120:
            return Repo::nemotronStreaming1120;
        case NemotronChunkSize::ms560:
            return Repo::nemotronStreaming560;
    }
    return Repo::nemotronStreaming2240;
}

}  // namespace

StreamingNemotronAsrManager::StreamingNemotronAsrManager(
    std::optional<ml::ModelConfiguration> configuration, std::optional<NemotronChunkSize> chunkSize,
    StreamingEngineEnvironment environment)
    : environment_(std::move(environment)),
      requestedChunkSize_(chunkSize),
      mlConfiguration_(configuration.value_or(englishDefaultConfiguration())),
      state_(std::make_unique<StreamState>()) {}

StreamingNemotronAsrManager::~StreamingNemotronAsrManager() = default;

Result<void> StreamingNemotronAsrManager::loadModels(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    return loadFolderLocked(folder);
}

Result<void> StreamingNemotronAsrManager::loadFolderLocked(const fs::path& folder) {
    namespace names = ModelNames::NemotronStreaming;
    logger_.info("Loading Nemotron models from {}...", privateValue(folder.string()));
    std::error_code ignored;
    if (fs::exists(folder / names::metadata, ignored)) {
        auto read = NemotronStreamingConfig::fromMetadata(folder / names::metadata);
        if (!read)
            return fail(read.error());
        if (auto usable = read->checkUsable(); !usable)
            return usable;
        config_ = std::move(*read);
        logger_.info("Loaded config: {}ms chunks, {} mel frames", config_.chunkMs,
                     config_.chunkMelFrames);
    }
    melExtractor_ = std::make_unique<NemotronMelExtractor>(config_.melFeatures);
    const auto load = [&](std::string_view name,
                          std::shared_ptr<ml::Model>& slot) -> Result<void> {
        auto model = ml::Model::load(folder / name, mlConfiguration_);
        if (!model)
            return fail(model.error());
        slot = *model;
        return {};
    };
    if (auto done = load(names::encoderInt8File, encoder_); !done)
        return done;
    if (auto done = load(names::decoderFile, decoder_); !done)
        return done;
    if (auto done = load(names::jointFile, joint_); !done)
        return done;
    if (fs::exists(folder / names::decoderJointFile, ignored)) {
        if (auto done = load(names::decoderJointFile, decoderJoint_); !done)
            return done;
        logger_.info("Loaded fused decoder_joint (B1) — merged inner-loop path enabled");
    }
    auto tokenizer = Tokenizer::fromFile(folder / names::tokenizer);
    if (!tokenizer)
        return fail(tokenizer.error());
    tokenizer_ = std::make_shared<const Tokenizer>(std::move(*tokenizer));
    if (auto reset = resetStatesLocked(); !reset)
        return reset;
    auto probed = probeEncoderLocked();
    if (!probed)
        return fail(probed.error());
    if (!*probed)
        return fail(ASRError::encoderInstantiationFailed(std::string(kEnglishProbeFailure)).toError());
    if (auto reset = resetStatesLocked(); !reset)
        return reset;
    logger_.info("Nemotron models loaded successfully ({}ms chunks).", config_.chunkMs);
    return {};
}

Result<void> StreamingNemotronAsrManager::downloadAndLoadModels(
    const std::optional<fs::path>& modelsRoot, std::optional<ml::ModelConfiguration> configuration,
    const DownloadProgressHandler& progressHandler) {
    namespace names = ModelNames::NemotronStreaming;
    std::lock_guard lock(mutex_);
    if (configuration)
        mlConfiguration_ = *configuration;
    fs::path root;
    if (modelsRoot) {
        root = *modelsRoot;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(paths.error());
        root = defaultModelsRootDirectory(**paths);
    }
    const Repo repo = englishRepo(requestedChunkSize_);
    const fs::path folder = root / folderName(repo);
    const HubContext context = environment_.hub ? *environment_.hub : HubContext{};
    auto loaded = ModelHub::loadWithRecoveryErased(
        repo,
        makeModelFileSet({names::encoderInt8File, names::decoderFile, names::jointFile,
                          names::tokenizer}),
        root, std::nullopt, DownloadConfig::defaults(), progressHandler, context,
        [&]() { return loadFolderLocked(folder); });
    if (!loaded)
        return fail(loaded.error().toError());
    return {};
}

Result<void> StreamingNemotronAsrManager::loadModels() {
    return downloadAndLoadModels(std::nullopt, std::nullopt);
}

Result<void> StreamingNemotronAsrManager::resetStates() {
    std::lock_guard lock(mutex_);
    return resetStatesLocked();
}

Result<void> StreamingNemotronAsrManager::resetStatesLocked() {
    auto caches = EncoderCacheManager::initialCacheState(config_.cacheChannelShape,
                                                         config_.cacheTimeShape, {1});
    if (!caches)
        return fail(caches.error());
    if (std::int32_t* length = caches->length->dataAs<std::int32_t>())
        length[0] = 1;
    auto h = EncoderCacheManager::zeroArray({config_.decoderLayers, 1, config_.decoderHidden},
                                            ml::MultiArrayDataType::Float32);
    if (!h)
        return fail(h.error());
    auto c = EncoderCacheManager::zeroArray({config_.decoderLayers, 1, config_.decoderHidden},
                                            ml::MultiArrayDataType::Float32);
    if (!c)
        return fail(c.error());
    state_->cacheChannel = caches->channel;
    state_->cacheTime = caches->time;
    state_->cacheLen = caches->length;
    state_->melCache.reset();
    state_->hState = *h;
    state_->cState = *c;
    state_->lastToken = static_cast<std::int32_t>(config_.blankIdx);
    return {};
}

void StreamingNemotronAsrManager::setPartialCallback(PartialTranscriptCallback callback) {
    std::lock_guard lock(mutex_);
    partialCallback_ = std::move(callback);
}

void StreamingNemotronAsrManager::setPartialTranscriptCallback(PartialTranscriptCallback callback) {
    setPartialCallback(std::move(callback));
}

Result<void> StreamingNemotronAsrManager::appendAudio(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    return StreamingAsrUtils::appendConverted(buffer, audioConverter_, audioBuffer_);
}

bool StreamingNemotronAsrManager::modelsReadyLocked() const {
    return melExtractor_ && encoder_ && decoder_ && joint_;
}

Result<std::string> StreamingNemotronAsrManager::process(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    if (!modelsReadyLocked())
        return fail(ASRError::notInitialized().toError());
    if (auto appended = StreamingAsrUtils::appendConverted(buffer, audioConverter_, audioBuffer_);
        !appended) {
        return fail(appended.error());
    }
    if (auto decoded = processBufferedLocked(); !decoded)
        return fail(decoded.error());
    return std::string();
}

Result<void> StreamingNemotronAsrManager::processBufferedAudio() {
    std::lock_guard lock(mutex_);
    return processBufferedLocked();
}

Result<void> StreamingNemotronAsrManager::processBufferedLocked() {
    if (!modelsReadyLocked())
        return fail(ASRError::notInitialized().toError());
    while (true) {
        const auto n = static_cast<std::size_t>(config_.chunkSamples());
        if (n == 0 || audioBuffer_.size() < n)
            return {};
        const std::vector<float> chunk(audioBuffer_.begin(),
                                       audioBuffer_.begin() + static_cast<std::ptrdiff_t>(n));
        if (auto done = processChunkLocked(chunk); !done)
            return done;
        audioBuffer_.erase(audioBuffer_.begin(), audioBuffer_.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

Result<std::string> StreamingNemotronAsrManager::finish() {
    std::lock_guard lock(mutex_);
    if (!tokenizer_ || !modelsReadyLocked())
        return fail(ASRError::notInitialized().toError());
    if (!audioBuffer_.empty()) {
        const auto n = static_cast<std::size_t>(config_.chunkSamples());
        if (audioBuffer_.size() < n)
            audioBuffer_.resize(n, 0.0f);
        const std::vector<float> chunk(audioBuffer_.begin(),
                                       audioBuffer_.begin() + static_cast<std::ptrdiff_t>(n));
        if (auto done = processChunkLocked(chunk); !done)
            return fail(done.error());
        audioBuffer_.clear();
    }
    std::string text = transcriptLocked();
    lastFinishTokenTimings_ = accumulatedTokenTimings_;
    accumulatedTokenIds_.clear();
    accumulatedTokenTimings_.clear();
    return text;
}

Result<std::pair<std::string, std::vector<TokenTiming>>>
StreamingNemotronAsrManager::finishWithTimings() {
    std::lock_guard lock(mutex_);
    auto text = finish();
    if (!text)
        return fail(text.error());
    return std::pair{std::move(*text), lastFinishTokenTimings_};
}

Result<void> StreamingNemotronAsrManager::reset() {
    std::lock_guard lock(mutex_);
    audioBuffer_.clear();
    accumulatedTokenIds_.clear();
    accumulatedTokenTimings_.clear();
    lastFinishTokenTimings_.clear();
    processedChunks_ = 0;
    absoluteFrameBase_ = 0;
    if (auto done = resetStatesLocked(); !done)
        logger_.error("Failed to reset states: {}", privateValue(done.error().message));
    return {};
}

void StreamingNemotronAsrManager::cleanup() {
    std::lock_guard lock(mutex_);
    (void)reset();
    melExtractor_.reset();
    encoder_.reset();
    decoder_.reset();
    joint_.reset();
    decoderJoint_.reset();
    tokenizer_.reset();
    state_ = std::make_unique<StreamState>();
    logger_.info("StreamingNemotronAsrManager resources cleaned up");
}

std::string StreamingNemotronAsrManager::transcriptLocked() const {
    return tokenizer_ ? tokenizer_->decode(accumulatedTokenIds_) : std::string();
}

std::string StreamingNemotronAsrManager::currentTranscript() {
    std::lock_guard lock(mutex_);
    return transcriptLocked();
}

std::string StreamingNemotronAsrManager::getPartialTranscript() {
    return currentTranscript();
}

std::vector<TokenTiming> StreamingNemotronAsrManager::tokenTimings() const {
    std::lock_guard lock(mutex_);
    return accumulatedTokenTimings_;
}

std::string StreamingNemotronAsrManager::displayName() const {
    std::lock_guard lock(mutex_);
    return "Nemotron 0.6B (" + std::to_string(config_.chunkMs) + "ms)";
}

NemotronStreamingConfig StreamingNemotronAsrManager::config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

void StreamingNemotronAsrManager::setConfig(NemotronStreamingConfig config) {
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

ml::ModelConfiguration StreamingNemotronAsrManager::mlConfiguration() const {
    std::lock_guard lock(mutex_);
    return mlConfiguration_;
}

void StreamingNemotronAsrManager::setMlConfiguration(ml::ModelConfiguration configuration) {
    std::lock_guard lock(mutex_);
    mlConfiguration_ = std::move(configuration);
}

std::int64_t StreamingNemotronAsrManager::processedChunksForTest() const {
    std::lock_guard lock(mutex_);
    return processedChunks_;
}

std::int64_t StreamingNemotronAsrManager::absoluteFrameBaseForTest() const {
    std::lock_guard lock(mutex_);
    return absoluteFrameBase_;
}

std::size_t StreamingNemotronAsrManager::bufferedSampleCountForTest() const {
    std::lock_guard lock(mutex_);
    return audioBuffer_.size();
}

bool StreamingNemotronAsrManager::usesFusedDecoderForTest() const {
    std::lock_guard lock(mutex_);
    return decoderJoint_ != nullptr;
}

}  // namespace korvane::speech
