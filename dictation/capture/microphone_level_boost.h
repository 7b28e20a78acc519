#pragma once

// MicrophoneLevelBoost: the adaptive gain for microphone arrays whose channels are averaged to
// mono, which leaves them quiet. Over about the last five seconds of blocks it aims to lift the
// noise floor (the tenth-percentile block RMS) to 0.002 and the loudest block to 0.05, never
// above x40 or below x1; it drops at once and rises at most twofold per half second of audio.
// Used on the capture's audio thread only.

#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace korvane {

struct MicrophoneLevelBoost {
    float gain = 1.0f;
    // (block RMS, block duration in seconds), oldest first.
    std::deque<std::pair<float, double>> recent;

    // Updates the gain from this block and raises the block by it, clipping to [-1, 1]. Nothing
    // happens for an empty block or a rate not above 0.
    void apply(std::span<float> block, double sampleRate);

private:
    std::vector<float> sorted_;  // reused, so a steady stream allocates nothing
};

}  // namespace korvane
