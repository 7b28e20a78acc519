#include "speech/diarization/offline/segmentation/offline_segmentation_processor.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/ml/model.h"
#include "speech/diarization/internal/model_array_io.h"
#include "speech/diarization/offline/internal/dense_float_output.h"
#include "speech/diarization/offline/log_sum_exp.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

using SegmentationClock = std::chrono::steady_clock;

constexpr std::array<float, 9> kWinningThresholds{0.5f, 0.7f, 0.8f, 0.9f, 0.95f,
                                                  0.98f, 0.99f, 0.995f, 0.999f};

double segmentationMilliseconds(SegmentationClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

const AppLogger& segmentationProfilingLogger() {
    static const AppLogger* logger = new AppLogger("OfflineSegmentation");
    return *logger;
}

// The output array the model contract names: "segments", else "log_probs", else the first
// multi-array in the model's output order (then in name order).
std::shared_ptr<ml::MultiArray> offlineSegmentationArray(const ml::FeatureProvider& output,
                                                  const ml::Model& model) {
    for (const char* name : {"segments", "log_probs"}) {
        if (auto value = output.featureValue(name); value && value->multiArrayValue())
            return value->multiArrayValue();
    }
    for (const auto& described : model.modelDescription().outputs) {
        if (auto value = output.featureValue(described.name); value && value->multiArrayValue())
            return value->multiArrayValue();
    }
    for (const auto& name : output.featureNames()) {
        if (auto value = output.featureValue(name); value && value->multiArrayValue())
            return value->multiArrayValue();
    }
    return nullptr;
}

// One run of process(): the window buffer, the result lists and the statistics.
class SegmentationRun {
public:
    SegmentationRun(const AudioSampleSource& source, const ml::Model& model,
                    const OfflineDiarizerConfig& config,
                    const OfflineSegmentationProcessor::ChunkHandler& handler,
                    const CancellationToken& cancel, ANEMemoryOptimizer& pool,
                    const AppLogger& logger, const DiarizationSignposter& signposter,
                    const StandardErrorWriter& standardError)
        : source_(source),
          model_(model),
          config_(config),
          handler_(handler),
          cancel_(cancel),
          pool_(pool),
          logger_(logger),
          signposter_(signposter),
          standardError_(standardError),
          total_(source.sampleCount()),
          window_(config.segmentation.windowSamples()),
          step_(config.segmentation.stepSamples()),
          buffer_(static_cast<std::size_t>(window_), 0.0f),
          emitChunks_(static_cast<bool>(handler)) {}

    Result<SegmentationOutput> run() {
        logger_.debug("Offline segmentation: chunkSize={}, stepSize={}, totalSamples={}", window_,
                      step_, total_);
        warmUp();
        if (cancel_.cancelled())
            return cancelled();
        std::int64_t next = 0;
        bool exhausted = false;
        bool first = true;
        while (true) {
            std::vector<std::int64_t> batch;
            while (!exhausted && static_cast<std::int64_t>(batch.size()) <
                                     OfflineSegmentationProcessor::maxBatchWindows) {
                if (next >= total_) {
                    exhausted = true;
                    break;
                }
                batch.push_back(next);
                // A start past the 64-bit range ends the schedule.
                if (next > std::numeric_limits<std::int64_t>::max() - step_)
                    exhausted = true;
                else
                    next += step_;
            }
            if (batch.empty()) {
                if (first)
                    return failOfflineProcessing("Segmentation produced no analysis windows");
                break;
            }
            first = false;
            if (auto done = runBatch(batch); !done)
                return fail(done.error());
            if (cancel_.cancelled())
                return cancelled();
        }
        logDiagnostics();
        output_.numChunks = chunkIndex_;
        output_.numSpeakers = OfflineSegmentationProcessor::localSpeakers;
        return std::move(output_);
    }

private:
    static Unexpected<Error> cancelled() {
        return fail("cancelled", "The diarization was canceled.");
    }

    static ZeroCopyDiarizerFeatureProvider audioInput(const std::shared_ptr<ml::MultiArray>& array) {
        return ZeroCopyDiarizerFeatureProvider({{"audio", ml::FeatureValue::fromMultiArray(array)}});
    }

    void warmUp() {
        auto warmed = [&]() -> Result<void> {
            auto input = pool_.getPooledBuffer(fmt::format("offline_segmentation_warmup_{}", window_),
                                               {1, 1, window_}, ml::MultiArrayDataType::Float32);
            if (!input)
                return fail(input.error());
            internal::writeModelFloats(**input, {});
            auto output = model_.prediction(audioInput(*input));
            if (!output)
                return fail(output.error());
            return {};
        }();
        if (!warmed)
            logger_.debug("Segmentation warmup skipped due to error: {}",
                          privateValue(warmed.error().message));
    }

    // Brings the window buffer to samples [start, start + window).
    void fillWindow(std::int64_t start) {
        const bool shift = step_ < window_ && previousStart_ &&
                           *previousStart_ <= std::numeric_limits<std::int64_t>::max() - step_ &&
                           start == *previousStart_ + step_;
        if (shift) {
            const std::int64_t keep = window_ - step_;
            std::copy(buffer_.begin() + step_, buffer_.end(), buffer_.begin());
            const std::int64_t fresh = start + keep;
            const std::int64_t available = total_ - fresh;
            const std::int64_t count = std::max<std::int64_t>(0, std::min(available, step_));
            if (fresh != total_ && count > 0)
                source_.copySamples(buffer_.data() + keep, fresh, count);
            if (available < step_)
                std::fill(buffer_.begin() + keep + count, buffer_.end(), 0.0f);
        } else {
            const std::int64_t count = std::max<std::int64_t>(0, std::min(total_ - start, window_));
            if (count >= 1)
                source_.copySamples(buffer_.data(), start, count);
            std::fill(buffer_.begin() + count, buffer_.end(), 0.0f);
        }
        previousStart_ = start;
    }

    Result<void> runBatch(const std::vector<std::int64_t>& starts) {
        const auto n = static_cast<std::int64_t>(starts.size());
        auto input = pool_.getPooledBuffer(fmt::format("offline_segmentation_audio_{}_{}", n, window_),
                                           {n, 1, window_}, ml::MultiArrayDataType::Float32);
        if (!input)
            return fail(input.error());
        const auto prepareStart = SegmentationClock::now();
        float* rows = (*input)->dataAs<float>();
        const std::int64_t rowStride = (*input)->strides()[0];
        for (std::int64_t i = 0; i < n; ++i) {
            fillWindow(starts[static_cast<std::size_t>(i)]);
            std::copy(buffer_.begin(), buffer_.end(), rows + i * rowStride);
        }
        prepareTotal_ += SegmentationClock::now() - prepareStart;
        windows_ += n;

        Result<std::shared_ptr<ml::FeatureProvider>> output = fail("cancelled", "");
        {
            const auto interval = signposter_.beginInterval("Segmentation Model Prediction");
            if (cancel_.cancelled())
                return cancelled();
            const auto predictionStart = SegmentationClock::now();
            output = model_.prediction(audioInput(*input));
            predictionTotal_ += SegmentationClock::now() - predictionStart;
        }
        if (!output)
            return fail(output.error());
        const auto array = offlineSegmentationArray(**output, model_);
        if (!array) {
            std::string names;
            for (const auto& name : (*output)->featureNames())
                names += (names.empty() ? "\"" : ", \"") + name + "\"";
            return failOfflineProcessing(
                "Segmentation model missing expected multiarray output. Available: [" + names + "]");
        }
        const auto& shape = array->shape();
        std::int64_t chunks = 0, frames = 0, classes = 0;
        if (shape.size() == 3) {
            chunks = shape[0];
            frames = shape[1];
            classes = shape[2];
        } else if (shape.size() == 2) {
            chunks = 1;
            frames = shape[0];
            classes = shape[1];
        } else {
            return failOfflineProcessing(
                fmt::format("Unexpected segmentation output shape [{}]", fmt::join(shape, ", ")));
        }
        const auto powersetSize =
            static_cast<std::int64_t>(OfflineSegmentationProcessor::powerset().size());
        if (classes > powersetSize)
            logger_.error("Segmentation model returned {} classes but only {} powerset entries available",
                          classes, powersetSize);
        const std::int64_t decoded = std::min(chunks, n);
        if (const auto problem = internal::denseFloatOutputProblem(*array, decoded * frames * classes))
            return failOfflineProcessing("Segmentation output " + *problem);
        frameDuration_ = config_.segmentation.windowDurationSeconds / static_cast<double>(frames);
        output_.frameDuration = frameDuration_;
        output_.numFrames = frames;
        const float* values = array->dataAs<float>();
        for (std::int64_t b = 0; b < decoded; ++b)
            decodeChunk(values + b * frames * classes, frames, classes,
                        starts[static_cast<std::size_t>(b)]);
        return {};
    }

    void decodeChunk(const float* scores, std::int64_t frames, std::int64_t classes,
                     std::int64_t start) {
        const auto& powerset = OfflineSegmentationProcessor::powerset();
        const float onset = config_.segmentation.speechOnsetThreshold;
        std::vector<std::vector<float>> logProbs(static_cast<std::size_t>(frames));
        std::vector<std::vector<float>> weights(static_cast<std::size_t>(frames));
        for (std::int64_t f = 0; f < frames; ++f) {
            const std::span<const float> row(scores + f * classes, static_cast<std::size_t>(classes));
            std::int64_t argmax = 0;
            for (std::int64_t k = 1; k < classes; ++k) {
                if (row[static_cast<std::size_t>(k)] > row[static_cast<std::size_t>(argmax)])
                    argmax = k;
            }
            const float normaliser = logSumExp(row);
            auto& logRow = logProbs[static_cast<std::size_t>(f)];
            logRow.resize(row.size());
            std::vector<float> probs(row.size());
            for (std::size_t k = 0; k < row.size(); ++k) {
                logRow[k] = row[k] - normaliser;
                probs[k] = std::exp(logRow[k]);
            }
            for (std::size_t k = 0; k < std::min<std::size_t>(row.size(), classSums_.size()); ++k)
                classSums_[k] += probs[k];
            if (argmax < static_cast<std::int64_t>(argmaxCounts_.size()))
                ++argmaxCounts_[static_cast<std::size_t>(argmax)];
            const auto decoded = static_cast<std::size_t>(std::min<std::int64_t>(argmax, 7));
            // A model without classes says nothing: its frames count as nobody speaking.
            const float empty = probs.empty() ? 1.0f : probs[0];
            auto& weightRow = weights[static_cast<std::size_t>(f)];
            weightRow.assign(static_cast<std::size_t>(OfflineSegmentationProcessor::localSpeakers), 0.0f);
            bool anySpeaker = false;
            for (const std::int64_t speaker : powerset[decoded]) {
                if (speaker >= 0 && speaker < OfflineSegmentationProcessor::localSpeakers) {
                    weightRow[static_cast<std::size_t>(speaker)] = 1.0f;
                    anySpeaker = true;
                }
            }
            if (anySpeaker && decoded < probs.size()) {
                const float winning = probs[decoded];
                ++winners_;
                winningSum_ += winning;
                emptyOnSpeechSum_ += empty;
                winningMin_ = std::min(winningMin_, winning);
                winningMax_ = std::max(winningMax_, winning);
                for (std::size_t t = 0; t < kWinningThresholds.size(); ++t) {
                    if (winning >= kWinningThresholds[t])
                        ++thresholdCounts_[t];
                }
            }
            if (std::clamp(1.0f - empty, 0.0f, 1.0f) >= onset)
                ++speechFrames_;
        }

        const double offset =
            static_cast<double>(start) / static_cast<double>(config_.segmentation.sampleRate);
        output_.chunkOffsets.push_back(offset);
        output_.logProbs.push_back(logProbs);
        output_.speakerWeights.push_back(weights);
        if (handler_ && emitChunks_) {
            if (handler_({chunkIndex_, offset, frameDuration_, std::move(logProbs), weights}))
                emitChunks_ = false;
        }
        if (chunkIndex_ == 0) {
            std::array<std::int64_t, 3> counts{0, 0, 0};
            for (const auto& row : weights) {
                for (std::size_t s = 0; s < counts.size(); ++s)
                    counts[s] += row[s] >= onset ? 1 : 0;
            }
            logger_.debug("Chunk 0 speaker frame counts: [{}]", fmt::join(counts, ", "));
        }
        ++chunkIndex_;
    }

    void logDiagnostics() {
        std::int64_t frames = 0;
        for (const std::int64_t count : argmaxCounts_)
            frames += count;
        if (frames > 0) {
            const std::int64_t speech = frames - argmaxCounts_[0];
            logger_.debug(
                "Segmentation histogram: speechFrames={} totalFrames={} speechRatio={:.3f} "
                "avgNonSpeechProb={:.3f}",
                speech, frames, static_cast<double>(speech) / static_cast<double>(frames),
                classSums_[0] / static_cast<double>(frames));
        }
        const std::int64_t cells = chunkIndex_ * output_.numFrames;
        if (cells >= 1) {
            logger_.debug(
                "Segmentation mask speech frames = {} / {} (ratio={:.3f}, speechSeconds\u2248{:.1f}s)",
                speechFrames_, cells, static_cast<double>(speechFrames_) / static_cast<double>(cells),
                frameDuration_ * static_cast<double>(speechFrames_));
        }
        if (winners_ > 0) {
            logger_.debug("Winning speaker probability stats: count={}, avg={:.3f}, min={:.3f}, max={:.3f}",
                          winners_, winningSum_ / static_cast<double>(winners_), winningMin_,
                          winningMax_);
            std::vector<std::string> items;
            for (std::size_t t = 0; t < kWinningThresholds.size(); ++t)
                items.push_back(fmt::format("\u2265{:.3f}:{}", kWinningThresholds[t], thresholdCounts_[t]));
            logger_.debug("Winning probability distribution {}", fmt::join(items, ", "));
            logger_.debug("Empty-class probability on speech frames: avg={:.3f}",
                          emptyOnSpeechSum_ / static_cast<double>(winners_));
        }
        if (windows_ >= 1) {
            const double prepare = segmentationMilliseconds(prepareTotal_);
            const double prediction = segmentationMilliseconds(predictionTotal_);
            const std::string line = fmt::format(
                "Segmentation timings: windows={} prepareTotal={:.2f}ms (perWindow={:.4f}ms) "
                "predictionTotal={:.2f}ms (perWindow={:.4f}ms)",
                windows_, prepare, prepare / static_cast<double>(windows_), prediction,
                prediction / static_cast<double>(windows_));
            logger_.debug("{}", line);
            writeProfilingLine(standardError_, line, segmentationProfilingLogger());
        }
    }

    const AudioSampleSource& source_;
    const ml::Model& model_;
    const OfflineDiarizerConfig& config_;
    const OfflineSegmentationProcessor::ChunkHandler& handler_;
    const CancellationToken& cancel_;
    ANEMemoryOptimizer& pool_;
    const AppLogger& logger_;
    const DiarizationSignposter& signposter_;
    const StandardErrorWriter& standardError_;
    const std::int64_t total_;
    const std::int64_t window_;
    const std::int64_t step_;
    std::vector<float> buffer_;
    std::optional<std::int64_t> previousStart_;
    bool emitChunks_;

    SegmentationOutput output_;
    std::int64_t chunkIndex_ = 0;
    double frameDuration_ = 0;
    std::int64_t windows_ = 0;
    SegmentationClock::duration prepareTotal_{}, predictionTotal_{};
    std::array<std::int64_t, 8> argmaxCounts_{};
    std::array<double, 8> classSums_{};
    std::array<std::int64_t, kWinningThresholds.size()> thresholdCounts_{};
    std::int64_t winners_ = 0;
    std::int64_t speechFrames_ = 0;
    double winningSum_ = 0, emptyOnSpeechSum_ = 0;
    float winningMin_ = 1.0f, winningMax_ = 0.0f;
};

}  // namespace

OfflineSegmentationProcessor::OfflineSegmentationProcessor(StandardErrorWriter standardError)
    : memoryOptimizer_(std::make_shared<ANEMemoryOptimizer>()),
      standardError_(std::move(standardError)) {}

const std::vector<std::vector<std::int64_t>>& OfflineSegmentationProcessor::powerset() {
    static const std::vector<std::vector<std::int64_t>> table{{},     {0},    {1},    {2},
                                                              {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};
    return table;
}

Result<SegmentationOutput> OfflineSegmentationProcessor::process(
    const AudioSampleSource& source, const ml::Model& segmentationModel,
    const OfflineDiarizerConfig& config, const ChunkHandler& chunkHandler,
    const CancellationToken& cancel) const {
    if (source.sampleCount() < 1)
        return fail(OfflineDiarizationError::noSpeechDetected().toError());
    // The window buffer and every position derive from the window, which validation bounds.
    if (auto valid = config.validate(); !valid)
        return fail(valid.error());
    SegmentationRun run(source, segmentationModel, config, chunkHandler, cancel, *memoryOptimizer_,
                        logger_, signposter_, standardError_);
    return run.run();
}

}  // namespace korvane::speech
