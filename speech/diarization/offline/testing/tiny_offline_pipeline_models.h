#pragma once

// Tiny stand-ins for the four models of the offline diarization pipeline, real programs the model
// runtime executes, written as the compiled folders of the diarizer repository together with its
// PLDA parameters file. They share one toy front end: 0.1 s frames of 1600 samples, the power of
// each frame at 24 fixed frequencies from 100 Hz to 3.5 kHz, its logarithm, and the
// ToyVoiceClassifier fitted on those features to the calibration speech of
// twoVoiceConversation().
//
// - Segmentation: "audio" [?, 1, 160000] -> "segments" [?, 100, 7], powerset scores that put voice
//   A in local slot 0 and voice B in slot 1 of every window (class 0 nobody, 1 slot 0, 2 slot 1).
// - FBank: "audio" [1, 1, 160000] -> "fbank_features" [1, 100, 24], the front end's features.
// - Embedding: "fbank_features" and "weights" [1, 100] -> "embedding" [1, 256]: the mask-weighted
//   probability p of voice A, written into 64 values, 1 - p into the next 64, and a small constant
//   into the rest.
// - PldaRho: "embeddings" [?, 256] -> "rho" [?, 128], eight times the first 128 values.
// - plda-parameters.json: 128 psi values of 1.
// Test code only.

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::speech::testing {

// The four compiled folders and the parameters file, in `folder`.
void writeTinyOfflinePipelineModels(const std::filesystem::path& folder);

// The Base64 text of `bytes` (standard alphabet, padded), as the parameters file holds its psi.
std::string standardBase64(const std::string& bytes);

// The front end's feature rows of `audio` (one per whole 1600-sample frame).
std::vector<std::vector<float>> tinyOfflineFrameFeatures(const std::vector<float>& audio);

}  // namespace korvane::speech::testing
