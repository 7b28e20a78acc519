#pragma once

// Scripted stand-ins for the Parakeet Unified models and the folders that name them, for tests.
// Nothing here claims a real model ran: the programs are registered test programs
// (platform/ml/testing/test_model_backend.h) with the shipped models' feature names, whose
// tokens follow a script:
// - the encoder takes "mel" [1, 128, F] and "mel_length", and gives "encoder" [1, 2, F / 8] and
//   "encoder_length" = min(F / 8, mel_length / 8): row 0 of frame t holds window × 1000 + t,
//   where the window counts the encoder's calls since the last clear, row 1 the mean of the
//   frame's eight mel frames over all bins (above 0 where the window is louder than its average);
// - the prediction network gives "decoder" [1, 2, 1] = [the token it was fed, the tokens fed
//   since its state was zero] (counted in h[0]), "h_out" and "c_out";
// - the joint answers the script's tokens of the frame one per symbol step, then the blank
//   (1024), with "token_prob" 0.5 + token / 10000.
// A fault makes the n-th joint call (counted from when it is set) fail. Test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvane::speech::testing {

inline constexpr std::int32_t kTinyUnifiedBlank = 1024;

struct TinyUnifiedFrame {
    // Encoder calls before this window's, since the last clear.
    std::int64_t window = 0;
    // The frame within the window.
    std::int64_t frame = 0;
    float level = 0;
};

// The tokens of a frame, in order (the blank after them); an empty list is a blank frame.
using TinyUnifiedScript = std::function<std::vector<std::int32_t>(const TinyUnifiedFrame&)>;

struct TinyUnifiedCalls {
    int encoder = 0;
    int decoder = 0;
    int joint = 0;
    // The "mel_length" of every encoder call.
    std::vector<std::int64_t> melLengths;
    // The token each decoder call was fed, with h[0] of the state it was given.
    std::vector<std::pair<std::int32_t, float>> decoderFeeds;
};

struct TinyUnifiedOptions {
    bool encoderOmitsLength = false;
    bool decoderOmitsHState = false;
    bool jointOmitsTokenId = false;
    // Rows of the encoder's frames and of the prediction network's output (the script's values
    // in the first two, zeros below): 2, or the shipped model's 1024 and 640 for benchmarks.
    std::int64_t encoderWidth = 2;
    std::int64_t decoderWidth = 2;
    // Each call's "mel_length" and decoder feed is kept for the test to read.
    bool keepsCalls = true;
};

void registerTinyUnifiedPrograms(const TinyUnifiedOptions& options = {},
                                 const std::string& suffix = "");
void setTinyUnifiedScript(TinyUnifiedScript script);
// The `call`-th joint call from now (1 = the next) fails; 0 clears it.
void failTinyUnifiedJointCall(int call);
TinyUnifiedCalls tinyUnifiedCalls();
// Clears the calls, the time inside the programs and the joint's place in the script.
void clearTinyUnifiedCalls();
// The time spent inside the programs' calls since the last clear.
std::int64_t tinyUnifiedModelNanos();

// The decoder, the joint, "vocab.json" ("▁w<k>" for ids 0 to 1023 but 999, which has no piece, and
// 500 to 509 without the word mark, "<blank>" at 1024), "metadata.json", and one encoder under each
// of `encoderFiles`.
void writeTinyUnifiedFolder(const std::filesystem::path& folder,
                            const std::vector<std::string>& encoderFiles,
                            const std::string& suffix = "");

}  // namespace korvane::speech::testing
