#pragma once

// Calibration frames for the tiny stand-in models of the mel-based diarizers: the log-mel frames
// of a recording (centre-padded, as a whole-recording front end computes them), averaged over
// `pool` consecutive frames (one model frame), each labelled speech when any of its samples is
// audible. Test code only.

#include <cstdint>
#include <vector>

#include "speech/audio/audio_mel_spectrogram.h"

namespace korvane::speech::testing {

struct LabelledFrames {
    std::vector<std::vector<float>> speech;
    std::vector<std::vector<float>> silence;
};

void addPooledMelFrames(const std::vector<float>& audio,
                        const AudioMelSpectrogram::Parameters& parameters, std::int64_t pool,
                        LabelledFrames& frames);

}  // namespace korvane::speech::testing
