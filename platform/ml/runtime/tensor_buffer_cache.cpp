#include "platform/ml/runtime/tensor_buffer_cache.h"

#include <sys/mman.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

// AddressSanitizer still catches a read of a cached buffer through a tensor that is gone.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVANE_POISON(data, size) ASAN_POISON_MEMORY_REGION(data, size)
#define KORVANE_UNPOISON(data, size) ASAN_UNPOISON_MEMORY_REGION(data, size)
#else
#define KORVANE_POISON(data, size) ((void)(data), (void)(size))
#define KORVANE_UNPOISON(data, size) ((void)(data), (void)(size))
#endif

namespace korvane::platform::ml::runtime {

namespace {

constexpr std::size_t kSmallestCached = std::size_t{64} << 10;
constexpr std::size_t kCacheBytes = std::size_t{32} << 20;
constexpr std::size_t kPage = 4096;
constexpr std::align_val_t kAlignment{64};

// Buffers the cache may keep are mapped and unmapped whole rather than taken from the heap, so
// the memory the process holds is exactly what is in use or cached: a freed block inside a heap
// arena may stay resident beside the cache's own.
std::byte* newBuffer(std::size_t capacity) {
    if (capacity < kSmallestCached) {
        return static_cast<std::byte*>(::operator new(capacity, kAlignment, std::nothrow));
    }
    void* mapped =
        mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapped == MAP_FAILED ? nullptr : static_cast<std::byte*>(mapped);
}

void freeBuffer(const TensorBuffer& buffer) {
    if (buffer.capacity < kSmallestCached) {
        ::operator delete(buffer.data, kAlignment);
    } else {
        munmap(buffer.data, buffer.capacity);
    }
}

class Cache {
public:
    ~Cache() { release(); }

    // The smallest cached buffer that holds `bytes` without being more than twice as large.
    TensorBuffer take(std::size_t bytes) {
        std::lock_guard guard(mutex_);
        auto best = buffers_.end();
        for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
            if (it->capacity >= bytes && it->capacity / 2 <= bytes &&
                (best == buffers_.end() || it->capacity < best->capacity)) {
                best = it;
            }
        }
        if (best == buffers_.end()) {
            return {};
        }
        const TensorBuffer found = *best;
        buffers_.erase(best);
        held_ -= found.capacity;
        KORVANE_UNPOISON(found.data, found.capacity);
        return found;
    }

    void give(const TensorBuffer& buffer) {
        std::vector<TensorBuffer> dropped;
        {
            std::lock_guard guard(mutex_);
            buffers_.push_back(buffer);
            held_ += buffer.capacity;
            KORVANE_POISON(buffer.data, buffer.capacity);
            auto kept = buffers_.begin();
            while (held_ > kCacheBytes) {
                held_ -= kept->capacity;
                dropped.push_back(*kept++);
            }
            buffers_.erase(buffers_.begin(), kept);
        }
        for (const auto& old : dropped) {
            KORVANE_UNPOISON(old.data, old.capacity);
            freeBuffer(old);
        }
    }

    void release() {
        std::vector<TensorBuffer> dropped;
        {
            std::lock_guard guard(mutex_);
            dropped.swap(buffers_);
            held_ = 0;
        }
        for (const auto& old : dropped) {
            KORVANE_UNPOISON(old.data, old.capacity);
            freeBuffer(old);
        }
    }

    std::size_t held() {
        std::lock_guard guard(mutex_);
        return held_;
    }

private:
    std::mutex mutex_;
    std::vector<TensorBuffer> buffers_;  // oldest first
    std::size_t held_ = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

TensorBuffer takeTensorBuffer(std::size_t bytes) {
    std::size_t capacity = (std::max<std::size_t>(bytes, 1) + 63) / 64 * 64;
    if (capacity >= kSmallestCached) {
        capacity = (capacity + kPage - 1) / kPage * kPage;
        if (TensorBuffer cached = cache().take(capacity); cached.data != nullptr) {
            return cached;
        }
    }
    std::byte* data = newBuffer(capacity);
    return {data, data == nullptr ? 0 : capacity};
}

void giveBackTensorBuffer(TensorBuffer buffer) {
    if (buffer.data == nullptr) {
        return;
    }
    if (buffer.capacity < kSmallestCached || buffer.capacity > kCacheBytes) {
        freeBuffer(buffer);
        return;
    }
    cache().give(buffer);
}

void releaseCachedTensorBuffers() {
    cache().release();
}

std::size_t cachedTensorBufferBytes() {
    return cache().held();
}

}  // namespace korvane::platform::ml::runtime

// The batched build compiles the next source after this one in the same unit.
#undef KORVANE_POISON
#undef KORVANE_UNPOISON
