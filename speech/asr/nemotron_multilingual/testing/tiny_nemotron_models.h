#pragma once

// Scripted stand-ins for the multilingual streaming models, and model folders that name them, for
// tests and benchmarks. Nothing here claims a real model ran: the programs are registered test
// programs (platform/ml/testing/test_model_backend.h) that make tokens follow a script.
//
// What the programs compute:
// - the encoder reads its mel input and gives, for each of its T = chunkMelFrames / 8 frames,
//   "encoded"[0, 0, t] = the stream frame (frames since the encoder's caches were zeroed, counted
//   through "cache_len", or through its model state when stateful), [0, 1, t] = the frame's mean
//   log-mel level, [0, 2, t] = the prompt id; "encoder_proj" carries the same three values;
// - the prediction network counts the tokens it was fed in h[0] (h_out = h_in + 1) and hands the
//   count and the fed token on in "decoder_out";
// - each joint (and fused model) asks the script for the token of (frame, level, count, token)
//   and scores it 5, every other token 0 (a blank where the script has none), so that a
//   vocabulary boost of 6 can outbid it.
// A fault plan makes the n-th call of a role fail; a folder may name models that neither
// declare nor give one output.
//
// The registry is process-wide; tests set the script before they decode. Test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace korvane::speech::testing {

// The sizes the programs are registered for.
struct TinyNemotronDims {
    std::int64_t melFeatures = 8;
    std::int64_t chunkMelFrames = 16;
    std::int64_t preEncodeCache = 9;
    std::int64_t vocabSize = 12;
    std::int64_t encoderDim = 4;
    std::int64_t decoderHidden = 640;
    std::int64_t decoderLayers = 1;
    std::vector<std::int64_t> cacheChannelShape{1, 1, 2, 4};
    std::vector<std::int64_t> cacheTimeShape{1, 1, 4, 2};
    std::int64_t batchedWindow = 4;
    // Work each encoder call and each other call spins for, standing in for a real model's time.
    std::int64_t encoderBusyMicros = 0;
    std::int64_t stepBusyMicros = 0;
    std::int64_t totalMelFrames() const { return chunkMelFrames + preEncodeCache; }
    std::int64_t framesPerChunk() const { return chunkMelFrames / 8; }
    std::int64_t blankIdx() const { return vocabSize; }
};

// One symbol step as the script sees it.
struct TinyNemotronStep {
    // Stream frame (since the encoder's caches were last zeroed).
    std::int64_t frame = 0;
    // Mean log-mel level of the frame; silence is about -16.6, a loud tone above 0.
    float level = 0;
    // Tokens fed to the prediction network since its states were zeroed.
    std::int64_t fedTokens = 0;
    std::int32_t lastToken = 0;
    std::int32_t promptId = 0;
};

// The token of a step, or none for a blank.
using TinyNemotronScript = std::function<std::optional<std::int32_t>(const TinyNemotronStep&)>;

// The roles of the programs.
enum class TinyNemotronRole {
    encoder,
    decoder,
    joint,
    decoderJoint,
    decoderJointArgmax,
    decoderJointNoEncProj,
    jointNoEncProjBatched
};

struct TinyNemotronFault {
    TinyNemotronRole role = TinyNemotronRole::encoder;
    // The call (1 = the next one) that fails; 0: none fails.
    int failingCall = 0;
};

// Registers the programs for `dims` under names ending in `suffix` (once per suffix).
void registerTinyNemotronPrograms(const TinyNemotronDims& dims = {},
                                  const std::string& suffix = "");
// Replaces the script (all roles, all suffixes); none: every step is blank.
void setTinyNemotronScript(TinyNemotronScript script);
// A script from a table: at stream frame f the tokens listed for it, one per symbol step
// (counted by the tokens fed while on that frame), then blank.
TinyNemotronScript tinyNemotronScriptOf(std::map<std::int64_t, std::vector<std::int32_t>> table);
// Replaces the fault plan; an empty list clears it. Call counts start again.
void setTinyNemotronFaults(std::vector<TinyNemotronFault> faults);
// Predictions made by a role since the counters were last cleared.
int tinyNemotronCalls(TinyNemotronRole role);
void clearTinyNemotronCalls();
// Nanoseconds spent inside the programs since the calls were last cleared (all threads).
std::int64_t tinyNemotronModelNanos();
// True while the calling thread runs one of the programs.
bool insideTinyNemotronProgram();

struct TinyNemotronFolderOptions {
    TinyNemotronDims dims;
    std::string suffix;
    bool decoder = true;
    bool joint = true;
    bool decoderJoint = false;
    bool decoderJointArgmax = false;
    bool decoderJointNoEncProj = false;
    bool jointNoEncProjBatched = false;
    bool statefulEncoder = false;
    // Whether the encoder gives "encoder_proj".
    bool encoderProjection = true;
    // Models written as packages (".mlpackage") instead of compiled folders, by stem.
    std::vector<std::string> packages;
    // Keys merged over the generated "metadata.json".
    nlohmann::json metadataOverrides = nlohmann::json::object();
    bool writeTokenizer = true;
    // One role whose model neither declares nor gives this output.
    std::optional<std::pair<TinyNemotronRole, std::string>> undeclaredOutput;
};

// Writes "metadata.json", "tokenizer.json" and the chosen models into `folder`.
void writeTinyNemotronFolder(const std::filesystem::path& folder,
                             const TinyNemotronFolderOptions& options = {});
// The generated metadata and vocabulary (ids 0 … vocabSize − 3 pieces "▁w<id>", then "<en>",
// "<ja>", and "<blank>" at the blank id).
nlohmann::json tinyNemotronMetadata(const TinyNemotronDims& dims);
nlohmann::json tinyNemotronVocabulary(const TinyNemotronDims& dims);
// A model package naming `program`, as the compiler accepts it.
void writeTinyNemotronPackage(const std::filesystem::path& package, const std::string& program);
// The program name of a role as registered under `suffix`.
std::string tinyNemotronProgram(TinyNemotronRole role, bool stateful, bool projection,
                                const std::string& suffix);

}  // namespace korvane::speech::testing
