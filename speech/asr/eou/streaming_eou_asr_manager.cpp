#include "speech/asr/eou/streaming_eou_asr_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/files/atomic_file.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/streaming_arrays.h"
#include "speech/asr/streaming/streaming_asr_utils.h"
#include "speech/hub/download_config.h"
#include "speech/models/model_loading.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/models_directory.h"
#include "speech/asr/streaming/encoder_cache_manager.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::int64_t kEouSampleRate = 16000;
constexpr std::int64_t kEouMelBands = 128;
// The longest silence appendSilence() writes at once: an hour of samples.
constexpr double kEouMaxSilenceSeconds = 3600.0;

AudioMelSpectrogram::Parameters eouMelParameters() {
    AudioMelSpectrogram::Parameters parameters;
    parameters.nMels = kEouMelBands;
    return parameters;
}

std::int64_t eouMilliseconds(std::int64_t samples) {
    return samples * 1000 / kEouSampleRate;
}

std::shared_ptr<ml::MultiArray> eouOutput(const ml::FeatureProvider& outputs,
                                          std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

}  // namespace

StreamingEouAsrManager::StreamingEouAsrManager(ml::ModelConfiguration configuration,
                                               StreamingChunkSize chunkSize,
                                               std::int64_t eouDebounceMs, bool debugFeatures,
                                               StreamingEngineEnvironment environment)
    : chunkSize_(chunkSize),
      geometry_(eouChunkGeometry(chunkSize)),
      environment_(std::move(environment)),
      configuration_(std::move(configuration)),
      melProcessor_(eouMelParameters()),
      debugFeatures_(debugFeatures),
      eouDebounceMs_(eouDebounceMs) {
    logger_.info("Initialized with chunk size: {}ms, EOU debounce: {}ms", geometry_.nameMs,
                 eouDebounceMs_);
}

StreamingEouAsrManager::~StreamingEouAsrManager() = default;

Result<void> StreamingEouAsrManager::loadModels(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    return loadFolderLocked(folder);
}

Result<void> StreamingEouAsrManager::loadFolderLocked(const fs::path& folder) {
    logger_.info("Loading models from {}...", privateValue(folder.string()));
    auto encoder = ml::Model::load(folder / ModelNames::ParakeetEOU::encoderFile, configuration_);
    if (!encoder)
        return fail(encoder.error());
    streamingEncoder_ = *encoder;
    auto decoder = ml::Model::load(folder / ModelNames::ParakeetEOU::decoderFile, configuration_);
    if (!decoder)
        return fail(decoder.error());
    decoder_ = *decoder;
    auto joint =
        ml::Model::load(folder / ModelNames::ParakeetEOU::jointDecisionFile, configuration_);
    if (!joint)
        return fail(joint.error());
    joint_ = *joint;
    auto tokenizer = Tokenizer::fromFile(folder / ModelNames::ParakeetEOU::vocabulary);
    if (!tokenizer)
        return fail(tokenizer.error());
    tokenizer_ = std::make_shared<const Tokenizer>(std::move(*tokenizer));

    std::shared_ptr<ml::Model> fused;
    const auto switchValue =
        environment_.environment ? environment_.environment("TAMBER_EOU_FUSED") : std::nullopt;
    if (switchValue && *switchValue == "1") {
        std::error_code ignored;
        const fs::path fusedPath = folder / kFusedModelFile;
        if (fs::exists(fusedPath, ignored)) {
            auto loaded = ml::Model::load(fusedPath, configuration_);
            if (!loaded)
                return fail(loaded.error());
            fused = *loaded;
            logger_.info(
                "TAMBER_EOU_FUSED=1: using fused decoder+joint_decision (1 dispatch per RNNT "
                "step)");
        } else {
            logger_.warning(
                "TAMBER_EOU_FUSED=1 set but {} not found in {}; using reference "
                "decoder+joint path",
                kFusedModelFile, privateValue(folder.string()));
        }
    }
    auto rnnt = RnntDecoder::make(decoder_, joint_, fused);
    if (!rnnt)
        return fail(rnnt.error());
    rnntDecoder_ = std::move(*rnnt);
    if (auto caches = resetEncoderCachesLocked(); !caches)
        return caches;
    audioBuffer_.clear();
    logger_.info("Models loaded successfully.");
    return {};
}

Result<void> StreamingEouAsrManager::loadModels(
    const std::optional<fs::path>& baseFolder,
    std::optional<ml::ModelConfiguration> configuration,
    const DownloadProgressHandler& progressHandler) {
    std::lock_guard lock(mutex_);
    if (configuration)
        configuration_ = *configuration;
    fs::path base;
    if (baseFolder) {
        base = *baseFolder;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(paths.error());
        base = defaultModelsRootDirectory(**paths) / "parakeet-eou-streaming";
    }
    const fs::path modelFolder = base / folderName(geometry_.repo);
    const HubContext context = environment_.hub ? *environment_.hub : HubContext{};
    auto loaded = ModelHub::loadWithRecoveryErased(
        geometry_.repo, ModelNames::ParakeetEOU::requiredModels(), base, std::nullopt,
        DownloadConfig::defaults(), progressHandler, context,
        [&]() { return loadFolderLocked(modelFolder); });
    if (!loaded)
        return fail(loaded.error().toError());
    return {};
}

Result<void> StreamingEouAsrManager::loadModels() {
    return loadModels(std::nullopt, std::nullopt);
}

Result<void> StreamingEouAsrManager::resetEncoderCachesLocked() {
    auto preCache = EncoderCacheManager::zeroArray({1, kEouMelBands, geometry_.preEncodeCacheLength},
                                                   ml::MultiArrayDataType::Float32);
    if (!preCache)
        return fail(preCache.error());
    auto state = EncoderCacheManager::initialCacheState({17, 1, 70, 512}, {17, 1, 512, 8}, {1});
    if (!state)
        return fail(state.error());
    caches_ = Caches{*preCache, state->channel, state->time, state->length};
    return {};
}

Result<void> StreamingEouAsrManager::appendAudio(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    return StreamingAsrUtils::appendConverted(buffer, audioConverter_, audioBuffer_);
}

Result<std::string> StreamingEouAsrManager::process(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    if (auto appended = StreamingAsrUtils::appendConverted(buffer, audioConverter_, audioBuffer_);
        !appended) {
        return fail(appended.error());
    }
    if (auto decoded = processBufferedLocked(); !decoded)
        return fail(decoded.error());
    return std::string();
}

Result<void> StreamingEouAsrManager::processBufferedAudio() {
    std::lock_guard lock(mutex_);
    return processBufferedLocked();
}

Result<void> StreamingEouAsrManager::processBufferedLocked() {
    const auto window = static_cast<std::size_t>(geometry_.windowSamples);
    const auto shift = static_cast<std::size_t>(geometry_.shiftSamples);
    while (audioBuffer_.size() >= window) {
        // A copy: the window's callbacks may read the engine while it decodes.
        const std::vector<float> samples(audioBuffer_.begin(),
                                         audioBuffer_.begin() + static_cast<std::ptrdiff_t>(window));
        if (auto done = processChunkLocked(samples); !done)
            return done;
        const std::size_t drop = std::min(audioBuffer_.size(), shift);
        audioBuffer_.erase(audioBuffer_.begin(),
                           audioBuffer_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    return {};
}

Result<void> StreamingEouAsrManager::processChunkLocked(std::span<const float> window) {
    if (!streamingEncoder_ || !caches_ || !caches_->preCache || !caches_->channel ||
        !caches_->time || !caches_->channelLength || !rnntDecoder_) {
        return fail(ASRError::notInitialized().toError());
    }
    const MelFeatures mel = melProcessor_.computeFlatMelMajor(window);
    auto features =
        ml::MultiArray::create({1, kEouMelBands, mel.frames}, ml::MultiArrayDataType::Float32);
    if (!features)
        return fail(features.error());
    std::memcpy((*features)->data(), mel.values.data(),
                static_cast<std::size_t>(kEouMelBands * mel.frames) * sizeof(float));
    auto length = int32Array({1}, static_cast<std::int32_t>(mel.frames));
    if (!length)
        return fail(length.error());
    const ml::DictionaryFeatureProvider inputs({
        {"audio_signal", ml::FeatureValue::fromMultiArray(*features)},
        {"audio_length", ml::FeatureValue::fromMultiArray(*length)},
        {"pre_cache", ml::FeatureValue::fromMultiArray(caches_->preCache)},
        {"cache_last_channel", ml::FeatureValue::fromMultiArray(caches_->channel)},
        {"cache_last_time", ml::FeatureValue::fromMultiArray(caches_->time)},
        {"cache_last_channel_len", ml::FeatureValue::fromMultiArray(caches_->channelLength)},
    });
    auto outputs = streamingEncoder_->prediction(inputs);
    if (!outputs)
        return fail(outputs.error());
    Caches next = *caches_;
    if (auto value = eouOutput(**outputs, "new_pre_cache"))
        next.preCache = value;
    if (auto value = eouOutput(**outputs, "new_cache_last_channel"))
        next.channel = value;
    if (auto value = eouOutput(**outputs, "new_cache_last_time"))
        next.time = value;
    if (auto value = eouOutput(**outputs, "new_cache_last_channel_len"))
        next.channelLength = value;
    const auto encoded = eouOutput(**outputs, "encoded_output");
    if (!encoded)
        return fail(ASRError::processingFailed("Missing encoder output").toError());

    // The decoder's state before the window, put back when the window fails, so that a retry
    // decodes it from where this attempt started.
    const RnntDecoder::State before = rnntDecoder_->state();
    auto decoded = rnntDecoder_->decode(*encoded, 0, geometry_.framesPerWindow, false);
    if (!decoded) {
        rnntDecoder_->restore(before);
        return fail(decoded.error());
    }

    caches_ = std::move(next);
    if (debugFeatures_)
        debugFeatureBuffer_.insert(debugFeatureBuffer_.end(), mel.values.begin(),
                                   mel.values.end());
    for (std::size_t i = 0; i < decoded->tokenIds.size(); ++i) {
        const std::int64_t id = decoded->tokenIds[i];
        accumulatedTokenIds_.push_back(id);
        if (tokenizer_) {
            const std::string* piece = tokenizer_->token(id);
            accumulatedRawTokenStrings_.push_back(piece ? *piece
                                                        : "<id:" + std::to_string(id) + ">");
        }
        accumulatedTokenTimestampsMs_.push_back(
            (processedChunks_ * geometry_.framesPerWindow + decoded->tokenFrames[i]) *
            geometry_.msPerFrame);
    }
    const bool hadTokens = !decoded->tokenIds.empty();
    if (partialCallback_ && tokenizer_ && hadTokens)
        partialCallback_(transcriptLocked());
    totalSamplesProcessed_ += geometry_.shiftSamples;
    debounceLocked(hadTokens, decoded->eouDetected);
    ++processedChunks_;
    return {};
}

void StreamingEouAsrManager::debounceLocked(bool windowHadTokens, bool stoppedOnEou) {
    if (windowHadTokens) {
        eouFirstDetectedAt_.reset();
        return;
    }
    const bool candidate = eouFirstDetectedAt_.has_value() || stoppedOnEou;
    if (!candidate)
        return;
    const std::int64_t start = eouFirstDetectedAt_.value_or(totalSamplesProcessed_);
    eouFirstDetectedAt_ = start;
    if (eouDetected_ || eouMilliseconds(totalSamplesProcessed_ - start) < eouDebounceMs_)
        return;
    eouDetected_ = true;
    const std::int64_t at = eouMilliseconds(totalSamplesProcessed_);
    logger_.info("EOU confirmed at chunk {} ({}ms)", processedChunks_, at);
    accumulatedEouTimestampsMs_.push_back(at);
    if (eouCallback_ && tokenizer_)
        eouCallback_(transcriptLocked());
}

Result<std::string> StreamingEouAsrManager::finish() {
    std::lock_guard lock(mutex_);
    if (!audioBuffer_.empty()) {
        const auto window = static_cast<std::size_t>(geometry_.windowSamples);
        if (audioBuffer_.size() < window)
            audioBuffer_.resize(window, 0.0f);
        const std::vector<float> samples(audioBuffer_.begin(),
                                         audioBuffer_.begin() + static_cast<std::ptrdiff_t>(window));
        if (auto done = processChunkLocked(samples); !done)
            return fail(done.error());
        audioBuffer_.clear();
    }
    if (!tokenizer_)
        return std::string();
    std::string text = transcriptLocked();
    accumulatedTokenIds_.clear();
    accumulatedTokenTimestampsMs_.clear();
    accumulatedRawTokenStrings_.clear();
    accumulatedEouTimestampsMs_.clear();
    return text;
}

Result<void> StreamingEouAsrManager::reset() {
    std::lock_guard lock(mutex_);
    audioBuffer_.clear();
    accumulatedTokenIds_.clear();
    accumulatedTokenTimestampsMs_.clear();
    accumulatedRawTokenStrings_.clear();
    accumulatedEouTimestampsMs_.clear();
    debugFeatureBuffer_.clear();
    processedChunks_ = 0;
    totalSamplesProcessed_ = 0;
    eouDetected_ = false;
    eouFirstDetectedAt_.reset();
    // A failure to make fresh caches keeps the old ones; the next load makes them again.
    (void)resetEncoderCachesLocked();
    if (rnntDecoder_)
        (void)rnntDecoder_->reset();
    return {};
}

void StreamingEouAsrManager::cleanup() {
    std::lock_guard lock(mutex_);
    (void)reset();
    streamingEncoder_.reset();
    decoder_.reset();
    joint_.reset();
    rnntDecoder_.reset();
    tokenizer_.reset();
    caches_.reset();
    logger_.info("StreamingEouAsrManager resources cleaned up");
}

void StreamingEouAsrManager::appendSilence(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > kEouMaxSilenceSeconds) {
        logger_.warning("Ignoring a request for {} s of silence", seconds);
        return;
    }
    std::lock_guard lock(mutex_);
    const auto count = static_cast<std::size_t>(seconds * static_cast<double>(kEouSampleRate));
    audioBuffer_.resize(audioBuffer_.size() + count, 0.0f);
}

void StreamingEouAsrManager::setPartialTranscriptCallback(PartialTranscriptCallback callback) {
    std::lock_guard lock(mutex_);
    partialCallback_ = std::move(callback);
}

void StreamingEouAsrManager::setEouCallback(TextCallback callback) {
    std::lock_guard lock(mutex_);
    eouCallback_ = std::move(callback);
}

std::string StreamingEouAsrManager::transcriptLocked() const {
    return tokenizer_ ? tokenizer_->decode(accumulatedTokenIds_) : std::string();
}

std::string StreamingEouAsrManager::getPartialTranscript() {
    std::lock_guard lock(mutex_);
    return transcriptLocked();
}

std::string StreamingEouAsrManager::displayName() const {
    return "Parakeet EOU 120M (" + std::to_string(geometry_.nameMs) + "ms)";
}

std::vector<std::int64_t> StreamingEouAsrManager::eouTimestampsMs() const {
    std::lock_guard lock(mutex_);
    return accumulatedEouTimestampsMs_;
}

std::vector<std::string> StreamingEouAsrManager::rawTokenStrings() const {
    std::lock_guard lock(mutex_);
    return accumulatedRawTokenStrings_;
}

std::vector<std::int64_t> StreamingEouAsrManager::tokenTimestampsMs() const {
    std::lock_guard lock(mutex_);
    return accumulatedTokenTimestampsMs_;
}

bool StreamingEouAsrManager::eouDetected() const {
    std::lock_guard lock(mutex_);
    return eouDetected_;
}

std::int64_t StreamingEouAsrManager::eouDebounceMs() const {
    std::lock_guard lock(mutex_);
    return eouDebounceMs_;
}

void StreamingEouAsrManager::setEouDebounceMs(std::int64_t milliseconds) {
    std::lock_guard lock(mutex_);
    eouDebounceMs_ = milliseconds;
}

Result<void> StreamingEouAsrManager::dumpDebugFeatures(const fs::path& file) const {
    std::lock_guard lock(mutex_);
    const nlohmann::json dump = {{"mel_features", debugFeatureBuffer_},
                                 {"count", debugFeatureBuffer_.size()}};
    if (auto written = writeFileAtomically(file, dump.dump(2)); !written)
        return written;
    logger_.info("Dumped {} features to {}", debugFeatureBuffer_.size(),
                 privateValue(file.string()));
    return {};
}

std::size_t StreamingEouAsrManager::bufferedSampleCountForTest() const {
    std::lock_guard lock(mutex_);
    return audioBuffer_.size();
}

std::int64_t StreamingEouAsrManager::processedChunksForTest() const {
    std::lock_guard lock(mutex_);
    return processedChunks_;
}

bool StreamingEouAsrManager::usesFusedDecoderForTest() const {
    std::lock_guard lock(mutex_);
    return rnntDecoder_ && rnntDecoder_->isFused();
}

}  // namespace korvane::speech
