#pragma once

// Pieces of the descriptions that scripted stand-ins of the streaming diarization models register
// under: one multi-array feature, and the six inputs of the models that see [speaker cache | FIFO |
// chunk] (Sortformer, Nemotron 3's monolithic graph). Test code only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ml/model_description.h"

namespace korvane::speech::testing {

inline platform::ml::FeatureDescription modelArrayFeature(std::string name,
                                                     std::optional<platform::ml::MultiArrayDataType> type,
                                                     std::vector<std::int64_t> shape) {
    platform::ml::FeatureDescription feature;
    feature.name = std::move(name);
    feature.dataType = type;
    feature.shape = std::move(shape);
    return feature;
}

inline std::vector<platform::ml::FeatureDescription> cacheFifoChunkInputs(std::int64_t chunkMelFrames,
                                                                          std::int64_t cacheFrames,
                                                                          std::int64_t fifoFrames) {
    constexpr auto f32 = platform::ml::MultiArrayDataType::Float32;
    constexpr auto i32 = platform::ml::MultiArrayDataType::Int32;
    std::vector<platform::ml::FeatureDescription> inputs;
    inputs.push_back(modelArrayFeature("chunk", f32, {1, chunkMelFrames, 128}));
    inputs.push_back(modelArrayFeature("chunk_lengths", i32, {1}));
    inputs.push_back(modelArrayFeature("spkcache", f32, {1, cacheFrames, 512}));
    inputs.push_back(modelArrayFeature("spkcache_lengths", i32, {1}));
    inputs.push_back(modelArrayFeature("fifo", f32, {1, fifoFrames, 512}));
    inputs.push_back(modelArrayFeature("fifo_lengths", i32, {1}));
    return inputs;
}

}  // namespace korvane::speech::testing
