// The chunk step: one whole chunk of samples through the energy gate, the mel features and the
// cache-aware encoder (or the result the prefetch prepared), then a decode path, the write-back of
// the recurrent states and the partial text. The step is all or nothing: when anything fails,
// every change it made (tokens, timings, bias tail, language, caches, states) is undone, so the
// caller can keep the chunk buffered and decode it again without repeating a token.

#include <cstring>

#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_window.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_prefetch.h"
#include "speech/asr/nemotron_multilingual/internal/signal_level.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

constexpr std::int64_t kChunkStepFrameSamples = 1280;
constexpr double kChunkStepFrameSeconds = 0.08;

std::shared_ptr<ml::MultiArray> chunkStepOutput(const ml::FeatureProvider& outputs,
                                                std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

// Copies every buffer of `from` into the same-named buffer of `to` (same shapes: both states are
// made by one model).
void copyStateBuffers(ml::ModelState& from, ml::ModelState& to) {
    from.withBuffers([&](ml::ModelState::Buffers& source) {
        to.withBuffers([&](ml::ModelState::Buffers& destination) {
            for (auto& [name, array] : source) {
                auto target = destination.find(name);
                if (target == destination.end() || !array || !target->second)
                    continue;
                const std::size_t bytes =
                    std::min(array->storageByteCount(), target->second->storageByteCount());
                std::memcpy(target->second->data(), array->data(), bytes);
            }
        });
    });
}

}  // namespace

bool StreamingNemotronMultilingualAsrManager::energyGateSkips(std::span<const float> chunk) {
    const NemotronTuning& tuning = nemotronTuning(environment_.environment);
    if (!(tuning.vadRmsThreshold > 0.0f))
        return false;
    const float rms = internal::rootMeanSquare(chunk);
    // A level that is not a number is not taken for silence.
    const bool quiet = chunk.empty() || rms < tuning.vadRmsThreshold;
    if (!quiet) {
        vadConsecutiveLowChunks_ = 0;
        return false;
    }
    vadConsecutiveLowChunks_ += 1;
    if (vadConsecutiveLowChunks_ < tuning.vadHangoverChunks)
        return false;
    statistics_.vadSkipCount += 1;
    decoded_.absoluteFrameBase += static_cast<std::int64_t>(chunk.size()) / kChunkStepFrameSamples;
    return true;
}

Result<void> StreamingNemotronMultilingualAsrManager::processChunk(
    std::span<const float> chunk, std::optional<std::span<const float>> nextChunk) {
    if (!melExtractor_ || !models_.encoder || !encoder_.cacheChannel || !encoder_.cacheTime ||
        !encoder_.cacheLen || !decoder_.hState || !decoder_.cState || !tokenizer_) {
        return fail(ASRError::notInitialized().toError());
    }
    statistics_.chunkCount += 1;
    internal::ChunkSnapshot snapshot;
    snapshot.vadConsecutiveLowChunks = vadConsecutiveLowChunks_;
    if (energyGateSkips(chunk))
        return {};

    snapshot.cacheChannel = encoder_.cacheChannel;
    snapshot.cacheTime = encoder_.cacheTime;
    snapshot.cacheLen = encoder_.cacheLen;
    snapshot.melCache = encoder_.melCache;
    snapshot.prefetchedEncoded = encoder_.prefetchedEncoded;
    snapshot.prefetchedEncoderProj = encoder_.prefetchedEncoderProj;
    snapshot.tokenCount = decoded_.tokenIds.size();
    snapshot.timingCount = decoded_.tokenTimings.size();
    snapshot.firstDetectedLanguage = language_.firstDetected;
    snapshot.decNanos = statistics_.decNanos;
    if (vocabularyBias_)
        scratch_->biasTail.assign(vocabularyBias_->tail());

    internal::ChunkWork work;
    work.h = decoder_.hState;
    work.c = decoder_.cState;
    work.lastToken = decoder_.lastToken;

    const std::uint64_t t0 = nowNanos();
    if (encoder_.prefetchedEncoded) {
        work.encoded = std::move(encoder_.prefetchedEncoded);
        work.encoderProj = std::move(encoder_.prefetchedEncoderProj);
        encoder_.prefetchedEncoded.reset();
        encoder_.prefetchedEncoderProj.reset();
        statistics_.prepNanos += nowNanos() - t0;
    } else if (auto encoded = encodeChunk(chunk, work, snapshot); !encoded) {
        restoreChunkStart(snapshot);
        return encoded;
    }
    const auto& shape = work.encoded->shape();
    if (shape.size() != 3) {
        restoreChunkStart(snapshot);
        return fail(
            ASRError::processingFailed("Encoder output \"encoded\" is not [1, D, T]").toError());
    }
    work.frameCount = shape[2];

    const bool stateful = environment_.modelStateAvailable && encoder_.encoderState;
    if (nextChunk && !stateful)
        startPrefetch(*nextChunk);

    const std::uint64_t t2 = nowNanos();
    const bool smartSpeculative =
        !isExplicitlyDisabled(environment_.environment(kSmartSpeculativeSwitch));
    Result<void> decoded =
        smartSpeculative && models_.jointNoEncProjBatched && models_.decoder && work.encoderProj
            ? decodeSpeculatively(work)
            : decodeGreedily(work);
    if (!decoded) {
        prefetch_->cancel();
        (void)prefetch_->wait();
        restoreChunkStart(snapshot);
        return decoded;
    }
    statistics_.decNanos += nowNanos() - t2;
    writeBack(work);
    collectPrefetch();
    decoded_.absoluteFrameBase += work.frameCount;
    decoded_.processedChunks += 1;
    return {};
}

Result<void> StreamingNemotronMultilingualAsrManager::encodeChunk(
    std::span<const float> chunk, internal::ChunkWork& work, internal::ChunkSnapshot& snapshot) {
    const std::uint64_t t0 = nowNanos();
    auto mel = melExtractor_->extract(chunk);
    if (!mel)
        return fail(mel.error());
    statistics_.prepNanos += nowNanos() - t0;
    const std::uint64_t t1 = nowNanos();
    auto input =
        encoderMelInput(**mel, encoder_.melCache.get(), config_.totalMelFrames,
                                  config_.melFeatures, config_.preEncodeCache, scratch_->melInput);
    if (!input)
        return fail(input.error());
    const std::int64_t one[] = {1};
    auto length = internal::reusableArray(scratch_->melLength, one, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    internal::setFirstInt32(**length, static_cast<std::int32_t>(config_.totalMelFrames));
    auto prompt =
        internal::reusableArray(scratch_->promptInput, one, ml::MultiArrayDataType::Int32);
    if (!prompt)
        return fail(prompt.error());
    internal::setFirstInt32(**prompt, language_.promptId);

    internal::NamedInputs& inputs = scratch_->encoderInputs;
    inputs.clear();
    inputs.set("mel", *input);
    inputs.set("mel_length", *length);
    inputs.set("cache_len", encoder_.cacheLen);
    inputs.set("prompt_id", *prompt);
    static const ml::PredictionOptions kDefaultOptions;
    const ml::PredictionOptions& options = options_.encoder ? *options_.encoder : kDefaultOptions;
    const bool stateful = environment_.modelStateAvailable && encoder_.encoderState;
    Result<std::shared_ptr<ml::FeatureProvider>> outputs = std::shared_ptr<ml::FeatureProvider>();
    if (stateful) {
        // The state is updated in place; a copy of it is kept so that a failure can undo it.
        if (!scratch_->spareEncoderState) {
            auto spare = models_.encoder->makeState();
            if (!spare)
                return fail(spare.error());
            scratch_->spareEncoderState = std::move(*spare);
        }
        copyStateBuffers(*encoder_.encoderState, *scratch_->spareEncoderState);
        snapshot.encoderState = scratch_->spareEncoderState;
        outputs = models_.encoder->prediction(inputs, *encoder_.encoderState, options);
    } else {
        inputs.set("cache_channel", encoder_.cacheChannel);
        inputs.set("cache_time", encoder_.cacheTime);
        outputs = models_.encoder->prediction(inputs, options);
    }
    inputs.clear();
    if (!outputs)
        return fail(outputs.error());
    const ml::FeatureProvider& results = **outputs;
    if (!stateful) {
        if (auto channel = chunkStepOutput(results, "cache_channel_out"))
            encoder_.cacheChannel = std::move(channel);
        if (auto time = chunkStepOutput(results, "cache_time_out"))
            encoder_.cacheTime = std::move(time);
    }
    if (auto cacheLength = chunkStepOutput(results, "cache_len_out"))
        encoder_.cacheLen = std::move(cacheLength);
    work.encoded = chunkStepOutput(results, "encoded");
    if (!work.encoded)
        return fail(ASRError::processingFailed("Encoder failed to produce output").toError());
    work.encoderProj = chunkStepOutput(results, "encoder_proj");
    statistics_.encNanos += nowNanos() - t1;
    // The cache made two chunks ago is free again once the snapshot lets go of it.
    auto tail = melCacheTail(**mel, config_.preEncodeCache, scratch_->spareMelCache);
    if (!tail)
        return fail(tail.error());
    encoder_.melCache = std::move(*tail);
    std::swap(scratch_->spareMelCache, scratch_->olderMelCache);
    return {};
}

bool StreamingNemotronMultilingualAsrManager::startPrefetch(std::span<const float> nextChunk) {
    if (environment_.environment(kTripleStageSwitch))
        return false;
    if (!prefetchMelExtractor_ || !encoder_.cacheChannel || !encoder_.cacheTime ||
        !encoder_.cacheLen) {
        return false;
    }
    const float threshold = nemotronTuning(environment_.environment).vadRmsThreshold;
    if (threshold > 0.0f &&
        (nextChunk.empty() || !(internal::rootMeanSquare(nextChunk) >= threshold))) {
        return false;
    }
    internal::PrefetchInputs inputs;
    inputs.samples = nextChunk;
    inputs.cacheChannel = encoder_.cacheChannel;
    inputs.cacheTime = encoder_.cacheTime;
    inputs.cacheLen = encoder_.cacheLen;
    inputs.melCache = encoder_.melCache;
    inputs.extractor = prefetchMelExtractor_;
    inputs.encoder = models_.encoder;
    inputs.promptId = language_.promptId;
    inputs.totalMelFrames = config_.totalMelFrames;
    inputs.melFeatures = config_.melFeatures;
    inputs.preEncodeCache = config_.preEncodeCache;
    prefetch_->start(prefetchExecutor(), std::move(inputs));
    return true;
}

void StreamingNemotronMultilingualAsrManager::collectPrefetch() {
    auto prepared = prefetch_->wait();
    if (!prepared) {
        // The next chunk is then encoded in its own step, from the caches after this one.
        logger_.warning("Prefetch of the next chunk failed: {}; encoding it in its own step",
                        prepared.error().message);
        return;
    }
    if (!*prepared)
        return;
    internal::PrefetchedChunk& chunk = **prepared;
    encoder_.prefetchedEncoded = std::move(chunk.encoded);
    encoder_.prefetchedEncoderProj = std::move(chunk.encoderProjection);
    encoder_.cacheChannel = std::move(chunk.channelCache);
    encoder_.cacheTime = std::move(chunk.timeCache);
    encoder_.cacheLen = std::move(chunk.lengthCache);
    encoder_.melCache = std::move(chunk.melCache);
}

void StreamingNemotronMultilingualAsrManager::restoreChunkStart(
    const internal::ChunkSnapshot& snapshot) {
    encoder_.cacheChannel = snapshot.cacheChannel;
    encoder_.cacheTime = snapshot.cacheTime;
    encoder_.cacheLen = snapshot.cacheLen;
    encoder_.melCache = snapshot.melCache;
    encoder_.prefetchedEncoded = snapshot.prefetchedEncoded;
    encoder_.prefetchedEncoderProj = snapshot.prefetchedEncoderProj;
    if (snapshot.encoderState && encoder_.encoderState)
        copyStateBuffers(*snapshot.encoderState, *encoder_.encoderState);
    decoded_.tokenIds.resize(snapshot.tokenCount);
    decoded_.tokenTimings.resize(snapshot.timingCount);
    language_.firstDetected = snapshot.firstDetectedLanguage;
    vadConsecutiveLowChunks_ = snapshot.vadConsecutiveLowChunks;
    statistics_.decNanos = snapshot.decNanos;
    if (vocabularyBias_)
        vocabularyBias_->restoreTail(scratch_->biasTail);
}

void StreamingNemotronMultilingualAsrManager::writeBack(internal::ChunkWork& work) {
    decoder_.lastToken = work.lastToken;
    decoder_.hState = std::move(work.h);
    decoder_.cState = std::move(work.c);
    if (work.newTokens > 0 && partialCallback_)
        partialCallback_(partialText());
}

void StreamingNemotronMultilingualAsrManager::recordTokenTiming(std::int64_t token,
                                                                std::int64_t frame) {
    if (vocabularyBias_)
        vocabularyBias_->observe(token);
    if (config_.langTagTokenIds.contains(token))
        return;
    const std::string* piece = tokenizer_->piece(token);
    const double start =
        static_cast<double>(decoded_.absoluteFrameBase + frame) * kChunkStepFrameSeconds;
    decoded_.tokenTimings.push_back(TokenTiming{piece ? *piece : std::string(), token, start,
                                                start + kChunkStepFrameSeconds, 1.0f});
}

std::optional<std::string> StreamingNemotronMultilingualAsrManager::tokenDisplayText(
    std::int64_t token) const {
    const std::int64_t ids[] = {token};
    NemotronMultilingualDecoded decoded = tokenizer_->decode(ids);
    if (decoded.detectedLanguage)
        return "<" + *decoded.detectedLanguage + ">";
    if (decoded.text.empty())
        return std::nullopt;
    return std::move(decoded.text);
}

}  // namespace korvane::speech
