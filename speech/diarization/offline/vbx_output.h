#pragma once

// VBxOutput: the result of VBx clustering: per embedding the posterior of each VBx speaker
// (rows summing to 1), the speaker priors, one row of hard cluster labels, the cluster centres
// (only when the speaker-count step re-clustered), the cluster count, the evidence lower bound
// after each iteration, and whether (and from which count) the speaker-count step re-clustered.
// Plain value; only wasAdjusted and originalClusterCount change after it is made.

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane::speech {

struct VBxOutput {
    std::vector<std::vector<double>> gamma;
    std::vector<double> pi;
    std::vector<std::vector<std::int64_t>> hardClusters;
    std::vector<std::vector<double>> centroids;
    std::int64_t numClusters = 0;
    std::vector<double> elbos;
    bool wasAdjusted = false;
    std::optional<std::int64_t> originalClusterCount;

    // numClusters when pi is empty, else the priors strictly above 1e-7 ([0.6, 0.4, 1e-9]: 2).
    std::int64_t priorClusterCount() const;
    // The number of distinct first-maximum columns over the non-empty gamma rows ([0.5, 0.5]
    // counts column 0); priorClusterCount() when no row is non-empty.
    std::int64_t argmaxClusterCount() const;

    bool operator==(const VBxOutput&) const = default;
};

}  // namespace korvane::speech
