#include "platform/ml/model_configuration.h"

namespace korvane::platform::ml {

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

}  // namespace korvane::platform::ml
