#include "speech/diarization/offline/clustering/kmeans_clustering.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "speech/app_logger.h"
#include "speech/diarization/offline/diarization_signposter.h"

namespace korvane::speech {

namespace {

const AppLogger& kmeansLogger() {
    static const AppLogger* logger = new AppLogger("KMeansClustering");
    return *logger;
}

double kmeansSquaredDistance(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        return std::numeric_limits<double>::max();
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double difference = a[i] - b[i];
        total += difference * difference;
    }
    return total;
}

}  // namespace

std::uint64_t KMeansClustering::nextState(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state;
}

std::uint64_t KMeansClustering::draw(std::uint64_t& state, std::uint64_t bound) {
    auto product = static_cast<unsigned __int128>(nextState(state)) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(nextState(state)) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

KMeansResult KMeansClustering::cluster(const std::vector<std::vector<double>>& rows,
                                       std::int64_t k, std::int64_t maxIterations,
                                       std::optional<std::int64_t> seed) {
    const auto interval = DiarizationSignposter().beginInterval("KMeans Clustering");
    const std::size_t n = rows.size();
    if (n == 0)
        return {};
    const std::size_t d = rows.front().size();
    if (d == 0 || std::min<std::int64_t>(static_cast<std::int64_t>(n), k) <= 0)
        return {std::vector<std::int64_t>(n, 0), {}};
    for (std::size_t i = 1; i < n; ++i) {
        if (rows[i].size() != d) {
            kmeansLogger().warning(
                "K-Means received rows of unequal length (row {} has {} values, the first {}); "
                "leaving every row in cluster 0",
                i, rows[i].size(), d);
            return {std::vector<std::int64_t>(n, 0), {}};
        }
    }
    if (k >= static_cast<std::int64_t>(n)) {
        KMeansResult identity{std::vector<std::int64_t>(n), rows};
        std::iota(identity.labels.begin(), identity.labels.end(), 0);
        return identity;
    }
    const auto clusters = static_cast<std::size_t>(k);
    std::uint64_t state = seed ? static_cast<std::uint64_t>(*seed) : 0;

    std::vector<std::vector<double>> normalised = rows;
    for (auto& row : normalised) {
        double squared = 0;
        for (const double value : row)
            squared += value * value;
        const double norm = std::sqrt(squared);
        if (norm > 1e-10) {
            for (auto& value : row)
                value /= norm;
        }
    }

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i + 1 < n; ++i)
        std::swap(order[i], order[i + static_cast<std::size_t>(draw(state, n - i))]);
    std::vector<std::vector<double>> centroids;
    for (std::size_t c = 0; c < clusters; ++c)
        centroids.push_back(normalised[order[c]]);

    std::vector<std::int64_t> previous(n, 0);
    for (std::int64_t iteration = 0; iteration < maxIterations; ++iteration) {
        std::vector<std::int64_t> labels(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            double best = std::numeric_limits<double>::infinity();
            std::size_t bestIndex = 0;
            for (std::size_t c = 0; c < clusters; ++c) {
                const double distance = kmeansSquaredDistance(normalised[i], centroids[c]);
                if (distance < best) {
                    best = distance;
                    bestIndex = c;
                }
            }
            labels[i] = static_cast<std::int64_t>(bestIndex);
        }
        if (labels == previous)
            return {std::move(labels), std::move(centroids)};

        std::vector<std::vector<double>> sums(clusters, std::vector<double>(d, 0.0));
        std::vector<std::size_t> counts(clusters, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const auto c = static_cast<std::size_t>(labels[i]);
            for (std::size_t j = 0; j < d; ++j)
                sums[c][j] += normalised[i][j];
            ++counts[c];
        }
        for (std::size_t c = 0; c < clusters; ++c) {
            if (counts[c] == 0) {
                centroids[c] = normalised[static_cast<std::size_t>(draw(state, n))];
                continue;
            }
            for (double& value : sums[c])
                value /= static_cast<double>(counts[c]);
            centroids[c] = std::move(sums[c]);
        }
        if (iteration + 1 >= 82)
            kmeansLogger().warning("K-Means slow convergence at iteration {}", iteration + 1);
        if (iteration + 1 == maxIterations)
            return {std::move(labels), std::move(centroids)};
        previous = std::move(labels);
    }
    return {std::vector<std::int64_t>(n, 0), std::move(centroids)};
}

}  // namespace korvane::speech
