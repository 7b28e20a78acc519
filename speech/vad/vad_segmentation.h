#pragma once

// Speech segmentation over the voice-activity detector's chunk probabilities (one per 4,096
// samples at 16 kHz): speech ranges that bridge short pauses, drop very short bursts, split speech
// that runs too long at the best pause inside it, and are padded on both sides; and the streaming
// decision that reports where speech starts and ends, one chunk at a time, from a state the caller
// carries. Positions are 16 kHz sample indices. Pure functions; any thread.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/result.h"
#include "speech/vad/vad_types.h"

namespace korvane::speech {

inline constexpr std::int64_t kVadChunkSamples = 4096;
inline constexpr double kVadSampleRate = 16000;

struct VadSegmentationConfig {
    // Seconds.
    double minSpeechDuration = 0.15;
    double minSilenceDuration = 0.75;
    // Infinity: no limit.
    double maxSpeechDuration = 14.0;
    double speechPadding = 0.1;
    float silenceThresholdForSplit = 0.3f;
    std::optional<float> negativeThreshold;
    float negativeThresholdOffset = 0.15f;
    double minSilenceAtMaxSpeech = 0.098;
    bool useMaxPossibleSilenceAtMaxSpeech = true;

    bool operator==(const VadSegmentationConfig&) const = default;

    // The configuration when every value lies in its range (durations and the offset at least 0,
    // the longest speech above 0, probabilities in [0, 1], nothing not a number); error code
    // "vad.invalid-segmentation-config" naming the first that does not.
    static Result<VadSegmentationConfig> make(const VadSegmentationConfig& candidate);

    // The silence threshold for the speech threshold `baseThreshold`.
    float effectiveNegativeThreshold(float baseThreshold) const;

    struct Thresholds {
        float speech = 0;
        float silence = 0;
    };
    // From the detector's default threshold: the configured silence threshold decides the speech
    // threshold when given, else the other way round.
    Thresholds thresholds(float defaultThreshold) const;
};

struct VadSegment {
    double startTime = 0;
    double endTime = 0;

    double duration() const { return endTime - startTime; }
    std::int64_t startSample(double sampleRate = kVadSampleRate) const {
        return static_cast<std::int64_t>(startTime * sampleRate);
    }
    std::int64_t endSample(double sampleRate = kVadSampleRate) const {
        return static_cast<std::int64_t>(endTime * sampleRate);
    }
    std::int64_t sampleCount(double sampleRate = kVadSampleRate) const {
        return endSample(sampleRate) - startSample(sampleRate);
    }
    bool operator==(const VadSegment&) const = default;
};

// The padded speech ranges [start, end) of a recording of `totalSamples` samples whose chunk i
// (starting at sample 4,096 × i) has `probabilities[i]`, with speech threshold `threshold`.
std::vector<std::pair<std::int64_t, std::int64_t>> speechSampleRanges(
    std::span<const float> probabilities, std::int64_t totalSamples,
    const VadSegmentationConfig& config, float threshold);

// The ranges above as segments in seconds, clamped to the recording; none for no probabilities or
// no samples.
std::vector<VadSegment> speechSegments(std::span<const float> probabilities,
                                       std::int64_t totalSamples,
                                       const VadSegmentationConfig& config, float defaultThreshold);

// The decision state of a streaming detector, kept by the caller between chunks.
struct VadStreamState {
    // The detector's recurrent state after the last chunk.
    VadState modelState;
    // Speech is in progress.
    bool triggered = false;
    // Where the current pause began.
    std::optional<std::int64_t> tempEndSample;
    std::int64_t processedSamples = 0;

    bool operator==(const VadStreamState&) const = default;
};

struct VadStreamEvent {
    enum class Kind { speechStart, speechEnd };
    Kind kind = Kind::speechStart;
    std::int64_t sampleIndex = 0;
    std::optional<double> time;

    bool isStart() const { return kind == Kind::speechStart; }
    bool operator==(const VadStreamEvent&) const = default;
};

struct VadStreamDecision {
    VadStreamState state;
    std::optional<VadStreamEvent> event;
};

// One chunk of `chunkSampleCount` samples with speech probability `probability`: speech starts
// (padded back) at a speech chunk after none, and ends (padded on) once a pause has lasted the
// minimum silence. With `returnSeconds` the event carries its time rounded to `timeResolution`
// decimal places.
VadStreamDecision decideVadStream(const VadStreamState& state, float probability,
                                  std::int64_t chunkSampleCount,
                                  const VadSegmentationConfig& config, float defaultThreshold,
                                  bool returnSeconds, int timeResolution);

}  // namespace korvane::speech
