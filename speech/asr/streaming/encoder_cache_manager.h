#pragma once

// EncoderCacheManager: the zero-filled arrays a cache-aware streaming encoder starts a stream
// from. Pure functions; each call makes new arrays.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::EncoderCacheManager {

struct CacheState {
    std::shared_ptr<platform::ml::MultiArray> channel;
    std::shared_ptr<platform::ml::MultiArray> time;
    std::shared_ptr<platform::ml::MultiArray> length;
};

// A new array of `shape` and `dataType` holding zeros; the array's error when it cannot be made.
Result<std::shared_ptr<platform::ml::MultiArray>> zeroArray(
    const std::vector<std::int64_t>& shape, platform::ml::MultiArrayDataType dataType);

// Zeroed Float32 channel and time caches and a zeroed Int32 length cache of the three shapes.
Result<CacheState> initialCacheState(const std::vector<std::int64_t>& channelShape,
                                     const std::vector<std::int64_t>& timeShape,
                                     const std::vector<std::int64_t>& lengthShape);

// The three named multi-array outputs of a prediction; each null when absent.
CacheState readCacheOutputs(const platform::ml::FeatureProvider& outputs, std::string_view channelName,
                            std::string_view timeName, std::string_view lengthName);

}  // namespace korvane::speech::EncoderCacheManager
