#pragma once

// A tiny deterministic token-and-duration transducer for tests: a prediction network and a joint
// network written as test programs (platform/ml/testing/test_model_backend.h), loaded through Model::load
// from real compiled folders, with the feature names, element types and shapes of the shipped
// models. Test code only; nothing here claims a real model ran.
//
// How the pair decides:
// - Each encoder frame's hidden vector encodes a TinyFrame: an ordered list of tokens (each with a
//   duration index, a probability and an optional top-K alternative), and the blank's duration
//   index and probability.
// - The prediction network passes its LSTM-like state through: h_out = h_in with element [0,0,0]
//   counting calls and element [l,0,1] holding the fed token of every layer l; c_out = c_in with
//   element [0,0,0] summing the fed tokens. Its "decoder" output holds the fed token in element 0
//   and the call count in element 1.
// - The joint reads the fed token from "decoder_step" element 0. When it equals the frame's token
//   k, the frame's token k + 1 is chosen (blank after the last); otherwise the frame's first token
//   (blank when the frame has none). So a frame listing [a, b] with duration index 0 on `a` decodes
//   to a then b.
// - Top-K lists, when the options ask for them: for a token, ids [token, alternative, blank] (the
//   alternative only when set) with logits [3, 2, 1]; for a blank, [blank] with [0].

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::testing {

struct TinyToken {
    TinyToken() = default;
    TinyToken(std::int64_t token, std::int64_t durationIndex = 1, float probability = 0.9f,
              std::optional<std::int64_t> alternative = std::nullopt)
        : token(token),
          durationIndex(durationIndex),
          probability(probability),
          alternative(alternative) {}

    std::int64_t token = 0;
    std::int64_t durationIndex = 1;
    float probability = 0.9f;
    // A second top-K candidate, for the language filter.
    std::optional<std::int64_t> alternative;
};

struct TinyFrame {
    std::vector<TinyToken> tokens;
    std::int64_t blankDurationIndex = 1;
    float blankProbability = 0.99f;
};

// How the joint network presents its optional top-K outputs.
enum class TinyTopK {
    none,              // no top-K outputs at all
    pair,              // "top_k_ids" Int32 and "top_k_logits" Float32 of equal length
    idsOnly,           // only "top_k_ids"
    floatIds,          // "top_k_ids" as Float32
    mismatchedLength,  // "top_k_logits" one element longer than "top_k_ids"
    fixedPair          // the pair declared as [1, 1, 1, 3] each (the shipped models' fixed K),
                       // padded with blanks of logit -100, written into the caller's backings
};

struct TinyTransducerOptions {
    std::int64_t layers = 2;
    std::int64_t encoderHiddenSize = 1024;
    std::int64_t blankId = 8192;
    // Shape of the prediction network's "decoder" output (Float32); [1, 1, 640] is also valid.
    std::vector<std::int64_t> decoderOutputShape{1, 640, 1};
    // False: the prediction network gives no "decoder" output.
    bool decoderGivesOutput = true;
    TinyTopK topK = TinyTopK::none;
    // Shape of the joint's "token_id" output; more than one element is malformed.
    std::vector<std::int64_t> tokenIdShape{1, 1, 1};
    // A scalar output ("token_id", "token_prob" or "duration") the joint does not give.
    std::optional<std::string> jointOmits;
};

// Frames encoded per frame: 3 header values and 4 per token.
std::int64_t tinyFrameCapacity(std::int64_t hiddenSize);
// The hidden vector that encodes `frame` (hiddenSize values); tokens beyond the capacity are cut.
std::vector<float> tinyFrameVector(const TinyFrame& frame, std::int64_t hiddenSize);
// Writes that vector for a frame of `tokens` into hiddenSize elements `stride` apart.
void writeTinyFrame(std::span<const TinyToken> tokens, std::int64_t blankDurationIndex,
                    float blankProbability, std::int64_t hiddenSize, float* destination,
                    std::int64_t stride);

enum class TinyEncoderLayout {
    hiddenMajor,  // [1, hidden, time]
    timeMajor     // [1, time, hidden]
};

// An encoder output holding `frames` in the layout. `rowPadding` extra elements are left between
// rows of the innermost axis, so the strides are not dense (0: dense).
Result<std::shared_ptr<platform::ml::MultiArray>> makeTinyEncoderOutput(
    const std::vector<TinyFrame>& frames, std::int64_t hiddenSize,
    TinyEncoderLayout layout = TinyEncoderLayout::hiddenMajor, std::int64_t rowPadding = 0);

class TinyTransducer {
public:
    // Registers the two programs under names unique to this instance, writes "Decoder.mlmodelc"
    // and "JointDecisionv3.mlmodelc" under `folder` and loads them. The programs are unregistered
    // when the last copy of this value goes.
    static Result<TinyTransducer> create(const std::filesystem::path& folder,
                                         TinyTransducerOptions options = {});

    const std::shared_ptr<platform::ml::Model>& decoder() const { return decoder_; }
    const std::shared_ptr<platform::ml::Model>& joint() const { return joint_; }
    const TinyTransducerOptions& options() const { return options_; }

    // Calls of each program so far.
    int decoderCalls() const;
    int jointCalls() const;

private:
    struct Registration;

    TinyTransducerOptions options_;
    std::shared_ptr<Registration> registration_;
    std::shared_ptr<platform::ml::Model> decoder_;
    std::shared_ptr<platform::ml::Model> joint_;
};

}  // namespace korvane::speech::testing
