#pragma once

// AudioFormat: the shape of PCM audio the speech package handles in memory: sample rate, channel
// count, sample type and whether channels are interleaved. It stands in for the platform audio
// framework's format objects; the package's own target is 32-bit float, one channel, planar.

#include <string>

namespace korvane::speech {

enum class SampleFormat { Float32, Int16 };

struct AudioFormat {
    double sampleRate = 16000.0;
    int channelCount = 1;
    SampleFormat sampleFormat = SampleFormat::Float32;
    bool interleaved = false;

    bool operator==(const AudioFormat&) const = default;

    // 32-bit float, one channel, not interleaved, at `sampleRate`.
    static AudioFormat floatMono(double sampleRate) {
        return {sampleRate, 1, SampleFormat::Float32, false};
    }

    // A rate that is finite and positive and at least one channel.
    bool isValid() const;
    int bytesPerSample() const { return sampleFormat == SampleFormat::Float32 ? 4 : 2; }
    // For log lines and error texts, e.g. "44100 Hz, 2 ch, int16, interleaved".
    std::string description() const;
};

}  // namespace korvane::speech
