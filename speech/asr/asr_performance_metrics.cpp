#include "speech/asr/asr_performance_metrics.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/json/json.h"

namespace korvane::speech {

std::string ASRPerformanceMetrics::summary() const {
    const std::string gpu =
        gpuUtilization ? fmt::format("{:.1f}%", static_cast<double>(*gpuUtilization)) : "N/A";
    return fmt::format(
        "Performance Metrics:\n- Preprocessor: {:.3f}s\n- Encoder: {:.3f}s\n- Decoder: {:.3f}s\n"
        "- Total: {:.3f}s\n- RTFx: {:.1f}x real-time\n- Peak Memory: {:.1f} MB\n"
        "- GPU Utilization: {}",
        preprocessorTime, encoderTime, decoderTime, totalProcessingTime, static_cast<double>(rtfx),
        static_cast<double>(peakMemoryMB), gpu);
}

nlohmann::json ASRPerformanceMetrics::toJson() const {
    nlohmann::json json = {{"preprocessorTime", preprocessorTime},
                           {"encoderTime", encoderTime},
                           {"decoderTime", decoderTime},
                           {"totalProcessingTime", totalProcessingTime},
                           {"rtfx", rtfx},
                           {"peakMemoryMB", peakMemoryMB}};
    if (gpuUtilization)
        json["gpuUtilization"] = *gpuUtilization;
    return json;
}

Result<ASRPerformanceMetrics> ASRPerformanceMetrics::fromJson(const nlohmann::json& json) {
    auto number = [&](const char* key) -> std::optional<double> {
        if (!json.is_object() || !json.contains(key))
            return std::nullopt;
        return jsonAs<double>(json[key]);
    };
    const auto pre = number("preprocessorTime");
    const auto enc = number("encoderTime");
    const auto dec = number("decoderTime");
    const auto total = number("totalProcessingTime");
    const auto rtfx = number("rtfx");
    const auto peak = number("peakMemoryMB");
    if (!pre || !enc || !dec || !total || !rtfx || !peak)
        return fail("invalid-json", "The performance metrics lack a required number.");
    ASRPerformanceMetrics metrics{
        *pre,        *enc, *dec, *total, static_cast<float>(*rtfx), static_cast<float>(*peak),
        std::nullopt};
    if (json.contains("gpuUtilization") && !json["gpuUtilization"].is_null()) {
        const auto gpu = jsonAs<double>(json["gpuUtilization"]);
        if (!gpu)
            return fail("invalid-json", "The GPU utilisation is not a number.");
        metrics.gpuUtilization = static_cast<float>(*gpu);
    }
    return metrics;
}

}  // namespace korvane::speech
