#include "speech/diarization/chunked/pipeline_timings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace korvane::speech {

namespace {

constexpr std::array<const char*, 8> kTimingKeys = {
    "modelCompilationSeconds",    "audioLoadingSeconds",      "segmentationSeconds",
    "embeddingExtractionSeconds", "speakerClusteringSeconds", "postProcessingSeconds",
    "totalInferenceSeconds",      "totalProcessingSeconds"};

std::array<std::pair<const char*, double>, 6> timingStages(const PipelineTimings& t) {
    return {{{"Model Compilation", t.modelCompilationSeconds},
             {"Audio Loading", t.audioLoadingSeconds},
             {"Segmentation", t.segmentationSeconds},
             {"Embedding Extraction", t.embeddingExtractionSeconds},
             {"Speaker Clustering", t.speakerClusteringSeconds},
             {"Post Processing", t.postProcessingSeconds}}};
}

}  // namespace

PipelineTimings PipelineTimings::make(double modelCompilationSeconds, double audioLoadingSeconds,
                                      double segmentationSeconds,
                                      double embeddingExtractionSeconds,
                                      double speakerClusteringSeconds,
                                      double postProcessingSeconds) {
    PipelineTimings timings{modelCompilationSeconds,
                            audioLoadingSeconds,
                            segmentationSeconds,
                            embeddingExtractionSeconds,
                            speakerClusteringSeconds,
                            postProcessingSeconds,
                            0,
                            0};
    timings.totalInferenceSeconds =
        segmentationSeconds + embeddingExtractionSeconds + speakerClusteringSeconds;
    timings.totalProcessingSeconds = modelCompilationSeconds + audioLoadingSeconds +
                                     segmentationSeconds + embeddingExtractionSeconds +
                                     speakerClusteringSeconds + postProcessingSeconds;
    return timings;
}

std::map<std::string, double> PipelineTimings::stagePercentages() const {
    std::map<std::string, double> shares;
    if (!(totalProcessingSeconds > 0))
        return shares;
    for (const auto& [label, seconds] : timingStages(*this))
        shares[label] = seconds / totalProcessingSeconds * 100;
    return shares;
}

std::string PipelineTimings::bottleneckStage() const {
    const auto stages = timingStages(*this);
    auto best = stages.front();
    for (const auto& stage : stages) {
        if (stage.second > best.second)
            best = stage;
    }
    return best.first;
}

nlohmann::ordered_json pipelineTimingsToJson(const PipelineTimings& t) {
    const double values[] = {t.modelCompilationSeconds,    t.audioLoadingSeconds,
                             t.segmentationSeconds,        t.embeddingExtractionSeconds,
                             t.speakerClusteringSeconds,   t.postProcessingSeconds,
                             t.totalInferenceSeconds,      t.totalProcessingSeconds};
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kTimingKeys.size(); ++i)
        json[kTimingKeys[i]] = values[i];
    return json;
}

Result<PipelineTimings> pipelineTimingsFromJson(const nlohmann::json& json) {
    double values[kTimingKeys.size()] = {};
    for (std::size_t i = 0; i < kTimingKeys.size(); ++i) {
        const auto found = json.is_object() ? json.find(kTimingKeys[i]) : json.end();
        if (found == json.end() || !found->is_number()) {
            return fail("pipeline-timings.json",
                        std::string("The timing report lacks \"") + kTimingKeys[i] + "\".");
        }
        values[i] = found->get<double>();
    }
    return PipelineTimings{values[0], values[1], values[2], values[3],
                           values[4], values[5], values[6], values[7]};
}

}  // namespace korvane::speech
