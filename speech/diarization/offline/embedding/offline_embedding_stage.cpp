// The streaming stage of OfflineEmbeddingExtractor: segmentation chunks in, timed embeddings out
// (see offline_embedding_extractor.h).

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "core/time/clock.h"
#include "speech/diarization/offline/embedding/linear_resample_plan.h"
#include "speech/diarization/offline/embedding/offline_embedding_extractor.h"
#include "speech/diarization/offline/internal/sample_index.h"
#include "speech/diarization/offline/offline_diarization_error.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// A weight above this counts as activity.
constexpr float kMaskActiveWeight = 0.001f;
// The share of a chunk's frames a mask must keep after overlap removal.
constexpr float kMinimumMaskShare = 0.2f;

using StageClock = std::chrono::steady_clock;

struct OfflineChunkBatchInfo {
    std::int64_t chunkIndex = 0;
    double chunkOffsetSeconds = 0;
    double frameDuration = 0;
    std::vector<std::vector<float>> speakerWeights;
};

struct OfflineEmbeddingPending {
    std::int64_t chunkIndex = 0;
    std::int64_t speakerIndex = 0;
    std::int64_t startFrame = 0;
    std::int64_t endFrame = 0;
    std::vector<float> frameWeights;
    double startTime = 0;
    double endTime = 0;
    std::vector<float> embedding256;
};

struct CachedSpeakerEmbedding {
    std::vector<float> mask;
    std::vector<float> embedding;
};

double stageMilliseconds(StageClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

float maskSum(std::span<const float> values) {
    float total = 0;
    for (const float value : values)
        total += value;
    return total;
}

const AppLogger& embeddingProfilingLogger() {
    static const AppLogger* logger = new AppLogger("OfflineEmbedding");
    return *logger;
}

// One call of extractEmbeddings: its batch, pending embeddings, skip cache, counters and timers.
class EmbeddingRun {
public:
    EmbeddingRun(const OfflineEmbeddingExtractor& extractor, const AudioSampleSource& source,
                 ANEMemoryOptimizer& pool, const AppLogger& logger,
                 const StandardErrorWriter& standardError, const CancellationToken& cancel)
        : extractor_(extractor),
          config_(extractor.config()),
          source_(source),
          pool_(pool),
          logger_(logger),
          standardError_(standardError),
          cancel_(cancel),
          totalSamples_(source.sampleCount()),
          windowSamples_(config_.segmentation.windowSamples()),
          fbankBatchSize_(std::min<std::int64_t>(extractor.modelBatchLimit(), 32)),
          pldaFlushSize_(std::max<std::int64_t>(
              1, std::min(extractor.modelBatchLimit(), config_.embedding.batchSize))),
          window_(static_cast<std::size_t>(windowSamples_), 0.0f) {
        results_.reserve(static_cast<std::size_t>(8 * std::max<std::int64_t>(config_.embedding.batchSize, 1)));
        if (config_.embedding.skipStrategy.kind ==
            OfflineDiarizerConfig::EmbeddingSkipStrategy::Kind::maskSimilarity) {
            skipping_ = true;
            skipThreshold_ = config_.embedding.skipStrategy.threshold;
        }
    }

    Result<std::vector<TimedEmbedding>> run(SegmentationChunkChannel& chunks) {
        if (auto warmed = extractor_.warmUp(); !warmed)
            logger_.debug("Embedding warmup skipped due to error: {}",
                          privateValue(warmed.error().message));
        while (true) {
            auto next = chunks.next();
            if (!next)
                return fail(next.error());
            if (!*next)
                break;
            if (auto taken = take(std::move(**next)); !taken)
                return fail(taken.error());
        }
        if (!batchInputs_.empty()) {
            if (auto processed = processBatch(); !processed)
                return fail(processed.error());
        }
        if (!pendingRecords_.empty()) {
            if (auto flushed = flush(); !flushed)
                return fail(flushed.error());
        }
        report();
        return std::move(results_);
    }

private:
    Result<void> take(SegmentationChunk chunk) {
        if (cancel_.cancelled())
            return fail("cancelled", "The diarization was canceled.");
        const auto frames = static_cast<std::int64_t>(chunk.speakerWeights.size());
        if (frames == 0)
            return {};
        const std::size_t speakers = chunk.speakerWeights.front().size();
        for (std::size_t f = 1; f < chunk.speakerWeights.size(); ++f) {
            if (chunk.speakerWeights[f].size() != speakers) {
                return fail(OfflineDiarizationError::processingFailed(fmt::format(
                                "Chunk {} has speakerWeights rows of unequal length (frame {} has "
                                "{} values, frame 0 has {})",
                                chunk.chunkIndex, f, chunk.speakerWeights[f].size(), speakers))
                                .toError());
            }
        }
        const double window = config_.segmentation.windowDurationSeconds;
        const double frameDuration =
            chunk.frameDuration > 0 ? chunk.frameDuration : window / static_cast<double>(frames);
        const double offset = std::isfinite(chunk.chunkOffsetSeconds)
                                  ? chunk.chunkOffsetSeconds
                                  : window * static_cast<double>(chunk.chunkIndex);
        const std::int64_t first = std::clamp<std::int64_t>(
            internal::roundedIndex(offset * static_cast<double>(config_.segmentation.sampleRate)), 0,
            totalSamples_);
        const std::int64_t last =
            std::min(totalSamples_, internal::saturatingAdd(first, windowSamples_));
        if (last <= first)
            return {};
        std::fill(window_.begin(), window_.end(), 0.0f);
        source_.copySamples(window_.data(), first, windowSamples_);
        auto input = extractor_.makeFbankInput(window_, last - first);
        if (!input)
            return fail(input.error());
        ++windows_;
        batchInputs_.push_back(std::move(input).value());
        batchInfos_.push_back({chunk.chunkIndex, offset, frameDuration, std::move(chunk.speakerWeights)});
        if (static_cast<std::int64_t>(batchInputs_.size()) >= fbankBatchSize_)
            return processBatch();
        return {};
    }

    Result<void> processBatch() {
        const auto fbankStart = StageClock::now();
        auto outputs = extractor_.runFbankBatch(batchInputs_);
        fbankTotal_ += StageClock::now() - fbankStart;
        if (!outputs)
            return fail(outputs.error());
        ++fbankBatches_;
        for (std::size_t c = 0; c < batchInfos_.size(); ++c) {
            if (auto done = processChunk(batchInfos_[c], (*outputs)[c]); !done)
                return fail(done.error());
        }
        if (skipping_)
            cache_.clear();
        batchInputs_.clear();
        batchInfos_.clear();
        return {};
    }

    Result<void> processChunk(const OfflineChunkBatchInfo& info,
                              const OfflineEmbeddingExtractor::Array& fbank) {
        const auto frames = static_cast<std::int64_t>(info.speakerWeights.size());
        const auto speakers =
            frames > 0 ? static_cast<std::int64_t>(info.speakerWeights.front().size()) : 0;
        if (frames == 0 || speakers == 0)
            return {};
        const float minActiveFrames =
            info.frameDuration > 0
                ? std::max(1.0f, static_cast<float>(std::ceil(
                                     config_.embedding.minSegmentDurationSeconds / info.frameDuration)))
                : 1.0f;
        std::vector<bool> overlapped(static_cast<std::size_t>(frames), false);
        if (config_.embedding.excludeOverlap) {
            for (std::int64_t f = 0; f < frames; ++f) {
                int active = 0;
                for (const float weight : info.speakerWeights[static_cast<std::size_t>(f)])
                    active += weight > kMaskActiveWeight ? 1 : 0;
                overlapped[static_cast<std::size_t>(f)] = active >= 2;
            }
        }
        // The working buffers of this geometry, pooled across chunks.
        auto rowMajor = pool_.getPooledBuffer(
            fmt::format("offline_embedding_row_major_{}_{}", frames, speakers), {frames, speakers},
            ml::MultiArrayDataType::Float32);
        if (!rowMajor)
            return fail(rowMajor.error());
        auto transposed = pool_.getPooledBuffer(
            fmt::format("offline_embedding_transposed_{}_{}", speakers, frames), {speakers, frames},
            ml::MultiArrayDataType::Float32);
        if (!transposed)
            return fail(transposed.error());
        float* rows = (*rowMajor)->dataAs<float>();
        const std::int64_t rowStride = (*rowMajor)->strides()[0];
        float* columns = (*transposed)->dataAs<float>();
        const std::int64_t columnStride = (*transposed)->strides()[0];
        for (std::int64_t f = 0; f < frames; ++f) {
            const auto& row = info.speakerWeights[static_cast<std::size_t>(f)];
            std::copy(row.begin(), row.end(), rows + f * rowStride);
        }
        for (std::int64_t s = 0; s < speakers; ++s) {
            for (std::int64_t f = 0; f < frames; ++f)
                columns[s * columnStride + f] = rows[f * rowStride + s];
        }
        for (std::int64_t s = 0; s < speakers; ++s) {
            const std::span<const float> mask(columns + s * columnStride,
                                              static_cast<std::size_t>(frames));
            if (auto done = processSpeaker(info, fbank, s, mask, overlapped, minActiveFrames); !done)
                return fail(done.error());
        }
        evaluations_ += speakers;
        return {};
    }

    Result<void> processSpeaker(const OfflineChunkBatchInfo& info,
                                const OfflineEmbeddingExtractor::Array& fbank, std::int64_t s,
                                std::span<const float> maskView,
                                const std::vector<bool>& overlapped, float minActiveFrames) {
        const auto t0 = StageClock::now();
        std::vector<float> mask(maskView.begin(), maskView.end());
        const auto frames = static_cast<float>(mask.size());
        if (maskSum(mask) <= 0) {
            maskPreparation_ += StageClock::now() - t0;
            ++emptyMasks_;
            return {};
        }
        std::vector<float> clean = mask;
        for (std::size_t f = 0; f < clean.size(); ++f) {
            if (overlapped[f])
                clean[f] = 0;
        }
        const float cleanSum = maskSum(clean);
        if (cleanSum < kMinimumMaskShare * frames) {
            maskPreparation_ += StageClock::now() - t0;
            ++emptyMasks_;
            return {};
        }
        std::vector<float> chosen;
        float active = 0;
        if (cleanSum >= minActiveFrames) {
            chosen = std::move(clean);
            active = cleanSum;
        } else {
            chosen = mask;
            active = maskSum(mask);
            ++fallbackMasks_;
        }
        const auto t1 = StageClock::now();
        maskPreparation_ += t1 - t0;

        const std::int64_t weightFrames = extractor_.weightFrameCount();
        std::vector<float> resampled =
            static_cast<std::int64_t>(chosen.size()) == weightFrames
                ? chosen
                : LinearResamplePlan(static_cast<std::int64_t>(chosen.size()), weightFrames)
                      .apply(chosen);
        const float resampledSum = maskSum(resampled);
        const auto t2 = StageClock::now();
        resampling_ += t2 - t1;
        if (resampledSum <= 0) {
            ++emptyMasks_;
            return {};
        }

        std::vector<float> embedding;
        const auto cached = skipping_ ? cache_.find(s) : cache_.end();
        if (cached != cache_.end() && cosineSimilarity(chosen, cached->second.mask) >= skipThreshold_) {
            embedding = cached->second.embedding;
            ++skipped_;
        } else {
            auto weights = extractor_.makeWeightInput(resampled);
            if (!weights)
                return fail(weights.error());
            auto made = extractor_.runEmbedding(fbank, *weights);
            if (!made)
                return fail(made.error());
            embedding = std::move(made).value();
            embeddingTime_ += StageClock::now() - t2;
            if (skipping_)
                cache_[s] = {chosen, embedding};
        }

        std::int64_t startFrame = 0, endFrame = 0;
        bool found = false;
        for (std::size_t f = 0; f < chosen.size(); ++f) {
            if (chosen[f] > kMaskActiveWeight) {
                if (!found)
                    startFrame = static_cast<std::int64_t>(f);
                endFrame = static_cast<std::int64_t>(f);
                found = true;
            }
        }
        if (!found)
            endFrame = startFrame;
        ++validMasks_;
        activeFrameSum_ += active;
        pendingEmbeddings_.push_back(embedding);
        pendingRecords_.push_back(
            {info.chunkIndex, s, startFrame, endFrame, std::move(chosen),
             info.chunkOffsetSeconds + info.frameDuration * static_cast<double>(startFrame),
             info.chunkOffsetSeconds + info.frameDuration * static_cast<double>(endFrame + 1),
             std::move(embedding)});
        if (static_cast<std::int64_t>(pendingEmbeddings_.size()) >= pldaFlushSize_)
            return flush();
        return {};
    }

    Result<void> flush() {
        const auto start = StageClock::now();
        auto rho = extractor_.pldaTransform().transform(pendingEmbeddings_, cancel_);
        pldaTime_ += StageClock::now() - start;
        if (!rho)
            return fail(rho.error());
        if (rho->size() != pendingRecords_.size()) {
            return fail(OfflineDiarizationError::processingFailed(
                            fmt::format("PldaRho batch size mismatch (expected {}, got {})",
                                        pendingRecords_.size(), rho->size()))
                            .toError());
        }
        for (std::size_t i = 0; i < pendingRecords_.size(); ++i) {
            auto& p = pendingRecords_[i];
            results_.push_back({p.chunkIndex, p.speakerIndex, p.startFrame, p.endFrame,
                                std::move(p.frameWeights), p.startTime, p.endTime,
                                std::move(p.embedding256), std::move((*rho)[i])});
        }
        ++pldaBatches_;
        pendingEmbeddings_.clear();
        pendingRecords_.clear();
        return {};
    }

    void report() const {
        if (validMasks_ < 1) {
            logger_.debug("Embedding extractor produced no valid speaker masks");
        } else {
            logger_.debug(
                "Embedding masks generated: {} (meanActiveFrames={:.2f}, fallbackMasks={}, "
                "emptyMasks={})",
                results_.size(), activeFrameSum_ / static_cast<double>(validMasks_), fallbackMasks_,
                emptyMasks_);
        }
        if (windows_ == 0 && evaluations_ == 0 && results_.empty())
            return;
        const auto per = [](StageClock::duration total, std::int64_t count) {
            return count > 0 ? stageMilliseconds(total) / static_cast<double>(count) : 0.0;
        };
        std::string line = fmt::format(
            "Embedding timings: fbankTotal={:.2f}ms (perWindow={:.3f}ms), maskPrepTotal={:.2f}ms "
            "(perEval={:.3f}ms), resampleTotal={:.2f}ms (perValid={:.3f}ms), embeddingTotal={:.2f}ms "
            "(perValid={:.3f}ms), pldaTotal={:.2f}ms (perValid={:.3f}ms), batches(fbank={}, plda={})",
            stageMilliseconds(fbankTotal_), per(fbankTotal_, windows_), stageMilliseconds(maskPreparation_),
            per(maskPreparation_, evaluations_), stageMilliseconds(resampling_),
            per(resampling_, validMasks_), stageMilliseconds(embeddingTime_),
            per(embeddingTime_, validMasks_), stageMilliseconds(pldaTime_), per(pldaTime_, validMasks_),
            fbankBatches_, pldaBatches_);
        if (skipped_ >= 1)
            line += fmt::format(", skipped={}/{}", skipped_, validMasks_);
        logger_.debug("{}", line);
        writeProfilingLine(standardError_, line, embeddingProfilingLogger());
    }

    const OfflineEmbeddingExtractor& extractor_;
    const OfflineDiarizerConfig& config_;
    const AudioSampleSource& source_;
    ANEMemoryOptimizer& pool_;
    const AppLogger& logger_;
    const StandardErrorWriter& standardError_;
    const CancellationToken& cancel_;
    const std::int64_t totalSamples_;
    const std::int64_t windowSamples_;
    const std::int64_t fbankBatchSize_;
    const std::int64_t pldaFlushSize_;
    std::vector<float> window_;
    bool skipping_ = false;
    float skipThreshold_ = 0;

    std::vector<OfflineEmbeddingExtractor::Array> batchInputs_;
    std::vector<OfflineChunkBatchInfo> batchInfos_;
    std::vector<std::vector<float>> pendingEmbeddings_;
    std::vector<OfflineEmbeddingPending> pendingRecords_;
    std::map<std::int64_t, CachedSpeakerEmbedding> cache_;
    std::vector<TimedEmbedding> results_;

    std::int64_t windows_ = 0, fbankBatches_ = 0, pldaBatches_ = 0, evaluations_ = 0;
    std::int64_t validMasks_ = 0, skipped_ = 0, fallbackMasks_ = 0, emptyMasks_ = 0;
    double activeFrameSum_ = 0;
    StageClock::duration fbankTotal_{}, maskPreparation_{}, resampling_{}, embeddingTime_{}, pldaTime_{};
};

}  // namespace

Result<std::vector<TimedEmbedding>> OfflineEmbeddingExtractor::extractEmbeddings(
    const AudioSampleSource& source, SegmentationChunkChannel& chunks,
    const CancellationToken& cancel) const {
    EmbeddingRun run(*this, source, *memoryOptimizer_, logger_, standardError_, cancel);
    return run.run(chunks);
}

Result<std::vector<TimedEmbedding>> OfflineEmbeddingExtractor::extractEmbeddings(
    std::span<const float> audio, const SegmentationOutput& segmentation,
    const CancellationToken& cancel) const {
    const ArrayAudioSampleSource source(std::vector<float>(audio.begin(), audio.end()));
    SegmentationChunkChannel chunks;
    for (std::int64_t i = 0; i < segmentation.numChunks; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= segmentation.speakerWeights.size() || segmentation.speakerWeights[at].empty())
            continue;
        chunks.yield({i,
                      at < segmentation.chunkOffsets.size()
                          ? segmentation.chunkOffsets[at]
                          : static_cast<double>(i) * config_.segmentation.windowDurationSeconds,
                      segmentation.frameDuration,
                      at < segmentation.logProbs.size() ? segmentation.logProbs[at]
                                                        : std::vector<std::vector<float>>{},
                      segmentation.speakerWeights[at]});
    }
    chunks.finish();
    return extractEmbeddings(source, chunks, cancel);
}

}  // namespace korvane::speech
