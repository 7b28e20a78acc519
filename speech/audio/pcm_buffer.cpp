#include "speech/audio/pcm_buffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace korvane::speech {

bool AudioFormat::isValid() const {
    return std::isfinite(sampleRate) && sampleRate > 0 && channelCount >= 1;
}

std::string AudioFormat::description() const {
    return fmt::format("{} Hz, {} ch, {}, {}", sampleRate, channelCount,
                       sampleFormat == SampleFormat::Float32 ? "float32" : "int16",
                       interleaved ? "interleaved" : "planar");
}

PcmBuffer::PcmBuffer(const AudioFormat& format, std::uint32_t frameCapacity)
    : format_(format), frameCapacity_(frameCapacity) {
    const auto count =
        static_cast<std::size_t>(frameCapacity) * static_cast<std::size_t>(format.channelCount);
    if (format.sampleFormat == SampleFormat::Float32) {
        floats_.assign(count, 0.0f);
    } else {
        ints_.assign(count, 0);
    }
}

std::optional<PcmBuffer> PcmBuffer::make(const AudioFormat& format, std::uint32_t frameCapacity) {
    if (!format.isValid())
        return std::nullopt;
    return PcmBuffer(format, frameCapacity);
}

std::optional<PcmBuffer> PcmBuffer::fromChannels(double sampleRate,
                                                 const std::vector<std::vector<float>>& channels) {
    if (channels.empty())
        return std::nullopt;
    const std::size_t frames = channels.front().size();
    if (frames > UINT32_MAX)
        return std::nullopt;
    for (const auto& channel : channels) {
        if (channel.size() != frames)
            return std::nullopt;
    }
    AudioFormat format{sampleRate, static_cast<int>(channels.size()), SampleFormat::Float32, false};
    auto buffer = make(format, static_cast<std::uint32_t>(frames));
    if (!buffer)
        return std::nullopt;
    for (std::size_t c = 0; c < channels.size(); ++c) {
        std::copy(channels[c].begin(), channels[c].end(), buffer->floats_.begin() + c * frames);
    }
    buffer->frameLength_ = static_cast<std::uint32_t>(frames);
    return buffer;
}

void PcmBuffer::setFrameLength(std::uint32_t frames) {
    frameLength_ = std::min(frames, frameCapacity_);
}

std::size_t PcmBuffer::indexOf(int channel, std::uint32_t frame) const {
    if (format_.interleaved) {
        return static_cast<std::size_t>(frame) * static_cast<std::size_t>(format_.channelCount) +
               static_cast<std::size_t>(channel);
    }
    return static_cast<std::size_t>(channel) * frameCapacity_ + frame;
}

float PcmBuffer::sample(int channel, std::uint32_t frame) const {
    const std::size_t index = indexOf(channel, frame);
    if (format_.sampleFormat == SampleFormat::Float32)
        return floats_[index];
    return static_cast<float>(ints_[index]) * (1.0f / 32768.0f);
}

std::vector<float> PcmBuffer::channelSamples(int channel) const {
    std::vector<float> samples(frameLength_);
    if (format_.sampleFormat == SampleFormat::Float32 && !format_.interleaved) {
        const float* start = floats_.data() + static_cast<std::size_t>(channel) * frameCapacity_;
        std::copy(start, start + frameLength_, samples.begin());
        return samples;
    }
    for (std::uint32_t i = 0; i < frameLength_; ++i)
        samples[i] = sample(channel, i);
    return samples;
}

}  // namespace korvane::speech
