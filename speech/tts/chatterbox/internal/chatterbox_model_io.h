#pragma once

// The small model input and output steps both Chatterbox synthesizers take around each
// prediction: a fresh array of a shape and type, a named output as an array, a stage's length in
// seconds and the processingFailed error their checks report. Pure functions; any thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/time/clock.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech::chatterbox_io {

using Array = std::shared_ptr<platform::ml::MultiArray>;

inline Error processingFailed(std::string message) {
    return ChatterboxError::processingFailed(std::move(message)).toError();
}

inline double stageSeconds(MonotonicTime start, MonotonicTime end) {
    return std::chrono::duration<double>(end - start).count();
}

inline Result<Array> makeArray(std::vector<std::int64_t> shape,
                               platform::ml::MultiArrayDataType type) {
    return platform::ml::MultiArray::create(std::move(shape), type);
}

// The named output as an array, else none.
inline Array namedOutput(const platform::ml::FeatureProvider& outputs, const std::string& name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

}  // namespace korvane::speech::chatterbox_io
