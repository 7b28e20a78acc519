#include "speech/ml/ane_memory_optimizer.h"

#include <algorithm>
#include <cstring>

#include "speech/diarization/diarizer_error.h"
#include "speech/ml/ane_memory_utils.h"

namespace korvane::speech {

namespace {

Unexpected<Error> diarizerFailure(DiarizerError::Kind kind) {
    return fail(DiarizerError{kind}.toError());
}

}  // namespace

Result<std::shared_ptr<ANEMemoryOptimizer::MultiArray>> ANEMemoryOptimizer::createAlignedArray(
    const std::vector<std::int64_t>& shape, MultiArrayDataType dataType) {
    auto array = ANEMemoryUtils::createAlignedArray(shape, dataType, true);
    if (!array)
        return diarizerFailure(DiarizerError::Kind::memoryAllocationFailed);
    return array;
}

Result<std::shared_ptr<ANEMemoryOptimizer::MultiArray>> ANEMemoryOptimizer::getPooledBuffer(
    const std::string& key, const std::vector<std::int64_t>& shape, MultiArrayDataType dataType) {
    std::lock_guard lock(bufferLock_);
    if (const auto found = bufferPool_.find(key); found != bufferPool_.end()) {
        const auto& pooled = found->second;
        if (pooled->dataType() == dataType && pooled->shape() == shape)
            return pooled;
    }
    auto array = createAlignedArray(shape, dataType);
    if (!array)
        return array;
    bufferPool_[key] = *array;
    return array;
}

Result<void> ANEMemoryOptimizer::preallocateBuffer(const std::string& key,
                                                   const std::vector<std::int64_t>& shape,
                                                   MultiArrayDataType dataType) {
    std::lock_guard lock(bufferLock_);
    auto array = createAlignedArray(shape, dataType);
    if (!array)
        return fail(array.error());
    bufferPool_[key] = std::move(*array);
    return {};
}

void ANEMemoryOptimizer::clearBufferPool() {
    std::map<std::string, std::shared_ptr<MultiArray>> released;
    {
        std::lock_guard lock(bufferLock_);
        released.swap(bufferPool_);
    }
    // Arrays are freed here, outside the lock.
}

void ANEMemoryOptimizer::optimizedCopy(std::span<const float> values, MultiArray& array,
                                       std::int64_t offset) const {
    float* storage = array.dataAs<float>();
    if (!storage || offset < 0 || offset >= array.count())
        return;
    const auto count = std::min<std::int64_t>(array.count() - offset,
                                              static_cast<std::int64_t>(values.size()));
    if (count > 0)
        std::memcpy(storage + offset, values.data(), static_cast<std::size_t>(count) * sizeof(float));
}

std::size_t ANEMemoryOptimizer::pooledBufferCountForTest() const {
    std::lock_guard lock(bufferLock_);
    return bufferPool_.size();
}

Result<std::shared_ptr<ANEMemoryOptimizer::MultiArray>> ANEMemoryOptimizer::createZeroCopyView(
    const std::shared_ptr<MultiArray>& source, const std::vector<std::int64_t>& shape,
    std::int64_t offset) {
    if (!source || offset < 0)
        return diarizerFailure(DiarizerError::Kind::invalidArrayBounds);
    auto strides = ANEMemoryUtils::calculateOptimalStrides(shape);
    if (!strides)
        return diarizerFailure(DiarizerError::Kind::invalidArrayBounds);

    std::int64_t needed = 0;
    std::int64_t available = 0;
    if (!shape.empty() && __builtin_mul_overflow((*strides)[0], shape[0], &needed)) {
        return diarizerFailure(DiarizerError::Kind::invalidArrayBounds);
    }
    if (!source->shape().empty() &&
        __builtin_mul_overflow(source->strides()[0], source->shape()[0], &available)) {
        return diarizerFailure(DiarizerError::Kind::invalidArrayBounds);
    }
    if (needed > available || offset > available - needed) {
        return diarizerFailure(DiarizerError::Kind::invalidArrayBounds);
    }
    auto view = ANEMemoryUtils::createZeroCopyView(source, offset, shape, std::move(*strides));
    // The utilities check the source's real memory too; a view that passes the first-stride
    // test but not that one is out of bounds all the same.
    if (!view && ANEMemoryError::matches(view.error(), ANEMemoryError::Kind::invalidShape)) {
        return diarizerFailure(DiarizerError::Kind::invalidArrayBounds);
    }
    return view;
}

}  // namespace korvane::speech
