#pragma once

// Known signals for audio tests and what to measure in captured audio: tones in any layout, their
// level and their frequency. Test code only.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace korvane::platform::testing {

// `seconds` of a sine tone, interleaved over `channels` (every channel the same unless
// `channelScale` scales channel c by (c + 1) x channelScale).
inline std::vector<float> sineTone(double frequency, double sampleRate, double seconds,
                                   float amplitude = 0.5f, int channels = 1,
                                   float channelScale = 0.0f) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const float value =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency *
                                                    static_cast<double>(i) / sampleRate));
        for (int c = 0; c < channels; ++c) {
            const float scale =
                channelScale == 0.0f ? 1.0f : channelScale * static_cast<float>(c + 1);
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                value * scale;
        }
    }
    return samples;
}

inline std::vector<std::int16_t> toInt16(std::span<const float> samples) {
    std::vector<std::int16_t> result(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        result[i] = static_cast<std::int16_t>(std::lround(samples[i] * 32767.0f));
    return result;
}

inline double signalRms(std::span<const float> samples) {
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The frequency of a steady tone from its rising zero crossings (0 when fewer than two).
inline double toneFrequency(std::span<const float> samples, double sampleRate) {
    std::size_t first = 0, last = 0, crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return static_cast<double>(crossings - 1) * sampleRate / static_cast<double>(last - first);
}

// The index of the first sample whose magnitude reaches `threshold`; the size when none does.
inline std::size_t firstSampleAbove(std::span<const float> samples, float threshold) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) >= threshold)
            return i;
    }
    return samples.size();
}

}  // namespace korvane::platform::testing
