#include "speech/asr/sense_voice/sense_voice_config.h"

namespace korvane::speech::SenseVoiceConfig {

std::int64_t bucket(std::int64_t frames) {
    for (const std::int64_t length : frameBuckets) {
        if (length >= frames)
            return length;
    }
    return maxFrames;
}

}  // namespace korvane::speech::SenseVoiceConfig
