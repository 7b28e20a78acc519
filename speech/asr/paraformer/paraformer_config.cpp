#include "speech/asr/paraformer/paraformer_config.h"

namespace korvane::speech::ParaformerConfig {

std::int64_t paddedFrameCount(std::int64_t frames) {
    for (const std::int64_t length : frameBuckets) {
        if (length >= frames)
            return length;
    }
    return frameBuckets.back();
}

}  // namespace korvane::speech::ParaformerConfig
