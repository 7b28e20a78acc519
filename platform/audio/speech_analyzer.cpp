#include "platform/audio/speech_analyzer.h"

#include <fmt/core.h>

namespace korvane::platform {

std::string SpeechAudioFormat::description() const {
    return fmt::format("{:g} Hz, {} ch, float32", sampleRate, channelCount);
}

}  // namespace korvane::platform
