#pragma once

// AudioSampleBuffer: captured audio as a capture back end hands it over, in place of the
// platform's media sample buffer: an optional format description, a frame count and the raw PCM
// bytes in that format's layout (native byte order). AudioConverter::makePCMBuffer turns it into
// a PcmBuffer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "speech/audio/audio_format.h"

namespace korvane::speech {

struct AudioSampleBuffer {
    std::optional<AudioFormat> format;
    std::int64_t sampleCount = 0;
    std::vector<std::byte> bytes;
};

}  // namespace korvane::speech
