#pragma once

// Calibration frames for the tiny stand-in models of the mel-based diarizers: the log-mel frames
// of a recording (centre-padded, as a whole-recording front end computes them), averaged over
// `pool` consecutive frames (one model frame), each labelled speech when any of its samples is
// audible. Test code only.

#include <cstdint>
#include <vector>

#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/testing/toy_voice_classifier.h"

namespace korvane::speech::testing {

struct LabelledFrames {
    std::vector<std::vector<float>> speech;
    std::vector<std::vector<float>> silence;
};

// The classifier of the 80 ms frames of the Sortformer's and Nemotron 3's log-mel front ends (512
// points, 400-sample window, 128 bands, pre-emphasis 0.97, natural logarithm), fitted to the
// calibration speech of twoVoiceConversation(). Made once.
const ToyVoiceClassifier& logMelVoiceClassifier();

void addPooledMelFrames(const std::vector<float>& audio,
                        const AudioMelSpectrogram::Parameters& parameters, std::int64_t pool,
                        LabelledFrames& frames);

}  // namespace korvane::speech::testing
