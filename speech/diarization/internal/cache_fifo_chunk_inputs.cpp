#include "speech/diarization/internal/cache_fifo_chunk_inputs.h"

#include "speech/diarization/internal/model_array_io.h"

namespace korvane::speech::internal {

namespace ml = platform::ml;

ZeroCopyDiarizerFeatureProvider writeCacheFifoChunkInputs(const CacheFifoChunkArrays& arrays,
                                                          const CacheFifoChunkValues& values) {
    writeModelFloats(*arrays.chunk, values.chunk);
    writeModelFloats(*arrays.spkcache, values.spkcache);
    writeModelFloats(*arrays.fifo, values.fifo);
    writeModelInt32(*arrays.chunkLengths, static_cast<std::int32_t>(values.chunkLength));
    writeModelInt32(*arrays.spkcacheLengths, static_cast<std::int32_t>(values.spkcacheLength));
    writeModelInt32(*arrays.fifoLengths, static_cast<std::int32_t>(values.fifoLength));
    return ZeroCopyDiarizerFeatureProvider({{"chunk", ml::FeatureValue::fromMultiArray(arrays.chunk)},
                                            {"chunk_lengths", ml::FeatureValue::fromMultiArray(arrays.chunkLengths)},
                                            {"spkcache", ml::FeatureValue::fromMultiArray(arrays.spkcache)},
                                            {"spkcache_lengths", ml::FeatureValue::fromMultiArray(arrays.spkcacheLengths)},
                                            {"fifo", ml::FeatureValue::fromMultiArray(arrays.fifo)},
                                            {"fifo_lengths", ml::FeatureValue::fromMultiArray(arrays.fifoLengths)}});
}

}  // namespace korvane::speech::internal
