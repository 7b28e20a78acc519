#include "speech/diarization/offline/clustering/ahc_clustering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "speech/diarization/offline/clustering/centroid_linkage.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

std::vector<std::int64_t> eachItsOwnCluster(std::size_t n) {
    std::vector<std::int64_t> labels(n);
    std::iota(labels.begin(), labels.end(), 0);
    return labels;
}

// Labels numbered by first appearance: the first embedding gets 0, each new label one more.
std::vector<std::int64_t> renumberedByFirstAppearance(const std::vector<std::int64_t>& labels) {
    std::map<std::int64_t, std::int64_t> renamed;
    std::vector<std::int64_t> result;
    result.reserve(labels.size());
    for (const std::int64_t label : labels) {
        const auto at =
            renamed.try_emplace(label, static_cast<std::int64_t>(renamed.size())).first;
        result.push_back(at->second);
    }
    return result;
}

}  // namespace

std::vector<std::int64_t> AHCClustering::cluster(const std::vector<std::vector<double>>& embeddings,
                                                 double threshold) const {
    const std::size_t n = embeddings.size();
    if (n == 0)
        return {};
    const std::size_t d = embeddings.front().size();
    if (d == 0)
        return std::vector<std::int64_t>(n, 0);
    if (n == 1)
        return {0};
    const auto interval = signposter_.beginInterval("Agglomerative Hierarchical Clustering");

    std::vector<double> rows(n * d);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& embedding = embeddings[i];
        if (embedding.size() != d) {
            logger_.error(
                "AHC received embeddings of unequal length (embedding {} has {} values, the first "
                "{}); keeping each embedding in its own cluster",
                i, embedding.size(), d);
            return eachItsOwnCluster(n);
        }
        double squared = 0;
        for (const double value : embedding)
            squared += value * value;
        const double scale = squared > 0 ? 1.0 / std::sqrt(squared) : 0.0;
        for (std::size_t k = 0; k < d; ++k)
            rows[i * d + k] = embedding[k] * scale;
    }

    std::vector<double> linkage(4 * (n - 1));
    const int status = centroidLinkage(rows.data(), static_cast<std::int64_t>(n),
                                       static_cast<std::int64_t>(d), linkage.data(), linkage.size());
    if (status != 0) {
        logger_.error("fastcluster failed with status {}", status);
        return eachItsOwnCluster(n);
    }

    if (std::isnan(threshold)) {
        logger_.warning("Clustering threshold is NaN; disabling AHC merging");
        threshold = 0;
    } else if (threshold < 0 || threshold > 2) {
        logger_.warning("Clustering threshold {} outside [0, 2]; clamping",
                        StringUtils::shortestDecimal(threshold));
        threshold = std::clamp(threshold, 0.0, 2.0);
    }

    // Children and distance of every merged node n ... 2n - 2.
    const std::size_t nodes = 2 * n - 1;
    std::vector<std::size_t> left(nodes), right(nodes);
    std::vector<double> distance(nodes, 0.0);
    for (std::size_t row = 0; row + 1 < n; ++row) {
        left[n + row] = static_cast<std::size_t>(linkage[4 * row]);
        right[n + row] = static_cast<std::size_t>(linkage[4 * row + 1]);
        distance[n + row] = linkage[4 * row + 2];
    }

    constexpr std::int64_t unlabelled = -1;
    std::vector<std::int64_t> labels(n, unlabelled);
    std::int64_t next = 0;
    // Every leaf below `node` gets `label`.
    const auto labelSubtree = [&](std::size_t node, std::int64_t label) {
        std::vector<std::size_t> stack{node};
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            if (at < n) {
                labels[at] = label;
            } else {
                stack.push_back(right[at]);
                stack.push_back(left[at]);
            }
        }
    };
    std::vector<std::size_t> stack{nodes - 1};
    while (!stack.empty()) {
        const std::size_t node = stack.back();
        stack.pop_back();
        if (node < n) {
            if (labels[node] == unlabelled)
                labels[node] = next++;
        } else if (distance[node] <= threshold) {
            labelSubtree(node, next++);
        } else {
            // Left before right.
            stack.push_back(right[node]);
            stack.push_back(left[node]);
        }
    }
    for (auto& label : labels) {
        if (label == unlabelled)
            label = next++;
    }
    return renumberedByFirstAppearance(labels);
}

}  // namespace korvane::speech
