#pragma once

// PipelineTimings: the seconds one diarization call spent in each stage (model loading, audio
// loading, segmentation, embeddings, speaker assignment, post-processing), with the inference and
// processing totals computed when made, each stage's share and the slowest stage. Its JSON form
// is an object of the eight values in field order; decoding needs all eight and keeps the stored
// totals. Plain value.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct PipelineTimings {
    double modelCompilationSeconds = 0;
    double audioLoadingSeconds = 0;
    double segmentationSeconds = 0;
    double embeddingExtractionSeconds = 0;
    double speakerClusteringSeconds = 0;
    double postProcessingSeconds = 0;
    // Segmentation + embedding + clustering.
    double totalInferenceSeconds = 0;
    // The six stages.
    double totalProcessingSeconds = 0;

    static PipelineTimings make(double modelCompilationSeconds, double audioLoadingSeconds,
                                double segmentationSeconds, double embeddingExtractionSeconds,
                                double speakerClusteringSeconds, double postProcessingSeconds);

    // Each stage's percentage of the processing total under "Model Compilation", "Audio
    // Loading", "Segmentation", "Embedding Extraction", "Speaker Clustering" and "Post
    // Processing"; empty when the total is not above 0.
    std::map<std::string, double> stagePercentages() const;
    // The label of the largest stage; the earlier stage wins a tie ("Model Compilation" when
    // all are equal).
    std::string bottleneckStage() const;

    bool operator==(const PipelineTimings&) const = default;
};

nlohmann::ordered_json pipelineTimingsToJson(const PipelineTimings& timings);
// Fails with the code "pipeline-timings.json" when a key is missing or not a number.
Result<PipelineTimings> pipelineTimingsFromJson(const nlohmann::json& json);

}  // namespace korvane::speech
