#pragma once

// TdtModelInference: the decoder's calls of its two models. The prediction network ("targets",
// "target_length", "h_in", "c_in" in; "decoder", "h_out", "c_out" out) runs once per fed token;
// the joint network ("encoder_step", "decoder_step" in; one-element "token_id", "token_prob",
// "duration" out, optionally "top_k_ids" and "top_k_logits") once per visited frame. One value
// belongs to one decode: it keeps one set of prediction options per network, rewritten only when
// a call brings other output arrays, so two decodes must not share one.
//
// Failures of malformed outputs are ASRError::processingFailed errors with fixed texts (listed at
// each operation); errors of the model layer and of the frame view pass through unchanged.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/prediction_options.h"
#include "speech/asr/decode/encoder_frame_view.h"
#include "speech/asr/decode/reusable_decoder_input_provider.h"
#include "speech/asr/decode/reusable_joint_input_provider.h"
#include "speech/asr/decode/tdt_decoder_state.h"

namespace korvane::speech {

// One joint decision at one encoder frame.
struct TdtJointDecision {
    std::int64_t tokenId = 0;
    float probability = 0;
    std::int64_t durationIndex = 0;
    // Candidate ids and their logits, both present or both absent, of equal length.
    std::optional<std::vector<std::int64_t>> topKIds;
    std::optional<std::vector<float>> topKLogits;
};

// The three one-element arrays ([1, 1, 1]) that receive the joint's scalar outputs, and the two
// that receive its top-K lists where the joint declares those with a fixed shape.
struct TdtJointOutputs {
    std::shared_ptr<platform::ml::MultiArray> tokenId;      // Int32
    std::shared_ptr<platform::ml::MultiArray> probability;  // Float32
    std::shared_ptr<platform::ml::MultiArray> duration;     // Int32
    // Of the declared shapes of "top_k_ids" (Int32) and "top_k_logits" (Float32); null when the
    // joint has no such output of one fixed shape (it then returns the lists itself).
    std::shared_ptr<platform::ml::MultiArray> topKIds;
    std::shared_ptr<platform::ml::MultiArray> topKLogits;

    // Plain allocations of the three arrays; fails with the array layer's allocation error.
    static Result<TdtJointOutputs> make();
};

// Output and input names of the two networks.
namespace tdt_features {
inline constexpr const char* kTargets = "targets";
inline constexpr const char* kTargetLength = "target_length";
inline constexpr const char* kHiddenIn = "h_in";
inline constexpr const char* kCellIn = "c_in";
inline constexpr const char* kDecoder = "decoder";
inline constexpr const char* kHiddenOut = "h_out";
inline constexpr const char* kCellOut = "c_out";
inline constexpr const char* kTokenId = "token_id";
inline constexpr const char* kTokenProbability = "token_prob";
inline constexpr const char* kDuration = "duration";
inline constexpr const char* kTopKIds = "top_k_ids";
inline constexpr const char* kTopKLogits = "top_k_logits";
}  // namespace tdt_features

class TdtModelInference {
public:
    // Runs the prediction network on `targets` (Int32 [1, 1], element 0 already set to the fed
    // token) and `targetLength` (Int32 [1]) with the state's arrays; "h_out" and "c_out" are
    // written into the state's own arrays and taken by TdtDecoderState::updateFromOutputs.
    // Returns the "decoder" output ("Invalid decoder output" when missing), written into
    // `decoderOutput` when that has the output's declared shape and element type.
    Result<std::shared_ptr<platform::ml::MultiArray>> runDecoder(
        const platform::ml::Model& decoderModel,
        const std::shared_ptr<platform::ml::MultiArray>& targets,
        const std::shared_ptr<platform::ml::MultiArray>& targetLength, TdtDecoderState& state,
        const std::shared_ptr<platform::ml::MultiArray>& decoderOutput = nullptr);

    // Copies encoder frame `frameIndex` into the provider's encoder step (stride along its axis
    // 1), runs the joint network on the provider with the output arrays as backings, and reads the
    // decision. Texts: "Joint decision output missing token_id" (token_prob, duration), "Joint
    // decision returned unexpected tensor shapes", "Joint decision top-K outputs must be present as
    // a pair (top_k_ids + top_k_logits)", "Joint decision top-K length mismatch: n vs m" and the
    // type errors of readInt32Output / readFloat32Output. Top-K outputs are read only when asked.
    Result<TdtJointDecision> runJoint(std::int64_t frameIndex, const EncoderFrameView& frames,
                                      const platform::ml::Model& jointModel,
                                      const ReusableJointInputProvider& provider,
                                      const TdtJointOutputs& outputs, bool readTopK);
    // The same into `decision`, whose top-K lists keep their capacity from call to call: with
    // every output backed (top-K ones included, when read) a warm call allocates nothing.
    Result<void> runJoint(std::int64_t frameIndex, const EncoderFrameView& frames,
                          const platform::ml::Model& jointModel,
                          const ReusableJointInputProvider& provider,
                          const TdtJointOutputs& outputs, bool readTopK,
                          TdtJointDecision& decision);

    // Copies the 640 values of a "decoder" projection ([1, 640, 1] or [1, 1, 640], Float32) into
    // `destination` (Float32 [1, 640, 1]) or, when null, into a new aligned zeroed array, which is
    // returned. Texts: "Invalid decoder projection rank: [..]", "Unsupported decoder batch
    // dimension: n", "Unsupported decoder projection type: <type>", "Decoder projection hidden size
    // mismatch: [..]", "Decoder projection time axis must be 1: [..]", "Prepared decoder step shape
    // mismatch: AxBxC", "Decoder destination stride exceeds supported range", "Decoder projection
    // stride exceeds supported range".
    static Result<std::shared_ptr<platform::ml::MultiArray>> prepareDecoderStep(
        const platform::ml::MultiArray& projection,
        std::shared_ptr<platform::ml::MultiArray> destination = nullptr);

    // The named multi-array's elements in storage order, or none when the provider has no such
    // multi-array. A wrong element type fails with "Expected Int32 for <name>, got <code>" (or
    // "Expected Float32 ..."), the code being the platform's numeric element-type code (Float32
    // 65568, Float16 65552, Float64 65600, Int32 131104).
    static Result<std::optional<std::vector<std::int64_t>>> readInt32Output(
        const platform::ml::FeatureProvider& provider, std::string_view name);
    static Result<std::optional<std::vector<float>>> readFloat32Output(
        const platform::ml::FeatureProvider& provider, std::string_view name);

    // The named multi-array, or processingFailed with `errorText`.
    static Result<std::shared_ptr<platform::ml::MultiArray>> multiArrayOutput(
        const platform::ml::FeatureProvider& provider, std::string_view name,
        std::string_view errorText);

    // Drops the arrays the last calls' options and input refer to (a decode does so when it ends
    // and gives its arrays back to their pool).
    void releaseArrays();

private:
    // The options of the last call of each network, so that a decode whose output arrays stay the
    // same reuses them without rebuilding the backing map.
    platform::ml::PredictionOptions decoderOptions_;
    platform::ml::PredictionOptions jointOptions_;
    // The input of the prediction network, its arrays set anew only when they change.
    ReusableDecoderInputProvider decoderInput_;
};

}  // namespace korvane::speech
