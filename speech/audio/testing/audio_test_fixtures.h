#pragma once

// Test fixtures for the audio code: sine waves of known frequency, audio files written by
// libsndfile into a temporary folder (core's TempFolder), and frequency estimates to check
// converted audio. Used by the speech tests only.

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"

namespace korvane::speech::testing {

inline std::vector<float> sine(double frequency, double sampleRate, std::size_t count,
                               float amplitude = 0.5f, double phase = 0.0) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] =
            amplitude *
            static_cast<float>(std::sin(
                2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate + phase));
    }
    return samples;
}

// Frequency from the rising zero crossings between the first and the last one, ignoring the
// first and last `margin` samples (filter edges).
inline double zeroCrossingFrequency(const std::vector<float>& samples, double sampleRate,
                                    std::size_t margin = 64) {
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    for (std::size_t i = margin + 1; i + margin < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return (crossings - 1) * sampleRate / static_cast<double>(last - first);
}

// The tests' temporary folder is core's own.
using korvane::testing::TempFolder;

// Writes `channels` (same length each) as an audio file of `format` (SF_FORMAT_* major|subtype).
// Returns false when libsndfile refuses.
inline bool writeAudioFile(const std::filesystem::path& path, int sampleRate, int format,
                           const std::vector<std::vector<float>>& channels) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = static_cast<int>(channels.size());
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return false;
    const std::size_t frames = channels.empty() ? 0 : channels.front().size();
    std::vector<float> interleaved(frames * channels.size());
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < channels.size(); ++c) {
            interleaved[i * channels.size() + c] = channels[c][i];
        }
    }
    const sf_count_t written =
        sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return written == static_cast<sf_count_t>(frames);
}

// The file's frames as libsndfile reads them back, interleaved; empty when it cannot be opened.
inline std::vector<float> readAudioFile(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        return {};
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    interleaved.resize(static_cast<std::size_t>(
        sf_readf_float(file, interleaved.data(), info.frames) * info.channels));
    sf_close(file);
    return interleaved;
}

}  // namespace korvane::speech::testing
