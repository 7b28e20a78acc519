#include "speech/diarization/offline/offline_diarizer_config.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

using StringUtils::shortestDecimal;

// 2^63: the first double past the signed 64-bit range.
constexpr double kOfflineInt64Limit = 9223372036854775808.0;

// A product truncated toward zero into the 64-bit range: NaN gives 0, anything beyond an end
// that end, so that a configuration that was never validated still gives a defined number.
std::int64_t offlineTruncatedSamples(double product) {
    if (std::isnan(product))
        return 0;
    if (product >= kOfflineInt64Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (product <= -kOfflineInt64Limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(product);
}

bool isOfflineSampleCount(double product) {
    return product >= 1.0 && product < kOfflineInt64Limit;
}

Unexpected<Error> offlineInvalidConfiguration(std::string message) {
    return fail(OfflineDiarizationError::invalidConfiguration(std::move(message)).toError());
}

Unexpected<Error> offlineInvalidBatchSize(std::string message) {
    return fail(OfflineDiarizationError::invalidBatchSize(std::move(message)).toError());
}

}  // namespace

const OfflineDiarizerConfig::Segmentation& OfflineDiarizerConfig::Segmentation::defaults() {
    static const Segmentation instance;
    return instance;
}

std::int64_t OfflineDiarizerConfig::Segmentation::windowSamples() const {
    return offlineTruncatedSamples(windowDurationSeconds * static_cast<double>(sampleRate));
}

std::int64_t OfflineDiarizerConfig::Segmentation::stepSamples() const {
    const std::int64_t step = offlineTruncatedSamples(stepRatio * static_cast<double>(windowSamples()));
    return step < 1 ? 1 : step;
}

const OfflineDiarizerConfig::Embedding& OfflineDiarizerConfig::Embedding::defaults() {
    static const Embedding instance;
    return instance;
}

const OfflineDiarizerConfig::Clustering& OfflineDiarizerConfig::Clustering::defaults() {
    static const Clustering instance;
    return instance;
}

const OfflineDiarizerConfig::VBx& OfflineDiarizerConfig::VBx::defaults() {
    static const VBx instance;
    return instance;
}

const OfflineDiarizerConfig::PostProcessing& OfflineDiarizerConfig::PostProcessing::defaults() {
    static const PostProcessing instance;
    return instance;
}

const OfflineDiarizerConfig::ZeroVoteReembed& OfflineDiarizerConfig::ZeroVoteReembed::defaults() {
    static const ZeroVoteReembed instance;
    return instance;
}

const OfflineDiarizerConfig::Export& OfflineDiarizerConfig::Export::defaults() {
    static const Export instance;
    return instance;
}

const OfflineDiarizerConfig& OfflineDiarizerConfig::defaults() {
    static const OfflineDiarizerConfig instance{
        Segmentation::defaults(), Embedding::defaults(),       Clustering::defaults(),
        VBx::defaults(),          PostProcessing::defaults(), ZeroVoteReembed::defaults(),
        Export::defaults(),       false};
    return instance;
}

OfflineDiarizerConfig OfflineDiarizerConfig::flat(const FlatSettings& s) {
    OfflineDiarizerConfig config;
    config.segmentation = {s.windowDuration,       s.sampleRate, s.minDurationOn,
                           s.minDurationOff,       s.stepRatio,  s.speechOnsetThreshold,
                           s.speechOffsetThreshold};
    config.embedding = {s.embeddingBatchSize, s.embeddingExcludeOverlap, s.minSegmentDuration,
                        s.embeddingSkipStrategy};
    config.clustering.threshold = s.clusteringThreshold;
    config.clustering.warmStartFa = s.clusteringWarmStartFa;
    config.clustering.warmStartFb = s.clusteringWarmStartFb;
    config.vbx = {s.maxVBxIterations, s.convergenceTolerance};
    config.postProcessing = {s.minGapDuration, s.exclusiveSegments};
    config.exportSettings.embeddingsPath = s.embeddingExportPath;
    return config;
}

OfflineDiarizerConfig OfflineDiarizerConfig::withSpeakerBounds(
    std::optional<std::int64_t> min, std::optional<std::int64_t> max) const {
    OfflineDiarizerConfig copy = *this;
    copy.clustering.minSpeakers = min;
    copy.clustering.maxSpeakers = max;
    copy.clustering.numSpeakers.reset();
    return copy;
}

OfflineDiarizerConfig OfflineDiarizerConfig::withSpeakerCount(std::int64_t count) const {
    OfflineDiarizerConfig copy = *this;
    copy.clustering.numSpeakers = count;
    copy.clustering.minSpeakers.reset();
    copy.clustering.maxSpeakers.reset();
    return copy;
}

Result<void> OfflineDiarizerConfig::validate() const {
    // Each rule is written as what must hold, so that NaN fails it.
    const auto& s = segmentation;
    if (!(clustering.threshold > 0 && clustering.threshold <= 2))
        return offlineInvalidConfiguration("clustering.threshold must be within (0, 2], got " +
                                    shortestDecimal(clustering.threshold));
    if (!(clustering.warmStartFa > 0 && clustering.warmStartFb > 0))
        return offlineInvalidConfiguration(fmt::format(
            "clustering warm-start Fa/Fb must be positive (Fa={}, Fb={})",
            shortestDecimal(clustering.warmStartFa), shortestDecimal(clustering.warmStartFb)));
    if (!(s.windowDurationSeconds > 0))
        return offlineInvalidConfiguration("segmentation.windowDurationSeconds must be positive, got " +
                                    shortestDecimal(s.windowDurationSeconds));
    if (!(s.sampleRate >= 1))
        return offlineInvalidConfiguration("sampleRate must be positive");
    if (!(s.stepRatio > 0 && s.stepRatio <= 1))
        return offlineInvalidConfiguration("segmentation.stepRatio must be within (0, 1], got " +
                                    shortestDecimal(s.stepRatio));
    // The window and its hop in samples feed every later product: an infinite or enormous one
    // would overflow them.
    const double window = s.windowDurationSeconds * static_cast<double>(s.sampleRate);
    if (!isOfflineSampleCount(window))
        return offlineInvalidConfiguration(
            "segmentation window must come to between 1 and 9223372036854775807 samples, got " +
            shortestDecimal(window));
    const double step = s.stepRatio * static_cast<double>(s.windowSamples());
    if (!(step < kOfflineInt64Limit))
        return offlineInvalidConfiguration(
            "segmentation step must come to at most 9223372036854775807 samples, got " +
            shortestDecimal(step));
    if (!(embedding.batchSize >= 1))
        return offlineInvalidBatchSize("embeddingBatchSize must be > 0");
    if (!(embedding.batchSize <= 32))
        return offlineInvalidBatchSize("embeddingBatchSize must be <= 32 to fit PLDA batch limits");
    if (!(vbx.maxIterations >= 1))
        return offlineInvalidConfiguration(
            fmt::format("maxVBxIterations must be > 0, got {}", vbx.maxIterations));
    if (!(vbx.convergenceTolerance > 0))
        return offlineInvalidConfiguration("convergenceTolerance must be positive");
    if (!(embedding.minSegmentDurationSeconds >= 0))
        return offlineInvalidConfiguration("embedding.minSegmentDuration must be >= 0");
    if (!(postProcessing.minGapDurationSeconds >= 0))
        return offlineInvalidConfiguration("minGapDuration must be >= 0");
    if (!(zeroVoteReembed.minDurationSeconds >= 0))
        return offlineInvalidConfiguration("zeroVoteReembed.minDurationSeconds must be >= 0, got " +
                                    shortestDecimal(zeroVoteReembed.minDurationSeconds));
    if (!(s.minDurationOn >= 0))
        return offlineInvalidConfiguration("segmentation.minDurationOn must be >= 0");
    if (!(s.minDurationOff >= 0))
        return offlineInvalidConfiguration("segmentation.minDurationOff must be >= 0");
    if (!(s.speechOnsetThreshold >= 0 && s.speechOnsetThreshold <= 1))
        return offlineInvalidConfiguration("speechOnsetThreshold must be within [0, 1], got " +
                                    shortestDecimal(s.speechOnsetThreshold));
    if (!(s.speechOffsetThreshold >= 0 && s.speechOffsetThreshold <= s.speechOnsetThreshold))
        return offlineInvalidConfiguration(
            "speechOffsetThreshold must be within [0, speechOnsetThreshold], got " +
            shortestDecimal(s.speechOffsetThreshold));
    return {};
}

}  // namespace korvane::speech
