#include "speech/tts/luxtts/luxtts_solver.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "speech/tts/luxtts/luxtts_error.h"

namespace korvane::speech {

namespace LuxTtsSolver {

std::vector<double> timeSteps(int count, double tShift) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (int j = 0; j <= count; ++j) {
        const double u = static_cast<double>(j) / count;
        times.push_back(tShift * u / ((tShift - 1.0) * u + 1.0));
    }
    return times;
}

std::optional<std::int64_t> featuresLength(std::int64_t promptFrames, std::int64_t promptTokenCount,
                                           std::int64_t textTokenCount, float speed) {
    const double m = static_cast<double>(promptFrames);
    const double generated = std::ceil(
        ((m / static_cast<double>(promptTokenCount)) * static_cast<double>(textTokenCount)) /
        static_cast<double>(speed));
    // 2^63 itself is out of range, so compare against it rather than INT64_MAX (not exact).
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(generated) || generated >= kLimit || generated <= -kLimit)
        return std::nullopt;
    const auto frames = static_cast<std::int64_t>(generated);
    if (frames > std::numeric_limits<std::int64_t>::max() - promptFrames)
        return std::nullopt;
    return promptFrames + frames;
}

Result<std::vector<std::int64_t>> tokenIndices(std::int64_t tokenCount,
                                               std::int64_t featuresLength) {
    const std::int64_t perToken = tokenCount > 0 ? featuresLength / tokenCount : 0;
    if (perToken < 1)
        return fail(LuxTtsError::degenerateDuration(featuresLength, tokenCount).toError());
    std::vector<std::int64_t> indices(static_cast<std::size_t>(featuresLength), tokenCount);
    for (std::int64_t f = 0; f < tokenCount * perToken; ++f)
        indices[static_cast<std::size_t>(f)] = f / perToken;
    return indices;
}

std::vector<double> eulerStep(std::span<const double> x, std::span<const double> v, bool isLast,
                              double tCurrent, double tNext) {
    std::vector<double> next(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double x1 = x[i] + (1.0 - tCurrent) * v[i];
        if (isLast) {
            next[i] = x1;
            continue;
        }
        const double x0 = x[i] - tCurrent * v[i];
        next[i] = (1.0 - tNext) * x0 + tNext * x1;
    }
    return next;
}

}  // namespace LuxTtsSolver

}  // namespace korvane::speech
