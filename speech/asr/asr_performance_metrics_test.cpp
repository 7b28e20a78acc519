#include "speech/asr/asr_performance_metrics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace korvane::speech {
namespace {

TEST(ASRPerformanceMetrics, SummaryListsTheStagesAndGpuOrNA) {
    ASRPerformanceMetrics metrics{0.1234, 1.5, 0.0005, 2.0, 12.34f, 256.06f, std::nullopt};

    EXPECT_EQ(metrics.summary(),
              "Performance Metrics:\n- Preprocessor: 0.123s\n- Encoder: 1.500s\n"
              "- Decoder: 0.001s\n- Total: 2.000s\n- RTFx: 12.3x real-time\n"
              "- Peak Memory: 256.1 MB\n- GPU Utilization: N/A");
    metrics.gpuUtilization = 37.26f;
    EXPECT_TRUE(metrics.summary().ends_with("- GPU Utilization: 37.3%"));
}

TEST(ASRPerformanceMetrics, JsonLeavesOutAbsentGpuAndRoundTrips) {
    ASRPerformanceMetrics metrics{0.5, 0.25, 0.125, 1.0, 8.0f, 100.0f, std::nullopt};
    const nlohmann::json json = metrics.toJson();
    EXPECT_FALSE(json.contains("gpuUtilization"));
    EXPECT_EQ(ASRPerformanceMetrics::fromJson(json).value(), metrics);

    metrics.gpuUtilization = 50.0f;
    EXPECT_EQ(ASRPerformanceMetrics::fromJson(metrics.toJson()).value(), metrics);

    nlohmann::json missing = json;
    missing.erase("peakMemoryMB");
    EXPECT_FALSE(ASRPerformanceMetrics::fromJson(missing).ok());
}

}  // namespace
}  // namespace korvane::speech
