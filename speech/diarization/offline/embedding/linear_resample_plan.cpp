#include "speech/diarization/offline/embedding/linear_resample_plan.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

LinearResamplePlan::LinearResamplePlan(std::int64_t inputCount, std::int64_t outputs) {
    const std::int64_t n = std::max<std::int64_t>(inputCount, 1);
    const std::int64_t m = std::max<std::int64_t>(outputs, 1);
    outputCount = m;
    const float scale = static_cast<float>(m) / static_cast<float>(n);
    const float last = static_cast<float>(n - 1);
    lowerIndices.reserve(static_cast<std::size_t>(m));
    upperIndices.reserve(static_cast<std::size_t>(m));
    lowerWeights.reserve(static_cast<std::size_t>(m));
    upperWeights.reserve(static_cast<std::size_t>(m));
    for (std::int64_t i = 0; i < m; ++i) {
        const float x = std::clamp((static_cast<float>(i) + 0.5f) / scale - 0.5f, 0.0f, last);
        const auto lower = static_cast<std::int64_t>(std::floor(x));
        const std::int64_t upper = std::min(lower + 1, n - 1);
        const float upperWeight = x - static_cast<float>(lower);
        lowerIndices.push_back(lower);
        upperIndices.push_back(upper);
        upperWeights.push_back(upperWeight);
        lowerWeights.push_back(1.0f - upperWeight);
        maxIndex = std::max(maxIndex, upper);
    }
}

std::vector<float> LinearResamplePlan::apply(std::span<const float> values) const {
    if (values.empty() || static_cast<std::int64_t>(values.size()) <= maxIndex)
        return {};
    std::vector<float> output(static_cast<std::size_t>(outputCount));
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] = values[static_cast<std::size_t>(lowerIndices[i])] * lowerWeights[i] +
                    values[static_cast<std::size_t>(upperIndices[i])] * upperWeights[i];
    }
    return output;
}

}  // namespace korvane::speech
