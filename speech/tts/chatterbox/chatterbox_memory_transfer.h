#pragma once

// ChatterboxMemoryTransfer: moves the key/value memory a Chatterbox prefill computed into a fresh
// decode state, layer by layer: block i of "kv_k" into the buffer "kv_k_<i>" and of "kv_v" into
// "kv_v_<i>", each converted to float16. Only one layer's floats are held at a time, so the move
// costs one layer of memory beside the model's arrays. Every source must hold all the layers'
// values and every buffer exactly one layer of dense float16 values; anything else is
// ChatterboxError::processingFailed naming it, checked before the buffer is written. Runs on the
// caller's thread over the call's own state.

#include <cstdint>

#include "core/result.h"

namespace korvane::platform::ml {
class ModelState;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech::ChatterboxMemoryTransfer {

Result<void> moveIntoState(const platform::ml::MultiArray& keys,
                           const platform::ml::MultiArray& values, platform::ml::ModelState& state,
                           int layerCount, std::int64_t valuesPerLayer);

}  // namespace korvane::speech::ChatterboxMemoryTransfer
