#pragma once

// KMeansClustering: seeded k-means over embeddings, used when VBx finds a speaker count outside
// the caller's bounds. Rows are scaled to unit length (those of norm at most 1e-10 left as they
// are); the first centroids are the rows at the first k places of a seeded shuffle; each round
// assigns every row to its nearest centroid (squared Euclidean distance, ties to the lower index)
// and stops once the labels repeat, then moves each centroid to the mean of its rows (an empty
// cluster takes a random row). The generator is a 64-bit linear congruential one (x 6364136223846793005 +
// 1442695040888963407), drawn into a range by a 128-bit multiply with rejection, so equal input
// and seed give equal results (no seed: seed 0).
//
// Edge cases: no rows give nothing; rows of dimension 0, or k < 1, give zero labels and no
// centroids; k >= n gives each row its own label with the rows themselves (not scaled) as
// centroids; 0 iterations give zero labels and the first centroids. Rows of unequal length give
// zero labels and no centroids, with a warning. From the 82nd round on, each round logs a
// warning of slow convergence.
//
// Stateless; synchronous on the caller's thread. Logs under "KMeansClustering".

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvane::speech {

struct KMeansResult {
    std::vector<std::int64_t> labels;
    std::vector<std::vector<double>> centroids;
};

namespace KMeansClustering {

KMeansResult cluster(const std::vector<std::vector<double>>& rows, std::int64_t k,
                     std::int64_t maxIterations, std::optional<std::int64_t> seed = std::nullopt);

// The generator: one step from `state`, and a draw in 0 ..< bound (bound at least 1).
std::uint64_t nextState(std::uint64_t& state);
std::uint64_t draw(std::uint64_t& state, std::uint64_t bound);

}  // namespace KMeansClustering

}  // namespace korvane::speech
