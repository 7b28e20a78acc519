#pragma once

// ToySpectrum: the short Fourier front end of the tiny stand-in speech models the tests write: a
// Hann-windowed window of samples, 64 bins from 60 Hz in steps of 12.5 Hz, the natural log of
// each bin's power plus 1e-6. The same numbers come from features() in C++ (to fit a classifier
// to calibration speech) and from the program lines of ops() (what the model runtime computes).
// Test code only.

#include <cstdint>
#include <string>
#include <vector>

#include "speech/diarization/testing/toy_mil_program.h"

namespace korvane::speech::testing {

class ToySpectrum {
public:
    static constexpr std::int64_t bins = 64;

    explicit ToySpectrum(std::int64_t window);

    std::int64_t window() const { return window_; }
    // Window-major: row i holds the cosines of the bins, then their sines, at sample i.
    const std::vector<float>& basis() const { return basis_; }

    // The features of the window starting `start` samples into `audio` (zeros outside it).
    std::vector<float> features(const std::vector<float>& audio, std::int64_t start) const;

    // Lines turning `windows` [frames, window] into "spectrum" [frames, bins].
    void ops(ToyMilProgram& program, const std::string& windows, std::int64_t frames) const;

private:
    std::int64_t window_;
    std::vector<float> basis_;
};

}  // namespace korvane::speech::testing
