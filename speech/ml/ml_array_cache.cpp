#include "speech/ml/ml_array_cache.h"

#include <algorithm>
#include <new>

#include "speech/ml/ane_memory_utils.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

MLArrayCache& MLArrayCache::shared() {
    if (MLArrayCache* installed = speechEnvironment().arrayCache)
        return *installed;
    static auto* instance = new MLArrayCache(kSharedBudget);
    return *instance;
}

Result<std::shared_ptr<platform::ml::MultiArray>> MLArrayCache::getArray(
    std::span<const std::int64_t> shape, MultiArrayDataType dataType) {
    {
        std::lock_guard lock(mutex_);
        const auto found = cache_.find(KeyView{shape, dataType});
        if (found != cache_.end() && !found->second.empty()) {
            auto array = std::move(found->second.back());
            found->second.pop_back();
            return array;
        }
    }
    return ANEMemoryUtils::createAlignedArray(std::vector<std::int64_t>(shape.begin(), shape.end()),
                                              dataType, /*zeroClear=*/true);
}

Result<MLArrayCache::Borrowed> MLArrayCache::borrow(std::span<const std::int64_t> shape,
                                                    MultiArrayDataType dataType) {
    auto array = getArray(shape, dataType);
    if (!array)
        return fail(array.error());
    return Borrowed(*this, std::move(*array));
}

void MLArrayCache::returnArray(std::shared_ptr<MultiArray> array) noexcept {
    if (!array)
        return;
    std::lock_guard lock(mutex_);
    // Keys present now; a key seen for the first time is not counted yet.
    const std::size_t keys = cache_.size();
    const std::size_t limit = keys >= 2 ? maxCacheSize_ / keys : maxCacheSize_;
    auto found = cache_.find(KeyView{array->shape(), array->dataType()});
    // Arrays come back from destructors: a pool that cannot grow for lack of memory lets the
    // array go instead of throwing.
    try {
        if (found == cache_.end())
            found = cache_.emplace(CacheKey{array->shape(), array->dataType()}, PoolList{}).first;
        auto& pool = found->second;
        if (pool.size() < limit)
            pool.push_back(std::move(array));
    } catch (const std::bad_alloc&) {
    }
}

void MLArrayCache::prewarm(const std::vector<std::vector<std::int64_t>>& shapes,
                           MultiArrayDataType dataType) {
    const std::size_t n = shapes.size();
    if (n == 0)
        return;
    const std::size_t perShape = n == 1 ? 5 : std::min<std::size_t>(5, maxCacheSize_ / n);
    for (const auto& shape : shapes) {
        std::vector<std::shared_ptr<MultiArray>> pool;
        bool failed = false;
        for (std::size_t i = 0; i < perShape && !failed; ++i) {
            auto array = ANEMemoryUtils::createAlignedArray(shape, dataType, /*zeroClear=*/true);
            if (array)
                pool.push_back(std::move(*array));
            else
                failed = true;
        }
        if (failed)
            continue;
        std::lock_guard lock(mutex_);
        cache_[CacheKey{shape, dataType}] = std::move(pool);
    }
}

void MLArrayCache::clear() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

std::size_t MLArrayCache::pooledCount(std::span<const std::int64_t> shape,
                                      MultiArrayDataType dataType) const {
    std::lock_guard lock(mutex_);
    const auto found = cache_.find(KeyView{shape, dataType});
    return found == cache_.end() ? 0 : found->second.size();
}

std::size_t MLArrayCache::keyCount() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

}  // namespace korvane::speech
