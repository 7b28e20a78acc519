#pragma once

// The mel window of the Nemotron cache-aware streaming encoders (English and multilingual): the
// encoder sees the last mel frames of the previous chunk (the mel cache) followed by the chunk's
// own frames, so that its convolutions see across the chunk seam. With preEncodeCache 9 and
// chunkMelFrames 112 (totalMelFrames 121) window positions 0 to 8 hold the previous chunk's
// frames 104 to 112 (zeros after a reset) and positions 9 to 120 this chunk's frames 0 to 111;
// this chunk's frame 112 opens the next window. Element addresses follow the arrays' strides.

#include <cstdint>
#include <memory>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

// The encoder's mel input: a [1, melFeatures, totalMelFrames] Float32 array of zeros with the mel
// cache's frames at the front and the chunk's first frames from `preEncodeCache` on. Written into
// `reusable` when nobody else holds it.
Result<std::shared_ptr<platform::ml::MultiArray>> encoderMelInput(
    const platform::ml::MultiArray& mel, const platform::ml::MultiArray* melCache,
    std::int64_t totalMelFrames, std::int64_t melFeatures, std::int64_t preEncodeCache,
    std::shared_ptr<platform::ml::MultiArray>& reusable);

// The next mel cache: the last min(frames, preEncodeCache) frames of `mel`, [1, melFeatures, n].
// Written into `spare` when nobody else holds it.
Result<std::shared_ptr<platform::ml::MultiArray>> melCacheTail(
    const platform::ml::MultiArray& mel, std::int64_t preEncodeCache,
    std::shared_ptr<platform::ml::MultiArray>& spare);

}  // namespace korvane::speech
