#pragma once

// Tiny StyleTTS2 models for tests and benchmarks: the eight default bundles and the six
// token-bucket bundles written as compiled folders whose ML programs the real runtime executes.
// Each keeps its model's input and output names and shapes (any token count N, frame count F and
// reference length M) and computes a small deterministic function of its inputs:
//
//   text encoder      [1, N] ids -> [1, 4, N]: the ids scaled per channel
//   BERT              [1, T] ids -> "bert_output" [1, T, 3], "d_en" [1, 5, T] in float16
//   reference encoder [1, 1, 80, M] -> [1, 256]: the mel's mean, scaled
//   sampler           -> [1, 256]: the reference style plus a hundredth of the first noise
//   duration          -> "d" [1, N, 6], "duration_logits" [1, N, 4]: 2 or 3 frames a token
//   F0 and source     [1, 6, F] -> "F0_pred" [1, 2F], "N_pred" [1, 2F], "har_source" [1, 1, 600F]
//   decoder front     -> [1, 512, 2F]
//   upsampling        -> [1, 600F]: a sine of the source plus a hundredth of the acoustic style
//
// so a chain of N tokens gives 600 F - 50 samples. Test code only.

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::speech::testing {

class LoopbackHub;

inline constexpr int kTinyStyleTTS2SamplesPerFrame = 600;

// "<bundle>" -> the compiled folder's files by their path inside it.
struct TinyModelFolder {
    std::string bundle;
    std::vector<std::pair<std::string, std::string>> files;
};

// The eight default bundles, then the six bucket bundles when `buckets`.
std::vector<TinyModelFolder> tinyStyleTTS2Models(bool buckets = true);

// Writes folders into `repoFolder` (the "styletts2" folder).
void writeTinyModelFolders(const std::filesystem::path& repoFolder,
                           const std::vector<TinyModelFolder>& folders);

// Puts the folders on the hub in the StyleTTS2 repository's "iteration_3/compiled".
void publishTinyStyleTTS2Models(LoopbackHub& hub, const std::vector<TinyModelFolder>& folders);

}  // namespace korvane::speech::testing
