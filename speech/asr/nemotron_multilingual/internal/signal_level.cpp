#include "speech/asr/nemotron_multilingual/internal/signal_level.h"

#include <cmath>

namespace korvane::speech::internal {

float rootMeanSquare(std::span<const float> samples) {
    if (samples.empty())
        return 0.0f;
    // Eight running sums, so that the loop vectorises without reordering any one sum.
    double sums[8] = {};
    const std::size_t whole = samples.size() / 8 * 8;
    const float* data = samples.data();
    for (std::size_t i = 0; i < whole; i += 8) {
        for (std::size_t lane = 0; lane < 8; ++lane)
            sums[lane] += static_cast<double>(data[i + lane]) * data[i + lane];
    }
    double total = 0;
    for (const double sum : sums)
        total += sum;
    for (std::size_t i = whole; i < samples.size(); ++i)
        total += static_cast<double>(data[i]) * data[i];
    return static_cast<float>(std::sqrt(total / static_cast<double>(samples.size())));
}

}  // namespace korvane::speech::internal
