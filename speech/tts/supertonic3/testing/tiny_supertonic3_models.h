#pragma once

// Tiny Supertonic 3 models for tests and benchmarks, written as compiled folders whose ML
// programs the real runtime executes, with the back end's tensor names and shapes (text 128
// wide, 144 latent channels, 3072 samples a latent frame):
//
//   duration predictor  -> "duration" [1]: 0.02 s per text position plus the duration style's
//                          mean, times durationScale
//   text encoder        -> "text_emb" [1, 4, 128]: the masked ids scaled per channel
//   vector estimator    -> "denoised_latent": half the noisy latent plus a thousandth of the
//                          embedding's mean where the latent mask is set (any length, or the
//                          bucket's fixed length)
//   vocoder             -> "wav" [1, 3072 L]: tanh of each frame's channel mean, held
//
// plus "tts.json" (at 24 kHz), "unicode_indexer.json" (scalars below U+0250 to 1 + value mod 97)
// and the style files of the ten voices. Test code only.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::testing {

class LoopbackHub;

inline constexpr int kTinySupertonic3SampleRate = 24000;

struct TinySupertonic3Options {
    float durationScale = 1.0f;
    // tts.json as written (empty: the 24 kHz configuration).
    std::string config;
};

// Every file of the repository by its path in it.
std::vector<std::pair<std::string, std::string>> tinySupertonic3Files(
    const TinySupertonic3Options& options = {});

// A voice style file whose values are all `value`, with the given dims.
std::string tinySupertonic3VoiceStyle(float value, std::vector<int> ttlDims = {1, 50, 256},
                                      std::vector<int> dpDims = {1, 8, 16});

void writeTinySupertonic3Files(const std::filesystem::path& repoFolder,
                               const TinySupertonic3Options& options = {});
void publishTinySupertonic3Files(LoopbackHub& hub, const TinySupertonic3Options& options = {});

}  // namespace korvane::speech::testing
