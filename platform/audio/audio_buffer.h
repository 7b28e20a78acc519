#pragma once

// The shapes in which audio hardware hands over samples: a stream format (rate, channels, sample
// type, layout) and a buffer list, the audio of one hardware cycle, either one interleaved buffer
// or one buffer per channel. Plain values and views; the bytes belong to whoever delivers the list
// and are valid only during the call that hands it over.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace korvane::platform {

enum class AudioSampleType {
    float32,  // 32-bit IEEE float, native byte order, full scale -1.0 to +1.0
    int16,    // 16-bit signed integer, native byte order
};

struct AudioStreamFormat {
    double sampleRate = 0.0;  // frames per second; 0 when there is no usable input
    std::uint32_t channelCount = 0;
    AudioSampleType sampleType = AudioSampleType::float32;
    bool interleaved = true;  // one buffer of frames, or one buffer per channel

    bool operator==(const AudioStreamFormat&) const = default;

    std::uint32_t bytesPerSample() const { return sampleType == AudioSampleType::float32 ? 4 : 2; }
    // For log lines, e.g. "44100 Hz, 2 ch, float32, interleaved".
    std::string description() const;
};

// One buffer of a list: its bytes and how many channels it interleaves.
struct AudioBufferRef {
    const void* data = nullptr;  // may be null: a channel without data
    std::size_t byteSize = 0;
    std::uint32_t channelCount = 1;
};

struct AudioBufferList {
    std::span<const AudioBufferRef> buffers;
    std::uint32_t frameCount = 0;  // frames the hardware says the cycle holds
};

}  // namespace korvane::platform
