#include "speech/diarization/sortformer/sortformer_config.h"

#include <fmt/core.h>

#include <algorithm>

#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {

namespace {

struct SortformerPresetRow {
    ModelNames::Sortformer::Variant variant;
    std::int64_t chunkLen, left, right, fifo, cache, period, silence;
};

constexpr SortformerPresetRow kSortformerPresets[] = {
    {ModelNames::Sortformer::Variant::fastV2, 6, 1, 7, 40, 188, 31, 3},
    {ModelNames::Sortformer::Variant::fastV2_1, 6, 1, 7, 40, 188, 31, 3},
    {ModelNames::Sortformer::Variant::balancedV2, 6, 1, 7, 188, 188, 144, 3},
    {ModelNames::Sortformer::Variant::balancedV2_1, 6, 1, 7, 188, 188, 144, 3},
    {ModelNames::Sortformer::Variant::highContextV2, 340, 1, 40, 40, 188, 340, 3},
    {ModelNames::Sortformer::Variant::highContextV2_1, 340, 1, 40, 40, 188, 340, 3},
    {ModelNames::Sortformer::Variant::efficientV2_1, 25, 1, 7, 40, 188, 31, 3},
};

// Saturating, so that absurd settings are refused by validate() rather than wrapping.
std::int64_t sortformerSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

std::int64_t sortformerProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::int64_t>::max()
                                                   : product;
}

}  // namespace

SortformerConfig SortformerConfig::make(const Settings& s) {
    SortformerConfig config;
    config.modelVariant = s.modelVariant;
    config.precision = s.precision;
    config.chunkLeftContext = s.chunkLeftContext;
    config.chunkRightContext = s.chunkRightContext;
    config.fifoLen = s.fifoLen;
    config.spkcacheSilFramesPerSpk = s.spkcacheSilFramesPerSpk;
    config.debugMode = s.debugMode;
    config.silenceThreshold = s.silenceThreshold;
    config.predScoreThreshold = s.predScoreThreshold;
    config.scoresBoostLatest = s.scoresBoostLatest;
    config.strongBoostRate = s.strongBoostRate;
    config.weakBoostRate = s.weakBoostRate;
    config.minPosScoresRate = s.minPosScoresRate;
    config.chunkLen = std::max<std::int64_t>(s.chunkLen, 1);
    config.spkcacheLen = std::max(
        s.spkcacheLen, sortformerProduct(sortformerSum(s.spkcacheSilFramesPerSpk, 1), numSpeakers));
    config.spkcacheUpdatePeriod =
        std::max(config.chunkLen,
                 std::min(s.spkcacheUpdatePeriod, sortformerSum(s.fifoLen, config.chunkLen)));
    return config;
}

SortformerConfig SortformerConfig::defaults() {
    return preset(ModelNames::Sortformer::Variant::fastV2_1);
}

SortformerConfig SortformerConfig::preset(Variant variant) {
    SortformerConfig config;
    for (const auto& row : kSortformerPresets) {
        if (row.variant != variant)
            continue;
        config.modelVariant = variant;
        config.chunkLen = row.chunkLen;
        config.chunkLeftContext = row.left;
        config.chunkRightContext = row.right;
        config.fifoLen = row.fifo;
        config.spkcacheLen = row.cache;
        config.spkcacheUpdatePeriod = row.period;
        config.spkcacheSilFramesPerSpk = row.silence;
    }
    return config;
}

float SortformerConfig::frameDurationSeconds() const {
    return static_cast<float>(subsamplingFactor * melStride) / static_cast<float>(sampleRate);
}

std::int64_t SortformerConfig::chunkMelFrames() const {
    return (chunkLen + chunkLeftContext + chunkRightContext) * subsamplingFactor;
}

std::int64_t SortformerConfig::coreChunkMelFrames() const {
    return chunkLen * subsamplingFactor;
}

bool SortformerConfig::isCompatible(const SortformerConfig& other) const {
    return chunkMelFrames() == other.chunkMelFrames() && fifoLen == other.fifoLen &&
           spkcacheLen == other.spkcacheLen;
}

Result<void> SortformerConfig::validate() const {
    const auto refuse = [](std::string detail) {
        return fail(SortformerError::make(SortformerError::Kind::configurationError,
                                          std::move(detail))
                        .toError());
    };
    if (chunkLen < 1 || chunkLeftContext < 0 || chunkRightContext < 0 || fifoLen < 0 ||
        spkcacheLen < 1 || spkcacheUpdatePeriod < 1 || spkcacheSilFramesPerSpk < 0)
        return refuse("chunk, context, FIFO and cache lengths must not be negative");
    // The longest ranking: a cache that overflows by a whole FIFO and chunk, plus its silence.
    const std::int64_t ranked = sortformerProduct(
        sortformerSum(sortformerSum(sortformerSum(spkcacheLen, fifoLen), chunkLen),
                      spkcacheSilFramesPerSpk),
        numSpeakers);
    if (ranked >= maxIndex) {
        return refuse(fmt::format(
            "a speaker cache of {} frames with a FIFO of {} and chunks of {} ranks {} entries, "
            "at or past the sentinel {}",
            spkcacheLen, fifoLen, chunkLen, ranked, maxIndex));
    }
    if (sortformerProduct(sortformerSum(sortformerSum(chunkLen, chunkLeftContext), chunkRightContext),
                          subsamplingFactor) > (std::int64_t{1} << 31))
        return refuse("a chunk longer than a model input can count");
    return {};
}

float OfflineSortformerConfig::frameDurationSeconds() const {
    return static_cast<float>(subsamplingFactor * melStride) / static_cast<float>(sampleRate);
}

}  // namespace korvane::speech
