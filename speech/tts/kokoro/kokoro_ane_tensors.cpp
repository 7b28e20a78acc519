#include "speech/tts/kokoro/kokoro_ane_tensors.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ml/float16.h"

namespace korvane::speech::KokoroAneTensors {

namespace ml = platform::ml;
using ml::MultiArrayDataType;

namespace {

Error kokoroTensorCountMismatch(std::size_t values, std::int64_t elements) {
    return Error{std::string(ml::kInvalidShapeError),
                 "expected " + std::to_string(elements) + " values, got " + std::to_string(values)};
}

// Element by element through double, for any layout and element type.
void kokoroTensorCopyElements(const ml::MultiArray& source, ml::MultiArray& destination,
                              std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        (void)destination.setValue(i, source.value(i).valueOr(0.0));
}

Result<ArrayPointer> kokoroTensorCopyInto(const Shape& shape, const ml::MultiArray& source,
                                          MultiArrayDataType type) {
    auto made = makeArray(shape, type, Contents::filledByCaller);
    if (!made)
        return made;
    ml::MultiArray& destination = **made;
    const std::int64_t count = destination.count();
    if (source.count() < count)
        return fail(kokoroTensorCountMismatch(static_cast<std::size_t>(source.count()), count));
    const auto n = static_cast<std::size_t>(count);
    if (isContiguous(source)) {
        if (source.dataType() == type) {
            std::memcpy(destination.data(), source.data(), n * destination.elementSize());
            return made;
        }
        if (source.dataType() == MultiArrayDataType::Float32 &&
            type == MultiArrayDataType::Float16) {
            ml::convertToFloat16({source.dataAs<float>(), n},
                                 {destination.dataAs<ml::Float16>(), n});
            return made;
        }
        if (source.dataType() == MultiArrayDataType::Float16 &&
            type == MultiArrayDataType::Float32) {
            ml::convertToFloat32({source.dataAs<ml::Float16>(), n},
                                 {destination.dataAs<float>(), n});
            return made;
        }
    }
    kokoroTensorCopyElements(source, destination, count);
    return made;
}

// Released tensor buffers kept for the next call. A synthesis makes the same handful of
// megabyte-sized arrays every time; fresh ones cost a page fault per 4 KB touched and a trim of
// the heap on release, which was most of the pipeline's own time. A buffer is taken when it
// holds the request and is at most a quarter larger, so one long call cannot pin memory that
// short calls never use; past the byte budget buffers go back to the allocator.
class KokoroTensorBufferPool {
public:
    // Never destroyed: arrays released during exit still find it, and the buffers it keeps
    // stay reachable.
    static KokoroTensorBufferPool& shared() {
        static auto* pool = new KokoroTensorBufferPool();
        return *pool;
    }

    // A buffer of at least `bytes` (a multiple of the alignment), and its capacity.
    std::pair<void*, std::size_t> take(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            auto best = buffers_.end();
            for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
                if (it->capacity >= bytes && it->capacity <= bytes + bytes / 4 &&
                    (best == buffers_.end() || it->capacity < best->capacity))
                    best = it;
            }
            if (best != buffers_.end()) {
                const Buffer found = *best;
                buffers_.erase(best);
                kept_ -= found.capacity;
                return {found.data, found.capacity};
            }
        }
        return {std::aligned_alloc(ml::MultiArray::kStorageAlignment, bytes), bytes};
    }

    void give(void* data, std::size_t capacity) {
        {
            const std::lock_guard lock(mutex_);
            if (kept_ + capacity <= kBudgetBytes) {
                buffers_.push_back({data, capacity});
                kept_ += capacity;
                return;
            }
        }
        std::free(data);
    }

private:
    // Room for the largest call's hand-overs (512 ids and 2000 frames make about 20 MB).
    static constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;
    struct Buffer {
        void* data;
        std::size_t capacity;
    };
    std::mutex mutex_;
    std::vector<Buffer> buffers_;
    std::size_t kept_ = 0;
};

}  // namespace

Result<ArrayPointer> makeArray(const Shape& shape, MultiArrayDataType type, Contents contents) {
    auto strides = ml::denseStrides(shape);
    if (!strides)
        return fail(Error{std::string(ml::kInvalidShapeError), "invalid tensor shape"});
    std::int64_t count = shape.empty() ? 0 : 1;
    for (const std::int64_t dimension : shape)
        count *= dimension;
    const std::size_t bytes =
        static_cast<std::size_t>(count) * ml::bytesPerElement(type) + kSpareBytes;
    const std::size_t alignment = ml::MultiArray::kStorageAlignment;
    const std::size_t rounded = (bytes + alignment - 1) / alignment * alignment;
    auto& pool = KokoroTensorBufferPool::shared();
    const auto taken = pool.take(rounded);
    void* const buffer = taken.first;
    const std::size_t capacity = taken.second;
    if (!buffer)
        return fail(Error{std::string(ml::kAllocationFailedError), "tensor allocation failed"});
    // Arrays about to be filled whole need only their spare bytes zeroed; a recycled buffer
    // holds old values, so zeroed arrays clear all of theirs.
    const std::size_t keep = contents == Contents::zeroed ? 0 : bytes - kSpareBytes;
    std::memset(static_cast<char*>(buffer) + keep, 0, rounded - keep);
    auto array = ml::MultiArray::wrap(buffer, rounded, shape, type, std::move(*strides),
                                      [&pool, capacity](void* data) { pool.give(data, capacity); });
    if (!array)
        pool.give(buffer, capacity);
    return array;
}

Result<ArrayPointer> int32Array(const Shape& shape, std::span<const std::int32_t> values) {
    auto made = makeArray(shape, MultiArrayDataType::Int32, Contents::filledByCaller);
    if (!made)
        return made;
    if (static_cast<std::int64_t>(values.size()) != (*made)->count())
        return fail(kokoroTensorCountMismatch(values.size(), (*made)->count()));
    std::memcpy((*made)->data(), values.data(), values.size_bytes());
    return made;
}

Result<ArrayPointer> float16Array(const Shape& shape, std::span<const float> values) {
    auto made = makeArray(shape, MultiArrayDataType::Float16, Contents::filledByCaller);
    if (!made)
        return made;
    if (static_cast<std::int64_t>(values.size()) != (*made)->count())
        return fail(kokoroTensorCountMismatch(values.size(), (*made)->count()));
    ml::convertToFloat16(values, {(*made)->dataAs<ml::Float16>(), values.size()});
    return made;
}

Result<ArrayPointer> float32Array(const Shape& shape, std::span<const float> values) {
    auto made = makeArray(shape, MultiArrayDataType::Float32, Contents::filledByCaller);
    if (!made)
        return made;
    if (static_cast<std::int64_t>(values.size()) != (*made)->count())
        return fail(kokoroTensorCountMismatch(values.size(), (*made)->count()));
    std::memcpy((*made)->data(), values.data(), values.size_bytes());
    return made;
}

Result<ArrayPointer> float16Copy(const Shape& shape, const ml::MultiArray& source) {
    return kokoroTensorCopyInto(shape, source, MultiArrayDataType::Float16);
}

Result<ArrayPointer> float32Copy(const Shape& shape, const ml::MultiArray& source) {
    return kokoroTensorCopyInto(shape, source, MultiArrayDataType::Float32);
}

std::vector<float> floatValues(const ml::MultiArray& source) {
    const auto n = static_cast<std::size_t>(source.count());
    if (isContiguous(source) && source.dataType() == MultiArrayDataType::Float32) {
        // Built from the source directly: the samples are written once, not zeroed first.
        const float* first = source.dataAs<float>();
        return std::vector<float>(first, first + n);
    }
    std::vector<float> values(n);
    if (isContiguous(source) && source.dataType() == MultiArrayDataType::Float16) {
        ml::convertToFloat32({source.dataAs<ml::Float16>(), n}, values);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            values[i] = static_cast<float>(source.value(static_cast<std::int64_t>(i)).valueOr(0.0));
    }
    return values;
}

bool isContiguous(const ml::MultiArray& array) {
    const auto& shape = array.shape();
    const auto& strides = array.strides();
    if (shape.size() != strides.size())
        return false;
    std::int64_t expected = 1;
    for (std::size_t i = shape.size(); i-- > 0;) {
        const std::int64_t size = shape[i] <= 1 ? 1 : shape[i];
        if (shape[i] > 1 && strides[i] != expected)
            return false;
        expected *= size;
    }
    return true;
}

}  // namespace korvane::speech::KokoroAneTensors
