#pragma once

// The six inputs of the streaming diarization models that see [speaker cache | FIFO | chunk]
// (Sortformer, Nemotron 3's monolithic graph): the chunk's mel features, the cache's and the
// FIFO's embedding rows, each padded to its array, and their three valid lengths. The arrays are
// allocated once by their owner and overwritten for every chunk; the provider hands them to the
// model without copying. No locking: the owner runs one inference at a time.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/ml/multi_array.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

namespace korvane::speech::internal {

struct CacheFifoChunkArrays {
    std::shared_ptr<platform::ml::MultiArray> chunk;
    std::shared_ptr<platform::ml::MultiArray> chunkLengths;
    std::shared_ptr<platform::ml::MultiArray> spkcache;
    std::shared_ptr<platform::ml::MultiArray> spkcacheLengths;
    std::shared_ptr<platform::ml::MultiArray> fifo;
    std::shared_ptr<platform::ml::MultiArray> fifoLengths;
};

struct CacheFifoChunkValues {
    std::span<const float> chunk;
    std::int64_t chunkLength = 0;
    std::span<const float> spkcache;
    std::int64_t spkcacheLength = 0;
    std::span<const float> fifo;
    std::int64_t fifoLength = 0;
};

// Writes the values into the arrays (the lengths as 32-bit integers) and gives the provider of the
// six inputs under the models' names.
ZeroCopyDiarizerFeatureProvider writeCacheFifoChunkInputs(const CacheFifoChunkArrays& arrays,
                                                          const CacheFifoChunkValues& values);

}  // namespace korvane::speech::internal
