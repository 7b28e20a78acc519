#include "dictation/capture/microphone_converter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace korvane {

using platform::AudioBufferList;
using platform::AudioSampleType;
using platform::AudioStreamFormat;

namespace {

float sampleAt(const void* data, AudioSampleType type, std::size_t index) {
    if (type == AudioSampleType::float32) {
        float value;
        std::memcpy(&value, static_cast<const char*>(data) + index * sizeof(float), sizeof value);
        return value;
    }
    std::int16_t value;
    std::memcpy(&value, static_cast<const char*>(data) + index * sizeof value, sizeof value);
    return static_cast<float>(value) / 32768.0f;
}

}  // namespace

std::shared_ptr<MicrophoneConverter> MicrophoneConverter::make(const AudioStreamFormat& input) {
    if (!(input.sampleRate > 0.0) || input.channelCount == 0)
        return nullptr;
    auto resampler = CaptureResampler::make(input.sampleRate);
    if (!resampler)
        return nullptr;
    // The first channel of a one- or two-channel device is the whole signal or one side of it;
    // an array of three or more float channels needs the average to hear every capsule.
    const bool mixesDown = input.sampleType == AudioSampleType::float32 && input.channelCount >= 3;
    return std::shared_ptr<MicrophoneConverter>(
        new MicrophoneConverter(input, mixesDown, std::move(*resampler)));
}

MicrophoneConverter::MicrophoneConverter(const AudioStreamFormat& input, bool mixesDown,
                                         CaptureResampler resampler)
    : input_(input), mixesDown_(mixesDown), resampler_(std::move(resampler)) {}

bool MicrophoneConverter::readMono(const AudioBufferList& list) {
    mono_.clear();
    const std::size_t sampleBytes = input_.bytesPerSample();
    const std::size_t channels = input_.channelCount;
    std::size_t frames = list.frameCount;
    if (input_.interleaved) {
        if (list.buffers.empty() || list.buffers[0].data == nullptr)
            return false;
        frames = std::min(frames, list.buffers[0].byteSize / (sampleBytes * channels));
    } else {
        const std::size_t needed = mixesDown_ ? channels : 1;
        if (list.buffers.size() < needed)
            return false;
        for (std::size_t c = 0; c < needed; ++c) {
            if (list.buffers[c].data == nullptr)
                return false;
            frames = std::min(frames, list.buffers[c].byteSize / sampleBytes);
        }
    }
    if (frames == 0)
        return false;

    mono_.resize(frames);
    const void* first = list.buffers[0].data;
    if (!mixesDown_) {
        const std::size_t stride = input_.interleaved ? channels : 1;
        for (std::size_t i = 0; i < frames; ++i)
            mono_[i] = sampleAt(first, input_.sampleType, i * stride);
        return true;
    }
    const float scale = 1.0f / static_cast<float>(channels);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) {
            sum += input_.interleaved ? sampleAt(first, input_.sampleType, i * channels + c)
                                      : sampleAt(list.buffers[c].data, input_.sampleType, i);
        }
        mono_[i] = sum * scale;
    }
    return true;
}

Result<SampleBlock, std::string> MicrophoneConverter::convert(const AudioBufferList& buffer) {
    if (!readMono(buffer))
        return SampleBlock{};
    SampleBlock block;
    if (auto resampled = resampler_.process(mono_, block); !resampled)
        return fail(resampled.error());
    if (mixesDown_ && !block.empty()) {
        boost_.apply(block, kCaptureSampleRate);
        std::lock_guard lock(peakLock_);
        peakGain_ = std::max(peakGain_, boost_.gain);
    }
    return block;
}

float MicrophoneConverter::peakBoostDecibels() const {
    std::lock_guard lock(peakLock_);
    return 20.0f * std::log10(peakGain_);
}

}  // namespace korvane
