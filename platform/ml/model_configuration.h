#pragma once

// ModelConfiguration: how a model is to be loaded. The compute units are what the caller asked for
// (CPU only, CPU and GPU, CPU and Neural Engine, all); they are kept and logged so that the choice
// is visible, but every model of this layer runs on the CPU. Plain value, safe to copy anywhere.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform::ml {

enum class ComputeUnits { cpuOnly, cpuAndGPU, all, cpuAndNeuralEngine };

// "cpuOnly", "cpuAndGPU", "all", "cpuAndNeuralEngine"; "unknown" for a value outside the four
// (one read from elsewhere as a number).
std::string_view computeUnitsName(ComputeUnits units);

struct ModelConfiguration {
    ComputeUnits computeUnits = ComputeUnits::all;
    bool allowLowPrecisionAccumulationOnGPU = false;
    // The function of a multi-function model to run; none picks the default one.
    std::optional<std::string> functionName;

    bool operator==(const ModelConfiguration&) const = default;
};

}  // namespace korvane::platform::ml
