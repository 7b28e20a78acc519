#pragma once

// MLArrayCache: a pool of model arrays keyed by shape and element type, so that per-window model
// inputs (the 15-second preprocessor input and the like) are reused instead of allocated for every
// call. Arrays are handed out last-in first-out; a reused array keeps what its previous user wrote.
// The pool holds at most `maxCacheSize` arrays in all, divided among its keys; the process-wide
// instance (shared()) has a budget of 100.
//
// Thread-safe: every request runs under one lock, one at a time. An array handed out belongs to its
// user until returned and must not be returned twice. New arrays are zero-filled and 64-byte
// aligned (ANEMemoryUtils::createAlignedArray); allocation failures are its Error values.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

class MLArrayCache {
public:
    using MultiArray = platform::ml::MultiArray;
    using MultiArrayDataType = platform::ml::MultiArrayDataType;

    struct CacheKey {
        std::vector<std::int64_t> shape;
        MultiArrayDataType dataType;
        auto operator<=>(const CacheKey&) const = default;
    };

    explicit MLArrayCache(std::size_t maxCacheSize = 100) : maxCacheSize_(maxCacheSize) {}
    MLArrayCache(const MLArrayCache&) = delete;
    MLArrayCache& operator=(const MLArrayCache&) = delete;

    // The one process-wide pool (budget 100), made on first use and never released.
    static MLArrayCache& shared();

    // The last array returned for this shape and type, or a new zero-filled one.
    Result<std::shared_ptr<MultiArray>> getArray(const std::vector<std::int64_t>& shape,
                                                 MultiArrayDataType dataType);
    // Gives an array back; it is kept while its key holds fewer than budget / keys arrays (the
    // whole budget while there is at most one key), else dropped.
    void returnArray(std::shared_ptr<MultiArray> array);
    // Sets each shape's pool to exactly min(5, budget / shapes) new arrays (5 for one shape). A
    // shape whose allocation fails keeps its old pool; prewarming never fails.
    void prewarm(const std::vector<std::vector<std::int64_t>>& shapes, MultiArrayDataType dataType);
    // Empties the pool (the recogniser does so when it resets or releases its resources).
    void clear();

    std::size_t pooledCount(const std::vector<std::int64_t>& shape,
                            MultiArrayDataType dataType) const;
    std::size_t keyCount() const;

private:
    const std::size_t maxCacheSize_;
    mutable std::mutex mutex_;
    std::map<CacheKey, std::vector<std::shared_ptr<MultiArray>>> cache_;
};

}  // namespace korvane::speech
