#pragma once

// ANEMemoryOptimizer: one per component that runs Neural Engine models (segmentation, speaker
// embedding, offline diarization). It makes aligned, zero-filled arrays and keeps a pool of them
// by key, so that a window's inputs are allocated once and handed out again on every later call
// with the same key, shape and type. A reused array keeps whatever its previous user wrote.
//
// Thread-safe: one lock guards the pool and is held while a missing array is allocated, so
// allocations through one optimizer are serialised. The arrays are not locked: one key must not
// be used from two tasks at once; distinct keys may. The pool has no size limit and no eviction;
// an entry lives until replaced under its key, cleared, or the optimizer is destroyed.
//
// Failures are DiarizerError values (as Error): memoryAllocationFailed for any failure to make an
// array, invalidArrayBounds for a view past its source.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

class ANEMemoryOptimizer {
public:
    using MultiArray = platform::ml::MultiArray;
    using MultiArrayDataType = platform::ml::MultiArrayDataType;

    static constexpr std::size_t alignmentBytes = 64;
    static constexpr std::int64_t tileElements = 16;

    ANEMemoryOptimizer() = default;
    ANEMemoryOptimizer(const ANEMemoryOptimizer&) = delete;
    ANEMemoryOptimizer& operator=(const ANEMemoryOptimizer&) = delete;

    // A zero-filled array in the Neural Engine layout (see ANEMemoryUtils::createAlignedArray).
    Result<std::shared_ptr<MultiArray>> createAlignedArray(const std::vector<std::int64_t>& shape,
                                                           MultiArrayDataType dataType);

    // The array pooled under `key` when its shape and type match the request; otherwise a new
    // zero-filled one that replaces it in the pool. On failure the pool is left as it was.
    Result<std::shared_ptr<MultiArray>> getPooledBuffer(const std::string& key,
                                                        const std::vector<std::int64_t>& shape,
                                                        MultiArrayDataType dataType);

    // Stores a fresh zero-filled array under `key`, replacing whatever was there.
    Result<void> preallocateBuffer(const std::string& key, const std::vector<std::int64_t>& shape,
                                   MultiArrayDataType dataType);

    void clearBufferPool();

    // Copies min(array's element count - offset, values.size()) values into a float32 array's
    // storage from element `offset` on, as one block; nothing for another element type or an
    // offset outside 0 ..< element count. Never fails.
    void optimizedCopy(std::span<const float> values, MultiArray& array, std::int64_t offset) const;

    // A view of `shape` with the optimal strides starting `offset` elements into `source`;
    // invalidArrayBounds when the offset is negative or offset + strides[0] x shape[0] passes the
    // source's strides[0] x shape[0].
    Result<std::shared_ptr<MultiArray>> createZeroCopyView(
        const std::shared_ptr<MultiArray>& source, const std::vector<std::int64_t>& shape,
        std::int64_t offset);

    std::size_t pooledBufferCountForTest() const;

private:
    mutable std::mutex bufferLock_;
    std::map<std::string, std::shared_ptr<MultiArray>> bufferPool_;
};

}  // namespace korvane::speech
