#pragma once

// EouChunkGeometry: what each chunk size of the end-of-utterance model fixes: the window of
// samples the encoder sees at once, the shift by which the buffer advances after it, the encoder
// frames decoded per window and their length in milliseconds, the mel frames of a full window,
// the pre-encode cache length, the milliseconds the engine names itself by and the repository.
// The 160 ms windows overlap by half; the 320 ms engine's windows are 630 ms long, advance by
// 320 ms, and it calls itself 630. Pure function of the case.

#include <cstdint>

#include "speech/asr/streaming/streaming_model_variant.h"
#include "speech/models/repo.h"

namespace korvane::speech {

struct EouChunkGeometry {
    std::int64_t windowSamples = 0;
    std::int64_t shiftSamples = 0;
    std::int64_t framesPerWindow = 0;
    // shift × 1000 / (frames × 16000), rounded.
    std::int64_t msPerFrame = 0;
    std::int64_t melFramesPerWindow = 0;
    std::int64_t preEncodeCacheLength = 0;
    std::int64_t nameMs = 0;
    Repo repo = Repo::parakeetEou160;
};

constexpr EouChunkGeometry eouChunkGeometry(StreamingChunkSize size) {
    switch (size) {
        case StreamingChunkSize::ms160:
            return {2560, 1280, 2, 40, 17, 16, 160, Repo::parakeetEou160};
        case StreamingChunkSize::ms320:
            return {10080, 5120, 4, 80, 64, 9, 630, Repo::parakeetEou320};
        case StreamingChunkSize::ms1280:
            return {20480, 20480, 16, 80, 129, 16, 1280, Repo::parakeetEou1280};
    }
    return {};
}

}  // namespace korvane::speech
