#pragma once

// Tiny stand-ins for the chunked diarizer's two models, written as real programs that the model
// runtime executes, for the end-to-end tests: "pyannote_segmentation.mlmodelc" frames its 10 s
// input at the 270-sample step in 810-sample windows, takes a short Fourier spectrum (64 bins
// between 60 and 850 Hz), and gives the powerset scores of silence, local speaker 0 (voice A of
// twoVoiceConversation()) and local speaker 1 (voice B), smoothed over a quarter second;
// "wespeaker_v2.mlmodelc" averages the voice logit over a mask and puts voice A and voice B on
// orthogonal axes of a 256-value embedding. The classifier inside is fitted to the
// conversation's calibration speech. Test code only.

#include <filesystem>

namespace korvane::speech::testing {

inline constexpr std::int64_t kTinySegmentationFrames = 589;

// Both compiled folders in `folder`.
void writeTinyChunkedDiarizerModels(const std::filesystem::path& folder);

}  // namespace korvane::speech::testing
