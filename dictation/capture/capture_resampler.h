#pragma once

// CaptureResampler: mono samples at a device's rate in, samples at the capture rate (16 kHz) out,
// block after block. It keeps its filter state between blocks and is never flushed, so the blocks
// of a live stream join without gaps; input already at 16 kHz passes straight through. One per
// stream, used on that stream's audio thread.

#include <optional>
#include <span>
#include <string>

#include "core/result.h"
#include "dictation/capture/audio_samples.h"
#include "speech/audio/soxr_resampler.h"

namespace korvane {

class CaptureResampler {
public:
    // Absent when the rate is not usable.
    static std::optional<CaptureResampler> make(double inputRate);

    // Appends the output for `input` to `output` (possibly nothing yet); fails with the
    // resampler's error text.
    Result<void, std::string> process(std::span<const float> input, SampleBlock& output);

private:
    CaptureResampler(double inputRate, std::optional<speech::SoxrResampler> resampler)
        : inputRate_(inputRate), resampler_(std::move(resampler)) {}

    double inputRate_;
    std::optional<speech::SoxrResampler> resampler_;  // absent at 16 kHz
};

}  // namespace korvane
