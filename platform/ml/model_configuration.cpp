#include "platform/ml/model_configuration.h"

#include <fmt/core.h>

namespace korvane::platform::ml {

int computeUnitsNumber(ComputeUnits units) {
    return static_cast<int>(units);
}

std::string_view computeUnitsName(ComputeUnits units) {
    switch (units) {
        case ComputeUnits::cpuOnly:
            return "cpuOnly";
        case ComputeUnits::cpuAndGPU:
            return "cpuAndGPU";
        case ComputeUnits::all:
            return "all";
        case ComputeUnits::cpuAndNeuralEngine:
            return "cpuAndNeuralEngine";
    }
    return "unknown";
}

std::string describeComputeUnits(ComputeUnits units) {
    const std::string_view name = computeUnitsName(units);
    if (name != "unknown")
        return std::string(name);
    return fmt::format("unknown({})", computeUnitsNumber(units));
}

}  // namespace korvane::platform::ml
