// The chunk loop of a long recording: plan the chunks, decode them on the worker pool, restore
// chunk order, join and repair the token lists, and build the result.

#include "speech/asr/chunking/chunk_processor.h"

#include <algorithm>
#include <cmath>

#include "core/text/ascii_text.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/chunking/chunk_worker_pool.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kChunkFrameSamples = ChunkProcessor::samplesPerFrame;

Error chunkCancelledError() {
    return Error{"cancelled", "The transcription was canceled."};
}

std::int64_t ceilFrames(std::int64_t samples) {
    return samples <= 0 ? 0 : (samples + kChunkFrameSamples - 1) / kChunkFrameSamples;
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
        return fail(chunkCancelledError());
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
    request.contextFrameAdjustment = static_cast<int>(task.contextSamples / kChunkFrameSamples);
    request.isLastChunk = task.isLastChunk;
    // Frame 0 of the window is the first sample read, context included, so the global frame of
    // the window's first frame is where the read began; the decoder adds its frame index to it.
    request.globalFrameOffset = (task.chunkStart - task.contextSamples) / kChunkFrameSamples;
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

namespace {

// The chunks of one request in flight on the worker pool: a slot per submitted chunk, filled in
// whatever order the workers finish, and the first failure. Chunk tasks watch `inner`: it fires
// when the caller cancels or when one chunk fails, so the others stop early.
class ChunkDispatch {
public:
    ChunkDispatch(ChunkWorkerPool& pool, const CancellationToken& cancel)
        : pool_(pool),
          cancel_(cancel),
          forwardCancel_(cancel.onCancel([this] { inner_.cancel(); })),
          taskToken_(inner_.token()) {}

    bool stopped() const { return failure_.has_value() || taskToken_.cancelled(); }

    // Every worker busy: waits for one to finish rather than hand a busy worker a second chunk.
    void waitForFreeWorker() {
        while (pool_.freeCount() == 0 && pool_.inFlight() > 0)
            collectOne();
    }

    // Collects one finished chunk when every worker is busy, so the next submission finds one free.
    void collectWhenAllBusy() {
        if (pool_.freeCount() == 0 && pool_.inFlight() > 0)
            collectOne();
    }

    // Submits a chunk into the next slot; false (with the failure recorded) when no worker is free.
    bool submit(ChunkProcessor::ChunkTask task) {
        task.index = slots_.size();
        slots_.emplace_back();
        const auto started = pool_.start([task = std::move(task), token = taskToken_](
                                             ChunkRecognizer& worker, std::size_t workerIndex) {
            return ChunkProcessor::transcribeChunk(task, worker, workerIndex, token);
        });
        if (!started) {
            // Cannot happen after waitForFreeWorker(); fail loudly rather than lose a chunk.
            failure_ = ASRError::processingFailed("No free chunk worker").toError();
            return false;
        }
        return true;
    }

    std::size_t submitted() const { return slots_.size(); }

    // Waits for the chunks still decoding; the finished token lists in chunk order, or the first
    // failure, or cancellation.
    Result<std::vector<std::vector<TokenRecord>>> finish() {
        while (pool_.inFlight() > 0) {
            if (cancel_.cancelled())
                inner_.cancel();
            collectOne();
        }
        if (failure_)
            return fail(*failure_);
        if (cancel_.cancelled())
            return fail(chunkCancelledError());
        std::vector<std::vector<TokenRecord>> chunks;
        for (auto& slot : slots_) {
            if (slot)
                chunks.push_back(std::move(*slot));
        }
        return chunks;
    }

private:
    void collectOne() {
        auto completion = pool_.collect();
        if (!completion)
            return;
        if (!completion->result) {
            if (!failure_)
                failure_ = completion->result.error();
            inner_.cancel();
            return;
        }
        ChunkProcessor::TaskResult& done = *completion->result;
        slots_.at(done.index) = std::move(done.tokens);
    }

    ChunkWorkerPool& pool_;
    const CancellationToken& cancel_;
    CancellationSource inner_;
    const Subscription forwardCancel_;
    const CancellationToken taskToken_;
    std::vector<std::optional<std::vector<TokenRecord>>> slots_;
    std::optional<Error> failure_;
};

}  // namespace

std::optional<ChunkProcessor::ChunkWindow> ChunkProcessor::chunkWindow(
    std::size_t k, const ChunkStartDecision& decision, const ChunkGeometry& geometry,
    std::optional<std::int64_t> speechEnd) const {
    const std::int64_t start = decision.start;
    std::int64_t lookBack =
        k > 0 && decision.useWarmupPrefix ? std::min(start, geometry.warmupLength) : 0;
    if (speechEnd) {
        // The final chunk reaches back over earlier audio so that its window stays full.
        const std::int64_t body = std::max(geometry.window - lookBack, kChunkFrameSamples);
        const std::int64_t remaining = std::min(totalSamples_, *speechEnd) - start;
        if (start >= 1 && start + body >= totalSamples_ && remaining >= 1) {
            const std::int64_t q = (geometry.window - remaining) / kChunkFrameSamples;
            if (q >= 1)
                lookBack =
                    std::max(lookBack, std::min(q * kChunkFrameSamples,
                                                start / kChunkFrameSamples * kChunkFrameSamples));
        }
    }
    ChunkWindow window;
    window.start = start;
    window.lookBack = lookBack;
    window.nominalEnd = start + std::max(geometry.window - lookBack, kChunkFrameSamples);
    window.end = std::min(window.nominalEnd, totalSamples_);
    if (start >= window.end)
        return std::nullopt;
    if (speechEnd && window.nominalEnd >= totalSamples_ && *speechEnd < window.end) {
        window.end = *speechEnd;
        if (start >= window.end)
            return std::nullopt;
    }
    window.context = lookBack == 0 && k > 0 ? geometry.melContext : 0;
    return window;
}

ChunkProcessor::ChunkTask ChunkProcessor::makeTask(const ChunkWindow& window, int decoderLayers,
                                                   std::optional<Language> language) const {
    const std::int64_t readStart = window.start - std::max(window.lookBack, window.context);
    ChunkTask task;
    task.samples = read(readStart, window.end);
    task.contextSamples = window.context;
    task.chunkStart = window.lookBack == 0 ? window.start : readStart;
    task.isLastChunk = window.nominalEnd >= totalSamples_;
    if (window.lookBack > 0)
        task.minimumEmittedFrame = window.start / kChunkFrameSamples;
    task.decoderLayerCount = decoderLayers;
    task.language = language;
    return task;
}

Result<ASRResult> ChunkProcessor::process(ChunkRecognizer& manager, MonotonicTime startTime,
                                          const ProgressHandler& progressHandler,
                                          std::optional<Language> language,
                                          const CancellationToken& cancel) const {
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
    const std::optional<std::int64_t> speechEnd =
        traits.trimsTrailingSilence ? std::optional(trailingSpeechEnd()) : std::nullopt;
    const int layers = manager.decoderLayerCount();

    ChunkDispatch dispatch(pool, cancel);
    std::optional<ChunkStartDecision> decision;
    if (!plan.empty())
        decision = plan.front();
    for (std::size_t k = 0; decision && decision->start < totalSamples_; ++k) {
        if (dispatch.stopped())
            break;
        const auto window = chunkWindow(k, *decision, geometry, speechEnd);
        if (!window)
            break;
        ChunkTask task = makeTask(*window, layers, language);
        dispatch.waitForFreeWorker();
        if (dispatch.stopped() || !dispatch.submit(std::move(task)))
            break;
        if (window->nominalEnd >= totalSamples_)
            break;
        if (progressHandler) {
            progressHandler(std::clamp(
                static_cast<double>(window->nominalEnd) / static_cast<double>(totalSamples_), 0.0,
                1.0));
        }
        decision = k + 1 < plan.size() ? plan[k + 1]
                                       : ChunkStartDecision{window->start + geometry.stride, false};
        dispatch.collectWhenAllBusy();
    }
    auto chunks = dispatch.finish();
    if (!chunks)
        return fail(chunks.error());
    return assemble(manager, pool, std::move(*chunks), startTime, language, cancel);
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
                                                    isAsciiBlank(result.text), confidences);
    result.duration =
        static_cast<double>(totalSamples_) / static_cast<double>(manager.config().sampleRate());
    result.processingTime =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    return result;
}

}  // namespace korvane::speech
