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

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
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

    // An array borrowed from a pool, given back when this goes (or when giveBack() runs). Move
    // only; release() keeps the array out of the pool for good.
    class Borrowed {
    public:
        Borrowed() = default;
        Borrowed(MLArrayCache& pool, std::shared_ptr<MultiArray> array)
            : pool_(&pool), array_(std::move(array)) {}
        // An array of no pool: it is simply released at the end.
        explicit Borrowed(std::shared_ptr<MultiArray> array) : array_(std::move(array)) {}
        Borrowed(Borrowed&& other) noexcept : pool_(other.pool_), array_(std::move(other.array_)) {}
        Borrowed& operator=(Borrowed&& other) noexcept {
            if (this != &other) {
                giveBack();
                pool_ = other.pool_;
                array_ = std::move(other.array_);
            }
            return *this;
        }
        ~Borrowed() { giveBack(); }

        const std::shared_ptr<MultiArray>& get() const { return array_; }
        MultiArray& operator*() const { return *array_; }
        MultiArray* operator->() const { return array_.get(); }
        void giveBack() {
            if (pool_ && array_)
                pool_->returnArray(std::move(array_));
            array_.reset();
        }
        std::shared_ptr<MultiArray> release() { return std::move(array_); }

    private:
        MLArrayCache* pool_ = nullptr;
        std::shared_ptr<MultiArray> array_;
    };

    explicit MLArrayCache(std::size_t maxCacheSize = 100) : maxCacheSize_(maxCacheSize) {}
    MLArrayCache(const MLArrayCache&) = delete;
    MLArrayCache& operator=(const MLArrayCache&) = delete;

    // Budget of the process-wide pool.
    static constexpr std::size_t kSharedBudget = 100;

    // The process-wide pool: the installed one (speech_environment.h), else one of budget 100
    // made on first use and never released.
    static MLArrayCache& shared();

    // The last array returned for this shape and type, or a new zero-filled one.
    Result<std::shared_ptr<MultiArray>> getArray(std::span<const std::int64_t> shape,
                                                 MultiArrayDataType dataType);
    Result<std::shared_ptr<MultiArray>> getArray(std::initializer_list<std::int64_t> shape,
                                                 MultiArrayDataType dataType) {
        return getArray(std::span<const std::int64_t>(shape.begin(), shape.size()), dataType);
    }
    // getArray() wrapped so that the array comes back to this pool however the borrower ends.
    Result<Borrowed> borrow(std::span<const std::int64_t> shape, MultiArrayDataType dataType);
    Result<Borrowed> borrow(std::initializer_list<std::int64_t> shape,
                            MultiArrayDataType dataType) {
        return borrow(std::span<const std::int64_t>(shape.begin(), shape.size()), dataType);
    }
    // Gives an array back; it is kept while its key holds fewer than budget / keys arrays (the
    // whole budget while there is at most one key), else dropped (also when keeping it would need
    // memory that cannot be had). Never throws.
    void returnArray(std::shared_ptr<MultiArray> array) noexcept;
    // Sets each shape's pool to exactly min(5, budget / shapes) new arrays (5 for one shape). A
    // shape whose allocation fails keeps its old pool; prewarming never fails.
    void prewarm(const std::vector<std::vector<std::int64_t>>& shapes, MultiArrayDataType dataType);
    // Empties the pool (the recogniser does so when it resets or releases its resources).
    void clear();

    std::size_t pooledCount(std::span<const std::int64_t> shape, MultiArrayDataType dataType) const;
    std::size_t pooledCount(std::initializer_list<std::int64_t> shape,
                            MultiArrayDataType dataType) const {
        return pooledCount(std::span<const std::int64_t>(shape.begin(), shape.size()), dataType);
    }
    std::size_t keyCount() const;

private:
    // A key as looked up: the caller's shape, not copied, so that a warm request allocates
    // nothing.
    struct KeyView {
        std::span<const std::int64_t> shape;
        MultiArrayDataType dataType;
    };
    // Orders keys and key views as CacheKey's own comparison does: shape, then element type.
    struct KeyOrder {
        using is_transparent = void;
        static KeyView view(const CacheKey& key) { return {key.shape, key.dataType}; }
        static KeyView view(const KeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView left = view(a);
            const KeyView right = view(b);
            const auto order = std::lexicographical_compare_three_way(
                left.shape.begin(), left.shape.end(), right.shape.begin(), right.shape.end());
            if (order != 0)
                return order < 0;
            return left.dataType < right.dataType;
        }
    };

    using PoolList = std::vector<std::shared_ptr<MultiArray>>;

    const std::size_t maxCacheSize_;
    mutable std::mutex mutex_;
    std::map<CacheKey, PoolList, KeyOrder> cache_;
};

}  // namespace korvane::speech
