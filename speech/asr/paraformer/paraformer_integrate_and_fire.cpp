#include "speech/asr/paraformer/paraformer_integrate_and_fire.h"

#include "speech/asr/paraformer/paraformer_config.h"

namespace korvane::speech {

std::vector<float> integrateAndFire(std::span<const float> hidden, std::span<const float> alphas,
                                    std::int64_t width) {
    const auto columns = static_cast<std::size_t>(width);
    std::vector<float> embeddings;
    std::vector<float> frame(columns, 0.f);
    float accumulator = 0.f;
    const std::size_t steps = alphas.size() + 1;
    for (std::size_t step = 0; step < steps; ++step) {
        const bool tail = step == alphas.size();
        const float weight = tail ? ParaformerConfig::tailThreshold : alphas[step];
        const float* row = tail ? nullptr : hidden.data() + step * columns;
        accumulator += weight;
        if (accumulator < ParaformerConfig::cifThreshold) {
            if (row) {
                for (std::size_t column = 0; column < columns; ++column)
                    frame[column] += weight * row[column];
            }
            continue;
        }
        const float remainder = accumulator - ParaformerConfig::cifThreshold;
        const float completing = weight - remainder;
        const std::size_t start = embeddings.size();
        embeddings.resize(start + columns);
        for (std::size_t column = 0; column < columns; ++column) {
            const float value = row ? row[column] : 0.f;
            embeddings[start + column] = frame[column] + completing * value;
            frame[column] = remainder * value;
        }
        accumulator = remainder;
    }
    return embeddings;
}

}  // namespace korvane::speech
