#include "speech/diarization/offline/clustering/vbx_clustering.h"

#include <cblas.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "speech/asr/asr_error.h"
#include "speech/diarization/offline/clustering/kmeans_clustering.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

constexpr double kVBxLogTwoPi = 1.8378770664093453;

const AppLogger& vbxConstraintLogger() {
    static const AppLogger* logger = new AppLogger("OfflineVBx");
    return *logger;
}

bool vbxFinitePositive(double value) {
    return std::isfinite(value) && value > 0;
}

// Row `row` of the n x s matrix as the softmax of `scale` x its values; uniform when the sum of
// exponentials is not a finite positive number.
void vbxSoftmaxRow(double* row, std::int64_t s, double scale) {
    double maximum = -std::numeric_limits<double>::max();
    for (std::int64_t k = 0; k < s; ++k)
        maximum = std::max(maximum, scale * row[k]);
    double sum = 0;
    for (std::int64_t k = 0; k < s; ++k) {
        row[k] = std::exp(scale * row[k] - maximum);
        sum += row[k];
    }
    for (std::int64_t k = 0; k < s; ++k)
        row[k] = vbxFinitePositive(sum) ? row[k] / sum : 1.0 / static_cast<double>(s);
}

std::string vbxHistogramText(const std::map<std::int64_t, std::int64_t>& histogram) {
    std::string text = "[";
    for (const auto& [label, count] : histogram) {
        if (text.size() > 1)
            text += ", ";
        text += fmt::format("{}: {}", label, count);
    }
    return text + "]";
}

std::int64_t vbxFirstMaximum(const std::vector<double>& row) {
    if (row.size() < 2)
        return 0;
    std::size_t best = 0;
    for (std::size_t k = 1; k < row.size(); ++k) {
        if (row[k] > row[best])
            best = k;
    }
    return static_cast<std::int64_t>(best);
}

// The warm start used when the core cannot run: one-hot rows, uniform priors, no bounds.
VBxClustering::Posterior vbxWarmStartFallback(std::vector<double> oneHot, std::int64_t s) {
    return {std::move(oneHot), std::vector<double>(static_cast<std::size_t>(s), 1.0 / static_cast<double>(s)), {}};
}

}  // namespace

VBxClustering::VBxClustering(OfflineDiarizerConfig config, PLDATransform pldaTransform, AppLogger logger)
    : config_(std::move(config)), pldaTransform_(std::move(pldaTransform)), logger_(std::move(logger)) {}

Result<VBxClustering::Posterior> VBxClustering::runVariationalBayes(
    const std::vector<double>& x, std::int64_t n, std::int64_t d, const std::vector<double>& psi,
    std::vector<double> gamma, std::int64_t s, std::int64_t maxIterations, double tolerance,
    double fa, double fb, double smoothing) {
    constexpr std::int64_t int32Limit = std::numeric_limits<std::int32_t>::max();
    for (const auto& [value, name] :
         {std::pair{n, "VBx frame count"}, std::pair{s, "VBx speaker count"}, std::pair{d, "VBx feature dimension"}}) {
        if (value > int32Limit)
            return fail(ASRError::processingFailed(std::string(name) + " exceeds supported range").toError());
    }
    const double uniform = 1.0 / static_cast<double>(s);
    if (smoothing >= 0) {
        for (std::int64_t t = 0; t < n; ++t)
            vbxSoftmaxRow(gamma.data() + t * s, s, smoothing);
    }
    for (std::int64_t t = 0; t < n; ++t) {
        double* row = gamma.data() + t * s;
        double sum = 0;
        for (std::int64_t k = 0; k < s; ++k)
            sum += row[k];
        for (std::int64_t k = 0; k < s; ++k)
            row[k] = vbxFinitePositive(sum) ? row[k] / sum : uniform;
    }
    std::vector<double> pi(static_cast<std::size_t>(s), uniform);

    std::vector<double> phi(static_cast<std::size_t>(d));
    for (std::int64_t k = 0; k < d; ++k)
        phi[static_cast<std::size_t>(k)] = std::max(psi[static_cast<std::size_t>(k)], 1e-12);
    std::vector<double> rho(static_cast<std::size_t>(n * d));
    std::vector<double> g(static_cast<std::size_t>(n));
    for (std::int64_t t = 0; t < n; ++t) {
        double squares = 0;
        for (std::int64_t k = 0; k < d; ++k) {
            const double value = x[static_cast<std::size_t>(t * d + k)];
            squares += value * value;
            rho[static_cast<std::size_t>(t * d + k)] = value * std::sqrt(phi[static_cast<std::size_t>(k)]);
        }
        g[static_cast<std::size_t>(t)] = -0.5 * (squares + static_cast<double>(d) * kVBxLogTwoPi);
    }

    // Scratch made once for every iteration.
    const int ni = static_cast<int>(n), si = static_cast<int>(s), di = static_cast<int>(d);
    const std::vector<double> ones(static_cast<std::size_t>(n), 1.0);
    std::vector<double> counts(static_cast<std::size_t>(s));
    std::vector<double> invL(static_cast<std::size_t>(s * d));
    std::vector<double> alpha(static_cast<std::size_t>(s * d));
    std::vector<double> q(static_cast<std::size_t>(s));
    std::vector<double> logLikelihood(static_cast<std::size_t>(n * s));
    std::vector<double> logPi(static_cast<std::size_t>(s));
    std::vector<double> elbos;
    elbos.reserve(static_cast<std::size_t>(std::max<std::int64_t>(1, maxIterations)));
    const double ratio = fa / fb;

    for (std::int64_t iteration = 0; iteration < maxIterations; ++iteration) {
        // N = gamma^T 1.
        cblas_dgemv(CblasRowMajor, CblasTrans, ni, si, 1.0, gamma.data(), si, ones.data(), 1, 0.0,
                    counts.data(), 1);
        for (std::int64_t k = 0; k < s; ++k) {
            for (std::int64_t j = 0; j < d; ++j) {
                const double denominator = 1.0 + ratio * counts[static_cast<std::size_t>(k)] * phi[static_cast<std::size_t>(j)];
                invL[static_cast<std::size_t>(k * d + j)] = denominator <= 1e-12 ? 1e12 : 1.0 / denominator;
            }
        }
        // alpha = gamma^T rho, then scaled element-wise.
        cblas_dgemm(CblasRowMajor, CblasTrans, CblasNoTrans, si, di, ni, 1.0, gamma.data(), si,
                    rho.data(), di, 0.0, alpha.data(), di);
        for (std::int64_t i = 0; i < s * d; ++i)
            alpha[static_cast<std::size_t>(i)] *= ratio * invL[static_cast<std::size_t>(i)];
        for (std::int64_t k = 0; k < s; ++k) {
            double sum = 0;
            for (std::int64_t j = 0; j < d; ++j) {
                const double a = alpha[static_cast<std::size_t>(k * d + j)];
                sum += (invL[static_cast<std::size_t>(k * d + j)] + a * a) * phi[static_cast<std::size_t>(j)];
            }
            q[static_cast<std::size_t>(k)] = sum;
        }
        // rho alpha^T (n x S).
        cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasTrans, ni, si, di, 1.0, rho.data(), di,
                    alpha.data(), di, 0.0, logLikelihood.data(), si);
        for (std::int64_t k = 0; k < s; ++k)
            logPi[static_cast<std::size_t>(k)] = std::log(std::max(pi[static_cast<std::size_t>(k)], 1e-8));
        double evidence = 0;
        for (std::int64_t t = 0; t < n; ++t) {
            double* z = logLikelihood.data() + t * s;
            double maximum = -std::numeric_limits<double>::max();
            for (std::int64_t k = 0; k < s; ++k) {
                z[k] = fa * (z[k] - 0.5 * q[static_cast<std::size_t>(k)] + g[static_cast<std::size_t>(t)]) +
                       logPi[static_cast<std::size_t>(k)];
                maximum = std::max(maximum, z[k]);
            }
            double sigma = 0;
            double* row = gamma.data() + t * s;
            for (std::int64_t k = 0; k < s; ++k) {
                row[k] = std::exp(z[k] - maximum);
                sigma += row[k];
            }
            if (vbxFinitePositive(sigma)) {
                for (std::int64_t k = 0; k < s; ++k)
                    row[k] /= sigma;
                evidence += maximum + std::log(sigma);
            } else {
                std::fill(row, row + s, uniform);
                evidence += maximum;
            }
        }
        cblas_dgemv(CblasRowMajor, CblasTrans, ni, si, 1.0, gamma.data(), si, ones.data(), 1, 0.0,
                    pi.data(), 1);
        double total = 0;
        for (const double value : pi)
            total += value;
        for (double& value : pi)
            value = vbxFinitePositive(total) ? value / total : uniform;
        double logInvL = 0, sumInvL = 0, sumAlpha = 0;
        for (std::int64_t i = 0; i < s * d; ++i) {
            logInvL += std::log(invL[static_cast<std::size_t>(i)]);
            sumInvL += invL[static_cast<std::size_t>(i)];
            sumAlpha += alpha[static_cast<std::size_t>(i)] * alpha[static_cast<std::size_t>(i)];
        }
        const double elbo = evidence + (fb / 2) * (logInvL - sumInvL - sumAlpha + static_cast<double>(d * s));
        elbos.push_back(elbo);
        if (iteration > 0 && std::abs(elbo - elbos[elbos.size() - 2]) < tolerance)
            break;
    }
    return Posterior{std::move(gamma), std::move(pi), std::move(elbos)};
}

VBxOutput VBxClustering::cluster(const std::vector<std::vector<double>>& features,
                                 const std::vector<std::int64_t>& warmStartLabels) const {
    if (features.empty())
        return {};
    const std::int64_t n = static_cast<std::int64_t>(features.size());
    const std::int64_t d = static_cast<std::int64_t>(features.front().size());
    if (d == 0) {
        logger_.error("VBx received empty feature vectors");
        return {};
    }
    const auto interval = signposter_.beginInterval("VBx Clustering Algorithm");
    std::vector<double> psi = pldaTransform_.psi();
    if (static_cast<std::int64_t>(psi.size()) != d) {
        logger_.warning("PLDA psi dimension ({}) mismatches rho dimension ({}); falling back to identity",
                        psi.size(), d);
        psi.assign(static_cast<std::size_t>(d), 1.0);
    }
    // More labels than rows: the rows' own labels count.
    const std::size_t labelled = std::min(warmStartLabels.size(), features.size());
    if (warmStartLabels.size() > features.size())
        logger_.warning("VBx received {} warm-start labels for {} feature rows; using the first {}",
                        warmStartLabels.size(), features.size(), features.size());
    std::map<std::int64_t, std::int64_t> histogram;
    for (std::size_t t = 0; t < labelled; ++t)
        ++histogram[warmStartLabels[t]];
    const std::int64_t s = std::max<std::int64_t>(1, static_cast<std::int64_t>(histogram.size()));
    logger_.debug("VBx warm start clusters: {} histogram: {}", s, vbxHistogramText(histogram));

    std::vector<double> x(static_cast<std::size_t>(n * d));
    bool unequal = false;
    for (std::int64_t t = 0; t < n; ++t) {
        const auto& row = features[static_cast<std::size_t>(t)];
        if (static_cast<std::int64_t>(row.size()) != d) {
            unequal = true;
            break;
        }
        std::copy(row.begin(), row.end(), x.begin() + t * d);
    }
    std::vector<double> oneHot(static_cast<std::size_t>(n * s), 0.0);
    if (labelled == 0) {
        std::fill(oneHot.begin(), oneHot.end(), 1.0 / static_cast<double>(s));
    } else {
        for (std::size_t t = 0; t < labelled; ++t) {
            const std::int64_t label = std::clamp<std::int64_t>(warmStartLabels[t], 0, s - 1);
            oneHot[t * static_cast<std::size_t>(s) + static_cast<std::size_t>(label)] = 1.0;
        }
    }

    Posterior posterior;
    if (unequal) {
        logger_.error("VBx received feature rows of unequal length; keeping the warm start");
        posterior = vbxWarmStartFallback(oneHot, s);
    } else {
        auto ran = runVariationalBayes(x, n, d, psi, oneHot, s, config_.vbx.maxIterations,
                                       config_.vbx.convergenceTolerance, config_.clustering.warmStartFa,
                                       config_.clustering.warmStartFb, smoothingFactor);
        if (ran) {
            posterior = std::move(ran).value();
        } else {
            logger_.error("VBx failed to prepare BLAS arguments: {}", ran.error().message);
            posterior = vbxWarmStartFallback(oneHot, s);
        }
    }

    VBxOutput output;
    output.gamma.resize(static_cast<std::size_t>(n));
    std::vector<std::int64_t> hard(static_cast<std::size_t>(n));
    for (std::int64_t t = 0; t < n; ++t) {
        output.gamma[static_cast<std::size_t>(t)].assign(posterior.gamma.begin() + t * s,
                                                          posterior.gamma.begin() + (t + 1) * s);
        hard[static_cast<std::size_t>(t)] = vbxFirstMaximum(output.gamma[static_cast<std::size_t>(t)]);
    }
    if (posterior.pi.empty()) {
        logger_.debug("VBx mixture weights unavailable");
    } else {
        const auto [low, high] = std::minmax_element(posterior.pi.begin(), posterior.pi.end());
        logger_.debug("VBx mixture weights – min: {}, max: {}, count: {}", StringUtils::shortestDecimal(*low),
                      StringUtils::shortestDecimal(*high), s);
    }
    output.pi = std::move(posterior.pi);
    output.hardClusters = {std::move(hard)};
    output.numClusters = s;
    output.elbos = std::move(posterior.elbos);
    return output;
}

VBxOutput VBxClustering::applySpeakerCountConstraints(
    VBxOutput output, const std::vector<std::vector<double>>& embeddings,
    const std::optional<SpeakerCountConstraints>& constraints) const {
    if (!constraints)
        return output;
    const std::int64_t low = constraints->minSpeakers, high = constraints->maxSpeakers;
    const auto within = [&](std::int64_t count) { return count >= low && count <= high; };
    const std::int64_t argmax = output.argmaxClusterCount();
    const std::int64_t count = within(argmax) ? output.priorClusterCount() : argmax;
    if (within(count))
        return output;
    const std::int64_t target = count < low ? low : high;
    vbxConstraintLogger().info("Speaker count {} outside bounds [{}, {}]; re-clustering to {}", count, low,
                               high, target);
    const std::int64_t rows = static_cast<std::int64_t>(embeddings.size());
    KMeansResult chosen;
    if (target < rows) {
        std::optional<KMeansResult> best;
        double bestInertia = std::numeric_limits<double>::max();
        for (std::int64_t seed = 0; seed < 10; ++seed) {
            auto run = KMeansClustering::cluster(embeddings, target, 100, seed);
            double inertia = 0;
            for (std::size_t i = 0; i < embeddings.size() && i < run.labels.size(); ++i) {
                const auto label = static_cast<std::size_t>(run.labels[i]);
                if (label >= run.centroids.size())
                    continue;
                const auto& row = embeddings[i];
                const auto& centre = run.centroids[label];
                if (centre.size() != row.size()) {
                    inertia += std::numeric_limits<double>::max();
                    continue;
                }
                double norm = 0;
                for (const double value : row)
                    norm += value * value;
                norm = std::sqrt(norm);
                const double scale = norm > 1e-10 ? 1.0 / norm : 1.0;
                for (std::size_t k = 0; k < row.size(); ++k) {
                    const double difference = row[k] * scale - centre[k];
                    inertia += difference * difference;
                }
            }
            if (inertia < bestInertia) {
                bestInertia = inertia;
                best = std::move(run);
            }
        }
        chosen = best ? std::move(*best) : KMeansClustering::cluster(embeddings, target, 100, 0);
    } else {
        chosen = KMeansClustering::cluster(embeddings, target, 100, 0);
    }
    output.hardClusters = {std::move(chosen.labels)};
    output.centroids = std::move(chosen.centroids);
    output.numClusters = target;
    output.wasAdjusted = true;
    output.originalClusterCount = count;
    return output;
}

}  // namespace korvane::speech
