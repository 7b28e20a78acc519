#include "dictation/capture/system_audio_mono_mix.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace korvane {

namespace {

float floatAt(const void* data, std::size_t index) {
    float value;
    std::memcpy(&value, static_cast<const char*>(data) + index * sizeof(float), sizeof value);
    return value;
}

SampleBlock mixPlanar(const platform::AudioBufferList& list) {
    const std::size_t frames = list.buffers[0].byteSize / sizeof(float);
    SampleBlock mono(frames, 0.0f);
    // How many channels reached each frame; only differs from the channel count where a buffer
    // is shorter than the first.
    std::vector<std::uint16_t> contributors;
    std::size_t channels = 0;
    for (const auto& buffer : list.buffers) {
        if (buffer.data == nullptr)
            continue;
        const std::size_t count = std::min(frames, buffer.byteSize / sizeof(float));
        for (std::size_t i = 0; i < count; ++i)
            mono[i] += floatAt(buffer.data, i);
        if (count < frames) {
            if (contributors.empty())
                contributors.assign(frames, static_cast<std::uint16_t>(channels));
            for (std::size_t i = 0; i < count; ++i)
                ++contributors[i];
        } else if (!contributors.empty()) {
            for (auto& contributor : contributors)
                ++contributor;
        }
        ++channels;
    }
    if (!contributors.empty()) {
        for (std::size_t i = 0; i < frames; ++i) {
            if (contributors[i] > 1)
                mono[i] /= static_cast<float>(contributors[i]);
        }
    } else if (channels > 1) {
        const float scale = 1.0f / static_cast<float>(channels);
        for (float& sample : mono)
            sample *= scale;
    }
    return mono;
}

std::optional<SampleBlock> mixInterleaved(const platform::AudioBufferList& list,
                                          std::uint32_t channelCount) {
    const std::size_t channels = std::max<std::uint32_t>(channelCount, 1);
    const auto& buffer = list.buffers[0];
    const std::size_t samples = buffer.data ? buffer.byteSize / sizeof(float) : 0;
    if (samples < channels)
        return std::nullopt;
    const std::size_t frames = samples / channels;
    SampleBlock mono(frames);
    const float scale = 1.0f / static_cast<float>(channels);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < channels; ++c)
            sum += floatAt(buffer.data, i * channels + c);
        mono[i] = sum * scale;
    }
    return mono;
}

}  // namespace

std::optional<SampleBlock> systemAudioMonoBlock(const platform::AudioBufferList& buffers,
                                                const platform::AudioStreamFormat& format) {
    if (format.sampleType != platform::AudioSampleType::float32 || buffers.buffers.empty())
        return std::nullopt;
    if (format.interleaved)
        return mixInterleaved(buffers, format.channelCount);
    if (buffers.buffers[0].byteSize / sizeof(float) == 0)
        return std::nullopt;
    return mixPlanar(buffers);
}

}  // namespace korvane
