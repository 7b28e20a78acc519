#pragma once

// AudioPostProcessor: a small tone-shaping chain for synthesized speech, in place on 32-bit float
// mono samples at any rate: a one-pole high-pass at 80 Hz against rumble, then (only for a
// negative treble gain) a high shelf at 6 kHz cutting by that gain, then (when asked) a one-pole
// low-pass at 10 kHz. Each filter is also callable on its own. Every call starts from rest, so a
// signal cut into buffers is not filtered seamlessly across them. Buffers too short for a filter
// (below 2 samples for the one-pole filters, 3 for the shelf) are left as they are. One pass per
// filter, no allocation; no shared state, any thread.

#include <span>

namespace korvane::speech::AudioPostProcessor {

void process(std::span<float> samples, float sampleRate, float trebleGainDb, bool lowPass);

void highPass(std::span<float> samples, float sampleRate, float cutoff);
// The Audio EQ Cookbook's shelving biquad with shelf slope 1.
void highShelf(std::span<float> samples, float sampleRate, float frequency, float gainDb);
void lowPass(std::span<float> samples, float sampleRate, float cutoff);

}  // namespace korvane::speech::AudioPostProcessor
