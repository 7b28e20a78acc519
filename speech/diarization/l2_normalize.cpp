#include "speech/diarization/l2_normalize.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

float sumOfSquares(std::span<const float> values) {
    float sum = 0;
    for (const float value : values)
        sum += value * value;
    return sum;
}

float dotProduct(std::span<const float> a, std::span<const float> b) {
    float sum = 0;
    const std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i)
        sum += a[i] * b[i];
    return sum;
}

std::vector<float> l2Normalize(std::span<const float> values) {
    std::vector<float> normalized(values.begin(), values.end());
    if (normalized.empty())
        return normalized;
    const float scale = 1.0f / std::max(std::sqrt(sumOfSquares(values)), 1e-12f);
    for (float& value : normalized)
        value *= scale;
    return normalized;
}

}  // namespace korvane::speech
