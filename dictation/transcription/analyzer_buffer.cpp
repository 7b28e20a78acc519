#include "dictation/transcription/analyzer_buffer.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "speech/audio/audio_converter.h"

namespace korvane {

namespace {

constexpr double kSourceRate = 16000.0;
constexpr double kHeadroomFrames = 1024.0;
constexpr double kFrameLimit = static_cast<double>(std::numeric_limits<std::uint32_t>::max());

}  // namespace

std::optional<std::vector<float>> makeAnalyzerBuffer(std::span<const float> samples,
                                                     const platform::SpeechAudioFormat& format) {
    if (static_cast<double>(samples.size()) > kFrameLimit)
        return std::nullopt;
    if (format == platform::SpeechAudioFormat{})
        return std::vector<float>(samples.begin(), samples.end());
    if (format.channelCount != 1 || !std::isfinite(format.sampleRate) || format.sampleRate <= 0)
        return std::nullopt;
    const double capacity =
        std::trunc(format.sampleRate / kSourceRate * static_cast<double>(samples.size())) +
        kHeadroomFrames;
    if (capacity > kFrameLimit)
        return std::nullopt;
    static const speech::AudioConverter converter;
    auto converted = converter.resample(samples, kSourceRate, format.sampleRate);
    if (!converted || static_cast<double>(converted->size()) > capacity)
        return std::nullopt;
    return std::move(*converted);
}

}  // namespace korvane
