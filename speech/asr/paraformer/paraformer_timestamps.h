#pragma once

// Timed pieces of a Paraformer transcript. The decoder gives no times, so they are rebuilt from
// two sources: the frames' integrate-and-fire weights, re-fired at three times the frame rate
// (0.02 s a step), and the loudness of the audio in 10 ms frames, which pulls each piece onto
// the nearest run of voiced audio (at least 3 frames above 2.5 times the 10th percentile of the
// smoothed loudness). Pieces past the last fire get no time; word pieces ending in "@@" are
// joined with the next into one segment. Pure functions, safe from any thread; none fails.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "speech/asr/token_vocabulary.h"

namespace korvane::speech {

struct TimestampedSegment {
    // Seconds from the start of the samples; the start is never negative.
    double startTime = 0;
    double endTime = 0;
    std::string text;

    bool operator==(const TimestampedSegment&) const = default;
};

namespace ParaformerTimestamps {

// The indices where a running sum of the weights reaches `threshold` (1.0 is taken off each
// time; at most one index per position).
std::vector<std::int64_t> firePositions(std::span<const float> weights, float threshold);
// The root mean square of every whole frame of int(sampleRate × frameSeconds) samples (at least
// 1); none when the frame is not shorter than the samples.
std::vector<float> frameRMS(std::span<const float> samples, int sampleRate, double frameSeconds);
// Each value the mean of its neighbours within window / 2 on both sides, when
// 1 < window < count; else the values unchanged.
std::vector<float> movingAverage(std::span<const float> values, std::int64_t window);
// The sorted values' element at int(q × (count − 1)), clamped; 0 for no values.
float percentile(std::span<const float> values, float q);

// The segments of the token ids (the decoder's greedy ids in order), the T frame weights and all
// the input samples (16 kHz).
std::vector<TimestampedSegment> buildSegments(std::span<const std::int32_t> ids,
                                              const TokenVocabulary& vocabulary,
                                              std::span<const float> alphas,
                                              std::span<const float> samples);

}  // namespace ParaformerTimestamps
}  // namespace korvane::speech
