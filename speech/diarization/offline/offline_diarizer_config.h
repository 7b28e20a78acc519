#pragma once

// OfflineDiarizerConfig: the one settings record of whole-recording diarization. The manager
// validates it once before any work and hands a copy of the whole record to every stage, which
// reads the settings it needs: segmentation (analysis window, hop, rate, thresholds), embeddings
// (batch size, overlap, minimum activity, reuse of embeddings), clustering (merge threshold, VBx
// warm start, speaker counts, constrained assignment), VBx iterations, post-processing (gaps,
// overlap-free output), re-embedding of frames no cluster claims, the embedding export path and
// whether the result carries per-chunk embeddings. Plain value; safe to copy and read anywhere.
//
// validate() checks the rules in a fixed order and reports the first that fails; its messages
// print floats in their shortest form ("2.5", "0.0", "nan"). Beyond them it refuses a window (or
// step) that would not come to between one sample and the largest 64-bit integer, so that no
// stage multiplies past it. Speaker counts, flags, the skip threshold and the export path are
// taken as they are.

#include <cstdint>
#include <optional>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct OfflineDiarizerConfig {
    struct Segmentation {
        // Length of one analysis window.
        double windowDurationSeconds = 10.0;
        std::int64_t sampleRate = 16000;
        // Shortest speech segment kept; the larger of this and embedding.minSegmentDurationSeconds
        // applies.
        double minDurationOn = 0.0;
        // Shortest gap kept between segments of one speaker; the larger of this and
        // postProcessing.minGapDurationSeconds applies.
        double minDurationOff = 0.0;
        // Hop between windows as a fraction of the window.
        double stepRatio = 0.2;
        // Speech probability at or above which a frame counts as speech in the statistics.
        float speechOnsetThreshold = 0.5f;
        // Must lie within [0, speechOnsetThreshold]; no stage reads it.
        float speechOffsetThreshold = 0.5f;

        static const Segmentation& defaults();

        // windowDurationSeconds x sampleRate truncated toward zero (160000 by default); a product
        // that is not a number gives 0 and one beyond the 64-bit range its nearest end.
        std::int64_t windowSamples() const;
        // stepRatio x windowSamples truncated toward zero, at least 1 (32000 by default).
        std::int64_t stepSamples() const;
    };

    struct EmbeddingSkipStrategy {
        enum class Kind { none, maskSimilarity };
        Kind kind = Kind::none;
        // maskSimilarity: the cosine similarity of two masks of one local speaker at or above
        // which the cached embedding is reused.
        float threshold = 0;

        static EmbeddingSkipStrategy none() { return {}; }
        static EmbeddingSkipStrategy maskSimilarity(float threshold) {
            return {Kind::maskSimilarity, threshold};
        }
        bool operator==(const EmbeddingSkipStrategy&) const = default;
    };

    struct Embedding {
        // Batch size of the embedding and PLDA stages, 1 to 32.
        std::int64_t batchSize = 32;
        // Frames where two or more local speakers are active are left out of a speaker's mask.
        bool excludeOverlap = true;
        // Activity a speaker's overlap-free mask needs to be used instead of its full mask, and
        // the shortest segment after reconstruction.
        double minSegmentDurationSeconds = 1.0;
        EmbeddingSkipStrategy skipStrategy = EmbeddingSkipStrategy::none();

        static const Embedding& defaults();
    };

    struct Clustering {
        // Merge threshold of agglomerative clustering: a Euclidean distance between unit-length
        // embeddings, 0 < value <= 2.
        double threshold = 0.6;
        // VBx acoustic scale Fa and speaker regularisation Fb.
        double warmStartFa = 0.07;
        double warmStartFb = 0.8;
        std::optional<std::int64_t> minSpeakers;
        std::optional<std::int64_t> maxSpeakers;
        // The exact number of speakers; overrides both bounds.
        std::optional<std::int64_t> numSpeakers;
        // The embeddings of one chunk go to distinct centroids, rather than each to its nearest.
        bool constrainedAssignment = true;

        static const Clustering& defaults();
    };

    struct VBx {
        std::int64_t maxIterations = 20;
        // VBx stops when the evidence lower bound changes by less than this.
        double convergenceTolerance = 0.0001;

        static const VBx& defaults();
    };

    struct PostProcessing {
        // Gaps of one speaker shorter than this are closed.
        double minGapDurationSeconds = 0.1;
        // The final segments are made free of overlap.
        bool exclusiveSegments = true;

        static const PostProcessing& defaults();
    };

    struct ZeroVoteReembed {
        // Stretches counted as one speaker but claimed by no cluster are embedded again and
        // given the closest centroid.
        bool enabled = false;
        // Shortest stretch that is re-embedded.
        double minDurationSeconds = 0.4;

        static const ZeroVoteReembed& defaults();
    };

    struct Export {
        // When present, the timed embeddings and their clusters are written there as JSON.
        std::optional<std::string> embeddingsPath;

        static const Export& defaults();
    };

    Segmentation segmentation;
    Embedding embedding;
    Clustering clustering;
    VBx vbx;
    PostProcessing postProcessing;
    ZeroVoteReembed zeroVoteReembed;
    Export exportSettings;
    // The result carries the public chunk embeddings.
    bool exposeChunkEmbeddings = false;

    // Every nested default, chunk embeddings not exposed.
    static const OfflineDiarizerConfig& defaults();

    // The settings of the flat constructor, with their defaults. The speaker counts it leaves
    // absent, constrained assignment on, re-embedding off at 0.4 s, chunk embeddings not exposed.
    struct FlatSettings {
        double windowDuration = 10.0;
        std::int64_t sampleRate = 16000;
        double minDurationOn = 0.0;
        double minDurationOff = 0.0;
        double stepRatio = 0.2;
        float speechOnsetThreshold = 0.5f;
        float speechOffsetThreshold = 0.5f;
        std::int64_t embeddingBatchSize = 32;
        bool embeddingExcludeOverlap = true;
        double minSegmentDuration = 1.0;
        EmbeddingSkipStrategy embeddingSkipStrategy = EmbeddingSkipStrategy::none();
        double clusteringThreshold = 0.6;
        double clusteringWarmStartFa = 0.07;
        double clusteringWarmStartFb = 0.8;
        std::int64_t maxVBxIterations = 20;
        double convergenceTolerance = 0.0001;
        double minGapDuration = 0.1;
        bool exclusiveSegments = true;
        std::optional<std::string> embeddingExportPath;
    };
    static OfflineDiarizerConfig flat(const FlatSettings& settings);

    // Shortcuts to the nineteen settings of the flat constructor: each reads or writes the nested
    // field and keeps nothing of its own.
    double windowDuration() const { return segmentation.windowDurationSeconds; }
    void setWindowDuration(double value) { segmentation.windowDurationSeconds = value; }
    std::int64_t sampleRate() const { return segmentation.sampleRate; }
    void setSampleRate(std::int64_t value) { segmentation.sampleRate = value; }
    double minDurationOn() const { return segmentation.minDurationOn; }
    void setMinDurationOn(double value) { segmentation.minDurationOn = value; }
    double minDurationOff() const { return segmentation.minDurationOff; }
    void setMinDurationOff(double value) { segmentation.minDurationOff = value; }
    double stepRatio() const { return segmentation.stepRatio; }
    void setStepRatio(double value) { segmentation.stepRatio = value; }
    float speechOnsetThreshold() const { return segmentation.speechOnsetThreshold; }
    void setSpeechOnsetThreshold(float value) { segmentation.speechOnsetThreshold = value; }
    float speechOffsetThreshold() const { return segmentation.speechOffsetThreshold; }
    void setSpeechOffsetThreshold(float value) { segmentation.speechOffsetThreshold = value; }
    std::int64_t embeddingBatchSize() const { return embedding.batchSize; }
    void setEmbeddingBatchSize(std::int64_t value) { embedding.batchSize = value; }
    bool embeddingExcludeOverlap() const { return embedding.excludeOverlap; }
    void setEmbeddingExcludeOverlap(bool value) { embedding.excludeOverlap = value; }
    double minSegmentDuration() const { return embedding.minSegmentDurationSeconds; }
    void setMinSegmentDuration(double value) { embedding.minSegmentDurationSeconds = value; }
    EmbeddingSkipStrategy embeddingSkipStrategy() const { return embedding.skipStrategy; }
    void setEmbeddingSkipStrategy(EmbeddingSkipStrategy value) { embedding.skipStrategy = value; }
    double clusteringThreshold() const { return clustering.threshold; }
    void setClusteringThreshold(double value) { clustering.threshold = value; }
    double clusteringWarmStartFa() const { return clustering.warmStartFa; }
    void setClusteringWarmStartFa(double value) { clustering.warmStartFa = value; }
    double clusteringWarmStartFb() const { return clustering.warmStartFb; }
    void setClusteringWarmStartFb(double value) { clustering.warmStartFb = value; }
    std::int64_t maxVBxIterations() const { return vbx.maxIterations; }
    void setMaxVBxIterations(std::int64_t value) { vbx.maxIterations = value; }
    double convergenceTolerance() const { return vbx.convergenceTolerance; }
    void setConvergenceTolerance(double value) { vbx.convergenceTolerance = value; }
    double minGapDuration() const { return postProcessing.minGapDurationSeconds; }
    void setMinGapDuration(double value) { postProcessing.minGapDurationSeconds = value; }
    bool exclusiveSegments() const { return postProcessing.exclusiveSegments; }
    void setExclusiveSegments(bool value) { postProcessing.exclusiveSegments = value; }
    const std::optional<std::string>& embeddingExportPath() const {
        return exportSettings.embeddingsPath;
    }
    void setEmbeddingExportPath(std::optional<std::string> value) {
        exportSettings.embeddingsPath = std::move(value);
    }

    // A copy with the two bounds set and no exact count.
    OfflineDiarizerConfig withSpeakerBounds(std::optional<std::int64_t> min,
                                            std::optional<std::int64_t> max) const;
    // A copy with the exact count set and no bounds.
    OfflineDiarizerConfig withSpeakerCount(std::int64_t count) const;

    // OfflineDiarizationError invalidConfiguration or invalidBatchSize (as Error) for the first
    // rule that fails; changes nothing.
    Result<void> validate() const;
};

}  // namespace korvane::speech
