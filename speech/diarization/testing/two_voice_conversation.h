#pragma once

// Two espeak-ng voices taking turns, for the diarizers' end-to-end tests: a low male voice ("A")
// and a high female one ("B") speak sentences in turn with silence between the turns, as 16 kHz
// mono samples, together with the known turns (each from its first to its last audible sample)
// as reference segments of the error rate. Separate calibration speech of each voice, in other
// sentences, lets a test fit the tiny stand-in models it writes. Made once per process (espeak-ng
// runs take a while) and shared read-only. Test code only.

#include <cstdint>
#include <vector>

#include "speech/diarization/metrics/diarization_der.h"

namespace korvane::speech::testing {

struct TwoVoiceConversation {
    std::vector<float> samples;
    std::vector<DERSpeakerSegment> turns;
    // Calibration speech of each voice, other sentences than the conversation's.
    std::vector<float> calibrationA;
    std::vector<float> calibrationB;
    // The calibration sentences taking turns (A, B, A, B), for front ends that normalise by a
    // running mean, with the voice of each sample: 0 silence, 1 voice A, 2 voice B.
    std::vector<float> calibrationTurns;
    std::vector<std::uint8_t> calibrationVoices;
};

inline constexpr double kConversationSampleRate = 16000;

// Four turns, A B A B, about 3 s each with 0.7 s of silence between them and 0.5 s before and
// after.
const TwoVoiceConversation& twoVoiceConversation();

// Whether a sample is audible (espeak-ng's pauses are digital silence or nearly).
inline bool isAudibleSample(float sample) {
    return sample > 1e-4f || sample < -1e-4f;
}

}  // namespace korvane::speech::testing
