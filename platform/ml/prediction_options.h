#pragma once

// PredictionOptions: per-call options of a prediction. An output backing is a caller-made array
// that receives an output of that name (same shape and element type), so that a caller can keep
// reusing one buffer; the returned provider then serves that very array. An empty map (the usual
// case) lets the model make its own output arrays.

#include <map>
#include <memory>
#include <string>

#include "platform/ml/multi_array.h"

namespace korvane::platform::ml {

struct PredictionOptions {
    std::map<std::string, std::shared_ptr<MultiArray>> outputBackings;
};

}  // namespace korvane::platform::ml
