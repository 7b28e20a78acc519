#include "platform/audio/audio_buffer.h"

#include <fmt/core.h>

namespace korvane::platform {

std::string AudioStreamFormat::description() const {
    return fmt::format("{:g} Hz, {} ch, {}, {}", sampleRate, channelCount,
                       sampleType == AudioSampleType::float32 ? "float32" : "int16",
                       interleaved ? "interleaved" : "non-interleaved");
}

}  // namespace korvane::platform
