#include "speech/tts/chatterbox/chatterbox_sampler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace korvane::speech {

std::int64_t chatterboxSampleToken(std::span<float> logits, std::span<const std::int64_t> history,
                                   ChatterboxRandom& random, const ChatterboxSampling& sampling) {
    const auto size = static_cast<std::int64_t>(logits.size());
    if (sampling.repetitionPenalty != 1.0f) {
        std::unordered_set<std::int64_t> seen;
        for (const std::int64_t id : history) {
            if (id < 0 || id >= size || !seen.insert(id).second)
                continue;
            float& logit = logits[static_cast<std::size_t>(id)];
            logit = logit >= 0 ? logit / sampling.repetitionPenalty
                               : logit * sampling.repetitionPenalty;
        }
    }
    if (sampling.temperature != 1.0f) {
        const float scale = 1.0f / std::max(sampling.temperature, 1e-6f);
        for (float& logit : logits)
            logit *= scale;
    }
    float largest = -std::numeric_limits<float>::infinity();
    for (const float logit : logits)
        largest = std::max(largest, logit);
    std::vector<float> p(logits.size());
    float sum = 0.0f;
    for (std::size_t i = 0; i < logits.size(); ++i) {
        p[i] = std::exp(logits[i] - largest);
        sum += p[i];
    }
    for (float& value : p)
        value /= sum;

    if (sampling.minP > 0.0f) {
        float top = 0.0f;
        for (const float value : p)
            top = std::max(top, value);
        float kept = 0.0f;
        for (float& value : p) {
            if (value < sampling.minP * top)
                value = 0.0f;
            kept += value;
        }
        for (float& value : p)
            value /= kept;
    }
    if (sampling.topP < 1.0f) {
        std::vector<std::size_t> order(p.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&p](std::size_t a, std::size_t b) { return p[a] > p[b]; });
        float running = 0.0f;
        std::size_t last = order.size();
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            running += p[order[rank]];
            if (running >= sampling.topP) {
                last = rank;
                break;
            }
        }
        for (std::size_t rank = last + 1; rank < order.size(); ++rank)
            p[order[rank]] = 0.0f;
        for (float& value : p)
            value /= running;
    }

    auto u = static_cast<float>(random.uniform());
    std::int64_t lastPositive = -1;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (!(p[i] > 0.0f))
            continue;
        lastPositive = static_cast<std::int64_t>(i);
        u -= p[i];
        if (u <= 0.0f)
            return lastPositive;
    }
    return lastPositive >= 0 ? lastPositive : 0;
}

}  // namespace korvane::speech
