#pragma once

// centroidLinkage: agglomerative hierarchical clustering with centroid linkage over vectors and
// Euclidean distances. Starting from n single-vector clusters, it merges, n - 1 times, the two
// clusters whose centroids lie closest (ties: the lower index pair), the merged centroid being
// the size-weighted mean of the two. Row i of the linkage written is {smaller cluster id, larger
// id, merge distance, size of the merged cluster}; ids 0 ... n - 1 are the vectors and merge row i
// makes cluster n + i, so the root is 2n - 2. Centroid linkage is not monotone: a merge can be
// closer than an earlier one.
//
// It works on the vectors themselves, never on an n x n distance matrix, keeping for each cluster
// a lower bound of its distance to the later clusters and checking the best one before each
// merge, so memory stays n x d and time about n^2 x d. Pure; any thread.
//
// The status is 0 on success, else: 1 for a missing buffer or d = 0; 2 for n or d of 2^31 or
// more; 3 for a linkage buffer of fewer than 4 (n - 1) values; 4 when memory runs out; 5 for a
// NaN distance (a vector holding NaN); 255 for anything else.

#include <cstddef>
#include <cstdint>

namespace korvane::speech {

// `vectors` holds n x d doubles row-major; `linkage` room for `linkageCapacity` doubles.
int centroidLinkage(const double* vectors, std::int64_t n, std::int64_t d, double* linkage,
                    std::size_t linkageCapacity);

}  // namespace korvane::speech
