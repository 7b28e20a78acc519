#pragma once

// ASRPerformanceMetrics: the stage timings of one recognition run, with its text summary and its
// JSON form (keys exactly the field names; "gpuUtilization" left out when absent and optional when
// read). Plain value.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct ASRPerformanceMetrics {
    double preprocessorTime = 0;     // seconds
    double encoderTime = 0;          // seconds
    double decoderTime = 0;          // seconds
    double totalProcessingTime = 0;  // seconds
    float rtfx = 0;                  // audio duration / processing time
    float peakMemoryMB = 0;
    std::optional<float> gpuUtilization;  // percent

    // Eight lines ("Performance Metrics:", "- Preprocessor: 0.123s", ..., "- GPU Utilization:
    // 37.3%" or "N/A"), joined by line feeds, none at the end.
    std::string summary() const;

    nlohmann::json toJson() const;
    // Fails with "invalid-json" when a required key is missing or of the wrong type.
    static Result<ASRPerformanceMetrics> fromJson(const nlohmann::json& json);

    bool operator==(const ASRPerformanceMetrics&) const = default;
};

}  // namespace korvane::speech
