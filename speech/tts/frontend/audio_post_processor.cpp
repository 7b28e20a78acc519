#include "speech/tts/frontend/audio_post_processor.h"

#include <cmath>

namespace korvane::speech::AudioPostProcessor {

namespace {

// The filters' own value of 2 pi.
constexpr float kTwoPi = 6.283185f;

}  // namespace

void process(std::span<float> samples, float sampleRate, float trebleGainDb, bool lowPassOn) {
    highPass(samples, sampleRate, 80.0f);
    // Only a cut: 0, a boost and NaN all skip the shelf.
    if (trebleGainDb < 0)
        highShelf(samples, sampleRate, 6000.0f, trebleGainDb);
    if (lowPassOn)
        lowPass(samples, sampleRate, 10000.0f);
}

void highPass(std::span<float> x, float sampleRate, float cutoff) {
    if (x.size() < 2)
        return;
    const float rc = 1.0f / (kTwoPi * cutoff);
    const float dt = 1.0f / sampleRate;
    const float alpha = rc / (dt + rc);
    // The first sample keeps its value while the recursion starts from an output of 0.
    float previousInput = x[0];
    float previousOutput = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        const float y = alpha * (previousOutput + x[i] - previousInput);
        previousInput = x[i];
        x[i] = y;
        previousOutput = y;
    }
}

void lowPass(std::span<float> x, float sampleRate, float cutoff) {
    if (x.size() < 2)
        return;
    const float dt = 1.0f / sampleRate;
    const float rc = 1.0f / (kTwoPi * cutoff);
    const float alpha = dt / (dt + rc);
    float y = x[0];
    for (std::size_t i = 1; i < x.size(); ++i) {
        y = (1 - alpha) * y + alpha * x[i];
        x[i] = y;
    }
}

void highShelf(std::span<float> x, float sampleRate, float frequency, float gainDb) {
    if (x.size() < 3)
        return;
    const float a = std::pow(10.0f, gainDb / 40.0f);
    const float w0 = kTwoPi * frequency / sampleRate;
    const float c = std::cos(w0);
    const float s = std::sin(w0);
    // The constant 1.414 stands in for the square root of 2.
    const float alpha = s / 1.414f;
    const float k = 2.0f * std::sqrt(a) * alpha;
    const float a0 = (a + 1) - (a - 1) * c + k;
    const float b0 = a * ((a + 1) + (a - 1) * c + k) / a0;
    const float b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    const float b2 = a * ((a + 1) + (a - 1) * c - k) / a0;
    const float a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    const float a2 = ((a + 1) - (a - 1) * c - k) / a0;
    float z1 = 0;
    float z2 = 0;
    for (float& sample : x) {
        const float in = sample;
        const float y = b0 * in + z1;
        z1 = b1 * in - a1 * y + z2;
        z2 = b2 * in - a2 * y;
        sample = y;
    }
}

}  // namespace korvane::speech::AudioPostProcessor
