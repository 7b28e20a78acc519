#pragma once

// ModelConfiguration: how a model is to be loaded. The compute units are what the caller asked for
// (CPU only, CPU and GPU, CPU and Neural Engine, all); they are kept and logged so that the choice
// is visible, but every model of this layer runs on the CPU. Plain value, safe to copy anywhere.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform::ml {

// The numbers are those model configurations store and log lines print ("computeUnits=2").
enum class ComputeUnits { cpuOnly = 0, cpuAndGPU = 1, all = 2, cpuAndNeuralEngine = 3 };

// The choice's number; a value outside the four (one read from elsewhere as a number) keeps its
// own: 7 is 7.
int computeUnitsNumber(ComputeUnits units);
// "cpuOnly", "cpuAndGPU", "all", "cpuAndNeuralEngine"; "unknown" for a value outside the four.
std::string_view computeUnitsName(ComputeUnits units);
// The same names, with a value outside the four named with its number: "unknown(7)".
std::string describeComputeUnits(ComputeUnits units);

struct ModelConfiguration {
    ComputeUnits computeUnits = ComputeUnits::all;
    bool allowLowPrecisionAccumulationOnGPU = false;
    // The function of a multi-function model to run; none picks the default one.
    std::optional<std::string> functionName;

    bool operator==(const ModelConfiguration&) const = default;
};

}  // namespace korvane::platform::ml
