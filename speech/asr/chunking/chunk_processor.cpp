// The chunk loop of a long recording: plan the chunks, decode them on the worker pool, restore
// chunk order, join and repair the token lists, and build the result.

#include "speech/asr/chunking/chunk_processor.h"

#include <algorithm>
#include <cmath>

#include "speech/asr/asr_error.h"
#include "speech/asr/chunking/chunk_worker_pool.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t frame = ChunkProcessor::samplesPerFrame;

Error cancelledError() {
    return Error{"cancelled", "The transcription was cancelled."};
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string::npos;
}

std::int64_t ceilFrames(std::int64_t samples) {
    return samples <= 0 ? 0 : (samples + frame - 1) / frame;
}

}  // namespace

ChunkProcessor::ChunkProcessor(const AudioSampleSource& sampleSource, std::int64_t totalSamples,
                               AppLogger logger, double overlapSeconds,
                               std::int64_t melContextSamples, int noMelWarmupPrefixFrames)
    : sampleSource_(sampleSource),
      totalSamples_(std::clamp<std::int64_t>(totalSamples, 0, sampleSource.sampleCount())),
      logger_(std::move(logger)),
      overlapSeconds_(overlapSeconds),
      melContextSamples_(std::max<std::int64_t>(melContextSamples, 0)),
      noMelWarmupPrefixFrames_(std::max(noMelWarmupPrefixFrames, 0)) {}

Result<std::vector<TokenRecord>> ChunkProcessor::timedTokens(const DecodedWindow& decoded) {
    const std::size_t count = decoded.tokenIds.size();
    if (decoded.frames.size() != count || decoded.confidences.size() != count) {
        return fail(
            ASRError::processingFailed("Token, timestamp, and confidence arrays are misaligned")
                .toError());
    }
    const bool durationsFit = decoded.durations.size() == count;
    std::vector<TokenRecord> tokens;
    tokens.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        tokens.push_back({decoded.tokenIds[i], decoded.frames[i], decoded.confidences[i],
                          durationsFit ? decoded.durations[i] : 0});
    }
    return tokens;
}

Result<ChunkProcessor::TaskResult> ChunkProcessor::transcribeChunk(
    const ChunkTask& task, ChunkRecognizer& worker, std::size_t workerIndex,
    const CancellationToken& cancel) {
    if (task.samples.empty()) {
        return TaskResult{task.index, {}, workerIndex};
    }
    if (cancel.cancelled()) {
        return fail(cancelledError());
    }
    const auto unpadded = static_cast<std::int64_t>(task.samples.size());
    ChunkWindowRequest request;
    request.samples = task.samples;
    if (unpadded < modelWindowSamples) {
        request.samples.resize(static_cast<std::size_t>(modelWindowSamples), 0.0f);
    }
    request.actualLength = unpadded;
    // The decoder walks window frames from the context adjustment up to this count, so the count
    // includes the context frame; leaving it out would drop the chunk's last frame (and with it
    // the recording's final 80 ms in the last chunk).
    request.actualFrameCount = ceilFrames(unpadded);
    request.contextFrameAdjustment = static_cast<int>(task.contextSamples / frame);
    request.isLastChunk = task.isLastChunk;
    // Frame 0 of the window is the first sample read, context included, so the global frame of
    // the window's first frame is where the read began; the decoder adds its frame index to it.
    request.globalFrameOffset = (task.chunkStart - task.contextSamples) / frame;
    request.language = task.language;
    if (task.minimumEmittedFrame) {
        request.suppressBeforeFrame = task.minimumEmittedFrame;
        request.startFrameOverride = 0;
    }
    request.decoderLayerCount = task.decoderLayerCount;

    auto decoded = worker.decodeFreshWindow(request, cancel);
    if (!decoded) {
        return fail(decoded.error());
    }
    auto tokens = timedTokens(*decoded);
    if (!tokens) {
        return fail(tokens.error());
    }
    return TaskResult{task.index, std::move(*tokens), workerIndex};
}

Result<ASRResult> ChunkProcessor::process(ChunkRecognizer& manager, MonotonicTime startTime,
                                          const ProgressHandler& progressHandler,
                                          std::optional<Language> language,
                                          const CancellationToken& cancel) const {
    // Chunk tasks watch `inner`: it fires when the caller cancels or when one chunk fails, so the
    // others stop early.
    CancellationSource inner;
    const Subscription forwardCancel = cancel.onCancel([&inner] { inner.cancel(); });
    const CancellationToken taskToken = inner.token();

    const ASRConfig& config = manager.config();
    ChunkWorkerPool pool(manager, config.parallelChunkConcurrency(), logger_);

    const bool melContext = manager.usesMelChunkContext();
    const ChunkModelTraits traits = manager.modelTraits();
    if (config.dualDecodeArbitration() && !melContext && traits.v3Family) {
        return processDualDecode(manager, pool, startTime, progressHandler, language, cancel);
    }
    const ChunkGeometry geometry = chunkGeometry(melContext, traits.v3Family);
    const std::vector<ChunkStartDecision> plan =
        !melContext && traits.v3Family
            ? planChunkStarts(geometry.window, geometry.stride, geometry.warmupLength > 0)
            : uniformChunkStarts(geometry.stride);
    const bool endTrimming = traits.trimsTrailingSilence;
    const std::int64_t effectiveEnd = endTrimming ? trailingSpeechEnd() : totalSamples_;
    const int layers = manager.decoderLayerCount();

    std::vector<std::optional<std::vector<TokenRecord>>> slots;
    std::optional<Error> failure;
    const auto collectOne = [&] {
        auto completion = pool.collect();
        if (!completion) {
            return;
        }
        if (!completion->result) {
            if (!failure) {
                failure = completion->result.error();
            }
            inner.cancel();
            return;
        }
        TaskResult& done = *completion->result;
        slots.at(done.index) = std::move(done.tokens);
    };

    std::optional<ChunkStartDecision> decision;
    if (!plan.empty()) {
        decision = plan.front();
    }
    for (std::size_t k = 0; decision && decision->start < totalSamples_; ++k) {
        if (taskToken.cancelled() || failure) {
            break;
        }
        const std::int64_t start = decision->start;
        std::int64_t lookBack =
            k > 0 && decision->useWarmupPrefix ? std::min(start, geometry.warmupLength) : 0;
        if (endTrimming) {
            // The final chunk reaches back over earlier audio so that its window stays full.
            const std::int64_t body = std::max(geometry.window - lookBack, frame);
            const std::int64_t remaining = std::min(totalSamples_, effectiveEnd) - start;
            if (start >= 1 && start + body >= totalSamples_ && remaining >= 1) {
                const std::int64_t q = (geometry.window - remaining) / frame;
                if (q >= 1) {
                    lookBack = std::max(lookBack, std::min(q * frame, start / frame * frame));
                }
            }
        }
        const std::int64_t nominalEnd = start + std::max(geometry.window - lookBack, frame);
        std::int64_t end = std::min(nominalEnd, totalSamples_);
        if (start >= end) {
            break;
        }
        if (endTrimming && nominalEnd >= totalSamples_ && effectiveEnd < end) {
            end = effectiveEnd;
            if (start >= end) {
                break;
            }
        }
        const std::int64_t context = lookBack == 0 && k > 0 ? geometry.melContext : 0;
        const std::int64_t readStart = start - std::max(lookBack, context);

        ChunkTask task;
        task.index = slots.size();
        task.samples = read(readStart, end);
        task.contextSamples = context;
        task.chunkStart = lookBack == 0 ? start : readStart;
        task.isLastChunk = nominalEnd >= totalSamples_;
        if (lookBack > 0) {
            task.minimumEmittedFrame = start / frame;
        }
        task.decoderLayerCount = layers;
        task.language = language;

        // Every worker busy: wait for one to finish rather than hand a busy worker a second chunk.
        while (pool.freeCount() == 0 && pool.inFlight() > 0) {
            collectOne();
        }
        if (failure || taskToken.cancelled()) {
            break;
        }
        slots.emplace_back();
        const auto started = pool.start(
            [task = std::move(task), taskToken](ChunkRecognizer& worker, std::size_t workerIndex) {
                return transcribeChunk(task, worker, workerIndex, taskToken);
            });
        if (!started) {
            // Cannot happen after the wait above; fail loudly rather than lose a chunk.
            failure = ASRError::processingFailed("No free chunk worker").toError();
            break;
        }
        if (progressHandler && nominalEnd < totalSamples_) {
            progressHandler(std::clamp(static_cast<double>(std::min(nominalEnd, totalSamples_)) /
                                           static_cast<double>(totalSamples_),
                                       0.0, 1.0));
        }
        if (nominalEnd >= totalSamples_) {
            break;
        }
        decision =
            k + 1 < plan.size() ? plan[k + 1] : ChunkStartDecision{start + geometry.stride, false};
        if (pool.freeCount() == 0 && pool.inFlight() > 0) {
            collectOne();
        }
    }
    while (pool.inFlight() > 0) {
        if (cancel.cancelled()) {
            inner.cancel();
        }
        collectOne();
    }
    if (failure) {
        return fail(*failure);
    }
    if (cancel.cancelled()) {
        return fail(cancelledError());
    }

    std::vector<std::vector<TokenRecord>> chunks;
    for (auto& slot : slots) {
        if (slot) {
            chunks.push_back(std::move(*slot));
        }
    }
    return assemble(manager, pool, std::move(chunks), startTime, language, cancel);
}

Result<ASRResult> ChunkProcessor::assemble(ChunkRecognizer& manager, ChunkWorkerPool& pool,
                                           std::vector<std::vector<TokenRecord>> chunks,
                                           MonotonicTime startTime,
                                           std::optional<Language> language,
                                           const CancellationToken& cancel) const {
    std::vector<TokenRecord> tokens;
    if (chunks.size() == 1) {
        tokens = std::move(chunks.front());
        enforceMonotonicFrames(tokens);
    } else if (chunks.size() > 1) {
        const TokenVocabulary& vocabulary = manager.vocabulary();
        const auto boundaries = wordBoundaryTokenIds(vocabulary);
        const auto caseFold = caseFoldMap(vocabulary);
        tokens = std::move(chunks.front());
        for (std::size_t i = 1; i < chunks.size(); ++i) {
            tokens = mergeChunks(tokens, chunks[i], boundaries, caseFold);
        }
        enforceMonotonicFrames(tokens);
        tokens = mergeOverlappingWords(tokens, vocabulary);
        const ASRConfig& config = manager.config();
        if (tokens.size() > 1 && config.seamGapRepair()) {
            const SeamGapRepairContext context{pool.worker(0),
                                               manager.decoderLayerCount(),
                                               config.seamGapRepairMinGapSeconds(),
                                               speechThreshold(),
                                               boundaries,
                                               vocabulary,
                                               language,
                                               cancel};
            auto repaired = repairSeamGaps(std::move(tokens), context);
            if (!repaired) {
                return fail(repaired.error());
            }
            tokens = std::move(*repaired);
        }
    }

    return buildResult(manager, tokens, startTime);
}

ASRResult ChunkProcessor::buildResult(ChunkRecognizer& manager,
                                      const std::vector<TokenRecord>& tokens,
                                      MonotonicTime startTime) const {
    std::vector<std::int64_t> ids;
    std::vector<std::int64_t> frames;
    std::vector<std::int64_t> durations;
    std::vector<float> confidences;
    for (const TokenRecord& token : tokens) {
        ids.push_back(token.token);
        frames.push_back(token.frame);
        durations.push_back(token.duration);
        confidences.push_back(token.confidence);
    }
    ASRResult result;
    result.text = manager.tokensToText(ids);
    result.tokenTimings = manager.makeTokenTimings(ids, frames, durations, confidences);
    result.confidence = manager.calculateConfidence(static_cast<int>(ids.size()),
                                                    isBlank(result.text), confidences);
    result.duration =
        static_cast<double>(totalSamples_) / static_cast<double>(manager.config().sampleRate());
    result.processingTime =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    return result;
}

}  // namespace korvane::speech
