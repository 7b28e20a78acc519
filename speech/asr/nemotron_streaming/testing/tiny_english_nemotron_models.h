#pragma once

// Scripted stand-ins for the English Nemotron streaming models and the folders that name them,
// for tests. Nothing here claims a real model ran: the programs are registered test programs with
// the shipped models' feature names (mel 8 bands here), whose tokens follow a script:
// - the encoder reads its mel window [1, 8, total] and gives "encoded" [1, 2, T] with T = (total
//   - preEncodeCache) / 8: row 0 holds chunk × 1000 + frame, the chunk being "cache_len" - 1
//   (its "cache_len_out" adds one, so the count moves only when the engine keeps the caches),
//   row 1 the mean of the frame's eight mel frames of the chunk; every window it saw is kept;
// - the prediction network hands the fed token on in "decoder_out" [1, 2, 1];
// - the joint and the fused model give "logits" [1, 1, 1, 1025] with 5 at the script's token
//   for the step and 0 elsewhere (the blank 1024 when the script has none).
// Options drop outputs or make the encoder's output all zeros; a fault makes the n-th joint call
// from now fail. Test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace korvane::speech::testing {

inline constexpr std::int32_t kTinyEnglishBlank = 1024;

struct TinyEnglishFrame {
    std::int64_t chunk = 0;
    std::int64_t frame = 0;
    float level = 0;
};

// The tokens of a frame in order (then the blank); empty for a blank frame.
using TinyEnglishScript = std::function<std::vector<std::int32_t>(const TinyEnglishFrame&)>;

struct TinyEnglishOptions {
    std::int64_t melFeatures = 8;
    std::int64_t preEncodeCache = 9;
    std::int64_t totalMelFrames = 121;
    bool omitsCacheLength = false;
    bool zeroOutput = false;
    bool omitsEncoded = false;
    // Rows of the encoder's frames and of the prediction network's output (the script's values
    // in the first two, zeros below), and the encoder's cache shapes: tiny ones, or the shipped
    // model's (1024, 640, [1, 24, 70, 1024] and [1, 24, 1024, 8]) for benchmarks.
    std::int64_t encoderWidth = 2;
    std::int64_t decoderWidth = 2;
    std::vector<std::int64_t> cacheChannelShape{1, 1, 2, 4};
    std::vector<std::int64_t> cacheTimeShape{1, 1, 4, 2};
    // Each encoder call's mel window is kept for the test to read.
    bool keepsWindows = true;
};

void registerTinyEnglishNemotronPrograms(const TinyEnglishOptions& options = {},
                                         const std::string& suffix = "");
void setTinyEnglishScript(TinyEnglishScript script);
void failTinyEnglishJointCall(int call);

struct TinyEnglishCalls {
    int encoder = 0;
    int decoder = 0;
    int joint = 0;
    int fused = 0;
    // Each encoder call's mel window, band-major ([band × total + frame]).
    std::vector<std::vector<float>> windows;
    std::vector<std::int32_t> melLengths;
};
TinyEnglishCalls tinyEnglishCalls();
// Clears the calls, the time inside the programs and the joint's place in the script.
void clearTinyEnglishCalls();
// The time spent inside the programs' calls since the last clear.
std::int64_t tinyEnglishModelNanos();

// "metadata.json" (the options' sizes, 112 mel frames a chunk unless overridden), the encoder
// under "encoder/", decoder, joint, optionally "decoder_joint", and "tokenizer.json" (▁w<k> for
// ids 0 to 1023 but 999, "<blank>" at 1024).
void writeTinyEnglishNemotronFolder(const std::filesystem::path& folder,
                                    const TinyEnglishOptions& options = {},
                                    const std::string& suffix = "", bool withFused = false,
                                    nlohmann::json metadataOverrides = nlohmann::json::object());

}  // namespace korvane::speech::testing
