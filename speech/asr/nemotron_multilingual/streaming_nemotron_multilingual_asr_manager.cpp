// The manager's state and stream operations: creation, audio intake, the chunk loop, finish,
// reset, cleanup, the transcript and the readable figures.

#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

#include <algorithm>
#include <cmath>

#include "core/scheduling/serial_queue.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/encoder_cache_manager.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_prefetch.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/ml/ml_model_configuration_utils.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// Decoded audio is dropped from the front of the buffer only once this many chunks have passed.
constexpr std::size_t kChunksBeforeCompaction = 16;

Unexpected<Error> notInitialized() {
    return fail(ASRError::notInitialized().toError());
}

bool allFinite(std::span<const float> samples) {
    return std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); });
}

}  // namespace

StreamingNemotronMultilingualAsrManager::StreamingNemotronMultilingualAsrManager(
    std::optional<ml::ModelConfiguration> configuration, NemotronManagerEnvironment environment)
    : audioConverter_(AudioFormat::floatMono(16000), false),
      mlConfiguration_(configuration.value_or(
          MLModelConfigurationUtils::defaultConfiguration(ml::ComputeUnits::cpuAndNeuralEngine))),
      environment_(std::move(environment)),
      prefetch_(std::make_unique<internal::PrefetchTask>()),
      scratch_(std::make_unique<internal::ChunkScratch>()) {
    if (!environment_.environment)
        environment_.environment = processEnvironment();
    if (!environment_.prefetchExecutor)
        ownPrefetchQueue_ = std::make_unique<SerialQueue>("app.korvane.nemotron-prefetch");
    decoder_.lastToken = static_cast<std::int32_t>(config_.blankIdx);
    language_.promptId = static_cast<std::int32_t>(config_.defaultPromptId);
}

StreamingNemotronMultilingualAsrManager::~StreamingNemotronMultilingualAsrManager() = default;

Executor& StreamingNemotronMultilingualAsrManager::prefetchExecutor() {
    return environment_.prefetchExecutor ? *environment_.prefetchExecutor : *ownPrefetchQueue_;
}

std::uint64_t StreamingNemotronMultilingualAsrManager::nowNanos() const {
    const MonotonicTime now =
        environment_.clock ? environment_.clock->monotonicNow() : systemClock().monotonicNow();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
}

bool StreamingNemotronMultilingualAsrManager::isReady(bool needsTokenizer) const {
    return melExtractor_ && models_.encoder && hasNemotronDecodePath(models_) &&
           (!needsTokenizer || tokenizer_);
}

void StreamingNemotronMultilingualAsrManager::setPartialCallback(PartialCallback callback) {
    std::lock_guard lock(mutex_);
    partialCallback_ = std::move(callback);
}

Result<void> StreamingNemotronMultilingualAsrManager::appendSamples(
    std::span<const float> samples) {
    if (!allFinite(samples)) {
        return fail(ASRError::processingFailed(
                        "The audio holds samples that are not finite numbers (NaN or infinity); "
                        "the block was not used.")
                        .toError());
    }
    audioBuffer_.insert(audioBuffer_.end(), samples.begin(), samples.end());
    return {};
}

Result<void> StreamingNemotronMultilingualAsrManager::appendAudio(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    if (buffer.frameLength() == 0)
        return {};
    if (audioConverter_.matchesTargetFormat(buffer.format()))
        return appendSamples(AudioConverter::floatSamples(buffer));
    auto converted = audioConverter_.convert(buffer, audioConverter_.targetFormat());
    if (!converted)
        return fail(converted.error().toError());
    return appendSamples(*converted);
}

Result<std::string> StreamingNemotronMultilingualAsrManager::process(const PcmBuffer& buffer) {
    std::lock_guard lock(mutex_);
    if (buffer.frameLength() == 0)
        return processBufferedAudio({});
    if (audioConverter_.matchesTargetFormat(buffer.format()))
        return processBufferedAudio(AudioConverter::floatSamples(buffer));
    auto converted = audioConverter_.convert(buffer, audioConverter_.targetFormat());
    if (!converted)
        return fail(converted.error().toError());
    return processBufferedAudio(*converted);
}

Result<std::string> StreamingNemotronMultilingualAsrManager::processBufferedAudio(
    std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    if (!isReady(false))
        return notInitialized();
    if (auto appended = appendSamples(samples); !appended)
        return fail(appended.error());
    if (auto decoded = decodeBufferedChunks(false); !decoded)
        return fail(decoded.error());
    return std::string();
}

Result<void> StreamingNemotronMultilingualAsrManager::decodeBufferedChunks(bool untilEmpty) {
    const auto chunk = static_cast<std::size_t>(config_.samplesPerChunk());
    while (audioBuffer_.size() - audioBufferOffset_ >= (untilEmpty ? 1 : chunk)) {
        std::size_t padding = 0;
        if (audioBuffer_.size() - audioBufferOffset_ < chunk) {
            padding = chunk - (audioBuffer_.size() - audioBufferOffset_);
            audioBuffer_.resize(audioBuffer_.size() + padding, 0.0f);
        }
        const std::span<const float> samples(audioBuffer_.data() + audioBufferOffset_, chunk);
        std::optional<std::span<const float>> next;
        if (padding == 0 && audioBuffer_.size() - audioBufferOffset_ >= 2 * chunk)
            next = std::span<const float>(samples.data() + chunk, chunk);
        if (auto decoded = processChunkTracked(samples, next); !decoded) {
            // The chunk stays buffered as it came, without the zeros put after it.
            audioBuffer_.resize(audioBuffer_.size() - padding);
            return decoded;
        }
        audioBufferOffset_ += chunk;
        if (audioBufferOffset_ > kChunksBeforeCompaction * chunk) {
            audioBuffer_.erase(
                audioBuffer_.begin(),
                audioBuffer_.begin() + static_cast<std::ptrdiff_t>(audioBufferOffset_));
            audioBufferOffset_ = 0;
        }
    }
    return {};
}

Result<std::string> StreamingNemotronMultilingualAsrManager::finish() {
    std::lock_guard lock(mutex_);
    if (!isReady(true))
        return notInitialized();
    if (audioBuffer_.size() > audioBufferOffset_) {
        if (auto decoded = decodeBufferedChunks(true); !decoded)
            return fail(decoded.error());
        audioBuffer_.clear();
        audioBufferOffset_ = 0;
    }
    const NemotronTuning& tuning = nemotronTuning(environment_.environment);
    if (tuning.isBlankRescueEnabled && tuning.rescueRmsThreshold > 0.0f && tracker_.rescueSpanOpen)
        closeBlankSpan();
    NemotronMultilingualDecoded decoded = tokenizer_->decode(decoded_.tokenIds);
    if (!language_.firstDetected)
        language_.firstDetected = decoded.detectedLanguage;
    lastFinish_.stats.tokenCount = static_cast<std::int64_t>(decoded_.tokenIds.size());
    lastFinish_.stats.detectedLanguage = language_.firstDetected;
    lastFinish_.stats.processedChunks = decoded_.processedChunks;
    lastFinish_.tokenTimings = decoded_.tokenTimings;
    decoded_.tokenIds.clear();
    decoded_.tokenTimings.clear();
    if (vocabularyBias_)
        vocabularyBias_->reset();
    if (appendTerminalPunctuation_)
        return punctuateFinalText(decoded.text, lastFinish_.stats.detectedLanguage);
    return std::move(decoded.text);
}

Result<StreamingNemotronMultilingualAsrManager::FinishedText>
StreamingNemotronMultilingualAsrManager::finishWithTimings() {
    std::lock_guard lock(mutex_);
    auto text = finish();
    if (!text)
        return fail(text.error());
    return FinishedText{std::move(*text), lastFinish_.tokenTimings};
}

void StreamingNemotronMultilingualAsrManager::reset() {
    std::lock_guard lock(mutex_);
    prefetch_->cancel();
    (void)prefetch_->wait();
    audioBuffer_.clear();
    decoded_.tokenIds.clear();
    decoded_.processedChunks = 0;
    decoded_.tokenTimings.clear();
    decoded_.absoluteFrameBase = 0;
    lastFinish_.tokenTimings.clear();
    audioBufferOffset_ = 0;
    language_.firstDetected.reset();
    if (vocabularyBias_)
        vocabularyBias_->reset();
    // A new utterance starts with the gate's quiet run at zero, so its first chunk is decoded.
    vadConsecutiveLowChunks_ = 0;
    if (auto reset = resetStates(); !reset)
        logger_.error("Failed to reset states: {}", reset.error().message);
    if (language_.useForcedPrefix) {
        if (auto seeded = seedForcedPrefixLocked(); !seeded)
            logger_.error("Forced prefix seeding failed: {}", seeded.error().message);
    }
}

Result<void> StreamingNemotronMultilingualAsrManager::resetStates() {
    std::lock_guard lock(mutex_);
    auto caches = EncoderCacheManager::initialCacheState(config_.cacheChannelShape,
                                                         config_.cacheTimeShape, {1});
    if (!caches)
        return fail(caches.error());
    encoder_.cacheChannel = std::move(caches->channel);
    encoder_.cacheTime = std::move(caches->time);
    encoder_.cacheLen = std::move(caches->length);
    if (environment_.modelStateAvailable && models_.encoder &&
        !models_.encoder->modelDescription().states.empty()) {
        auto state = models_.encoder->makeState();
        if (!state)
            return fail(state.error());
        encoder_.encoderState = std::move(*state);
    }
    scratch_->spareEncoderState.reset();
    internal::setFirstInt32(*encoder_.cacheLen, 1);
    encoder_.melCache.reset();
    encoder_.prefetchedEncoded.reset();
    encoder_.prefetchedEncoderProj.reset();
    const std::vector<std::int64_t> stateShape{config_.decoderLayers, 1, config_.decoderHidden};
    auto h = EncoderCacheManager::zeroArray(stateShape, ml::MultiArrayDataType::Float32);
    if (!h)
        return fail(h.error());
    decoder_.hState = std::move(*h);
    auto c = EncoderCacheManager::zeroArray(stateShape, ml::MultiArrayDataType::Float32);
    if (!c)
        return fail(c.error());
    decoder_.cState = std::move(*c);
    decoder_.lastToken = static_cast<std::int32_t>(config_.blankIdx);
    resetBlankRescueState();
    return {};
}

void StreamingNemotronMultilingualAsrManager::cleanup() {
    std::lock_guard lock(mutex_);
    reset();
    melExtractor_.reset();
    prefetchMelExtractor_.reset();
    models_.encoder.reset();
    models_.decoder.reset();
    models_.joint.reset();
    tokenizer_.reset();
    encoder_.cacheChannel.reset();
    encoder_.cacheTime.reset();
    encoder_.cacheLen.reset();
    encoder_.melCache.reset();
    decoder_.hState.reset();
    decoder_.cState.reset();
    logger_.info("StreamingNemotronMultilingualAsrManager resources cleaned up");
}

const std::string& StreamingNemotronMultilingualAsrManager::partialText() {
    std::optional<std::string> language =
        tokenizer_->decodeInto(decoded_.tokenIds, scratch_->partialText);
    (void)language;
    return scratch_->partialText;
}

std::string StreamingNemotronMultilingualAsrManager::currentTranscript() {
    std::lock_guard lock(mutex_);
    if (!tokenizer_)
        return std::string();
    NemotronMultilingualDecoded decoded = tokenizer_->decode(decoded_.tokenIds);
    if (!language_.firstDetected)
        language_.firstDetected = decoded.detectedLanguage;
    return std::move(decoded.text);
}

std::vector<TokenTiming> StreamingNemotronMultilingualAsrManager::tokenTimings() const {
    std::lock_guard lock(mutex_);
    return decoded_.tokenTimings;
}

StreamingNemotronMultilingualAsrManager::LastFinishStats
StreamingNemotronMultilingualAsrManager::lastFinishStats() const {
    std::lock_guard lock(mutex_);
    return lastFinish_.stats;
}

std::string StreamingNemotronMultilingualAsrManager::punctuateFinalText(
    std::string_view text, const std::optional<std::string>& language) {
    const std::string trimmed = trimmedWhitespace(text);
    if (trimmed.empty())
        return std::string(text);
    const std::vector<std::string> characters = graphemeClusters(trimmed);
    std::string result = upperCased(characters.front());
    result.append(trimmed, characters.front().size());
    static constexpr std::string_view kTerminal[] = {".", "!", "?", "。", "！", "？", "…"};
    if (std::find(std::begin(kTerminal), std::end(kTerminal), characters.back()) !=
        std::end(kTerminal)) {
        return result;
    }
    const bool fullWidth =
        language && (language->rfind("zh", 0) == 0 || language->rfind("ja", 0) == 0);
    result += fullWidth ? "。" : ".";
    return result;
}

NemotronMultilingualStreamingConfig StreamingNemotronMultilingualAsrManager::config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

ml::ModelConfiguration StreamingNemotronMultilingualAsrManager::mlConfiguration() const {
    std::lock_guard lock(mutex_);
    return mlConfiguration_;
}

NemotronStatistics StreamingNemotronMultilingualAsrManager::statistics() const {
    std::lock_guard lock(mutex_);
    return statistics_;
}

bool StreamingNemotronMultilingualAsrManager::appendTerminalPunctuation() const {
    std::lock_guard lock(mutex_);
    return appendTerminalPunctuation_;
}

void StreamingNemotronMultilingualAsrManager::setAppendTerminalPunctuation(bool enabled) {
    std::lock_guard lock(mutex_);
    appendTerminalPunctuation_ = enabled;
}

std::int64_t StreamingNemotronMultilingualAsrManager::processedChunks() const {
    std::lock_guard lock(mutex_);
    return decoded_.processedChunks;
}

std::int64_t StreamingNemotronMultilingualAsrManager::absoluteFrameBase() const {
    std::lock_guard lock(mutex_);
    return decoded_.absoluteFrameBase;
}

std::int64_t StreamingNemotronMultilingualAsrManager::jointNoEncProjBatchedK() const {
    std::lock_guard lock(mutex_);
    return jointNoEncProjBatchedK_;
}

NemotronEncoderMemory StreamingNemotronMultilingualAsrManager::encoderMemoryForTest() const {
    std::lock_guard lock(mutex_);
    return encoder_;
}

NemotronDecoderMemory StreamingNemotronMultilingualAsrManager::decoderMemoryForTest() const {
    std::lock_guard lock(mutex_);
    return decoder_;
}

std::size_t StreamingNemotronMultilingualAsrManager::bufferedSampleCountForTest() const {
    std::lock_guard lock(mutex_);
    return audioBuffer_.size();
}

std::size_t StreamingNemotronMultilingualAsrManager::audioBufferOffsetForTest() const {
    std::lock_guard lock(mutex_);
    return audioBufferOffset_;
}

}  // namespace korvane::speech
