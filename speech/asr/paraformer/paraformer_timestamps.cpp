#include "speech/asr/paraformer/paraformer_timestamps.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::speech::ParaformerTimestamps {

namespace {

constexpr std::int64_t kRepeats = 3;
constexpr float kTailWeight = 0.45f;
constexpr float kFireThreshold = 0.9999f;
constexpr float kSmallestWeightSum = 1e-6f;
constexpr double kStepSeconds = 0.02;
constexpr int kSampleRate = 16000;
constexpr double kLoudnessFrameSeconds = 0.01;
constexpr std::int64_t kSmoothingWindow = 3;
constexpr float kVoicingPercentile = 0.1f;
constexpr float kVoicingFactor = 2.5f;
constexpr float kLowestVoicingThreshold = 1e-4f;
constexpr float kAssumedLastSpan = 0.6f;
constexpr double kLowestLastSpan = 0.4;
constexpr double kReachFactor = 1.5;
constexpr double kReachMargin = 0.15;
constexpr std::int64_t kShortestVoicedRun = 3;
constexpr double kShortestPiece = 0.1;
constexpr std::string_view kContinuation = "@@";
constexpr std::string_view kWordMark = "\u2581";

struct TimedPiece {
    std::string text;
    double start = 0;
    double end = 0;
};

struct VoicedRun {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

std::string withoutLeadingWordMark(std::string text) {
    if (text.starts_with(kWordMark))
        text.erase(0, kWordMark.size());
    return text;
}

// The run of at least three voiced frames within a … b whose middle is nearest the fire frame,
// the earliest on ties.
std::optional<VoicedRun> nearestVoicedRun(std::span<const float> loudness, float threshold,
                                          std::int64_t a, std::int64_t b, std::int64_t fireFrame) {
    std::optional<VoicedRun> best;
    std::int64_t bestDistance = 0;
    std::int64_t frame = a;
    while (frame <= b) {
        if (!(loudness[static_cast<std::size_t>(frame)] > threshold)) {
            ++frame;
            continue;
        }
        const std::int64_t first = frame;
        while (frame + 1 <= b && loudness[static_cast<std::size_t>(frame + 1)] > threshold)
            ++frame;
        const std::int64_t last = frame;
        ++frame;
        if (last - first + 1 < kShortestVoicedRun)
            continue;
        const std::int64_t distance = std::llabs(first + last - 2 * fireFrame);
        if (!best || distance < bestDistance) {
            best = VoicedRun{first, last};
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::vector<std::int64_t> firePositions(std::span<const float> weights, float threshold) {
    std::vector<std::int64_t> fires;
    float sum = 0.f;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (sum >= threshold) {
            fires.push_back(static_cast<std::int64_t>(index));
            sum -= 1.0f;
        }
    }
    return fires;
}

std::vector<float> frameRMS(std::span<const float> samples, int sampleRate, double frameSeconds) {
    const auto length =
        std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate * frameSeconds));
    std::vector<float> frames;
    if (length >= samples.size())
        return frames;
    const std::size_t count = samples.size() / length;
    frames.reserve(count);
    for (std::size_t frame = 0; frame < count; ++frame) {
        float squares = 0.f;
        for (std::size_t index = 0; index < length; ++index) {
            const float sample = samples[frame * length + index];
            squares += sample * sample;
        }
        frames.push_back(std::sqrt(squares / static_cast<float>(length)));
    }
    return frames;
}

std::vector<float> movingAverage(std::span<const float> values, std::int64_t window) {
    const auto count = static_cast<std::int64_t>(values.size());
    if (!(window > 1 && window < count))
        return std::vector<float>(values.begin(), values.end());
    const std::int64_t half = window / 2;
    std::vector<float> averaged(values.size());
    for (std::int64_t index = 0; index < count; ++index) {
        const std::int64_t from = std::max<std::int64_t>(0, index - half);
        const std::int64_t to = std::min(index + half, count - 1);
        float sum = 0.f;
        for (std::int64_t at = from; at <= to; ++at)
            sum += values[static_cast<std::size_t>(at)];
        averaged[static_cast<std::size_t>(index)] = sum / static_cast<float>(to - from + 1);
    }
    return averaged;
}

float percentile(std::span<const float> values, float q) {
    if (values.empty())
        return 0.f;
    std::vector<float> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const auto last = static_cast<std::int64_t>(sorted.size()) - 1;
    const auto position = static_cast<std::int64_t>(q * static_cast<float>(last));
    return sorted[static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, last))];
}

std::vector<TimestampedSegment> buildSegments(std::span<const std::int32_t> ids,
                                              const TokenVocabulary& vocabulary,
                                              std::span<const float> alphas,
                                              std::span<const float> samples) {
    std::vector<std::string> pieces;
    for (const std::int32_t id : ids) {
        if (id <= 2)
            continue;
        const auto found = vocabulary.find(id);
        if (found != vocabulary.end() && !found->second.empty())
            pieces.push_back(found->second);
    }
    if (pieces.empty())
        return {};

    std::vector<float> repeated;
    repeated.reserve(alphas.size() * kRepeats + 1);
    for (const float alpha : alphas)
        repeated.insert(repeated.end(), kRepeats, alpha);
    repeated.push_back(kTailWeight);
    auto fires = firePositions(repeated, kFireThreshold);
    if (fires.size() != pieces.size() + 1) {
        float sum = 0.f;
        for (const float weight : repeated)
            sum += weight;
        const float scale =
            static_cast<float>(pieces.size() + 1) / std::max(sum, kSmallestWeightSum);
        for (float& weight : repeated)
            weight *= scale;
        fires = firePositions(repeated, kFireThreshold);
    }
    if (fires.size() < 2)
        return {};
    std::vector<double> fireTimes;
    for (const std::int64_t fire : fires)
        fireTimes.push_back(static_cast<double>(fire) * kStepSeconds);

    const std::vector<float> loudness =
        movingAverage(frameRMS(samples, kSampleRate, kLoudnessFrameSeconds), kSmoothingWindow);
    const auto loudnessFrames = static_cast<std::int64_t>(loudness.size());
    const float threshold =
        loudness.empty() ? kLowestVoicingThreshold
                         : std::max(kVoicingFactor * percentile(loudness, kVoicingPercentile),
                                    kLowestVoicingThreshold);

    const std::size_t timed = std::min(fireTimes.size() - 1, pieces.size());
    const double audioSeconds = static_cast<double>(samples.size()) / kSampleRate;
    double typicalSpan = kAssumedLastSpan;
    if (timed >= 2) {
        std::vector<float> intervals;
        for (std::size_t k = 0; k + 1 < timed; ++k)
            intervals.push_back(static_cast<float>(fireTimes[k + 1] - fireTimes[k]));
        typicalSpan = 2.0 * percentile(intervals, 0.5f);
    }

    std::vector<TimedPiece> timedPieces;
    double previousEnd = 0;
    for (std::size_t k = 0; k < timed; ++k) {
        const double span = k + 1 < timed ? fireTimes[k + 1] - fireTimes[k]
                                          : std::min(audioSeconds - fireTimes[k],
                                                     std::max(typicalSpan, kLowestLastSpan));
        const double reach =
            std::min(fireTimes[k] + kReachFactor * span + kReachMargin, audioSeconds);
        std::optional<VoicedRun> run;
        if (loudnessFrames > 0 && previousEnd < reach) {
            const auto a = std::max<std::int64_t>(
                0, static_cast<std::int64_t>(previousEnd / kLoudnessFrameSeconds));
            const auto b =
                std::min(std::max(a, static_cast<std::int64_t>(reach / kLoudnessFrameSeconds)),
                         loudnessFrames - 1);
            if (a < loudnessFrames) {
                run = nearestVoicedRun(
                    loudness, threshold, a, b,
                    static_cast<std::int64_t>(fireTimes[k] / kLoudnessFrameSeconds));
            }
        }
        TimedPiece piece{pieces[k], previousEnd, 0};
        if (run) {
            piece.start = static_cast<double>(run->first) * kLoudnessFrameSeconds;
            piece.end = static_cast<double>(run->last) * kLoudnessFrameSeconds;
        } else {
            piece.end = std::min(previousEnd + std::max(span, kShortestPiece), audioSeconds);
        }
        previousEnd = piece.end;
        timedPieces.push_back(std::move(piece));
    }

    std::vector<TimestampedSegment> segments;
    for (std::size_t index = 0; index < timedPieces.size(); ++index) {
        std::string text = timedPieces[index].text;
        const double start = timedPieces[index].start;
        double end = timedPieces[index].end;
        while (text.ends_with(kContinuation)) {
            text.erase(text.size() - kContinuation.size());
            if (index + 1 >= timedPieces.size())
                break;
            ++index;
            text += withoutLeadingWordMark(timedPieces[index].text);
            end = timedPieces[index].end;
        }
        text = withoutLeadingWordMark(std::move(text));
        if (!text.empty())
            segments.push_back({std::max(start, 0.0), end, std::move(text)});
    }
    return segments;
}

}  // namespace korvane::speech::ParaformerTimestamps
