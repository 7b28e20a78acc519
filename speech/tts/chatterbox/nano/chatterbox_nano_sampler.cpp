#include "speech/tts/chatterbox/nano/chatterbox_nano_sampler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace korvane::speech {

namespace {

constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();

bool counts(float logit) {
    return !std::isnan(logit) && logit != kMinusInfinity;
}

float largestLogit(std::span<const float> logits) {
    float largest = kMinusInfinity;
    for (const float logit : logits) {
        if (!std::isnan(logit))
            largest = std::max(largest, logit);
    }
    return largest;
}

}  // namespace

std::int64_t chatterboxNanoSampleToken(std::span<float> logits,
                                       std::span<const std::int64_t> history,
                                       ChatterboxRandom& random,
                                       const ChatterboxNanoSampling& sampling) {
    const auto size = static_cast<std::int64_t>(logits.size());
    if (sampling.temperature > 0.0f && sampling.temperature != 1.0f) {
        const float scale = 1.0f / sampling.temperature;
        for (float& logit : logits)
            logit *= scale;
    }
    if (sampling.topK >= 1 && sampling.topK < size) {
        std::vector<float> sorted(logits.begin(), logits.end());
        std::nth_element(sorted.begin(), sorted.begin() + (sampling.topK - 1), sorted.end(),
                         std::greater<float>());
        const float threshold = sorted[static_cast<std::size_t>(sampling.topK - 1)];
        for (float& logit : logits) {
            if (logit < threshold)
                logit = kMinusInfinity;
        }
    }
    if (sampling.topP < 1.0f) {
        const float largest = largestLogit(logits);
        std::vector<float> p(logits.size(), 0.0f);
        float total = 0.0f;
        for (std::size_t i = 0; i < logits.size(); ++i) {
            if (counts(logits[i]))
                p[i] = std::exp(logits[i] - largest);
            total += p[i];
        }
        std::vector<std::size_t> order(p.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&p](std::size_t a, std::size_t b) { return p[a] > p[b]; });
        float running = 0.0f;
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            running += p[order[rank]] / total;
            if (running >= sampling.topP) {
                for (std::size_t rest = rank + 1; rest < order.size(); ++rest)
                    logits[order[rest]] = kMinusInfinity;
                break;
            }
        }
    }
    if (sampling.repetitionPenalty != 1.0f) {
        std::unordered_set<std::int64_t> seen;
        for (const std::int64_t id : history) {
            if (id < 0 || id >= size || !seen.insert(id).second)
                continue;
            float& logit = logits[static_cast<std::size_t>(id)];
            if (!std::isfinite(logit))
                continue;
            logit = logit >= 0 ? logit / sampling.repetitionPenalty
                               : logit * sampling.repetitionPenalty;
        }
    }
    const float largest = largestLogit(logits);
    std::vector<float> weights(logits.size(), 0.0f);
    float total = 0.0f;
    for (std::size_t i = 0; i < logits.size(); ++i) {
        if (counts(logits[i]))
            weights[i] = std::exp(logits[i] - largest);
        total += weights[i];
    }
    float target = total * static_cast<float>(random.uniform());
    std::int64_t lastPositive = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0.0f))
            continue;
        lastPositive = static_cast<std::int64_t>(i);
        target -= weights[i];
        if (target <= 0.0f)
            return lastPositive;
    }
    return lastPositive >= 0 ? lastPositive : 0;
}

}  // namespace korvane::speech
