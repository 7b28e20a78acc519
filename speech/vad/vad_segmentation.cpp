#include "speech/vad/vad_segmentation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvane::speech {

namespace {

// Durations past this many samples (about 9,000 years) are as good as unlimited and stay clear of
// overflow in the sums below.
constexpr double kMaxSamples = 4.0e18;

std::int64_t samplesOf(double seconds) {
    return static_cast<std::int64_t>(std::min(seconds * kVadSampleRate, kMaxSamples));
}

struct SampleLengths {
    std::int64_t minSpeech = 0;
    std::int64_t minSilence = 0;
    std::int64_t padding = 0;
    std::int64_t minSplitPause = 0;
    std::optional<std::int64_t> maxSpeech;
};

SampleLengths sampleLengths(const VadSegmentationConfig& config) {
    SampleLengths lengths{samplesOf(config.minSpeechDuration), samplesOf(config.minSilenceDuration),
                          samplesOf(config.speechPadding), samplesOf(config.minSilenceAtMaxSpeech),
                          std::nullopt};
    if (!std::isinf(config.maxSpeechDuration)) {
        lengths.maxSpeech = std::max<std::int64_t>(
            0, samplesOf(config.maxSpeechDuration) - kVadChunkSamples - 2 * lengths.padding);
    }
    return lengths;
}

struct CandidateSilence {
    std::int64_t start = 0;
    std::int64_t duration = 0;
    float minProbability = 0;
};

// The pause to split at: the longest whose probability stayed low enough; else the longest (or the
// latest) of all. The earliest wins among equally long ones.
std::optional<CandidateSilence> splitPause(const std::vector<CandidateSilence>& pauses,
                                           const VadSegmentationConfig& config) {
    const auto longest = [](auto first, auto last) -> std::optional<CandidateSilence> {
        std::optional<CandidateSilence> best;
        for (auto at = first; at != last; ++at)
            if (!best || at->duration > best->duration)
                best = *at;
        return best;
    };
    std::vector<CandidateSilence> quiet;
    std::copy_if(pauses.begin(), pauses.end(), std::back_inserter(quiet),
                 [&](const CandidateSilence& pause) {
                     return pause.minProbability <= config.silenceThresholdForSplit;
                 });
    if (!quiet.empty())
        return longest(quiet.begin(), quiet.end());
    if (pauses.empty())
        return std::nullopt;
    if (config.useMaxPossibleSilenceAtMaxSpeech)
        return longest(pauses.begin(), pauses.end());
    return pauses.back();
}

void pad(std::vector<std::pair<std::int64_t, std::int64_t>>& ranges, std::int64_t padding,
         std::int64_t total) {
    if (ranges.empty())
        return;
    ranges.front().first = std::max<std::int64_t>(0, ranges.front().first - padding);
    for (std::size_t k = 0; k + 1 < ranges.size(); ++k) {
        auto& current = ranges[k];
        auto& next = ranges[k + 1];
        const std::int64_t gap = next.first - current.second;
        // Ranges closer than twice the padding meet in the middle of their gap.
        const std::int64_t widen = gap < 2 * padding ? gap / 2 : padding;
        current.second = std::min(current.second + widen, total);
        next.first = std::max<std::int64_t>(0, next.first - widen);
    }
    ranges.back().second = std::min(ranges.back().second + padding, total);
    std::vector<std::pair<std::int64_t, std::int64_t>> kept;
    for (auto [start, end] : ranges) {
        start = std::max<std::int64_t>(0, std::min(start, total));
        end = std::max(start, std::min(end, total));
        if (start < end)
            kept.emplace_back(start, end);
    }
    ranges = std::move(kept);
}

bool isUnitProbability(float value) {
    return value >= 0.0f && value <= 1.0f;
}

}  // namespace

Result<VadSegmentationConfig> VadSegmentationConfig::make(const VadSegmentationConfig& candidate) {
    const auto refuse = [](const std::string& what) {
        return fail("vad.invalid-segmentation-config",
                    "The speech segmentation setting " + what + " is out of range");
    };
    // Written so that not-a-number fails every test.
    if (!(candidate.minSpeechDuration >= 0))
        return refuse("minSpeechDuration");
    if (!(candidate.minSilenceDuration >= 0))
        return refuse("minSilenceDuration");
    if (!(candidate.maxSpeechDuration > 0))
        return refuse("maxSpeechDuration");
    if (!(candidate.speechPadding >= 0))
        return refuse("speechPadding");
    if (!isUnitProbability(candidate.silenceThresholdForSplit))
        return refuse("silenceThresholdForSplit");
    if (candidate.negativeThreshold && !isUnitProbability(*candidate.negativeThreshold))
        return refuse("negativeThreshold");
    if (!(candidate.negativeThresholdOffset >= 0))
        return refuse("negativeThresholdOffset");
    if (!(candidate.minSilenceAtMaxSpeech >= 0))
        return refuse("minSilenceAtMaxSpeech");
    return candidate;
}

float VadSegmentationConfig::effectiveNegativeThreshold(float baseThreshold) const {
    return negativeThreshold.value_or(std::max(baseThreshold - negativeThresholdOffset, 0.01f));
}

VadSegmentationConfig::Thresholds VadSegmentationConfig::thresholds(float defaultThreshold) const {
    if (negativeThreshold)
        return {std::min(*negativeThreshold + negativeThresholdOffset, 1.0f), *negativeThreshold};
    return {defaultThreshold, effectiveNegativeThreshold(defaultThreshold)};
}

std::vector<std::pair<std::int64_t, std::int64_t>> speechSampleRanges(
    std::span<const float> probabilities, std::int64_t totalSamples,
    const VadSegmentationConfig& config, float threshold) {
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    if (probabilities.empty())
        return ranges;
    const SampleLengths lengths = sampleLengths(config);
    const float silence = config.effectiveNegativeThreshold(threshold);
    bool triggered = false;
    std::int64_t rangeStart = 0;
    // Where the open pause began, while `pausing`.
    bool pausing = false;
    std::int64_t pauseStart = 0;
    float pauseMinimum = 0;
    std::vector<CandidateSilence> pauses;

    const auto addRange = [&](std::int64_t start, std::int64_t end) {
        if (start < end && end - start >= lengths.minSpeech)
            ranges.emplace_back(start, std::min(end, totalSamples));
    };
    // The silence check of a triggered chunk: an open pause that has lasted the minimum silence
    // ends the speech where it began.
    const auto checkSilence = [&](std::int64_t cur, float p) {
        if (p >= silence)
            return;
        if (!pausing) {
            pausing = true;
            pauseStart = cur;
            pauseMinimum = p;
        }
        pauseMinimum = std::min(pauseMinimum, p);
        if (cur - pauseStart >= lengths.minSilence) {
            addRange(rangeStart, pauseStart);
            pauses.clear();
            triggered = false;
            pausing = false;
        }
    };

    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        const float p = probabilities[i];
        const std::int64_t cur = kVadChunkSamples * static_cast<std::int64_t>(i);
        if (p >= threshold) {
            if (pausing && cur - pauseStart > lengths.minSplitPause)
                pauses.push_back({pauseStart, cur - pauseStart, pauseMinimum});
            pausing = false;
            if (!triggered) {
                triggered = true;
                rangeStart = cur;
                continue;
            }
        } else if (!triggered) {
            continue;
        }
        if (!lengths.maxSpeech || cur - rangeStart <= *lengths.maxSpeech) {
            checkSilence(cur, p);
            continue;
        }
        // Too long: split at the best remembered pause, or here.
        const auto chosen = splitPause(pauses, config);
        addRange(rangeStart, chosen ? chosen->start : cur);
        pauses.clear();
        const std::int64_t nextStart = chosen ? chosen->start + chosen->duration : cur;
        if (!chosen || nextStart >= cur) {
            triggered = false;
            pausing = false;
            continue;
        }
        rangeStart = nextStart;
        pausing = false;
        checkSilence(cur, p);
    }
    if (triggered && rangeStart < totalSamples && totalSamples - rangeStart >= lengths.minSpeech)
        ranges.emplace_back(rangeStart, totalSamples);
    pad(ranges, lengths.padding, totalSamples);
    return ranges;
}

std::vector<VadSegment> speechSegments(std::span<const float> probabilities,
                                       std::int64_t totalSamples,
                                       const VadSegmentationConfig& config,
                                       float defaultThreshold) {
    std::vector<VadSegment> segments;
    if (probabilities.empty() || totalSamples <= 0)
        return segments;
    const float threshold = config.thresholds(defaultThreshold).speech;
    for (const auto& [start, end] :
         speechSampleRanges(probabilities, totalSamples, config, threshold)) {
        const std::int64_t first = std::clamp<std::int64_t>(start, 0, totalSamples);
        const std::int64_t last = std::clamp<std::int64_t>(end, first, totalSamples);
        segments.push_back({static_cast<double>(first) / kVadSampleRate,
                            static_cast<double>(last) / kVadSampleRate});
    }
    return segments;
}

VadStreamDecision decideVadStream(const VadStreamState& state, float probability,
                                  std::int64_t chunkSampleCount,
                                  const VadSegmentationConfig& config, float defaultThreshold,
                                  bool returnSeconds, int timeResolution) {
    const auto [speech, silence] = config.thresholds(defaultThreshold);
    const SampleLengths lengths = sampleLengths(config);
    VadStreamDecision decision{state, std::nullopt};
    VadStreamState& next = decision.state;
    next.processedSamples = state.processedSamples + chunkSampleCount;
    if (probability >= speech) {
        if (!state.triggered) {
            decision.event = VadStreamEvent{
                VadStreamEvent::Kind::speechStart,
                std::max<std::int64_t>(0, state.processedSamples - lengths.padding), std::nullopt};
        }
        next.triggered = true;
        next.tempEndSample.reset();
    } else if (probability < silence && state.triggered) {
        const std::int64_t pause = state.tempEndSample.value_or(next.processedSamples);
        next.tempEndSample = pause;
        if (next.processedSamples - pause >= lengths.minSilence) {
            decision.event = VadStreamEvent{
                VadStreamEvent::Kind::speechEnd,
                std::max<std::int64_t>(0, pause + lengths.padding - chunkSampleCount),
                std::nullopt};
            next.triggered = false;
            next.tempEndSample.reset();
        }
    }
    if (decision.event && returnSeconds) {
        const double scale = std::pow(10.0, timeResolution);
        decision.event->time =
            std::round(static_cast<double>(decision.event->sampleIndex) / kVadSampleRate * scale) /
            scale;
    }
    return decision;
}

}  // namespace korvane::speech
