// The second half of OfflineDiarizerManager: clustering, assignment, reconstruction, export and
// the result record.

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/time/clock.h"
#include "speech/diarization/offline/clustering/ahc_clustering.h"
#include "speech/diarization/offline/clustering/constrained_assignment.h"
#include "speech/diarization/offline/clustering/speaker_count_constraints.h"
#include "speech/diarization/offline/clustering/vbx_clustering.h"
#include "speech/diarization/offline/embedding/offline_embedding_extractor.h"
#include "speech/diarization/offline/embedding/plda_transform.h"
#include "speech/diarization/offline/embedding_export.h"
#include "speech/diarization/offline/manager/offline_diarizer_manager.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/diarization/offline/reconstruction/offline_reconstruction.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

using Rows = std::vector<std::vector<double>>;

double offlineAssemblySecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

// The vector divided by its Euclidean norm when that is positive.
std::vector<double> offlineAssemblyUnit(const std::vector<double>& values) {
    double squares = 0;
    for (const double value : values)
        squares += value * value;
    const double norm = std::sqrt(squares);
    if (!(norm > 0))
        return values;
    std::vector<double> unit(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        unit[i] = values[i] / norm;
    return unit;
}

}  // namespace

std::vector<std::size_t> OfflineDiarizerManager::finiteEmbeddingIndices(const std::vector<TimedEmbedding>& embeddings) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < embeddings.size(); ++i) {
        bool finite = true;
        for (const float value : embeddings[i].embedding256)
            finite = finite && std::isfinite(value);
        if (finite)
            kept.push_back(i);
    }
    if (kept.empty()) {
        for (std::size_t i = 0; i < embeddings.size(); ++i)
            kept.push_back(i);
    }
    return kept;
}

Rows OfflineDiarizerManager::computeCentroids(const Rows& embeddings, const std::vector<std::int64_t>& labels) {
    std::map<std::int64_t, std::pair<std::vector<double>, std::int64_t>> sums;
    for (std::size_t i = 0; i < embeddings.size() && i < labels.size(); ++i) {
        auto& [sum, count] = sums[labels[i]];
        if (sum.size() < embeddings[i].size())
            sum.resize(embeddings[i].size(), 0.0);
        for (std::size_t k = 0; k < embeddings[i].size(); ++k)
            sum[k] += embeddings[i][k];
        ++count;
    }
    Rows centroids;
    for (auto& [label, entry] : sums) {
        for (double& value : entry.first)
            value /= static_cast<double>(entry.second);
        centroids.push_back(std::move(entry.first));
    }
    return centroids;
}

Rows OfflineDiarizerManager::centroids(const Rows& embeddings, const VBxOutput& vbx,
                                       const std::vector<std::int64_t>& fallbackLabels) {
    if (vbx.wasAdjusted && !vbx.centroids.empty())
        return vbx.centroids;
    if (!vbx.gamma.empty() && !vbx.pi.empty()) {
        const std::size_t dimension = embeddings.empty() ? 0 : embeddings.front().size();
        const std::size_t rows = std::min(vbx.gamma.size(), embeddings.size());
        Rows result;
        for (std::size_t s = 0; s < vbx.pi.size(); ++s) {
            if (!(vbx.pi[s] > 1e-7))
                continue;
            std::vector<double> centre(dimension, 0.0);
            double weight = 0;
            for (std::size_t j = 0; j < rows; ++j) {
                const double g = s < vbx.gamma[j].size() ? vbx.gamma[j][s] : 0.0;
                if (!(g > 0))
                    continue;
                weight += g;
                for (std::size_t k = 0; k < dimension && k < embeddings[j].size(); ++k)
                    centre[k] += g * embeddings[j][k];
            }
            if (weight > 0) {
                for (double& value : centre)
                    value /= weight;
            }
            result.push_back(std::move(centre));
        }
        if (!result.empty())
            return result;
    }
    return computeCentroids(embeddings, fallbackLabels);
}

Rows OfflineDiarizerManager::cosineScores(const Rows& embeddings, const Rows& centroids) {
    Rows units;
    for (const auto& centre : centroids)
        units.push_back(offlineAssemblyUnit(centre));
    Rows scores;
    for (const auto& embedding : embeddings) {
        const auto unit = offlineAssemblyUnit(embedding);
        std::vector<double> row;
        for (const auto& centre : units) {
            double dot = 0;
            if (!unit.empty() && unit.size() == centre.size()) {
                for (std::size_t k = 0; k < unit.size(); ++k)
                    dot += unit[k] * centre[k];
            }
            row.push_back(dot);
        }
        scores.push_back(std::move(row));
    }
    return scores;
}

std::vector<std::int64_t> OfflineDiarizerManager::nearestCentroidAssignments(const Rows& embeddings,
                                                                             const Rows& centroids) {
    std::vector<std::int64_t> assignments;
    for (const auto& row : cosineScores(embeddings, centroids)) {
        double best = -std::numeric_limits<double>::infinity();
        std::int64_t index = 0;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c] > best) {
                best = row[c];
                index = static_cast<std::int64_t>(c);
            }
        }
        assignments.push_back(index);
    }
    return assignments;
}

std::vector<std::vector<std::int64_t>> OfflineDiarizerManager::chunkSpeakerAssignments(
    const SegmentationOutput& segmentation, const std::vector<TimedEmbedding>& timedEmbeddings,
    const std::vector<std::int64_t>& assignments, std::int64_t clusterCount) {
    std::vector<std::vector<std::int64_t>> matrix(
        static_cast<std::size_t>(std::max<std::int64_t>(segmentation.numChunks, 0)),
        std::vector<std::int64_t>(static_cast<std::size_t>(std::max<std::int64_t>(segmentation.numSpeakers, 0)), -2));
    for (std::size_t i = 0; i < timedEmbeddings.size() && i < assignments.size(); ++i) {
        const auto& e = timedEmbeddings[i];
        if (e.chunkIndex >= 0 && e.chunkIndex < segmentation.numChunks && e.speakerIndex >= 0 &&
            e.speakerIndex < segmentation.numSpeakers && assignments[i] >= 0 && assignments[i] < clusterCount)
            matrix[static_cast<std::size_t>(e.chunkIndex)][static_cast<std::size_t>(e.speakerIndex)] = assignments[i];
    }
    return matrix;
}

std::vector<ChunkEmbedding> OfflineDiarizerManager::buildPublicChunkEmbeddings(
    const std::vector<TimedEmbedding>& timedEmbeddings, const std::vector<std::int64_t>& assignments) const {
    if (timedEmbeddings.size() != assignments.size()) {
        logger_.warning("buildPublicChunkEmbeddings: timedEmbeddings.count ({}) != assignments.count ({}); "
                        "chunkEmbeddings will be empty",
                        timedEmbeddings.size(), assignments.size());
        return {};
    }
    std::vector<ChunkEmbedding> result;
    for (std::size_t i = 0; i < timedEmbeddings.size(); ++i) {
        const auto& e = timedEmbeddings[i];
        result.push_back({fmt::format("S{}", assignments[i] + 1), e.chunkIndex, e.speakerIndex, e.startTime,
                          e.endTime, e.embedding256, e.rho128});
    }
    return result;
}

Result<void> OfflineDiarizerManager::exportEmbeddings(const std::vector<TimedEmbedding>& embeddings,
                                                      const std::vector<std::int64_t>& assignments,
                                                      const std::string& path) const {
    std::vector<ExportPayload> payloads;
    for (std::size_t i = 0; i < embeddings.size(); ++i)
        payloads.push_back(ExportPayload::from(embeddings[i], i < assignments.size() ? assignments[i] : -1));
    auto encoded = encodeExportPayloads(payloads);
    if (!encoded)
        return fail(encoded.error());
    if (auto written = writeEmbeddingExport(path, *encoded); !written)
        return fail(written.error());
    logger_.info("Exported {} embeddings to {}", payloads.size(), privateValue(path));
    return {};
}

Result<DiarizationResult> OfflineDiarizerManager::process(const PreparedDiarization& prepared) const {
    if (!models_)
        return fail(OfflineDiarizationError::modelNotLoaded("offline-diarizer").toError());
    const OfflineDiarizerModels models = *models_;
    const MonotonicTime start = systemClock().monotonicNow();
    const PLDATransform plda(models.pldaRhoModel, models.pldaPsi);
    const auto& timed = prepared.timedEmbeddings;
    if (timed.empty())
        return fail(OfflineDiarizationError::noSpeechDetected().toError());

    Rows all, rhos;
    for (const auto& e : timed) {
        all.emplace_back(e.embedding256.begin(), e.embedding256.end());
        rhos.push_back(e.rho128);
    }
    const MonotonicTime clusteringStart = systemClock().monotonicNow();
    const auto kept = finiteEmbeddingIndices(timed);
    Rows clusteringEmbeddings, clusteringRhos;
    for (const std::size_t i : kept) {
        clusteringEmbeddings.push_back(all[i]);
        clusteringRhos.push_back(rhos[i]);
    }
    logger_.debug("Clustering will use {}/{} embeddings (NaN filtered)", kept.size(), timed.size());

    const auto& clustering = config_.clustering;
    const std::vector<std::int64_t> initial =
        clusteringEmbeddings.size() == 1
            ? std::vector<std::int64_t>{0}
            : AHCClustering(AppLogger("OfflineAHC")).cluster(clusteringEmbeddings, clustering.threshold);
    std::optional<SpeakerCountConstraints> constraints;
    if (clustering.numSpeakers || clustering.minSpeakers || clustering.maxSpeakers)
        constraints = SpeakerCountConstraints::resolve(static_cast<std::int64_t>(clusteringEmbeddings.size()),
                                                       clustering.numSpeakers, clustering.minSpeakers,
                                                       clustering.maxSpeakers);
    const VBxClustering vbxClustering(config_, plda, AppLogger("OfflineVBx"));
    const VBxOutput vbx = vbxClustering.applySpeakerCountConstraints(
        vbxClustering.cluster(clusteringRhos, initial), clusteringEmbeddings, constraints);
    const Rows centres = centroids(clusteringEmbeddings, vbx, initial);

    const std::vector<std::int64_t> assignments = [&] {
        if (clustering.constrainedAssignment && !vbx.wasAdjusted && centres.size() >= 2) {
            std::vector<std::int64_t> chunks;
            for (const auto& e : timed)
                chunks.push_back(e.chunkIndex);
            return constrainedAssignment(cosineScores(all, centres), chunks);
        }
        return nearestCentroidAssignments(all, centres);
    }();
    const auto matrix = chunkSpeakerAssignments(prepared.segmentation, timed, assignments,
                                                static_cast<std::int64_t>(centres.size()));
    const double clusteringSeconds = offlineAssemblySecondsSince(clusteringStart);
    if (assignments.empty()) {
        logger_.debug("Clustering completed in {}s with no assignments", StringUtils::shortestDecimal(clusteringSeconds));
    } else {
        std::map<std::int64_t, std::int64_t> histogram;
        for (const std::int64_t a : assignments)
            ++histogram[a];
        std::string text = "[";
        for (const auto& [value, count] : histogram)
            text += fmt::format("{}{}: {}", text.size() > 1 ? ", " : "", value, count);
        logger_.debug("Clustering completed in {}s with {} centroids (assignment histogram: {}])",
                      StringUtils::shortestDecimal(clusteringSeconds), centres.size(), text);
    }

    OfflineReconstruction::Reembed reembed;
    std::optional<OfflineEmbeddingExtractor> reembedder;
    if (config_.zeroVoteReembed.enabled) {
        auto made = OfflineEmbeddingExtractor::make(models.fbankModel, models.embeddingModel, plda, config_,
                                                    standardError_);
        if (made) {
            reembedder.emplace(std::move(made).value());
            reembed = [&](double from, double to) -> std::optional<std::vector<float>> {
                auto embedding = reembedder->embedSpan(*prepared.audioSource, from, to);
                if (!embedding)
                    return std::nullopt;
                return std::move(embedding).value();
            };
        } else {
            logger_.warning("Zero-vote re-embedding unavailable: {}", made.error().message);
        }
    }
    const OfflineReconstruction reconstruction(config_, AppLogger("OfflineReconstruction"));
    auto segments = reconstruction.reconstruct(prepared.segmentation, matrix, centres, reembed);
    auto database = OfflineReconstruction::speakerDatabase(segments);

    if (const auto& path = config_.exportSettings.embeddingsPath) {
        if (auto exported = exportEmbeddings(timed, assignments, *path); !exported)
            return fail(exported.error());
    }
    DiarizationResult result;
    result.segments = std::move(segments);
    result.speakerDatabase = std::move(database);
    if (config_.exposeChunkEmbeddings)
        result.chunkEmbeddings = buildPublicChunkEmbeddings(timed, assignments);
    PipelineTimings timings;
    timings.modelCompilationSeconds = models.compilationDuration;
    timings.audioLoadingSeconds = prepared.audioLoadingSeconds;
    timings.segmentationSeconds = prepared.segmentationSeconds;
    timings.embeddingExtractionSeconds = prepared.embeddingExtractionSeconds;
    timings.speakerClusteringSeconds = clusteringSeconds;
    timings.postProcessingSeconds =
        std::max(0.0, prepared.prepareWallSeconds + offlineAssemblySecondsSince(start) - prepared.segmentationSeconds -
                          prepared.embeddingExtractionSeconds - clusteringSeconds);
    timings.totalInferenceSeconds =
        clusteringSeconds + prepared.segmentationSeconds + prepared.embeddingExtractionSeconds;
    timings.totalProcessingSeconds = clusteringSeconds + prepared.audioLoadingSeconds + models.compilationDuration +
                                     prepared.segmentationSeconds + prepared.embeddingExtractionSeconds +
                                     timings.postProcessingSeconds;
    result.timings = timings;
    return result;
}

}  // namespace korvane::speech
