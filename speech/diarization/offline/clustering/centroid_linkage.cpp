#include "speech/diarization/offline/clustering/centroid_linkage.h"

#include <cmath>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace korvane::speech {

namespace {

// The squared Euclidean distance in four interleaved sums, so that the loop vectorises without
// reordering: every call gives the same double for the same two vectors, which the lower-bound
// check below relies on. Not inlined, so every caller runs the same code.
[[gnu::noinline]] double linkageSquaredDistance(const double* a, const double* b, std::int64_t d) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::int64_t i = 0;
    for (; i + 4 <= d; i += 4) {
        const double d0 = a[i] - b[i], d1 = a[i + 1] - b[i + 1];
        const double d2 = a[i + 2] - b[i + 2], d3 = a[i + 3] - b[i + 3];
        s0 += d0 * d0;
        s1 += d1 * d1;
        s2 += d2 * d2;
        s3 += d3 * d3;
    }
    for (; i < d; ++i) {
        const double di = a[i] - b[i];
        s0 += di * di;
    }
    return (s0 + s1) + (s2 + s3);
}

struct NanDistance {};

// A binary min-heap of cluster slots keyed by (bound, slot), with each slot's position so that a
// key can change in place.
class SlotHeap {
public:
    explicit SlotHeap(std::size_t slots) : position_(slots, kAbsent) {}

    bool empty() const { return heap_.empty(); }
    std::size_t top() const { return heap_.front(); }

    void set(std::size_t slot, const std::vector<double>& keys) {
        if (position_[slot] == kAbsent) {
            position_[slot] = heap_.size();
            heap_.push_back(slot);
        }
        siftUp(position_[slot], keys);
        siftDown(position_[slot], keys);
    }

    void remove(std::size_t slot, const std::vector<double>& keys) {
        const std::size_t at = position_[slot];
        if (at == kAbsent)
            return;
        swapAt(at, heap_.size() - 1);
        heap_.pop_back();
        position_[slot] = kAbsent;
        if (at < heap_.size()) {
            siftUp(at, keys);
            siftDown(at, keys);
        }
    }

private:
    static constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();

    bool before(std::size_t a, std::size_t b, const std::vector<double>& keys) const {
        const std::size_t sa = heap_[a], sb = heap_[b];
        return keys[sa] < keys[sb] || (keys[sa] == keys[sb] && sa < sb);
    }
    void swapAt(std::size_t a, std::size_t b) {
        std::swap(heap_[a], heap_[b]);
        position_[heap_[a]] = a;
        position_[heap_[b]] = b;
    }
    void siftUp(std::size_t at, const std::vector<double>& keys) {
        while (at > 0) {
            const std::size_t parent = (at - 1) / 2;
            if (!before(at, parent, keys))
                break;
            swapAt(at, parent);
            at = parent;
        }
    }
    void siftDown(std::size_t at, const std::vector<double>& keys) {
        while (true) {
            const std::size_t left = 2 * at + 1, right = left + 1;
            std::size_t best = at;
            if (left < heap_.size() && before(left, best, keys))
                best = left;
            if (right < heap_.size() && before(right, best, keys))
                best = right;
            if (best == at)
                break;
            swapAt(at, best);
            at = best;
        }
    }

    std::vector<std::size_t> heap_;
    std::vector<std::size_t> position_;
};

class CentroidLinkage {
public:
    CentroidLinkage(const double* vectors, std::size_t n, std::size_t d)
        : n_(n),
          d_(d),
          centroids_(vectors, vectors + n * d),
          sizes_(n, 1),
          ids_(n),
          active_(n, true),
          neighbour_(n, 0),
          bound_(n, std::numeric_limits<double>::infinity()),
          heap_(n) {
        for (std::size_t i = 0; i < n; ++i)
            ids_[i] = i;
    }

    void run(double* linkage) {
        for (std::size_t i = 0; i + 1 < n_; ++i)
            findNeighbour(i);
        for (std::size_t step = 0; step + 1 < n_; ++step) {
            const std::size_t a = closestPair();
            const std::size_t b = neighbour_[a];
            const double distance = std::sqrt(bound_[a]);
            const std::size_t merged = sizes_[a] + sizes_[b];
            linkage[4 * step] = static_cast<double>(std::min(ids_[a], ids_[b]));
            linkage[4 * step + 1] = static_cast<double>(std::max(ids_[a], ids_[b]));
            linkage[4 * step + 2] = distance;
            linkage[4 * step + 3] = static_cast<double>(merged);

            // The merged cluster takes slot b; slot a goes.
            double* cb = &centroids_[b * d_];
            const double* ca = &centroids_[a * d_];
            const double wa = static_cast<double>(sizes_[a]), wb = static_cast<double>(sizes_[b]);
            for (std::size_t k = 0; k < d_; ++k)
                cb[k] = (wa * ca[k] + wb * cb[k]) / (wa + wb);
            sizes_[b] = merged;
            ids_[b] = n_ + step;
            active_[a] = false;
            heap_.remove(a, bound_);

            // Earlier clusters may now lie closer to the merged one; a bound that rose is found
            // out when it reaches the top.
            for (std::size_t i = 0; i < b; ++i) {
                if (!active_[i])
                    continue;
                const double candidate = distance2(i, b);
                if (candidate < bound_[i]) {
                    bound_[i] = candidate;
                    neighbour_[i] = b;
                    heap_.set(i, bound_);
                }
            }
            findNeighbour(b);
        }
    }

private:
    double distance2(std::size_t i, std::size_t j) const {
        const double value = linkageSquaredDistance(&centroids_[i * d_], &centroids_[j * d_],
                                                    static_cast<std::int64_t>(d_));
        if (std::isnan(value))
            throw NanDistance{};
        return value;
    }

    // The nearest later active cluster of slot i (the lowest slot among equals), or i leaves the
    // heap when none follows it.
    void findNeighbour(std::size_t i) {
        double best = std::numeric_limits<double>::infinity();
        std::size_t at = n_;
        for (std::size_t j = i + 1; j < n_; ++j) {
            if (!active_[j])
                continue;
            const double candidate = distance2(i, j);
            if (at == n_ || candidate < best) {
                best = candidate;
                at = j;
            }
        }
        if (at == n_) {
            heap_.remove(i, bound_);
            return;
        }
        neighbour_[i] = at;
        bound_[i] = best;
        heap_.set(i, bound_);
    }

    // The slot of the closest pair: the heap's top once its bound is the exact distance to a
    // live neighbour. Every bound is at most its slot's true distance, so that top is the least.
    std::size_t closestPair() {
        while (true) {
            const std::size_t i = heap_.top();
            if (active_[neighbour_[i]] && distance2(i, neighbour_[i]) == bound_[i])
                return i;
            findNeighbour(i);
        }
    }

    std::size_t n_, d_;
    std::vector<double> centroids_;
    std::vector<std::size_t> sizes_;
    std::vector<std::size_t> ids_;
    std::vector<bool> active_;
    std::vector<std::size_t> neighbour_;
    std::vector<double> bound_;
    SlotHeap heap_;
};

}  // namespace

int centroidLinkage(const double* vectors, std::int64_t n, std::int64_t d, double* linkage,
                    std::size_t linkageCapacity) {
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    if (!vectors || !linkage || d == 0)
        return 1;
    if (n < 0 || d < 0 || n >= limit || d >= limit)
        return 2;
    if (n < 2)
        return 0;
    if (linkageCapacity < static_cast<std::size_t>(4 * (n - 1)))
        return 3;
    try {
        CentroidLinkage clustering(vectors, static_cast<std::size_t>(n), static_cast<std::size_t>(d));
        clustering.run(linkage);
    } catch (const NanDistance&) {
        return 5;
    } catch (const std::bad_alloc&) {
        return 4;
    } catch (...) {
        return 255;
    }
    return 0;
}

}  // namespace korvane::speech
