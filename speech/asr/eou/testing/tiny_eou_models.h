#pragma once

// Scripted stand-ins for the end-of-utterance model and the folders that name them, for tests.
// Nothing here claims a real model ran: the programs are registered test programs
// (platform/ml/testing/test_model_backend.h) with the shipped models' feature names, whose
// tokens follow a script:
// - the encoder gives "encoded_output" [1, 2, F] (F = the window's encoder frames): row 0 holds
//   window × 1000 + frame, where the window is the "cache_last_channel_len" it was handed (its
//   "new_cache_last_channel_len" adds one, so the count moves only when the engine keeps the
//   caches), row 1 the frame's mean log-mel level; it also gives the new caches;
// - the prediction network hands the token it was fed on in "decoder" (Float32 [1, 2, U], the
//   token and the tokens fed since its state was zeroed in the last column, -1 elsewhere) and
//   counts fed tokens in h[0];
// - the joint (and the fused model) answers the script's tokens of the frame one per symbol
//   step, then the blank (1026); the script also sees the frame's level.
// A fault makes the n-th joint call (counted from when it is set) fail. Test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace korvane::speech::testing {

inline constexpr std::int32_t kTinyEouBlank = 1026;
inline constexpr std::int32_t kTinyEouEndOfUtterance = 1024;

// What the script is asked about one frame.
struct TinyEouFrame {
    // Windows the engine kept before this one.
    std::int64_t window = 0;
    std::int64_t frame = 0;
    // Mean log-mel level of the frame's mel frames; silence is about -16.6.
    float level = 0;
};

// The tokens of a frame, in order (the blank after them); an empty list is a blank frame.
using TinyEouScript = std::function<std::vector<std::int32_t>(const TinyEouFrame&)>;

struct TinyEouOptions {
    // Time steps of the prediction network's "decoder" output.
    std::int64_t decoderTimeSteps = 1;
    // The prediction network gives no "h_out".
    bool decoderOmitsHState = false;
    // The encoder gives no "encoded_output".
    bool encoderOmitsOutput = false;
    // The encoder gives no new caches.
    bool encoderOmitsCaches = false;
    // Rows of the encoder's frames and of the prediction network's output (the script's values
    // in the first two, zeros below): 2, or the shipped model's 512 and 640 for benchmarks.
    std::int64_t encoderWidth = 2;
    std::int64_t decoderWidth = 2;
};

// Registers the programs (once); options apply to programs registered under `suffix`.
void registerTinyEouPrograms(const TinyEouOptions& options = {}, const std::string& suffix = "");
void setTinyEouScript(TinyEouScript script);
// The `call`-th joint or fused call from now (1 = the next) fails; 0 clears it.
void failTinyEouJointCall(int call);

struct TinyEouCalls {
    int encoder = 0;
    int decoder = 0;
    int joint = 0;
    int fused = 0;
    // The "decoder_step" values [token, fed] the joint saw, in order.
    std::vector<std::pair<float, float>> jointDecoderSteps;
    // The "audio_signal" frame counts the encoder saw.
    std::vector<std::int64_t> melFrames;
};
TinyEouCalls tinyEouCalls();
// Clears the counts, the time inside the programs and the joint's place in the script.
void clearTinyEouCalls();
// The time spent inside the programs' calls since the last clear.
std::int64_t tinyEouModelNanos();

// streaming_encoder.mlmodelc, decoder.mlmodelc, joint_decision.mlmodelc and vocab.json ("▁w<k>"
// for ids 0 to 1023 but 999, which has no piece, "." for 1000, the special tokens at 1024 to
// 1026) in `folder`, and the fused model when asked.
void writeTinyEouFolder(const std::filesystem::path& folder, bool withFused = false,
                        const std::string& suffix = "");

}  // namespace korvane::speech::testing
